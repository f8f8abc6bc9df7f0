#include "app/chart_panes.h"

#include <algorithm>

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include "display/pane_layout.h"
#include "display/surface/recording_surface.h"
#include "display/ui/picture_writer.h"
#include "display/ui/qpainter_surface.h"
#include "document/ui/chart_document.h"
#include "reports/blocks/report_blocks.h"
#include "reports/forms/main_view_pages.h"

namespace vantaro {
namespace {

// One scale for both axes, from the top-left corner, the page ending
// `inset` pixels inside the right and bottom edges.
SurfaceMapping TopLeftMapping(int pageWidth, int pageHeight, int width, int height, int inset) {
    SurfaceMapping mapping = FitPage(LogicalPage{pageWidth, pageHeight, false}, std::max(1, width - inset),
                                     std::max(1, height - inset));
    mapping.originX = 0;
    mapping.originY = 0;
    mapping.hairline = 1.0;
    return mapping;
}

void PaintFocusFrame(QWidget& widget, QPainter& painter) {
    if (!widget.hasFocus()) return;
    QPen pen(widget.palette().color(QPalette::Highlight));
    pen.setWidth(2);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(widget.rect().adjusted(1, 1, -1, -1));
}

// Opens `menu` by the keyboard, at the pane's top-left corner.
void OpenMenuByKey(QWidget& pane, QMenu* menu) {
    if (menu != nullptr) menu->exec(pane.mapToGlobal(QPoint(pane.width() / 4, pane.height() / 4)));
}

}  // namespace

bool OpensContextMenu(const QKeyEvent& key) {
    const Qt::KeyboardModifiers mods = key.modifiers() & ~Qt::KeypadModifier;
    return (key.key() == Qt::Key_Menu && mods == Qt::NoModifier) ||
           (key.key() == Qt::Key_F10 && mods == Qt::ShiftModifier);
}

// ---- PagePane ----------------------------------------------------------------------------------------

PagePane::PagePane(ChartDocument& doc, int pageWidth, int pageHeight, int inset, QWidget* parent)
    : QWidget(parent), doc_(doc), pageWidth_(pageWidth), pageHeight_(pageHeight), inset_(inset) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(0, 0);
    connect(&doc_, &ChartDocument::chartChanged, this, qOverload<>(&QWidget::update));
    connect(&doc_, &ChartDocument::chartChanged, this, &PagePane::UpdateReadingText);
    connect(&doc_, &ChartDocument::displayChanged, this, &PagePane::UpdateReadingText);
}

QString PagePane::ReadingText() {
    RecordingSurface page;
    PaintPage(page);
    return QString::fromStdString(page.ReadingText());
}

void PagePane::UpdateReadingText() {
    // Only a pane on the screen is read; a hidden one catches up when shown.
    if (isVisible()) setAccessibleDescription(ReadingText());
}

void PagePane::showEvent(QShowEvent* event) {
    UpdateReadingText();
    QWidget::showEvent(event);
}

