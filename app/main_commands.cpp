// Every command of the main window, one row each: number, menu text,
// status-bar prompt, keys, toolbar icon, the menus it sits in, its radio
// group and mark, and its handler.  The menus list their items in the order
// of these rows; a new command is one more row.

#include <QApplication>
#include <QImage>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

#include "app/chart_notes.h"
#include "app/chart_panes.h"
#include "app/commands.h"
#include "app/file_commands.h"
#include "app/library_commands.h"
#include "app/main_frame.h"
#include "app/tool_commands.h"
#include "app/window_image.h"
#include "chart/dasha_systems.h"
#include "document/ui/chart_document.h"
#include "document/ui/settings_store.h"
#include "reports/forms/chart_kinds.h"

// A row names the fields it sets; the others keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace vantaro {

// Builds every command row in the order the menus list them, so where a row is appended decides
// where it appears. The lambdas below make the rows of the repeated kinds (pages, dasha lists,
// chart styles, pictures), and any field a row leaves out keeps its default.
std::vector<MainCommand> MainFrame::CommandRows() {
    namespace c = command;
    using K = QKeySequence;
    using M = MenuPlace;
    // A main view page: chosen in the Chart menu and the main view's menu.
    const auto page = [this](int id, const char* text, const char* tip, std::array<MenuSlot, 2> menus) {
        // The command id doubles as the view number: the row is checked when the display's
        // currentView equals `id`, and choosing it selects that view. The kPage group makes the
        // pages radio items, and each page sits in exactly two menus.
        return MainCommand{.id = id,
                           .text = text,
                           .statusTip = tip,
                           .menus = menus,
                           .group = RadioGroup::kPage,
                           .checked = [this, id] { return doc_.Display().currentView == id; },
                           .handler = [this, id] { doc_.SelectView(id); }};
    };
    // A list of the dasha pane, 1..4 (the fourth: the bhukti sequence).
    const auto dashaList = [this](int id, int list, const char* text, const char* tip) {
        // Unlike a page, the check compares the dasha level with `list` rather than with the id,
        // so the level numbers (1, 2, 3 and kBhuktiSequenceList) need not match the command
        // numbers. Every list sits in both the Dashas menu and the dasha pane's menu.
        return MainCommand{.id = id,
                           .text = text,
                           .statusTip = tip,
                           .menus = {In(M::kDashas), In(M::kDashaPaneMenu)},
                           .group = RadioGroup::kDashaList,
                           .checked = [this, list] { return doc_.Display().dashaLevel == list; },
                           .handler = [this, list] { doc_.SelectDashaLevel(list); }};
    };
    // A chart style row: the style code is kept apart from the command id. For example, the kNorth
    // row is checked while the display's chartStyle equals kNorthStyle, and choosing it selects
    // kNorthStyle.
    const auto style = [this](int id, int code, const char* text, const char* tip, MenuSlot slot) {
        return MainCommand{.id = id,
                           .text = text,
                           .statusTip = tip,
                           .menus = {slot},
                           .group = RadioGroup::kChartStyle,
                           .checked = [this, code] { return doc_.Display().chartStyle == code; },
                           .handler = [this, code] { doc_.SelectChartStyle(code); }};
    };
    // The pictures of the panes and of the whole window.
    const auto copyPicture = [](int id, const char* text, const char* tip, MenuSlot slot,
                                std::function<QImage()> picture) {
        // `picture` is moved into the handler and called only when the command runs, so the
        // clipboard gets the pane as it looks then, not as it looked when the rows were built.
        // These rows set no group and no check.
        return MainCommand{
            .id = id, .text = text, .statusTip = tip, .menus = {slot}, .handler = [picture = std::move(picture)] {
                WindowImage(picture()).ToClipboard();
            }};
    };
    const auto savePicture = [this](int id, const char* text, const char* tip, MenuSlot slot,
                                    std::function<QImage()> picture) {
        // Like copyPicture, but the picture goes to FileCommands::SaveImage, which asks for a
        // file. `files_` is read through `this` when the command runs, not when the row is built.
        return MainCommand{
            .id = id, .text = text, .statusTip = tip, .menus = {slot}, .handler = [this, picture = std::move(picture)] {
                files_->SaveImage(picture());
            }};
    };
    // Each picture source reads its pane through `this` at call time, so the same lambda serves
    // both the Copy row and the Save row of a pane.
    const auto mainView = [this] { return view_->Picture(); };
    const auto chartPane = [this] { return small_->Picture(); };
    const auto dashaPane = [this] { return dasha_->Picture(); };
    const auto wholeWindow = [this] { return WholeWindowPicture(); };

    // Each row names an optional list of keys, an icon given as a theme name paired with a QStyle
    // standard icon, and its menus. The ampersand in a menu text marks the letter of its keyboard
    // access.
    std::vector<MainCommand> rows = {
        // ---- File
        {.id = c::kNew,
         .text = "&New",
         .statusTip = "Create a new chart\nNew",
         .keys = {K(Qt::CTRL | Qt::Key_N)},
         .icon = {"document-new", QStyle::SP_FileIcon},
         .menus = {In(M::kFile)},
         .handler = [this] { doc_.NewDocument(); }},
        {.id = c::kOpen,
         .text = "&Open...",
         .statusTip = "Open an existing chart file\nOpen",
         .keys = {K(Qt::CTRL | Qt::Key_O)},
         .icon = {"document-open", QStyle::SP_DialogOpenButton},
         .menus = {In(M::kFile)},
         .handler = [this] { doc_.Open(); }},
        {.id = c::kSave,
         .text = "&Save",
         .statusTip = "Save the chart\nSave",
         .keys = {K(Qt::CTRL | Qt::Key_S)},
         .icon = {"document-save", QStyle::SP_DialogSaveButton},
         .menus = {In(M::kFile)},
         .handler = [this] { doc_.Save(); }},
        {.id = c::kSaveAs,
         .text = "Save &As...",
         .statusTip = "Save the chart under a new name\nSave As",
         .menus = {In(M::kFile)},
         .handler = [this] { doc_.SaveAs(); }},
        {.id = c::kChartLibrary,
         .text = "Chart &Library...",
         .statusTip = "Search the charts kept in the chart library",
         .menus = {AfterSeparator(M::kFile)},
         .handler = [this] { library_->ChartLibrary(); }},
        {.id = c::kImportTilvara,
         .text = "&Tilvara",
         .statusTip = "Import a chart file of Tilvara",
         .menus = {In(M::kImport)},
         .handler = [this] { files_->ImportTilvara(); }},
        {.id = c::kImportRoventa,
         .text = "&Roventa",
         .statusTip = "Import a chart from the Roventa handheld database",
         .menus = {In(M::kImport)},
         .handler = [this] { files_->ImportHandheld(); }},
        {.id = c::kImportQuick,
         .text = "&Quick Charts",
         .statusTip = "Import a chart from a QuickChart file",
         .menus = {In(M::kImport)},
         .handler = [this] { files_->ImportQuick(); }},
        {.id = c::kExportText,
         .text = "Chart as &Text",
         .statusTip = "Export the chart as a text report",
         .menus = {In(M::kExport)},
         .handler = [this] { files_->ExportText(); }},
        {.id = c::kExportCsv,
         .text = "Chart as &CSV File",
         .statusTip = "Export the chart as a line of comma-separated values",
         .menus = {In(M::kExport)},
         .handler = [this] { files_->ExportCsv(); }},
        {.id = c::kExportQuick,
         .text = "Chart as &Quick Chart",
         .statusTip = "Append the chart to a QuickChart file",
         .menus = {In(M::kExport)},
         .handler = [this] { files_->ExportQuick(); }},
        {.id = c::kBatchConvert,
         .text = "&Convert Tilvara to Vantaro Files",
         .statusTip = "Convert a folder of Tilvara chart files",
         .menus = {In(M::kBatchFiles)},
         .handler = [this] { files_->BatchConvert(); }},
        {.id = c::kPrint,
         .text = "&Print...",
         .statusTip = "Print the chart on a chosen form\nPrint",
         .keys = {K(Qt::CTRL | Qt::Key_P)},
         .icon = {"document-print", QStyle::SP_ComputerIcon},
         .menus = {AfterSeparator(M::kFile)},
         .handler = [this] { files_->Print(true); }},
        {.id = c::kPrintPreview,
         .text = "Print Pre&view",
         .statusTip = "Show the printed form on the screen\nPrint Preview",
         .menus = {In(M::kFile)},
         .handler = [this] { files_->Preview(); }},
        {.id = c::kPrintSetup,
         .text = "P&rint Setup...",
         .statusTip = "Change the printer and printing options\nPrint Setup",
         .menus = {In(M::kFile)},
         .handler = [this] { files_->PrintSetup(); }},
        {.id = c::kSend,
         .text = "Sen&d...",
         .statusTip = "Send the chart file by electronic mail\nSend Mail",
         .menus = {AfterSeparator(M::kFile)},
         .handler = [this] { SendMail(); }},
    };
    // The recent chart files: shown with their names while there are any.
    for (int i = 0; i < kRecentFileCount; ++i) {
        // One row per recent file, with ids kRecentFirst through kRecentFirst + kRecentFileCount -
        // 1, and no text of its own. Only the first (i == 0) gets the true flag of MenuSlot, which
        // sets the group apart the way AfterSeparator does.
        rows.push_back({.id = c::kRecentFirst + i,
                        .statusTip = "Open this chart file",
                        .menus = {MenuSlot{M::kFile, i == 0}},
                        .handler = [this, i] { OpenRecentFile(i); }});
    }
    // Appended after the recent files, so Exit closes the File menu. The Edit rows act on the
    // notes pane. The Toolbar and Status Bar rows have no checked function: their handlers read
    // the action's own check state, which the click has already toggled. Color Charts, by
    // contrast, takes its check from the document's display settings.
    rows.insert(
        rows.end(),
        {
            {.id = c::kExit,
             .text = "E&xit",
             .statusTip = "Quit Vantaro; asks to save an unsaved chart\nExit",
             .keys = {K(Qt::CTRL | Qt::Key_Q)},
             .menus = {AfterSeparator(M::kFile)},
             .handler = [this] { close(); }},

            // ---- Edit: the notes pane's
            {.id = c::kUndo,
             .text = "&Undo",
             .statusTip = "Undo the last edit of the notes\nUndo",
             .keys = {K(Qt::CTRL | Qt::Key_Z), K(Qt::ALT | Qt::Key_Backspace)},
             .menus = {In(M::kEdit)},
             .handler = [this] { notes_->undo(); }},
            {.id = c::kCut,
             .text = "Cu&t",
             .statusTip = "Cut the selection and put it on the clipboard\nCut",
             .keys = {K(Qt::CTRL | Qt::Key_X), K(Qt::SHIFT | Qt::Key_Delete)},
             .icon = {"edit-cut", QStyle::SP_TrashIcon},
             .menus = {AfterSeparator(M::kEdit)},
             .handler = [this] { notes_->cut(); }},
            {.id = c::kCopy,
             .text = "&Copy",
             .statusTip = "Copy the selection and put it on the clipboard\nCopy",
             .keys = {K(Qt::CTRL | Qt::Key_C), K(Qt::CTRL | Qt::Key_Insert)},
             .icon = {"edit-copy", QStyle::SP_FileDialogContentsView},
             .menus = {In(M::kEdit)},
             .handler = [this] { notes_->copy(); }},
            {.id = c::kPaste,
             .text = "&Paste",
             .statusTip = "Insert the clipboard's text\nPaste",
             .keys = {K(Qt::CTRL | Qt::Key_V), K(Qt::SHIFT | Qt::Key_Insert)},
             .icon = {"edit-paste", QStyle::SP_FileDialogDetailedView},
             .menus = {In(M::kEdit)},
             .handler = [this] { notes_->paste(); }},

            // ---- View
            {.id = c::kToolbar,
             .text = "&Toolbar",
             .statusTip = "Show or hide the toolbar\nToggle Toolbar",
             .menus = {In(M::kView)},
             .checkable = true,
             .handler = [this] { toolBar_->setVisible(Action(c::kToolbar)->isChecked()); }},
            {.id = c::kStatusBar,
             .text = "&Status Bar",
             .statusTip = "Show or hide the status bar\nToggle Status Bar",
             .menus = {In(M::kView)},
             .checkable = true,
             .handler = [this] { statusBar()->setVisible(Action(c::kStatusBar)->isChecked()); }},
            style(c::kNorth, kNorthStyle, "&North", "Draw charts in the North Indian style", AfterSeparator(M::kView)),
            style(c::kSouth, kSouthStyle, "S&outh", "Draw charts in the South Indian style", In(M::kView)),
            style(c::kEast, kEastStyle, "&East", "Draw charts in the East Indian style", In(M::kView)),
            style(c::kWest, kWestStyle, "&West", "Draw charts as a Western wheel", In(M::kView)),
            {.id = c::kColorCharts,
             .text = "&Color Charts",
             .statusTip = "Draw the planets in the colours of their analysis",
             .menus = {AfterSeparator(M::kView)},
             .checkable = true,
             .checked = [this] { return doc_.Display().colorCharts; },
             .handler = [this] { doc_.ToggleColorCharts(); }},
            {.id = c::kSaveWindowsState,
             .text = "Sa&ve Windows State",
             .statusTip = "Open the same page, chart and dasha level next time",
             .menus = {AfterSeparator(M::kView)},
             .handler = [this] { doc_.SaveWindowsState(); }},

            // ---- Chart: birth data, the main view's pages
            {.id = c::kChartData,
             .text = "Chart &Data",
             .statusTip = "Enter or change the birth data of the chart",
             .menus = {In(M::kChart)},
             .handler = [this] { doc_.EditChartData(); }},
            {.id = c::kCurrentPrasna,
             .text = "Current &Prasna",
             .statusTip = "Calculate current prasna.",
             .menus = {In(M::kChart)},
             .handler = [this] { doc_.CurrentPrasna(); }},
            page(c::kChartView, "Chart &View", "Show the chart with its positions",
                 {AfterSeparator(M::kChart), In(M::kMainViewMenu)}),
            page(c::kNatalToNatal, "&Natal to Natal", "Show the aspects of the natal planets to each other",
                 {In(M::kAspects), In(M::kMainViewAspects)}),
            page(c::kTransitToTransit, "&Transit to Transit",
                 "Show the aspects of the transiting planets to each other",
                 {In(M::kAspects), In(M::kMainViewAspects)}),
            page(c::kTransitInfluences, "Transit &Influences", "Show the transit influences over the natal planets",
                 {In(M::kChart), In(M::kMainViewMenu)}),
            page(c::kSaNatal, "&Natal", "Show the Systems Approach analysis of the natal chart",
                 {In(M::kSaAnalysis), In(M::kMainViewSaAnalysis)}),
            page(c::kSaTransit, "&Transit", "Show the Systems Approach analysis of the transits",
                 {In(M::kSaAnalysis), In(M::kMainViewSaAnalysis)}),
            page(c::kTripleTransitPage, "&Triple Transit", "Show the transit influence table",
                 {In(M::kChart), In(M::kMainViewMenu)}),
            page(c::kIyerAnalysis, "I&yer Analysis", "Show the Iyer analysis with the Shripati houses",
                 {In(M::kChart), In(M::kMainViewMenu)}),
            page(c::kLargeChart, "&Large Chart", "Show the chart alone, large", {In(M::kChart), In(M::kMainViewMenu)}),
            page(c::kStrengthPage, "St&rength", "Show the Shadbala of the planets and the Bhava bala of the houses",
                 {In(M::kChart), In(M::kMainViewMenu)}),
            page(c::kKpPage, "&KP", "Show the KP cusps, sub-lords, significators and ruling planets",
                 {In(M::kChart), In(M::kMainViewMenu)}),
            page(c::kYogasPage, "Yo&gas", "Show the yogas and doshas of the chart, each with its rule",
                 {In(M::kChart), In(M::kMainViewMenu)}),
            {.id = c::kAnnualChart,
             .text = "Annual &Chart...",
             .statusTip = "Choose a year and a residence and show its annual chart",
             .menus = {In(M::kChart)},
             .handler = [this] { tools_->AnnualChart(); }},
            page(c::kAnnualChartPage, "An&nual Chart Page", "Show the annual chart of the year chosen last",
                 {In(M::kChart), In(M::kMainViewMenu)}),
            page(c::kSadeSatiPage, "Sad&e Sati", "Show the spans of Saturn around the natal Moon",
                 {In(M::kChart), In(M::kMainViewMenu)}),
            copyPicture(c::kViewCopy, "Copy", "Copy a picture of the main view to the clipboard",
                        AfterSeparator(M::kMainViewMenu), mainView),
            savePicture(c::kViewSaveBitmap, "Save Bitmap", "Save a picture of the main view to a file",
                        In(M::kMainViewMenu), mainView),
        });

    // ---- Chart > Divisional Charts and the chart pane's menu: the kinds of
    // the lower-right pane (the Ashtakavarga and after it apart).
    static const char* const kKindNames[kChartKindCount] = {
        "Rashi",         "Hora",         "Decante",         "Turyamsha",       "Panchamsha",  "Shashtamsha",
        "Saptamsha",     "Ashtamsha",    "Navamsha",        "Dasamsha",        "Ekadasamsha", "Dwadasamsha",
        "Shodasamsha",   "Vimsamsha",    "Chaturvimsamsha", "Saptamvimsamsha", "Trimsamsha",  "Khavedamsha",
        "Akshavedamsha", "Shashtyamsha", "Ashtakavarga",    "Shripati",        "Transits"};
    // The names array is sized by kChartKindCount and indexed by kind. For example, kind 8 gives
    // "Navamsha", id kDivisionalFirst + 8, and is checked while divisionalIndex equals 8.
    for (int kind = 0; kind < kChartKindCount; ++kind) {
        const QString name = QString::fromLatin1(kKindNames[kind]);
        // Only the Ashtakavarga kind is set apart, and only in the Divisional Charts menu; the
        // chart pane's menu lists all kinds in one run.
        rows.push_back({.id = c::kDivisionalFirst + kind,
                        .text = name,
                        .statusTip = QStringLiteral("Show the %1 chart in the lower right pane").arg(name),
                        .menus = {MenuSlot{M::kDivisionalCharts, kind == kAshtakavargaKind}, In(M::kChartPaneMenu)},
                        .group = RadioGroup::kDivisional,
                        .checked = [this, kind] { return doc_.Display().divisionalIndex == kind; },
                        .handler = [this, kind] { doc_.SelectDivisional(kind); }});
    }
    // The pane's Copy and Save rows come after the divisional loop, so they close the chart pane's
    // menu after all the kinds. The dasha lists and the Contemporary toggle follow them.
    rows.insert(rows.end(),
                {
                    copyPicture(c::kPaneCopy, "Copy", "Copy a picture of the chart pane to the clipboard",
                                AfterSeparator(M::kChartPaneMenu), chartPane),
                    savePicture(c::kPaneSaveBitmap, "Save Bitmap", "Save a picture of the chart pane to a file",
                                In(M::kChartPaneMenu), chartPane),

                    // ---- Chart > Dashas and the dasha pane's menu
                    dashaList(c::kDashaLevel1, 1, "&1 Level", "List the mahadashas"),
                    dashaList(c::kDashaLevel2, 2, "&2 Level", "List the mahadashas and bhuktis"),
                    dashaList(c::kDashaLevel3, 3, "&3 Level", "List the mahadashas, bhuktis and pratyantars"),
                    dashaList(c::kBhuktiSequence, kBhuktiSequenceList, "&Bhukti Sequence",
                              "List the bhuktis grouped by mahadasha"),
                    {.id = c::kContemporary,
                     .text = "&Contemporary",
                     .statusTip = "List the dashas of the cycle around the present",
                     .menus = {AfterSeparator(M::kDashas), AfterSeparator(M::kDashaPaneMenu)},
                     .checkable = true,
                     .checked = [this] { return doc_.Display().contemporaryDashas; },
                     .handler = [this] { doc_.ToggleContemporaryDashas(); }},
                    copyPicture(c::kDashaCopy, "Copy", "Copy a picture of the dasha list to the clipboard",
                                In(M::kDashaPaneMenu), dashaPane),
                    savePicture(c::kDashaSaveBitmap, "Save BitMap", "Save a picture of the dasha list to a file",
                                In(M::kDashaPaneMenu), dashaPane),
                });
    // The dasha systems in listing order, the sign-based ones apart.
    for (const DashaSystemInfo& info : DashaSystems()) {
        // The system's enum value serves both as the offset of the command id and as the value
        // compared with the display's dashaSystem.
        const int system = static_cast<int>(info.system);
        const QString label = QString::fromLatin1(info.label);
        // Only the Chara system is set apart, and in both the Dasha System menu and the pane's
        // system menu.
        const bool apart = info.system == DashaSystem::kChara;
        rows.push_back({.id = c::kDashaSystemFirst + system,
                        .text = label,
                        .statusTip = QStringLiteral("List the periods of the %1 dasha in the dasha pane").arg(label),
                        .menus = {MenuSlot{M::kDashaSystem, apart}, MenuSlot{M::kDashaPaneSystem, apart}},
                        .group = RadioGroup::kDashaSystem,
                        .checked = [this, system] { return doc_.Display().dashaSystem == system; },
                        .handler = [this, system] { doc_.SelectDashaSystem(system); }});
    }

    // The Tools and Help rows come next. The last two rows name no menu and are reached by their
    // keys alone; CyclePane gets +1 for F6 and -1 for Shift+F6.
    rows.insert(
        rows.end(),
        {
            // ---- Tools
            {.id = c::kEphemeris,
             .text = "&Ephemeris",
             .statusTip = "Open the ephemeris tables",
             .keys = {K(Qt::CTRL | Qt::Key_E)},
             .menus = {In(M::kTools)},
             .handler = [this] { tools_->Ephemeris(); }},
            {.id = c::kGraphicalEphemeris,
             .text = "&Graphical Ephemeris",
             .statusTip = "Open the graphical ephemeris",
             .keys = {K(Qt::CTRL | Qt::Key_G)},
             .menus = {In(M::kTools)},
             .handler = [this] { tools_->GraphicalEphemeris(); }},
            {.id = c::kMuhurta,
             .text = "&Muhurta Tool",
             .statusTip = "Find an auspicious moment",
             .keys = {K(Qt::CTRL | Qt::Key_M)},
             .menus = {In(M::kTools)},
             .handler = [this] { tools_->Muhurta(); }},
            {.id = c::kKpHorary,
             .text = "&KP Horary...",
             .statusTip = "Cast the KP horary chart of a number 1..249",
             .menus = {In(M::kTools)},
             .handler = [this] { tools_->KpHorary(); }},
            {.id = c::kCompatibility,
             .text = "Com&patibility",
             .statusTip = "Match the chart with a second chart: the Ashtakoota points and the Manglik dosha",
             .menus = {In(M::kTools)},
             .handler = [this] { tools_->Compatibility(); }},
            {.id = c::kChangeTransits,
             .text = "Change &Transits",
             .statusTip = "Cast the transits for another moment",
             .keys = {K(Qt::CTRL | Qt::Key_T)},
             .menus = {In(M::kTools)},
             .handler = [this] { tools_->ChangeTransits(); }},
            {.id = c::kTripleTransitReport,
             .text = "Triple Transit &Report",
             .statusTip = "Scan a week, month or year for transit influences",
             .keys = {K(Qt::CTRL | Qt::Key_R)},
             .menus = {In(M::kTools)},
             .handler = [this] { tools_->TripleTransitReport(); }},
            {.id = c::kPreferences,
             .text = "Pre&ferences",
             .statusTip = "Choose the ayanamsha, the node, the names and the analysis colours",
             .menus = {AfterSeparator(M::kTools)},
             .handler = [this] { tools_->Preferences(); }},
            {.id = c::kDefaultLocation,
             .text = "&Default Location",
             .statusTip = "Set the place of prasna and transit charts",
             .menus = {In(M::kTools)},
             .handler = [this] { tools_->DefaultLocation(); }},
            {.id = c::kSelectAtlas,
             .text = "Select &Atlas",
             .statusTip = "Choose the atlas of the place search",
             .menus = {In(M::kTools)},
             .handler = [this] { tools_->SelectAtlas(); }},
            copyPicture(c::kCopyWholeWindow, "&Copy Whole Window", "Copy a picture of the four panes to the clipboard",
                        AfterSeparator(M::kTools), wholeWindow),
            savePicture(c::kSaveWholeWindow, "&Save Whole Window Bitmap", "Save a picture of the four panes to a file",
                        In(M::kTools), wholeWindow),

            // ---- Help
            {.id = c::kHelpTopics,
             .text = "&Help Topics",
             .statusTip = "Show the help pages\nHelp",
             .keys = {K(Qt::Key_F1)},
             .menus = {In(M::kHelp)},
             .handler = [this] { ShowHelpFor(QApplication::focusWidget()); }},
            {.id = c::kAbout,
             .text = "&About Vantaro...",
             .statusTip = "Show the program's version and build\nAbout",
             .icon = {"help-about", QStyle::SP_MessageBoxInformation},
             .menus = {AfterSeparator(M::kHelp)},
             .handler = [this] { ShowAbout(); }},

            // ---- Keys of the window alone
            {.id = c::kNextPane,
             .text = "Next Pane",
             .statusTip = "Switch to the next pane\nNext Pane",
             .keys = {K(Qt::Key_F6)},
             .handler = [this] { CyclePane(1); }},
            {.id = c::kPreviousPane,
             .text = "Previous Pane",
             .statusTip = "Switch back to the previous pane\nPrevious Pane",
             .keys = {K(Qt::SHIFT | Qt::Key_F6)},
             .handler = [this] { CyclePane(-1); }},
        });
    // The caller gets the rows in this order, which is the order of the menu items.
    return rows;
}

}  // namespace vantaro
