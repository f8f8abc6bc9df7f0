/*
 * Builds the main window around the shared SmallDocument and runs the edit dialogs for it.
 * QtDialogRunner runs each edit dialog modally and copies the fields back only when OK is pressed.
 * MainFrame turns a table of command rows into menu actions that call the document or the window's
 * own print and help code, keeping each action in actions_ by command number and each menu in
 * menus_ by its title without '&'. Signals from the document drive the window back: a view change
 * resets the check marks, a title or modified change redraws the caption, and a recent-files
 * change refills those entries and stores the list. Closing asks the document to save first and
 * stores the settings only if it agrees.
 */
#include "tilvara/ui/main_frame.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinterInfo>
#include <QStatusBar>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <functional>

#include "base/ui/command_row.h"
#include "base/ui/print_file_name.h"
#include "base/ui/print_preview.h"
#include "base/ui/screen_fit.h"
#include "tilvara/small_export.h"
#include "tilvara/ui/dialogs.h"
#include "tilvara/ui/small_settings.h"
#include "tilvara/ui/small_view_widget.h"

namespace tilvara {

// fields is both input and output. The dialog starts from it, and it is overwritten only on OK; a
// cancel leaves the caller's copy as it was and returns false.
bool QtDialogRunner::EditChartData(ChartDataFields& fields) {
    ChartDataDialog dialog(fields, true, prompter_, parent_);
    if (dialog.exec() != QDialog::Accepted) return false;
    fields = dialog.Fields();
    return true;
}

bool QtDialogRunner::EditPrasnaLocation(PrasnaFields& fields) {
    PrasnaLocationDialog dialog(fields, prompter_, parent_);
    if (dialog.exec() != QDialog::Accepted) return false;
    fields = dialog.Fields();
    return true;
}

// The same chart dialog with withNames false, which leaves out the names and the place.
bool QtDialogRunner::EditTransitData(ChartDataFields& fields) {
    ChartDataDialog dialog(fields, false, prompter_, parent_);
    if (dialog.exec() != QDialog::Accepted) return false;
    fields = dialog.Fields();
    return true;
}

// Same pattern as the other runners: the fields are copied back only when the dialog is accepted.
bool QtDialogRunner::EditEphemeris(EphemerisFields& fields) {
    EphemerisDialog dialog(fields, prompter_, parent_);
    if (dialog.exec() != QDialog::Accepted) return false;
    fields = dialog.Fields();
    return true;
}

MainFrame::MainFrame(SmallDocument& doc, QWidget* parent) : QMainWindow(parent), doc_(doc) {
    view_ = new TilvaraView(doc_, this);
    setCentralWidget(view_);
    contextHelp_ = new vantaro::ContextHelpKey(this, [this](QWidget* focus, bool modal) { ShowHelpFor(focus, modal); });
    // BuildMenus must run before the connections and the Update calls below, since those find the
    // actions by their command number.
    BuildMenus();
    // A menu command without a handler is a fault of the window's assembly,
    // stopped before the window opens.
    if (!unhandled_.isEmpty()) qFatal("the menu command %d has no handler", unhandled_.first());
    statusBar()->showMessage(QStringLiteral("Ready"));
    connect(&doc_, &SmallDocument::viewChanged, this, &MainFrame::UpdateChecks);
    connect(&doc_, &SmallDocument::titleChanged, this, &MainFrame::UpdateTitle);
    connect(&doc_, &SmallDocument::modifiedChanged, this, &MainFrame::UpdateTitle);
    connect(&doc_, &SmallDocument::recentFilesChanged, this, &MainFrame::UpdateRecentMenu);
    // The paper size follows the locale. Full page puts the drawing origin at the paper's corner
    // rather than at the printable area.
    printer_.setPageSize(vantaro::LocalePaper());
    printer_.setFullPage(true);
    // Without a printer the page still goes to a PDF file.
    if (QPrinterInfo::availablePrinters().isEmpty()) printer_.setOutputFormat(QPrinter::PdfFormat);
    // These three calls bring the marks, the caption and the recent entries in line with the state
    // the document already has, since its signals only report later changes.
    UpdateChecks();
    UpdateTitle();
    UpdateRecentMenu();
    vantaro::ResizeOnScreen(*this, QSize(1000, 720));
}

// Returns null for an unknown command; every caller checks before using it.
QAction* MainFrame::Action(int command) const {
    auto it = actions_.find(command);
    return it == actions_.end() ? nullptr : it->second;
}

// Titles are stored without '&', so the File menu is found as Menu("File").
QMenu* MainFrame::Menu(const QString& title) const {
    auto it = menus_.find(title);
    return it == menus_.end() ? nullptr : it->second;
}

// Runs a command exactly as its menu item would, including the UpdateChecks that follows the
// handler. An unknown number does nothing.
void MainFrame::Run(int command) {
    if (QAction* a = Action(command)) a->trigger();
}

void MainFrame::BuildMenus() {
    // One row per command, in the main program's row shape.
    using Item = vantaro::CommandInfo;
    // Each command row becomes one action that holds its id as data. A row without a handler is
    // noted in unhandled_, which the constructor turns into a fatal stop.
    const auto add = [this](QMenu* menu, const Item& item) {
        auto* action = new QAction(item.text, this);
        action->setData(item.id);
        action->setShortcuts(item.keys);
        action->setStatusTip(item.statusTip);
        action->setCheckable(item.checkable);
        if (!item.handler) unhandled_.append(item.id);
        // The handler is copied into the connection, so it outlives the row that was passed in.
        connect(action, &QAction::triggered, this, [this, handler = item.handler] {
            handler();
            // A cancelled dialog leaves the marks as they were.
            UpdateChecks();
        });
        menu->addAction(action);
        actions_[item.id] = action;
    };
    const auto menu = [this](const char* title, QMenu* parent = nullptr) {
        QMenu* m = parent != nullptr ? parent->addMenu(QString::fromUtf8(title))
                                     : menuBar()->addMenu(QString::fromUtf8(title));
        menus_[QString::fromUtf8(title).remove(QLatin1Char('&'))] = m;
        return m;
    };
    // Handlers capture the document by reference, so it must outlive the window's actions.
    SmallDocument& d = doc_;

    QMenu* file = menu("&File");
    add(file, {kCmdNew,
               "&New",
               "Create a new chart",
               {QKeySequence(QStringLiteral("Ctrl+N"))},
               [&d] { d.NewChart(); },
               false});
    add(file, {kCmdOpen,
               "&Open...",
               "Open a chart file",
               {QKeySequence(QStringLiteral("Ctrl+O"))},
               [&d] { d.Open(); },
               false});
    add(file,
        {kCmdSave, "&Save", "Save the chart", {QKeySequence(QStringLiteral("Ctrl+S"))}, [&d] { d.Save(); }, false});
    add(file, {kCmdSaveAs, "Save &As...", "Save the chart under a new name", {}, [&d] { d.SaveAs(); }, false});
    file->addSeparator();
    add(file, {kCmdPrint,
               "&Print...",
               "Print the view",
               {QKeySequence(QStringLiteral("Ctrl+P"))},
               [this] { Print(); },
               false});
    add(file, {kCmdPrintPreview, "Print Pre&view", "Show the printed page", {}, [this] { PrintPreview(); }, false});
    add(file,
        {kCmdPrintSetup, "P&rint Setup...", "Change the printer and the paper", {}, [this] { PrintSetup(); }, false});
    file->addSeparator();
    // kRecentFiles slots are made once with empty text; UpdateRecentMenu names them and shows only
    // as many as the document lists. Slot i looks the list up when it is triggered, so a stale
    // slot beyond a shortened list does nothing.
    for (int i = 0; i < kRecentFiles; ++i) {
        add(file, {kCmdRecentFile1 + i,
                   "",
                   "Open this chart file",
                   {},
                   [this, i] {
                       const QStringList& recent = doc_.RecentFiles();
                       if (i < recent.size()) doc_.OpenFile(recent[i]);
                   },
                   false});
    }
    file->addSeparator();
    add(file,
        {kCmdExit, "E&xit", "Quit the program", {QKeySequence(QStringLiteral("Ctrl+Q"))}, [this] { close(); }, false});

    QMenu* chart = menu("&Chart");
    add(chart, {kCmdChartData, "Chart &Data", "Edit the birth data of the chart", {}, [&d] { d.EditChart(); }, false});
    add(chart, {kCmdPrasnaLocation,
                "&Set Prasna Location",
                "Set the place of the prasna chart",
                {},
                [&d] { d.SetPrasnaLocation(); },
                false});
    add(chart, {kCmdCurrentPrasna,
                "Current &Prasna",
                "Cast the chart of the present moment",
                {},
                [&d] { d.CurrentPrasna(); },
                false});
    chart->addSeparator();
    add(chart,
        {kCmdExportText, "Chart As &Text", "Export the chart as a text file", {}, [&d] { d.ExportText(); }, false});
    add(chart,
        {kCmdExportCsv, "Chart As &CSV File", "Export the chart as a CSV line", {}, [&d] { d.ExportCsv(); }, false});

    QMenu* view = menu("&View");
    add(view, {kCmdViewChart,
               "&Chart",
               "The chart, its planets and dashas",
               {QKeySequence(QStringLiteral("Ctrl+1"))},
               [&d] { d.SetMode(kModeChart); },
               true});
    add(view, {kCmdViewMahaBhukti,
               "&Maha/Bukti",
               "The mahadashas and bhuktis",
               {QKeySequence(QStringLiteral("Ctrl+2"))},
               [&d] { d.SetMode(kModeMahaBhukti); },
               true});
    QMenu* pratyantar = menu("&Pratyantar", view);
    // The index k, from 0 for Ketu to 8 for Mercury, is the lord number passed to
    // SetPratyantarLord and matched again in UpdateChecks.
    const char* lords[9] = {"&Ketu", "&Venus", "&Sun", "&Moon", "M&ars", "&Rahu", "&Jupiter", "Sa&turn", "M&ercury"};
    for (int k = 0; k < 9; ++k) {
        add(pratyantar, {kCmdPratyantarKetu + k,
                         QString::fromUtf8(lords[k]),
                         "The pratyantars of this mahadasha",
                         {},
                         [&d, k] { d.SetPratyantarLord(k); },
                         true});
    }
    add(view, {kCmdViewDivisional,
               "Di&visional Charts",
               "Six divisional charts",
               {QKeySequence(QStringLiteral("Ctrl+3"))},
               [&d] { d.SetMode(kModeDivisional); },
               true});
    add(view, {kCmdViewEphemeris,
               "&Ephemeris",
               "Positions at local midnight",
               {QKeySequence(QStringLiteral("Ctrl+4"))},
               [&d] { d.ShowEphemeris(); },
               true});
    add(view, {kCmdViewAnalysis,
               "SA &Analysis",
               "The Systems Approach analysis",
               {QKeySequence(QStringLiteral("Ctrl+5"))},
               [&d] { d.SetMode(kModeAnalysis); },
               true});
    add(view, {kCmdViewTransits,
               "SA T&ranits",
               "Transits against the chart",
               {QKeySequence(QStringLiteral("Ctrl+7"))},
               [&d] { d.ShowTransits(); },
               true});
    view->addSeparator();
    add(view, {kCmdNorthIndian,
               "North Indian",
               "Charts in the North Indian style",
               {},
               [&d] { d.SetChartStyle(kNorthIndian); },
               true});
    add(view, {kCmdSouthIndian,
               "South Indian",
               "Charts in the South Indian style",
               {},
               [&d] { d.SetChartStyle(kSouthIndian); },
               true});
    QMenu* color = menu("Color Charts", view);
    add(color, {kCmdColorOff, "Off", "Bodies in black", {}, [&d] { d.SetColorCharts(false); }, true});
    add(color, {kCmdColorOn, "On", "Bodies in the analysis colours", {}, [&d] { d.SetColorCharts(true); }, true});

    QMenu* help = menu("&Help");
    add(help, {kCmdHelpContents,
               "&Contents and Index",
               "Open the help",
               {QKeySequence(QKeySequence::HelpContents)},
               [this] { ShowHelp(); },
               false});
    add(help, {kCmdAbout, "&About Tilvara", "The program's name and version", {}, [this] { ShowAbout(); }, false});
}

// Checkable actions flip their own mark when clicked, so every mark is set again from the
// document's state. For example, a cancelled ephemeris dialog leaves the mode unchanged and
// Ephemeris unchecked. Pratyantar item k is checked only in pratyantar mode with lord k, and any
// style other than North Indian marks South Indian.
void MainFrame::UpdateChecks() {
    const SmallViewState& s = doc_.ViewState();
    const auto check = [this](int command, bool on) {
        if (QAction* a = Action(command)) a->setChecked(on);
    };
    check(kCmdViewChart, s.mode == kModeChart);
    check(kCmdViewMahaBhukti, s.mode == kModeMahaBhukti);
    check(kCmdViewDivisional, s.mode == kModeDivisional);
    check(kCmdViewEphemeris, s.mode == kModeEphemeris);
    check(kCmdViewAnalysis, s.mode == kModeAnalysis);
    check(kCmdViewTransits, s.mode == kModeTransits);
    for (int k = 0; k < 9; ++k) check(kCmdPratyantarKetu + k, s.mode == kModePratyantar && s.lord == k);
    check(kCmdNorthIndian, s.chartStyle == kNorthIndian);
    check(kCmdSouthIndian, s.chartStyle != kNorthIndian);
    check(kCmdColorOff, !s.colorCharts);
    check(kCmdColorOn, s.colorCharts);
}

void MainFrame::UpdateTitle() {
    // "[*]" is where Qt shows the modified mark in the caption, and setWindowModified decides
    // whether it appears.
    setWindowTitle(doc_.Title() + QStringLiteral("[*] - Tilvara"));
    setWindowModified(doc_.IsModified());
}

void MainFrame::UpdateRecentMenu() {
    const QStringList& recent = doc_.RecentFiles();
    for (int i = 0; i < kRecentFiles; ++i) {
        QAction* a = Action(kCmdRecentFile1 + i);
        if (a == nullptr) continue;
        a->setVisible(i < recent.size());
        if (i < recent.size()) {
            // The number before the path is the menu mnemonic: "&1 " followed by the first path,
            // shown with the platform's separators.
            a->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(recent[i])));
        }
    }
    // The list is stored on every change, not only when the window closes.
    WriteRecentFiles(ProgramSettings(), recent);
    // A failure is said with the next message about the settings (the list
    // is first written while the window is being built).
    ProgramSettingsFile().Sync();
}

