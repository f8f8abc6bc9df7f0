#pragma once

// The numbers of the main window's commands and the shape of one command's
// row: number, menu text, status-bar prompt, keys, icon, the menus it sits
// in, its radio group and its handler, declared together.  The rows
// themselves are in app/main_commands.cpp; menus, toolbar, context menus and
// keys share the one action built for each row.

#include "settings/view_pages.h"

#include <QKeySequence>
#include <QList>
#include <QString>
#include <array>
#include <functional>

namespace vantaro {

namespace command {
inline constexpr int kNew = 57600;
inline constexpr int kOpen = 57601;
inline constexpr int kSave = 57603;
inline constexpr int kSaveAs = 57604;
inline constexpr int kPrintSetup = 57606;
inline constexpr int kPrintPreview = 57609;
inline constexpr int kSend = 57612;
inline constexpr int kRecentFirst = 57616;  // the recent chart files, kRecentFileCount of them
inline constexpr int kExit = 57665;
inline constexpr int kAbout = 57664;
inline constexpr int kUndo = 57643;
inline constexpr int kCut = 57635;
inline constexpr int kCopy = 57634;
inline constexpr int kPaste = 57637;
inline constexpr int kToolbar = 59392;
inline constexpr int kStatusBar = 59393;
inline constexpr int kImportTilvara = 146;
inline constexpr int kImportRoventa = 148;
inline constexpr int kImportQuick = 147;
inline constexpr int kExportText = 150;
inline constexpr int kExportCsv = 151;
inline constexpr int kExportQuick = 32779;
inline constexpr int kBatchConvert = 32781;
inline constexpr int kChartLibrary = 299;
inline constexpr int kPrint = 2001;
inline constexpr int kCurrentPrasna = 177;
inline constexpr int kChartData = 164;
inline constexpr int kPreferences = 154;
inline constexpr int kDefaultLocation = 165;
inline constexpr int kSelectAtlas = 166;
// The page commands are the main view's page codes.
inline constexpr int kChartView = vantaro::kChartView;
inline constexpr int kNatalAspectsPage = vantaro::kNatalChartAspectsView;
inline constexpr int kNatalToNatal = vantaro::kNatalAspectsView;
inline constexpr int kTransitToTransit = vantaro::kTransitAspectsView;
inline constexpr int kSaNatal = vantaro::kSaNatalView;
inline constexpr int kSaTransit = vantaro::kSaTransitView;
inline constexpr int kTransitInfluences = vantaro::kTransitInfluencesView;
inline constexpr int kTripleTransitPage = vantaro::kTripleTransitView;
inline constexpr int kIyerAnalysis = vantaro::kIyerView;
inline constexpr int kLargeChart = vantaro::kLargeChartView;
inline constexpr int kStrengthPage = vantaro::kStrengthView;
inline constexpr int kKpPage = vantaro::kKpView;
inline constexpr int kKpHorary = 291;
inline constexpr int kYogasPage = vantaro::kYogasView;
inline constexpr int kAnnualChartPage = vantaro::kAnnualChartView;
inline constexpr int kSadeSatiPage = vantaro::kSadeSatiView;
inline constexpr int kAnnualChart = 298;
inline constexpr int kDashaLevel1 = 188;
inline constexpr int kDashaLevel2 = 189;
inline constexpr int kDashaLevel3 = 190;
inline constexpr int kBhuktiSequence = 191;  // the fourth dasha list
inline constexpr int kContemporary = 192;
inline constexpr int kDivisionalFirst = 200;  // 200..222
inline constexpr int kTransitPane = 224;
inline constexpr int kDashaSystemFirst = 300;  // 300..312: the dasha systems in listing order
inline constexpr int kNorth = 133;             // chart style 1; 2..4 follow
inline constexpr int kSouth = 134;
inline constexpr int kEast = 135;
inline constexpr int kWest = 136;
inline constexpr int kColorCharts = 144;
inline constexpr int kEphemeris = 137;
inline constexpr int kGraphicalEphemeris = 141;
inline constexpr int kMuhurta = 239;
inline constexpr int kCompatibility = 283;
inline constexpr int kChangeTransits = 243;
inline constexpr int kTripleTransitReport = 245;
inline constexpr int kCopyWholeWindow = 270;
inline constexpr int kSaveWholeWindow = 272;
inline constexpr int kSaveWindowsState = 274;
inline constexpr int kHelpTopics = 226;
inline constexpr int kViewCopy = 162;
inline constexpr int kViewSaveBitmap = 163;
inline constexpr int kPaneCopy = 223;
inline constexpr int kPaneSaveBitmap = 173;
inline constexpr int kDashaCopy = 174;
inline constexpr int kDashaSaveBitmap = 172;
inline constexpr int kNextPane = 0xE150;
inline constexpr int kPreviousPane = 0xE151;
}  // namespace command

// The menus of the main window: the menu bar's, their submenus, and the
// context menus of the main view, the chart pane and the dasha pane.
enum class MenuPlace {
    kNone,
    kFile,
    kImport,
    kExport,
    kBatchFiles,
    kEdit,
    kView,
    kChart,
    kAspects,
    kSaAnalysis,
    kDivisionalCharts,
    kDashas,
    kDashaSystem,
    kTools,
    kHelp,
    kMainViewMenu,
    kMainViewAspects,
    kMainViewSaAnalysis,
    kChartPaneMenu,
    kDashaPaneMenu,
    kDashaPaneSystem,
};

// One place of a command: its menu, and whether a separator comes before it
// there.  Within a menu the items follow the order of the rows.
struct MenuSlot {
    MenuPlace menu = MenuPlace::kNone;
    bool separatorBefore = false;
};

inline constexpr MenuSlot In(MenuPlace menu) { return MenuSlot{menu, false}; }
inline constexpr MenuSlot AfterSeparator(MenuPlace menu) { return MenuSlot{menu, true}; }

// The commands of which exactly one carries the mark.
enum class RadioGroup { kNone, kPage, kDivisional, kDashaList, kDashaSystem, kChartStyle };

// A toolbar picture: the desktop theme's icon, else the style's own.
struct CommandIcon {
    const char* theme = nullptr;  // none: no picture
    int standard = 0;             // a QStyle::StandardPixmap
};

// One command of the main window, declared in one statement.
struct MainCommand {
    int id = 0;
    QString text;       // menu text with its mnemonic
    QString statusTip;  // the status-bar prompt; after a line break, the tooltip
    QList<QKeySequence> keys;
    CommandIcon icon;
    std::array<MenuSlot, 2> menus{};  // at most two places: a menu and a context menu
    RadioGroup group = RadioGroup::kNone;
    bool checkable = false;         // a check mark of its own (radio rows carry one anyway)
    std::function<bool()> checked;  // the mark from the document; empty: the action keeps its own
    std::function<void()> handler;
};

}  // namespace vantaro
