#pragma once

// The smaller program's one view: paints the document's chart in the
// current mode on the screen page, fitted into the window, and prints the
// same mode on paper.

#include <QWidget>

#include "tilvara/ui/small_document.h"

class QPainter;
class QShowEvent;
class QPrinter;

namespace tilvara {

class TilvaraView : public QWidget {
    Q_OBJECT
public:
    explicit TilvaraView(SmallDocument& doc, QWidget* parent = nullptr);
    QSize sizeHint() const override { return QSize(1000, 667); }

    // The current mode on the printer's pages (one page).
    void Print(QPrinter& printer) const;
    // Paints the page on `printer` itself, whatever file it is set to print
    // to: the print preview's own printer, whose pages are the preview's.
    void PaintPage(QPrinter& printer) const;
    // The texts of the view in reading order, which it gives screen readers
    // as its accessible description.
    QString ReadingText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void UpdateReadingText();

    SmallDocument& doc_;
};

// Draws the document's view on a painter's device: the screen page fitted
// into width x height, or the paper page.
void PaintSmallView(QPainter& painter, const SmallViewInput& input, double width, double height, bool paper);

}  // namespace tilvara