void MainFrame::Print() {
    // The chart's name is the document's; printed to a file, it is proposed
    // as the file's name in the folder printed to last.
    printer_.setDocName(doc_.Title());
    // A file name is proposed only for PDF output; a real printer keeps its own settings.
    if (printer_.outputFormat() == QPrinter::PdfFormat) {
        printer_.setOutputFileName(
            vantaro::ProposedPrintFile(printer_.outputFileName(), QDir::homePath(), doc_.Title()));
    }
    QPrintDialog dialog(&printer_, this);
    dialog.setProperty("helpTopic", QStringLiteral("exports.html"));
    // A cancel prints nothing. Choices made in the dialog stay in printer_ for the next print.
    if (dialog.exec() != QDialog::Accepted) return;
    view_->Print(printer_);
}

void MainFrame::PrintPreview() {
    QPrintPreviewDialog preview(&printer_, this);
    preview.setProperty("helpTopic", QStringLiteral("exports.html"));
    // The preview asks for its pages through paintRequested, and the view paints its page onto the
    // printer the preview supplies.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* p) { view_->PaintPage(*p); });
    vantaro::FitPreviewToPage(preview);
    preview.exec();
}

void MainFrame::PrintSetup() {
    // Works on the shared printer_, so the paper and orientation chosen here carry over to Print
    // and PrintPreview.
    QPageSetupDialog dialog(&printer_, this);
    dialog.exec();
}

