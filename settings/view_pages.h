#pragma once

// The pages of the main view, each by the menu command that shows it: the
// document's current view, the page the drawing blocks paint, and the page
// "CurState" keeps between sessions.  kMainViewPages is the one list of the
// pages; a stored value that is none of them reads as the chart view.

#include <algorithm>
#include <array>

namespace vantaro {

inline constexpr int kChartView = 156;
inline constexpr int kNatalChartAspectsView = 157;  // "natal chart aspects": no menu item, the chart page
inline constexpr int kTripleTransitView = 160;
inline constexpr int kIyerView = 161;
inline constexpr int kSaNatalView = 255;
inline constexpr int kSaTransitView = 256;
inline constexpr int kNatalAspectsView = 259;
inline constexpr int kTransitAspectsView = 260;
inline constexpr int kTransitInfluencesView = 261;
inline constexpr int kNatalOverTransitView = 262;
inline constexpr int kLargeChartView = 273;  // "Large Chart": the panes enlarge their chart text
inline constexpr int kStrengthView = 280;
inline constexpr int kKpView = 290;
inline constexpr int kYogasView = 295;
inline constexpr int kAnnualChartView = 296;
inline constexpr int kSadeSatiView = 297;

// The values that have a page of their own, in menu order.
// clang-format off
inline constexpr std::array kMainViewPages{
    kChartView,       kNatalAspectsView, kTransitAspectsView, kTransitInfluencesView, kNatalOverTransitView,
    kSaNatalView,     kSaTransitView,    kTripleTransitView,  kIyerView,              kLargeChartView,
    kStrengthView,    kKpView,           kYogasView,          kAnnualChartView,       kSadeSatiView,
};
// clang-format on

// True for a value the main view shows: a page of its own, or the natal
// chart aspects, which the chart page draws.
constexpr bool IsMainViewPage(int view) {
    return view == kNatalChartAspectsView ||
           std::find(kMainViewPages.begin(), kMainViewPages.end(), view) != kMainViewPages.end();
}

}  // namespace vantaro