void PagePane::keyPressEvent(QKeyEvent* event) {
    if (OpensContextMenu(*event)) {
        OpenMenuByKey(*this, contextMenu_);
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PagePane::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    {
        PaintLaidOut(painter, TopLeftMapping(pageWidth_, pageHeight_, width(), height(), inset_), pageWidth_,
                     pageHeight_, [&](DrawingSurface& surface) { PaintPage(surface); });
    }
    PaintFocusFrame(*this, painter);
}

QImage PagePane::Picture() {
    // At the screen's own resolution, as the pane shows it: on a 2x screen
    // the picture has twice the pixels, drawn at that resolution.
    const qreal ratio = devicePixelRatioF();
    QImage image(size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintLaidOut(painter, TopLeftMapping(pageWidth_, pageHeight_, width(), height(), inset_), pageWidth_, pageHeight_,
                 [&](DrawingSurface& surface) { PaintPage(surface); });
    return image;
}

void PagePane::contextMenuEvent(QContextMenuEvent* event) {
    if (contextMenu_ != nullptr) contextMenu_->exec(event->globalPos());
}

// ---- ChartView ----------------------------------------------------------------------------------------

ChartView::ChartView(ChartDocument& doc, QWidget* parent) : PagePane(doc, kMainViewWidth, kMainViewHeight, 0, parent) {
    setProperty("helpTopic", QStringLiteral("pages.html"));
    setObjectName(QStringLiteral("ChartView"));
    setAccessibleName(QStringLiteral("Chart page"));
    connect(&doc_, &ChartDocument::displayChanged, this, &ChartView::OnDisplayChanged);
}

void ChartView::PaintPage(DrawingSurface& surface) { DrawMainViewPage(surface, doc_.MakeReportDocument()); }

void ChartView::OnDisplayChanged(DisplayChange change) {
    if (change != DisplayChange::kDasha && change != DisplayChange::kDivisional) update();
}

// ---- DivisionalPane --------------------------------------------------------------------------------------

// The chart's frame lies on the page's right and bottom edges.
DivisionalPane::DivisionalPane(ChartDocument& doc, QWidget* parent)
    : PagePane(doc, kPaneSize, kPaneSize, kPanePictureInset, parent) {
    setProperty("helpTopic", QStringLiteral("chart-pane.html"));
    setObjectName(QStringLiteral("DivisionalPane"));
    setAccessibleName(QStringLiteral("Divisional chart"));
    connect(&doc_, &ChartDocument::displayChanged, this, &DivisionalPane::OnDisplayChanged);
}

void DivisionalPane::PaintPage(DrawingSurface& surface) {
    const ReportDocument report = doc_.MakeReportDocument();
    DrawSmallPane(surface, report, report.divisionalIndex);
}

void DivisionalPane::OnDisplayChanged(DisplayChange change) {
    // The pane's text grows on the "Large Chart" page, so a page change may
    // concern it too.
    if (change != DisplayChange::kDasha) update();
}

// ---- DashaPane --------------------------------------------------------------------------------------

int DashaExtentHeight(int level, int lineHeight, int birthPeriod, bool /*largeChart*/) {
    const int b = birthPeriod;
    switch (level) {
        // The nine mahadashas: 128 at 14-pixel rows, 155 at the Large Chart
        // page's 17; rows grown with the pane keep all nine in the extent.
        case 1: return 9 * lineHeight + 2;
        case 2:
        case 4: return (89 - b / 9) * lineHeight + 2;
        case 3: return b != 0 ? lineHeight * (810 - b) + 2 : lineHeight * 809 + 2;
        default: return 0;
    }
}

DashaPane::DashaPane(ChartDocument& doc, QWidget* parent) : QAbstractScrollArea(parent), doc_(doc) {
    setProperty("helpTopic", QStringLiteral("dasha-pane.html"));
    setObjectName(QStringLiteral("DashaPane"));
    setAccessibleName(QStringLiteral("Dasha periods"));
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    connect(&doc_, &ChartDocument::chartChanged, this, &DashaPane::Update);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (!scrolling_) followPresent_ = false;
    });
    connect(&doc_, &ChartDocument::displayChanged, this, &DashaPane::OnDisplayChanged);
    Layout();
}

int DashaPane::LineHeight() const {
    const int baseRow = doc_.Display().currentView == kLargeChartView ? 17 : 14;
    // The pane's outer size, which the scroll bars coming and going do not change.
    return DashaRowHeight(baseRow, width(), height(), logicalDpiY());
}

void DashaPane::Layout() {
    const DisplayState& display = doc_.Display();
    const int rowHeight = LineHeight();
    // Where the present period's row lies: the list drawn once off screen.
    RecordingSurface measure;
    const ReportDocument report = doc_.MakeReportDocument();
    const DashaListResult rows = DrawSystemDashaListRows(measure, report, rowHeight, display.dashaLevel, 4, 2);
    currentRowY_ = rows.presentRow;
    headingBand_ = rows.headingBottom > 2 ? rows.headingBottom : 0;
    // The periods as text, for screen readers.
    setAccessibleDescription(QString::fromStdString(measure.ReadingText()));
    if (display.dashaSystem != 0) {
        // Another system's list is as long as its rows.
        extentHeight_ = rows.bottom + 2;
    } else {
        const int birthPeriod = display.contemporaryDashas ? 0 : std::max(0, doc_.Chart().birthPeriod);
        extentHeight_ = DashaExtentHeight(display.dashaLevel, rowHeight, birthPeriod,
                                          display.currentView == kLargeChartView);
    }
    const QSize page = viewport()->size();
    scrolling_ = true;  // a range that shrinks moves the bar: not the user's doing
    // Rows of a new height: the row at the top of the pane stays there.
    const int topRowY = rowHeight_ > 0 ? verticalScrollBar()->value() * rowHeight / rowHeight_ : 0;
    verticalScrollBar()->setRange(0, std::max(0, extentHeight_ - page.height()));
    if (rowHeight_ > 0 && rowHeight != rowHeight_) verticalScrollBar()->setValue(topRowY);
    rowHeight_ = rowHeight;
    verticalScrollBar()->setPageStep(page.height());
    verticalScrollBar()->setSingleStep(rowHeight);
    // The list is kPaneSize wide at 14-pixel rows and widens with its font.
    const int extentWidth = kPaneSize * rowHeight / 14;
    horizontalScrollBar()->setRange(0, std::max(0, extentWidth - page.width()));
    horizontalScrollBar()->setPageStep(page.width());
    scrolling_ = false;
}

