#pragma once

// The three picture panes of the main window: the main chart view
// (`ChartView`, a 520 x 390 page), the lower-right chart pane (`DivisionalPane`,
// 220 x 220) and the dasha list (`DashaPane`).  Each paints from the
// document through the same page, pane and block code as printing and the
// command line, reads the document only while painting, and never writes
// to it: its commands go to the document.

#include <QAbstractScrollArea>
#include <QWidget>
#include <string>
#include <vector>

#include "display/surface/drawing_surface.h"

class QKeyEvent;
class QMenu;
class QShowEvent;

namespace vantaro {

class ChartDocument;
enum class DisplayChange;

// Whether a key opens the context menu of the focused pane: the Menu key, or
// Shift+F10.
bool OpensContextMenu(const QKeyEvent& key);

// A pane that paints a logical page onto its client area, mapped with one
// scale factor for both axes from the top-left corner; `inset` pixels of the
// client area's right and bottom are left white, so that lines on the page's
// edge show whole.
class PagePane : public QWidget {
    Q_OBJECT

public:
    PagePane(ChartDocument& doc, int pageWidth, int pageHeight, int inset = 0, QWidget* parent = nullptr);
    void SetContextMenu(QMenu* menu) { contextMenu_ = menu; }
    // The pane's picture as it is on the screen.
    QImage Picture();
    // The texts of the page in reading order, which the pane gives screen
    // readers as its accessible description.
    QString ReadingText();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    virtual void PaintPage(DrawingSurface& surface) = 0;
    // The accessible description anew, from the page as it is drawn now.
    void UpdateReadingText();

    ChartDocument& doc_;

private:
    int pageWidth_;
    int pageHeight_;
    int inset_;
    QMenu* contextMenu_ = nullptr;
};

class ChartView : public PagePane {
    Q_OBJECT

public:
    explicit ChartView(ChartDocument& doc, QWidget* parent = nullptr);

protected:
    void PaintPage(DrawingSurface& surface) override;

private:
    void OnDisplayChanged(DisplayChange change);
};

class DivisionalPane : public PagePane {
    Q_OBJECT

public:
    explicit DivisionalPane(ChartDocument& doc, QWidget* parent = nullptr);

protected:
    void PaintPage(DrawingSurface& surface) override;

private:
    void OnDisplayChanged(DisplayChange change);
};

// A row of the dasha pane as it is seen: its top in the pane, its texts
// from left to right, and whether it is marked as the present period.
struct DashaPaneRow {
    int y = 0;
    std::string text;
    bool marked = false;
};

// The mark of the present period: a black bar in the margin left of its row
// (beside the text, not under it, and in the text's own colour, so that the
// pane adds no colour and its GIF images keep an exact palette).
inline constexpr Rgb kPresentPeriodMark = kBlack;
inline constexpr int kPresentPeriodMarkWidth = 3;

// The dasha list: the periods of the document's dasha level in a scrolling
// pane whose extent follows the level, opened at the present period after
// every update, that period's row marked by a bar in the margin.  Another system's list
// keeps its heading at the top while its periods scroll under it, and opens
// with the present period just below the heading.  Rows are 14 pixels
// high, 17 on the "Large Chart" page, in a pane of the classic size, and
// grow with a larger pane or a screen set to larger text (DashaRowHeight).
class DashaPane : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit DashaPane(ChartDocument& doc, QWidget* parent = nullptr);
    void SetContextMenu(QMenu* menu) { contextMenu_ = menu; }

    int LineHeight() const;  // the row and font height, pixels
    int ExtentHeight() const { return extentHeight_; }
    int CurrentRowY() const { return currentRowY_; }
    // The height the heading keeps at the top of the pane, pixels (0 for
    // the classic list, which has none).
    int HeadingBand() const { return headingBand_; }
    QImage Picture();
    // The rows wholly in view, top to bottom, as they are painted.
    std::vector<DashaPaneRow> VisibleRows() const;

    // Lays the list out again and scrolls to the present period.
    void Update();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The focus frame is drawn on the viewport, which a change of focus of
    // the pane itself does not repaint.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Layout();
    void ScrollToPresent();
    void OnDisplayChanged(DisplayChange change);
    // The pane's picture at the present scroll position, in pane pixels.
    void PaintList(DrawingSurface& surface) const;

    ChartDocument& doc_;
    QMenu* contextMenu_ = nullptr;
    int extentHeight_ = 0;
    int currentRowY_ = 0;
    int headingBand_ = 0;
    int rowHeight_ = 0;           // the row height of the last layout, pixels
    bool followPresent_ = false;  // scrolled to the present period, not by the user since
    bool scrolling_ = false;
};

// The scroll extent of the dasha list, pixels: by level (1..4), the line
// height h, the birth period b (0 for contemporary lists) and whether the
// "Large Chart" page is shown (the page's taller rows come in through h).
// 0 for a level outside 1..4.
int DashaExtentHeight(int level, int lineHeight, int birthPeriod, bool largeChart);

}  // namespace vantaro
