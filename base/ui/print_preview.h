#pragma once

// The size every print preview opens at: as tall as the screen's room
// allows (up to a comfortable reading height), as wide as a whole page of
// that height needs beside the preview's own frame and tool bar, with the
// page fitted whole in the view.  A preview that opened at the size its
// contents hint would show the page as a sliver.  Header-only: the programs
// that preview pages link Qt's print support themselves.

#include <QAction>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <algorithm>

#include "base/ui/screen_fit.h"

namespace vantaro {

// The preview's tool bar and frame around the page, pixels, and the
// tallest and narrowest a preview opens.
inline constexpr int kPreviewChromeWidth = 60;
inline constexpr int kPreviewChromeHeight = 90;
inline constexpr int kPreviewTallest = 1100;
inline constexpr int kPreviewNarrowest = 640;

// The size a preview of pages `paperWidth` x `paperHeight` (any one unit)
// asks for within `room` (an empty room: no screen, the tallest page).
inline QSize PreviewSizeFor(double paperWidth, double paperHeight, QSize room) {
    const int height = room.isEmpty() ? kPreviewTallest : std::min(kPreviewTallest, room.height());
    const double aspect = paperHeight > 0.0 ? paperWidth / paperHeight : 1.0;
    const int pageWidth = static_cast<int>(aspect * (height - kPreviewChromeHeight));
    QSize wanted(std::max(kPreviewNarrowest, pageWidth + kPreviewChromeWidth), height);
    return room.isEmpty() ? wanted : wanted.boundedTo(room);
}

// The paper a printer starts with: US Letter where the locale measures in
// the US customary system, else A4.  (The forms are drawn at true size from
// the paper's corner and fit either.)
inline QPageSize LocalePaper(const QLocale& locale = QLocale()) {
    return QPageSize(locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4);
}

// Resizes `dialog` by its printer's paper and fits the page in the view.
inline void FitPreviewToPage(QPrintPreviewDialog& dialog) {
    const QSizeF paper = dialog.printer()->pageLayout().fullRect(QPageLayout::Point).size();
    dialog.resize(PreviewSizeFor(paper.width(), paper.height(), RoomOnScreen(dialog).size()));
    // The dialog's own "Fit page" keeps its tool bar in step with the view.
    for (QAction* action : dialog.findChildren<QAction*>()) {
        if (action->isCheckable() && action->text().remove(QLatin1Char('&')) == QStringLiteral("Fit page")) {
            action->trigger();
            return;
        }
    }
    if (auto* view = dialog.findChild<QPrintPreviewWidget*>()) view->fitInView();
}

}  // namespace vantaro