void MainFrame::ShowAbout() {
    AboutDialog about(this);
    about.exec();
}

void MainFrame::ShowHelp() { ShowHelpFor(QApplication::focusWidget()); }

// A helpTopic found for the focused widget, such as a dialog's, wins. With none, or with the bare
// view-modes page, the current mode picks the anchor: Maha/Bukti mode gives
// "view-modes.html#maha-bukti", and a mode missing from the table falls back to "#chart".
QString MainFrame::HelpTopic(const QWidget* focus) const {
    QString topic = vantaro::HelpTopicFor(focus);
    if (topic.isEmpty() || topic == QStringLiteral("view-modes.html")) {
        // Over the view: the section of the mode it shows.
        static const QHash<int, QString> kModeAnchors = {
            {kModeChart, QStringLiteral("chart")},
            {kModeMahaBhukti, QStringLiteral("maha-bukti")},
            {kModeDivisional, QStringLiteral("divisional-charts")},
            {kModeEphemeris, QStringLiteral("ephemeris")},
            {kModeAnalysis, QStringLiteral("sa-analysis")},
            {kModePratyantar, QStringLiteral("pratyantar")},
            {kModeTransits, QStringLiteral("sa-transits")},
        };
        topic = QStringLiteral("view-modes.html#") + kModeAnchors.value(doc_.ViewState().mode, QStringLiteral("chart"));
    }
    return topic;
}

