/*
 * Draws one tool page on a printer. The caller's painting is laid out on a fixed logical page
 * (kPrintPageWidth by kPrintPageHeight) fitted to the printer's page, then sent to a PDF file
 * through WritePdfPages or to a painter started on the printer. The file also supplies the message
 * for a print that did not start and the tools' date and time texts in the user's locale.
 */
#include "tools/ui/tool_print.h"

#include <QFile>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTime>
#include <algorithm>

#include "display/ui/picture_writer.h"
#include "display/ui/qpainter_surface.h"
#include "entry/ui/locale_date_text.h"
#include "reports/blocks/report_document.h"

namespace vantaro {

bool PrintToolPage(QPrinter& printer, const QString& title, const std::function<void(DrawingSurface&)>& paint) {
    printer.setDocName(title);
    const int width = printer.width();
    const int height = printer.height();
    // Size and resolution are read once, before either path; the draw lambda uses them by
    // reference.
    const int dpi = printer.resolution();
    auto draw = [&](QPainter& painter) {
        SurfaceMapping mapping = FitPage(LogicalPage{kPrintPageWidth, kPrintPageHeight, true}, width, height);
        // The hairline is at least one 96-dpi pixel at the printer's resolution. For example, at
        // 600 dpi it is at least 6.25 device pixels, so thin lines stay visible.
        mapping.hairline = std::max(mapping.hairline, dpi / 96.0);
        PaintLaidOut(painter, mapping, kPrintPageWidth, kPrintPageHeight, paint);
        return true;
    };
    // A PDF file is written whole, through the atomic writer.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        // An empty result from WritePdfPages counts as success; the page is drawn on the painter
        // it hands in.
        return WritePdfPages(QFile::encodeName(printer.outputFileName()).toStdString(), printer.pageLayout(), dpi,
                             title, [&](QPainter& painter, QPdfWriter&) { return draw(painter); })
            .empty();
    }
    QPainter painter;
    // If the painter cannot start on the printer, nothing is drawn and false is returned.
    if (!painter.begin(&printer)) return false;
    draw(painter);
    return painter.end();
}

QString PrintFailedMessage(const QPrinter& printer) {
    return QStringLiteral("Printing could not start on \"%1\".").arg(printer.printerName());
}

std::string ToolDateText(const CivilDate& date) { return LocaleDateText(date); }

std::string ToolTimeText(int hour, int minute, int second) {
    return QLocale::system().toString(QTime(hour, minute, second), QLocale::ShortFormat).toStdString();
}

}  // namespace vantaro