void DashaPane::Update() {
    Layout();
    ScrollToPresent();
    viewport()->update();
}

void DashaPane::ScrollToPresent() {
    followPresent_ = currentRowY_ != 0;
    if (!followPresent_) return;
    scrolling_ = true;
    // The present row at the top, or just below a heading kept there.
    verticalScrollBar()->setValue(std::max(0, currentRowY_ - headingBand_));
    scrolling_ = false;
}

void DashaPane::OnDisplayChanged(DisplayChange change) {
    if (change == DisplayChange::kDasha || change == DisplayChange::kView) Update();
}

void DashaPane::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    Layout();
    // Until the user scrolls, a new size keeps the present period in view.
    if (followPresent_) ScrollToPresent();
}

void DashaPane::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), Qt::white);
    {
        QPainterSurface surface(painter, SurfaceMapping{});
        PaintList(surface);
    }
    if (hasFocus()) {
        QPen pen(palette().color(QPalette::Highlight));
        pen.setWidth(2);
        painter.setPen(pen);
        painter.drawRect(viewport()->rect().adjusted(1, 1, -1, -1));
    }
}

void DashaPane::PaintList(DrawingSurface& surface) const {
    const ReportDocument report = doc_.MakeReportDocument();
    const int h = LineHeight();
    const int scrollY = verticalScrollBar()->value();
    const int left = 4 - horizontalScrollBar()->value();
    const int width = viewport()->width();
    surface.SetFont(FontSpec{"Tahoma", h, kNormalWeight});
    surface.SetBackgroundMode(BackgroundMode::kTransparent);
    if (currentRowY_ > 0) {
        surface.FillRectangle(0, currentRowY_ - scrollY, kPresentPeriodMarkWidth, currentRowY_ - scrollY + h,
                              kPresentPeriodMark);
    }
    DrawSystemDashaListRows(surface, report, h, doc_.Display().dashaLevel, left, 2 - scrollY);
    // Another system's heading stays in view over the rows scrolled under it.
    if (headingBand_ > 0 && scrollY > 0) {
        surface.FillRectangle(0, 0, width, headingBand_, kWhite);
        DrawSystemDashaHeading(surface, report, h, left, 2);
    }
}

std::vector<DashaPaneRow> DashaPane::VisibleRows() const {
    RecordingSurface picture;
    PaintList(picture);
    // The texts still seen when the picture is done: a white band covers
    // the texts drawn before it.
    std::vector<Primitive> texts;
    int markTop = -1;
    for (const Primitive& p : picture.Primitives()) {
        if (p.kind == PrimitiveKind::kText) texts.push_back(p);
        if (p.kind == PrimitiveKind::kFill && p.color == kPresentPeriodMark) markTop = p.y1;
        if (p.kind == PrimitiveKind::kFill && p.color == kWhite) {
            std::erase_if(texts, [&p](const Primitive& t) { return t.y1 >= p.y1 && t.y1 < p.y2; });
        }
    }
    const int h = LineHeight();
    std::vector<DashaPaneRow> rows;
    for (const Primitive& t : texts) {
        if (t.y1 < 0 || t.y1 + h > viewport()->height()) continue;
        auto row = std::find_if(rows.begin(), rows.end(), [&t](const DashaPaneRow& r) { return r.y == t.y1; });
        if (row == rows.end()) {
            rows.push_back(DashaPaneRow{t.y1, t.text, t.y1 == markTop});
        } else {
            row->text += t.text;
        }
    }
    std::sort(rows.begin(), rows.end(), [](const DashaPaneRow& a, const DashaPaneRow& b) { return a.y < b.y; });
    return rows;
}

QImage DashaPane::Picture() { return viewport()->grab().toImage(); }

void DashaPane::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void DashaPane::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

void DashaPane::wheelEvent(QWheelEvent* event) {
    // One row per notch of the wheel: forward scrolls toward the birth.
    const int delta = event->angleDelta().y();
    if (delta == 0) {
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    const int rows = std::max(1, std::abs(delta) / 120);
    QScrollBar* bar = verticalScrollBar();
    bar->setValue(bar->value() + (delta > 0 ? -rows : rows) * LineHeight());
    event->accept();
}

void DashaPane::contextMenuEvent(QContextMenuEvent* event) {
    if (contextMenu_ != nullptr) contextMenu_->exec(event->globalPos());
}

void DashaPane::keyPressEvent(QKeyEvent* event) {
    if (OpensContextMenu(*event)) {
        OpenMenuByKey(*this, contextMenu_);
        event->accept();
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

}  // namespace vantaro
