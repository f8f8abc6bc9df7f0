#include "tools/ui/tool_print.h"

#include <QDate>
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <QTime>
#include <algorithm>

#include "display/ui/picture_writer.h"
#include "display/ui/qpainter_surface.h"
#include "reports/blocks/report_document.h"
#include "tools/date_text.h"

namespace vantaro {

bool PrintToolPage(QPrinter& printer, const QString& title, const std::function<void(DrawingSurface&)>& paint) {
    printer.setDocName(title);
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    SurfaceMapping mapping =
        FitPage(LogicalPage{kPrintPageWidth, kPrintPageHeight, true}, printer.width(), printer.height());
    mapping.hairline = std::max(mapping.hairline, printer.resolution() / 96.0);
    QPainterSurface surface(painter, mapping);
    paint(surface);
    return painter.end();
}

QString PrintFailedMessage(const QPrinter& printer) {
    return QStringLiteral("Printing could not start on \"%1\".").arg(printer.printerName());
}

std::string ToolDateText(const CivilDate& date) {
    const QLocale locale = QLocale::system();
    const QString pattern =
        QString::fromStdString(FourDigitYearPattern(locale.dateFormat(QLocale::ShortFormat).toStdString()));
    return locale.toString(QDate(date.year, date.month, date.day), pattern).toStdString();
}

std::string ToolTimeText(int hour, int minute, int second) {
    return QLocale::system().toString(QTime(hour, minute, second), QLocale::ShortFormat).toStdString();
}

}  // namespace vantaro