void MainFrame::ShowHelpFor(const QWidget* focus, bool overDialog) {
    // The help window is made on first use and handed to the context-help key. The key's modal
    // flag arrives here as overDialog and is passed on to ShowTopic.
    if (help_ == nullptr) {
        help_ = new vantaro::HelpWindow(vantaro::ProgramHelpFolder(QStringLiteral("tilvara")),
                                        QStringLiteral("Tilvara Help"), QStringLiteral("tilvara"), this);
        contextHelp_->SetHelpWindow(help_);
    }
    help_->ShowTopic(HelpTopic(focus), overDialog);
}

void MainFrame::closeEvent(QCloseEvent* event) {
    // If SaveModified returns false, the window stays open and nothing is written.
    if (!doc_.SaveModified()) {
        event->ignore();
        return;
    }
    // Otherwise the chart style, the colour setting and the recent files are stored and synced,
    // any settings notice is shown, and the help window is closed along with the main window.
    WriteDisplaySettings(ProgramSettings(), doc_.ViewState().chartStyle, doc_.ViewState().colorCharts);
    WriteRecentFiles(ProgramSettings(), doc_.RecentFiles());
    ProgramSettingsFile().Sync();
    doc_.SaySettingsNotice();
    if (help_ != nullptr) help_->close();
    event->accept();
}

}  // namespace tilvara
