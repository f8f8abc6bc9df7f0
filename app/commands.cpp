/*
 * Builds, once per run, the table of the main window's command rows: a literal list of file, edit,
 * view, page, dasha, chart-style, tool and pane-menu commands, then one generated row for each
 * divisional chart and one for each dasha system. CommandTable hands out the finished table and
 * FindCommand looks a row up by its number. Both read the same static vector, which nothing
 * changes after it is built, so references and pointers into it stay valid for the rest of the
 * run.
 */
#include "app/commands.h"

#include <algorithm>

#include "chart/dasha_systems.h"

namespace vantaro {
namespace {

using K = QKeySequence;

// The rows keep the order in which they are pushed: the literal list first, then the 23 divisional
// rows, then the dasha-system rows in the order DashaSystems() yields them. Nothing here checks
// that the numbers are unique, and FindCommand returns the first row that carries a number.
std::vector<CommandInfo> BuildTable() {
    namespace c = command;
    // Each row gives the number, the menu text with its & mnemonic, the prompt and a list of key
    // sequences; a row with two keys, such as Undo with Ctrl+Z and Alt+Backspace, lists both. Some
    // prompts hold a second, shorter text after a line break. The pane rows share the menu texts
    // Copy and Save Bitmap but have distinct numbers, so a lookup by number tells the main view,
    // chart pane and dasha pane versions apart.
    std::vector<CommandInfo> t = {
        {c::kNew, "&New", "Create a new chart\nNew", {K(Qt::CTRL | Qt::Key_N)}},
        {c::kOpen, "&Open...", "Open an existing chart file\nOpen", {K(Qt::CTRL | Qt::Key_O)}},
        {c::kSave, "&Save", "Save the chart\nSave", {K(Qt::CTRL | Qt::Key_S)}},
        {c::kSaveAs, "Save &As...", "Save the chart under a new name\nSave As", {}},
        {c::kImportTilvara, "&Tilvara", "Import a chart file of Tilvara", {}},
        {c::kImportRoventa, "&Roventa", "Import a chart from the Roventa handheld database", {}},
        {c::kImportQuick, "&Quick Charts", "Import a chart from a QuickChart file", {}},
        {c::kExportText, "Chart as &Text", "Export the chart as a text report", {}},
        {c::kExportCsv, "Chart as &CSV File", "Export the chart as a line of comma-separated values", {}},
        {c::kExportQuick, "Chart as &Quick Chart", "Append the chart to a QuickChart file", {}},
        {c::kBatchConvert, "&Convert Tilvara to Vantaro Files", "Convert a folder of Tilvara chart files", {}},
        {c::kChartLibrary, "Chart &Library...", "Search the charts kept in the chart library", {}},
        {c::kPrint, "&Print...", "Print the chart on a chosen form\nPrint", {K(Qt::CTRL | Qt::Key_P)}},
        {c::kPrintPreview, "Print Pre&view", "Show the printed form on the screen\nPrint Preview", {}},
        {c::kPrintSetup, "P&rint Setup...", "Change the printer and printing options\nPrint Setup", {}},
        {c::kSend, "Sen&d...", "Send the chart file by electronic mail\nSend Mail", {}},
        {c::kCurrentPrasna, "Current &Prasna", "Calculate current prasna.", {}},
        {c::kExit, "E&xit", "Quit Vantaro; asks to save an unsaved chart\nExit", {K(Qt::CTRL | Qt::Key_Q)}},
        {c::kUndo,
         "&Undo",
         "Undo the last edit of the notes\nUndo",
         {K(Qt::CTRL | Qt::Key_Z), K(Qt::ALT | Qt::Key_Backspace)}},
        {c::kCut,
         "Cu&t",
         "Cut the selection and put it on the clipboard\nCut",
         {K(Qt::CTRL | Qt::Key_X), K(Qt::SHIFT | Qt::Key_Delete)}},
        {c::kCopy,
         "&Copy",
         "Copy the selection and put it on the clipboard\nCopy",
         {K(Qt::CTRL | Qt::Key_C), K(Qt::CTRL | Qt::Key_Insert)}},
        {c::kPaste,
         "&Paste",
         "Insert the clipboard's text\nPaste",
         {K(Qt::CTRL | Qt::Key_V), K(Qt::SHIFT | Qt::Key_Insert)}},
        {c::kToolbar, "&Toolbar", "Show or hide the toolbar\nToggle Toolbar", {}, {}, true},
        {c::kStatusBar, "&Status Bar", "Show or hide the status bar\nToggle Status Bar", {}, {}, true},
        {c::kChartData, "Chart &Data", "Enter or change the birth data of the chart", {}},
        {c::kPreferences, "Pre&ferences", "Choose the ayanamsha, the node, the names and the analysis colours", {}},
        {c::kDefaultLocation, "&Default Location", "Set the place of prasna and transit charts", {}},
        {c::kSelectAtlas, "Select &Atlas", "Choose the atlas of the place search", {}},
        {c::kChartView, "Chart &View", "Show the chart with its positions", {}, {}, true},
        {c::kNatalToNatal, "&Natal to Natal", "Show the aspects of the natal planets to each other", {}, {}, true},
        {c::kTransitToTransit,
         "&Transit to Transit",
         "Show the aspects of the transiting planets to each other",
         {},
         {},
         true},
        {c::kSaNatal, "&Natal", "Show the Systems Approach analysis of the natal chart", {}, {}, true},
        {c::kSaTransit, "&Transit", "Show the Systems Approach analysis of the transits", {}, {}, true},
        {c::kTransitInfluences,
         "Transit &Influences",
         "Show the transit influences over the natal planets",
         {},
         {},
         true},
        {c::kTripleTransitPage, "&Triple Transit", "Show the transit influence table", {}, {}, true},
        {c::kIyerAnalysis, "I&yer Analysis", "Show the Iyer analysis with the Shripati houses", {}, {}, true},
        {c::kLargeChart, "&Large Chart", "Show the chart alone, large", {}, {}, true},
        {c::kStrengthPage,
         "St&rength",
         "Show the Shadbala of the planets and the Bhava bala of the houses",
         {},
         {},
         true},
        {c::kKpPage, "&KP", "Show the KP cusps, sub-lords, significators and ruling planets", {}, {}, true},
        {c::kYogasPage, "Yo&gas", "Show the yogas and doshas of the chart, each with its rule", {}, {}, true},
        {c::kDashaLevel1, "&1 Level", "List the mahadashas", {}, {}, true},
        {c::kDashaLevel2, "&2 Level", "List the mahadashas and bhuktis", {}, {}, true},
        {c::kDashaLevel3, "&3 Level", "List the mahadashas, bhuktis and pratyantars", {}, {}, true},
        {c::kBhuktiSequence, "&Bhukti Sequence", "List the bhuktis grouped by mahadasha", {}, {}, true},
        {c::kContemporary, "&Contemporary", "List the dashas of the cycle around the present", {}, {}, true},
        {c::kNorth, "&North", "Draw charts in the North Indian style", {}, {}, true},
        {c::kSouth, "S&outh", "Draw charts in the South Indian style", {}, {}, true},
        {c::kEast, "&East", "Draw charts in the East Indian style", {}, {}, true},
        {c::kWest, "&West", "Draw charts as a Western wheel", {}, {}, true},
        {c::kColorCharts, "&Color Charts", "Draw the planets in the colours of their analysis", {}, {}, true},
        {c::kEphemeris, "&Ephemeris", "Open the ephemeris tables", {K(Qt::CTRL | Qt::Key_E)}},
        {c::kGraphicalEphemeris, "&Graphical Ephemeris", "Open the graphical ephemeris", {K(Qt::CTRL | Qt::Key_G)}},
        {c::kMuhurta, "&Muhurta Tool", "Find an auspicious moment", {K(Qt::CTRL | Qt::Key_M)}},
        {c::kKpHorary, "&KP Horary...", "Cast the KP horary chart of a number 1..249", {}},
        {c::kCompatibility,
         "Com&patibility",
         "Match the chart with a second chart: the Ashtakoota points and the Manglik dosha",
         {}},
        {c::kChangeTransits, "Change &Transits", "Cast the transits for another moment", {K(Qt::CTRL | Qt::Key_T)}},
        {c::kTripleTransitReport,
         "Triple Transit &Report",
         "Scan a week, month or year for transit influences",
         {K(Qt::CTRL | Qt::Key_R)}},
        {c::kCopyWholeWindow, "&Copy Whole Window", "Copy a picture of the four panes to the clipboard", {}},
        {c::kSaveWholeWindow, "&Save Whole Window Bitmap", "Save a picture of the four panes to a file", {}},
        {c::kSaveWindowsState, "Sa&ve Windows State", "Open the same page, chart and dasha level next time", {}},
        {c::kHelpTopics, "&Help Topics", "Show the help pages\nHelp", {K(Qt::Key_F1)}},
        {c::kAbout, "&About Vantaro...", "Show the program's version and build\nAbout", {}},
        {c::kViewCopy, "Copy", "Copy a picture of the main view to the clipboard", {}},
        {c::kViewSaveBitmap, "Save Bitmap", "Save a picture of the main view to a file", {}},
        {c::kPaneCopy, "Copy", "Copy a picture of the chart pane to the clipboard", {}},
        {c::kPaneSaveBitmap, "Save Bitmap", "Save a picture of the chart pane to a file", {}},
        {c::kDashaCopy, "Copy", "Copy a picture of the dasha list to the clipboard", {}},
        {c::kDashaSaveBitmap, "Save BitMap", "Save a picture of the dasha list to a file", {}},
        {c::kNextPane, "Next Pane", "Switch to the next pane\nNext Pane", {K(Qt::Key_F6)}},
        {c::kPreviousPane,
         "Previous Pane",
         "Switch back to the previous pane\nPrevious Pane",
         {K(Qt::SHIFT | Qt::Key_F6)}},
    };
    // These are the names of the divisional kinds, indexed by kind 0..22. The loop below relies on
    // the array holding exactly 23 names, one for each number counted from kDivisionalFirst.
    static const char* const kDivisions[] = {
        "Rashi",         "Hora",         "Decante",         "Turyamsha",       "Panchamsha",  "Shashtamsha",
        "Saptamsha",     "Ashtamsha",    "Navamsha",        "Dasamsha",        "Ekadasamsha", "Dwadasamsha",
        "Shodasamsha",   "Vimsamsha",    "Chaturvimsamsha", "Saptamvimsamsha", "Trimsamsha",  "Khavedamsha",
        "Akshavedamsha", "Shashtyamsha", "Ashtakavarga",    "Shripati",        "Transits"};
    // Kind k becomes number kDivisionalFirst + k. For example, kind 8, "Navamsha", becomes 208
    // with the prompt "Show the Navamsha chart in the lower right pane", and the last kind, 22,
    // "Transits", becomes 222. The bound 23 must equal the array's length.
    for (int kind = 0; kind < 23; ++kind) {
        t.push_back({c::kDivisionalFirst + kind,
                     kDivisions[kind],
                     QStringLiteral("Show the %1 chart in the lower right pane").arg(QLatin1String(kDivisions[kind])),
                     {},
                     {},
                     true});
    }
    // A dasha-system row's number is kDashaSystemFirst plus the system's enum value, so the enum
    // values fix the numbers, not the order of DashaSystems(). The label is read as Latin-1 and
    // serves both as the menu text and inside the prompt.
    for (const DashaSystemInfo& info : DashaSystems()) {
        const QString label = QString::fromLatin1(info.label);
        t.push_back({c::kDashaSystemFirst + static_cast<int>(info.system),
                     label,
                     QStringLiteral("List the periods of the %1 dasha in the dasha pane").arg(label),
                     {},
                     {},
                     true});
    }
    return t;
}

}  // namespace

// The table is a function-local static that BuildTable fills on the first call. C++ initialises it
// only once, even when threads call at the same time, and every later call returns that same
// vector.
const std::vector<CommandInfo>& CommandTable() {
    static const std::vector<CommandInfo> table = BuildTable();
    return table;
}

// Searches the table linearly by command number. A number that no row carries, such as
// kTransitPane (224, between the divisional rows ending at 222 and the dasha rows from 300), gives
// null; any other number gives a pointer into the static table.
const CommandInfo* FindCommand(int id) {
    const auto& table = CommandTable();
    const auto it = std::find_if(table.begin(), table.end(), [id](const CommandInfo& c) { return c.id == id; });
    return it == table.end() ? nullptr : &*it;
}

}  // namespace vantaro
