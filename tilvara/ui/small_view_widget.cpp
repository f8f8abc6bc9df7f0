/*
 * Shows and prints the small document's chart view. PaintSmallView picks the screen or the paper
 * logical page and fits it to the target size. TilvaraView repaints and refreshes its
 * screen-reader text whenever the document signals a chart or view change. Printing writes a PDF
 * file whole through the PDF writer, and otherwise paints onto the printer's own device.
 */
#include "tilvara/ui/small_view_widget.h"

#include <QFile>
#include <QPainter>
#include <QPrinter>

#include "display/surface/recording_surface.h"
#include "display/ui/picture_writer.h"
#include "display/ui/qpainter_surface.h"

namespace tilvara {

void PaintSmallView(QPainter& painter, const SmallViewInput& input, double width, double height, bool paper) {
    // The paper flag selects both the page size and the page's own paper marker passed to FitPage.
    const vantaro::LogicalPage page = paper ? vantaro::LogicalPage{kPaperPageWidth, kPaperPageHeight, true}
                                            : vantaro::LogicalPage{kScreenPageWidth, kScreenPageHeight, false};
    // The same fit as the pictures of tilvara-cli render.
    vantaro::PaintLaidOut(painter, vantaro::FitPage(page, width, height), page.width, page.height,
                          [&](vantaro::DrawingSurface& surface) { DrawSmallView(surface, input); });
}

TilvaraView::TilvaraView(SmallDocument& doc, QWidget* parent) : QWidget(parent), doc_(doc) {
    setProperty("helpTopic", QStringLiteral("view-modes.html"));
    // paintEvent fills the whole rect with white, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setObjectName(QStringLiteral("TilvaraView"));
    setAccessibleName(QStringLiteral("Chart view"));
    // Both document signals trigger a repaint and a refresh of the accessible text; the
    // `qOverload` selects the argument-free update().
    connect(&doc_, &SmallDocument::chartChanged, this, qOverload<>(&QWidget::update));
    connect(&doc_, &SmallDocument::viewChanged, this, qOverload<>(&QWidget::update));
    connect(&doc_, &SmallDocument::chartChanged, this, &TilvaraView::UpdateReadingText);
    connect(&doc_, &SmallDocument::viewChanged, this, &TilvaraView::UpdateReadingText);
}

QString TilvaraView::ReadingText() const {
    vantaro::RecordingSurface page;
    // The view is drawn onto a recording surface, not a screen, only to collect its texts in
    // reading order.
    DrawSmallView(page, doc_.ViewInput());
    return QString::fromStdString(page.ReadingText());
}

void TilvaraView::UpdateReadingText() {
    // The view's texts (positions, houses, periods) for screen readers; a
    // hidden view catches up when shown.
    if (isVisible()) setAccessibleDescription(ReadingText());
}

void TilvaraView::showEvent(QShowEvent* event) {
    // Refreshed before the base handler runs, since changes made while hidden were skipped by
    // UpdateReadingText.
    UpdateReadingText();
    QWidget::showEvent(event);
}

void TilvaraView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // The logical page is fitted into the widget's current pixel size on every paint.
    PaintSmallView(painter, doc_.ViewInput(), width(), height(), false);
}

void TilvaraView::Print(QPrinter& printer) const {
    printer.setFullPage(true);
    // With full-page mode set first, the rectangle covers the whole sheet in device pixels at the
    // printer's resolution.
    const QRect r = printer.pageLayout().fullRectPixels(printer.resolution());
    // A PDF file is written whole, through the atomic writer.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        vantaro::WritePdfPages(QFile::encodeName(printer.outputFileName()).toStdString(), printer.pageLayout(),
                               printer.resolution(), printer.docName(), [&](QPainter& painter, QPdfWriter&) {
                                   // The callback paints the single page and returns true, so the
                                   // PDF writer gets one page.
                                   PaintSmallView(painter, doc_.ViewInput(), r.width(), r.height(), true);
                                   return true;
                               });
        return;
    }
    PaintPage(printer);
}

void TilvaraView::PaintPage(QPrinter& printer) const {
    printer.setFullPage(true);
    const QRect r = printer.pageLayout().fullRectPixels(printer.resolution());
    QPainter painter;
    // If the painter cannot open the printer, nothing is drawn and no error is reported.
    if (!painter.begin(&printer)) return;
    PaintSmallView(painter, doc_.ViewInput(), r.width(), r.height(), true);
    painter.end();
}

}  // namespace tilvara
