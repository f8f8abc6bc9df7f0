/*
 * Builds and runs the program's main window around one ChartDocument. The constructor turns the
 * command rows from CommandRows into actions, then builds the panes, the menus and the toolbar
 * from those same rows, and stops the program if any row lacks a handler. After that, document
 * signals keep the checks, title and recent-file entries current, and focus and clipboard changes
 * keep the edit commands current. Resizes queue ApplyLayout, which splits the window among the
 * four panes in three splitters. Closing, file drops, context help, the About box and mailing a
 * chart are also handled here.
 */
#include "app/main_frame.h"

#include "app/library_commands.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QProcess>
#include <QSplitter>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyle>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "app/chart_notes.h"
#include "app/chart_panes.h"
#include "app/commands.h"
#include "app/file_commands.h"
#include "app/qt_file_services.h"
#include "app/tool_commands.h"
#include "base/ui/help_window.h"
#include "base/ui/licence_note.h"
#include "base/ui/prompt_text.h"
#include "base/ui/screen_fit.h"
#include "chart/dasha_systems.h"
#include "display/pane_layout.h"
#include "document/chart_files.h"
#include "document/ui/chart_document.h"
#include "document/ui/settings_store.h"
#include "tools/ui/print_dialogs.h"

#ifndef VANTARO_BUILD_NUMBER
// Shown in the About box, so a build that defines neither macro shows "Build: 0" and "Version
// 0.1".
#define VANTARO_BUILD_NUMBER 0
#endif
#ifndef VANTARO_VERSION
#define VANTARO_VERSION "0.1"
#endif

// The pictures and help pages are linked in with the window's library.
static void InitWindowResources() { Q_INIT_RESOURCE(vantaro); }

namespace vantaro {
namespace {

namespace c = command;

// Only local files count, and the extension check ignores case: a local "A.VTO" passes, while a
// remote URL ending in ".vto" does not.
bool IsChartFile(const QUrl& url) {
    return url.isLocalFile() && url.toLocalFile().endsWith(QStringLiteral(".vto"), Qt::CaseInsensitive);
}

}  // namespace

MainFrame::MainFrame(ChartDocument& doc, Prompter& prompter, FileCommandServices* fileServices,
                     PrintDialogs* printDialogs)
    : doc_(doc), prompter_(prompter) {
    InitWindowResources();
    setObjectName(QStringLiteral("MainFrame"));
    setAcceptDrops(true);
    // With no services passed in, the window makes its own and keeps them in ownFileServices_, so
    // FileCommands' reference stays valid for the window's life.
    if (fileServices == nullptr) {
        ownFileServices_ = std::make_unique<QtFileServices>(this, prompter);
        fileServices = ownFileServices_.get();
    }
    if (printDialogs == nullptr) {
        ownPrintDialogs_ = std::make_unique<QtPrintDialogs>();
        printDialogs = ownPrintDialogs_.get();
    }
    files_ = std::make_unique<FileCommands>(doc, prompter, *fileServices);
    tools_ = std::make_unique<ToolCommands>(this, doc, prompter, *printDialogs);
    library_ = new LibraryCommands(this, doc, prompter);
    rows_ = CommandRows();
    // BuildMenus reads actions_ and the panes, and BuildToolBar reads actions_, so these calls
    // keep this order after rows_ is set.
    BuildActions();
    BuildPanes();
    BuildMenus();
    BuildToolBar();
    // A command without a handler would stay greyed out for good: a fault
    // of the window's assembly, stopped before the window opens.
    if (const QList<int> missing = CommandsWithoutHandler(); !missing.isEmpty()) {
        // qFatal ends the program, reporting how many ids are missing and the first of them.
        qFatal("%d commands have no handler, the first is %d", static_cast<int>(missing.size()), missing.first());
    }
    statusBar()->showMessage(QStringLiteral("Ready"));
    // Whenever a status tip or message is cleared, for instance when the pointer leaves a menu
    // entry, the bar goes back to "Ready".
    connect(statusBar(), &QStatusBar::messageChanged, this, [this](const QString& message) {
        if (message.isEmpty()) statusBar()->showMessage(QStringLiteral("Ready"));
    });
    ConnectDocument();
    UpdateChecks();
    UpdateTitle();
    UpdateRecentFiles();
    UpdateEditActions();
    ResizeOnScreen(*this, QSize(1024, 720));
    // The help key reports the focused widget and whether a modal dialog is open, and ShowHelpFor
    // picks the page from those.
    contextHelp_ = new ContextHelpKey(this, [this](QWidget* focus, bool modal) { ShowHelpFor(focus, modal); });
    // Set last, so an ApplyLayout queued by resizes during construction returns without touching
    // the splitters.
    layoutReady_ = true;
}

MainFrame::~MainFrame() {
    // Focus and clipboard changes while the widgets go away concern no one.
    disconnect(qApp, nullptr, this, nullptr);
    disconnect(QGuiApplication::clipboard(), nullptr, this, nullptr);
}

// ---- actions ------------------------------------------------------------------------------------------

QAction* MainFrame::Make(const MainCommand& row) {
    auto* action = new QAction(row.text, this);
    action->setData(row.id);
    // The first line of the tip is the status-bar text and the rest is the tooltip: "Open a
    // chart\nOpen" gives status "Open a chart" and tooltip "Open".
    const qsizetype tip = row.statusTip.indexOf(QLatin1Char('\n'));
    action->setStatusTip(tip < 0 ? row.statusTip : row.statusTip.left(tip));
    if (tip >= 0) action->setToolTip(row.statusTip.mid(tip + 1));
    if (!row.keys.isEmpty()) action->setShortcuts(row.keys);
    // Radio-group members must be checkable for their group to mark the chosen one.
    action->setCheckable(row.checkable || row.group != RadioGroup::kNone);
    if (row.icon.theme != nullptr) {
        // The icon theme's name is tried first, and the style's standard pixmap is the fallback.
        action->setIcon(
            QIcon::fromTheme(QString::fromLatin1(row.icon.theme),
                             style()->standardIcon(static_cast<QStyle::StandardPixmap>(row.icon.standard))));
    }
    // An action without a handler stays disabled, and the constructor refuses to finish if any
    // such row exists.
    action->setEnabled(static_cast<bool>(row.handler));
    addAction(action);  // the keys work whichever pane has the focus
    actions_.insert(row.id, action);
    // The handler is copied into the lambda, so the action does not depend on the row's lifetime.
    if (row.handler) connect(action, &QAction::triggered, this, [handler = row.handler] { handler(); });
    return action;
}

QList<int> MainFrame::CommandsWithoutHandler() const {
    QList<int> missing;
    for (const MainCommand& row : rows_) {
        if (!row.handler) missing.append(row.id);
    }
    return missing;
}

void MainFrame::Trigger(int id) {
    // Unknown ids give a null action and disabled ones are skipped, so Trigger does nothing in
    // either case.
    if (QAction* action = actions_.value(id); action != nullptr && action->isEnabled()) action->trigger();
}

void MainFrame::BuildActions() {
    // One QActionGroup per radio group, made on the group's first member; QActionGroup is
    // exclusive by default, so checking one member unchecks the rest.
    std::map<RadioGroup, QActionGroup*> groups;
    for (const MainCommand& row : rows_) {
        QAction* action = Make(row);
        if (row.group == RadioGroup::kNone) continue;
        QActionGroup*& group = groups[row.group];
        if (group == nullptr) group = new QActionGroup(this);
        group->addAction(action);
    }
}

namespace {

// The menus of the window: title, the menu they open from (kNone: the menu
// bar, or for an untitled one a pane's context menu), and whether a
// separator comes before a submenu.  A submenu takes its place in its parent
// when its first command does.
struct MenuRow {
    MenuPlace place;
    const char* title;
    MenuPlace parent;
    bool separatorBefore;
};

// The order of these rows sets the menu bar's order. A parent may be listed after its child,
// because MenuAt creates parents on demand.
constexpr MenuRow kMenus[] = {
    {MenuPlace::kFile, "&File", MenuPlace::kNone, false},
    {MenuPlace::kImport, "&Import", MenuPlace::kFile, true},
    {MenuPlace::kExport, "&Export", MenuPlace::kFile, false},
    {MenuPlace::kBatchFiles, "&Batch Files", MenuPlace::kFile, false},
    {MenuPlace::kEdit, "&Edit", MenuPlace::kNone, false},
    {MenuPlace::kView, "&View", MenuPlace::kNone, false},
    {MenuPlace::kChart, "&Chart", MenuPlace::kNone, false},
    {MenuPlace::kAspects, "&Aspects", MenuPlace::kChart, false},
    {MenuPlace::kSaAnalysis, "&SA Analysis", MenuPlace::kChart, false},
    {MenuPlace::kDivisionalCharts, "Divisi&onal Charts", MenuPlace::kChart, true},
    {MenuPlace::kDashas, "Das&has", MenuPlace::kChart, false},
    {MenuPlace::kDashaSystem, "Dasha &System", MenuPlace::kDashas, false},
    {MenuPlace::kTools, "&Tools", MenuPlace::kNone, false},
    {MenuPlace::kHelp, "&Help", MenuPlace::kNone, false},
    {MenuPlace::kMainViewMenu, nullptr, MenuPlace::kNone, false},
    {MenuPlace::kMainViewAspects, "Aspects", MenuPlace::kMainViewMenu, false},
    {MenuPlace::kMainViewSaAnalysis, "SA Analysis", MenuPlace::kMainViewMenu, false},
    {MenuPlace::kChartPaneMenu, nullptr, MenuPlace::kNone, false},
    {MenuPlace::kDashaPaneMenu, nullptr, MenuPlace::kNone, false},
    {MenuPlace::kDashaPaneSystem, "Dasha &System", MenuPlace::kDashaPaneMenu, true},
};

const MenuRow& MenuRowOf(MenuPlace place) {
    // Every place passed in must have a row here, since the search result is dereferenced
    // unchecked.
    return *std::find_if(std::begin(kMenus), std::end(kMenus), [place](const MenuRow& m) { return m.place == place; });
}

}  // namespace

// Menus are made lazily and cached in menus_ through the reference. Asking for kDashaSystem first
// creates Dashas under Chart, and Chart on the bar if needed, so a submenu lands at the end of its
// parent as that parent stands at that moment.
QMenu* MainFrame::MenuAt(MenuPlace place) {
    QMenu*& menu = menus_[place];
    if (menu != nullptr) return menu;
    const MenuRow& row = MenuRowOf(place);
    if (row.parent != MenuPlace::kNone) {
        QMenu* parent = MenuAt(row.parent);
        if (row.separatorBefore) parent->addSeparator();
        menu = parent->addMenu(QString::fromLatin1(row.title));
    } else if (row.title != nullptr) {
        menu = menuBar()->addMenu(QString::fromLatin1(row.title));
    } else {
        // An untitled menu with no parent stays off the menu bar and serves as a pane's context
        // menu.
        menu = new QMenu(this);
    }
    return menu;
}

void MainFrame::BuildMenus() {
    // The menu bar's menus in their order, whatever their rows' order.
    for (const MenuRow& m : kMenus) {
        if (m.parent == MenuPlace::kNone && m.title != nullptr) MenuAt(m.place);
    }
    for (const MainCommand& row : rows_) {
        // A command may appear in several menus; each slot adds the same action again, with its
        // own optional separator.
        for (const MenuSlot& slot : row.menus) {
            if (slot.menu == MenuPlace::kNone) continue;
            QMenu* menu = MenuAt(slot.menu);
            QAction* separator = slot.separatorBefore ? menu->addSeparator() : nullptr;
            // The separator in front of Exit is remembered so UpdateRecentFiles can hide it when
            // there are no recent files. If Exit has several slots, the last one decides, and a
            // slot without a separator leaves it null.
            if (row.id == c::kExit) recentSeparator_ = separator;
            menu->addAction(actions_[row.id]);
        }
    }
    // The recent-file ids must run consecutively from kRecentFirst. They stay hidden until
    // UpdateRecentFiles gives them text.
    for (int i = 0; i < kRecentFileCount; ++i) actions_[c::kRecentFirst + i]->setVisible(false);
    view_->SetContextMenu(MenuAt(MenuPlace::kMainViewMenu));
    small_->SetContextMenu(MenuAt(MenuPlace::kChartPaneMenu));
    dasha_->SetContextMenu(MenuAt(MenuPlace::kDashaPaneMenu));
}

void MainFrame::BuildToolBar() {
    toolBar_ = addToolBar(QStringLiteral("Toolbar"));
    toolBar_->setObjectName(QStringLiteral("Toolbar"));
    toolBar_->setAllowedAreas(Qt::AllToolBarAreas);
    // A 0 in this list stands for a toolbar separator, not a command.
    for (int id : {c::kNew, c::kOpen, c::kSave, 0, c::kCut, c::kCopy, c::kPaste, 0, c::kPrint, c::kAbout}) {
        if (id == 0) {
            toolBar_->addSeparator();
        } else {
            toolBar_->addAction(actions_[id]);
        }
    }
    QAction* toolbarToggle = actions_[c::kToolbar];
    toolbarToggle->setChecked(true);
    // Hiding the toolbar by any means, such as its own context menu, also unchecks the Toolbar
    // command.
    connect(toolBar_, &QToolBar::visibilityChanged, toolbarToggle, &QAction::setChecked);
    actions_[c::kStatusBar]->setChecked(true);
}

void MainFrame::BuildPanes() {
    // columns_ holds two vertical splitters. The left one has the chart view above the notes, and
    // the right one has the dasha pane above the divisional pane, in the order they are created.
    columns_ = new QSplitter(Qt::Horizontal, this);
    columns_->setObjectName(QStringLiteral("S1"));
    leftRows_ = new QSplitter(Qt::Vertical, columns_);
    leftRows_->setObjectName(QStringLiteral("S2"));
    rightRows_ = new QSplitter(Qt::Vertical, columns_);
    rightRows_->setObjectName(QStringLiteral("S3"));
    view_ = new ChartView(doc_, leftRows_);
    notes_ = new ChartNotes(doc_, leftRows_);
    dasha_ = new DashaPane(doc_, rightRows_);
    small_ = new DivisionalPane(doc_, rightRows_);
    for (QSplitter* s : {columns_, leftRows_, rightRows_}) s->setChildrenCollapsible(true);
    setCentralWidget(columns_);
    // The filter catches the view's first paint for eventFilter.
    view_->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this] { UpdateEditActions(); });
    connect(notes_, &QPlainTextEdit::undoAvailable, this, [this] { UpdateEditActions(); });
    connect(notes_, &QPlainTextEdit::copyAvailable, this, [this] { UpdateEditActions(); });
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] { UpdateEditActions(); });
}

// ---- the document ----------------------------------------------------------------------------------------

void MainFrame::ConnectDocument() {
    connect(&doc_, &ChartDocument::displayChanged, this, [this](DisplayChange) { UpdateChecks(); });
    connect(&doc_, &ChartDocument::titleChanged, this, [this] { UpdateTitle(); });
    connect(&doc_, &ChartDocument::modifiedChanged, this, [this] { UpdateTitle(); });
    connect(&doc_, &ChartDocument::recentFilesChanged, this, [this] { UpdateRecentFiles(); });
}

void MainFrame::UpdateChecks() {
    // Only rows with a checked callback are read, and all of them are re-read after any display
    // change.
    for (const MainCommand& row : rows_) {
        if (row.checked) actions_[row.id]->setChecked(row.checked());
    }
}

void MainFrame::UpdateTitle() {
    // Qt replaces "[*]" with "*" while the window is modified and drops it otherwise, so
    // "Chart1[*] - Vantaro" shows as "Chart1* - Vantaro" when unsaved.
    setWindowTitle(doc_.Title() + QStringLiteral("[*] - Vantaro"));
    setWindowModified(doc_.IsModified());
}

void MainFrame::UpdateRecentFiles() {
    const QStringList files = doc_.RecentFiles();
    for (int i = 0; i < kRecentFileCount; ++i) {
        QAction* recent = actions_[c::kRecentFirst + i];
        if (i < files.size()) {
            QString shown = QDir::toNativeSeparators(files[i]);
            // Doubling '&' makes it show literally instead of marking a shortcut: "a&b.vto"
            // becomes "&1 a&&b.vto", where only the leading "&1" is a mnemonic.
            shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
            recent->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
            recent->setVisible(true);
        } else {
            recent->setVisible(false);
        }
    }
    if (recentSeparator_ != nullptr) recentSeparator_->setVisible(!files.isEmpty());
}

void MainFrame::OpenRecentFile(int index) {
    const QStringList files = doc_.RecentFiles();
    // The list is read fresh, and an index past its end opens nothing.
    if (index < files.size()) doc_.OpenFile(files[index]);
}

void MainFrame::UpdateEditActions() {
    // Returns early while notes_ is unset. The edit commands act only on the notes pane, so each
    // needs the notes to have focus, and Cut also needs them writable.
    if (notes_ == nullptr) return;
    const bool inNotes = notes_->hasFocus();
    const bool selection = inNotes && notes_->textCursor().hasSelection();
    actions_[c::kUndo]->setEnabled(inNotes && notes_->document()->isUndoAvailable());
    actions_[c::kCut]->setEnabled(selection && !notes_->isReadOnly());
    actions_[c::kCopy]->setEnabled(selection);
    actions_[c::kPaste]->setEnabled(inNotes && notes_->canPaste());
}

// ---- layout ------------------------------------------------------------------------------------------------

void MainFrame::ApplyLayout() {
    if (!layoutReady_) return;
    const QSize area = columns_->size();
    notes_->SetFontHeight(SharedLineHeightFor(centralWidget()->height()));
    const ColumnWidths widths = SplitColumns(area.width());
    columns_->setSizes({widths.left, widths.right});
    const RowHeights left = SplitLeftRows(area.height());
    leftRows_->setSizes({left.top, left.bottom});
    // The chart pane is square: as high as its column really is wide.
    const int columnWidth = columns_->sizes().value(1, widths.right);
    // The handle between the two right panes is taken off the height first.
    const RowHeights right = SplitRightRows(rightRows_->height() - rightRows_->handleWidth(), columnWidth);
    rightRows_->setSizes({right.top, right.bottom});
}

void MainFrame::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // The splitter has its new size once the window's layout has run.
    QTimer::singleShot(0, this, &MainFrame::ApplyLayout);
}

bool MainFrame::eventFilter(QObject* watched, QEvent* event) {
    // Only the view's first paint counts; painted_ stays set, and the zero timer queues
    // firstPainted until after that paint has finished.
    if (watched == view_ && event->type() == QEvent::Paint && !painted_) {
        painted_ = true;
        QTimer::singleShot(0, this, &MainFrame::firstPainted);
    }
    return QMainWindow::eventFilter(watched, event);
}

// Only the splitter area is grabbed, without the menu bar, toolbar or status bar.
QImage MainFrame::WholeWindowPicture() { return columns_->grab().toImage(); }

void MainFrame::CyclePane(int step) {
    QWidget* panes[] = {view_, notes_, dasha_, small_};
    int current = 0;
    for (int i = 0; i < 4; ++i) {
        // A pane counts as current if it or a child has focus; with none focused, the view counts
        // as current.
        if (panes[i]->hasFocus() || panes[i]->isAncestorOf(QApplication::focusWidget())) current = i;
    }
    for (int tries = 1; tries <= 4; ++tries) {
        // Adding 8 keeps the index non-negative for a backward step: from the view, step -1 and
        // tries 1 give (0 - 1 + 8) % 4 = 3, the divisional pane. Hidden panes and collapsed ones
        // with zero size are skipped, and if none qualifies the focus stays put.
        QWidget* next = panes[(current + step * tries + 8) % 4];
        if (next->isVisible() && next->width() > 0 && next->height() > 0) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

// ---- closing and dropping ------------------------------------------------------------------------------

void MainFrame::closeEvent(QCloseEvent* event) {
    // A false result, for example a cancelled save prompt, keeps the window open without writing
    // the exit settings.
    if (!doc_.SaveModified()) {
        event->ignore();
        return;
    }
    doc_.WriteExitSettings();
    if (help_ != nullptr) help_->close();
    event->accept();
}

void MainFrame::dragEnterEvent(QDragEnterEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    // The drag is accepted if at least one URL is a chart file.
    if (std::any_of(urls.begin(), urls.end(), IsChartFile)) event->acceptProposedAction();
}

void MainFrame::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    event->acceptProposedAction();
    activateWindow();
    for (const QUrl& url : urls) {
        // Each dropped chart file is opened in turn, and other URLs are ignored.
        if (IsChartFile(url)) doc_.OpenFile(url.toLocalFile());
    }
}

// ---- help, about, mail -----------------------------------------------------------------------------

QString MainFrame::HelpTopic(const QWidget* focus) const {
    // The panes' topics follow what they show; dialogs have a page each.
    const QString topic = HelpTopicFor(focus);
    const DisplayState& d = doc_.Display();
    if (topic == QStringLiteral("pages.html")) {
        // The main view: the section of the page it shows.
        static const QHash<int, QString> kPageAnchors = {
            {c::kChartView, QStringLiteral("chart")},
            {c::kNatalAspectsPage, QStringLiteral("chart")},
            {c::kNatalToNatal, QStringLiteral("natal-aspects")},
            {c::kTransitToTransit, QStringLiteral("transit-aspects")},
            {c::kTransitInfluences, QStringLiteral("transit-influences")},
            {c::kSaNatal, QStringLiteral("sa-natal")},
            {c::kSaTransit, QStringLiteral("sa-transit")},
            {c::kTripleTransitPage, QStringLiteral("triple-transit")},
            {c::kIyerAnalysis, QStringLiteral("iyer")},
            {c::kLargeChart, QStringLiteral("large-chart")},
        };
        // The strength page has a help page of its own.
        if (d.currentView == c::kStrengthPage) return QStringLiteral("strength.html#page");
        if (d.currentView == c::kKpPage) return QStringLiteral("kp.html#page");
        if (d.currentView == c::kYogasPage) return QStringLiteral("yogas.html#page");
        if (d.currentView == c::kAnnualChartPage) return QStringLiteral("annual-chart.html#page");
        if (d.currentView == c::kSadeSatiPage) return QStringLiteral("annual-chart.html#sade-sati");
        // Views without an anchor fall back to "chart"; for example, kTransitToTransit gives
        // "pages.html#transit-aspects".
        return topic + QLatin1Char('#') + kPageAnchors.value(d.currentView, QStringLiteral("chart"));
    }
    if (topic == QStringLiteral("chart-pane.html")) {
        // The chart pane: the section of its kind, named as in its menu.
        const QAction* kind = Action(c::kDivisionalFirst + d.divisionalIndex);
        // The anchor is the menu text of the current divisional command, with '&' removed and
        // lower-cased, so "D&9 Chart" gives "#d9 chart". Without that action, the plain topic is
        // used.
        if (kind != nullptr) return topic + QLatin1Char('#') + QString(kind->text()).remove(QLatin1Char('&')).toLower();
    }
    // A widget with no topic of its own opens the main-window page.
    return topic.isEmpty() ? QStringLiteral("main-window.html") : topic;
}

void MainFrame::ShowHelpFor(const QWidget* focus, bool overDialog) {
    // The help window is made on first use and handed to the help key, and later requests reuse
    // it.
    if (help_ == nullptr) {
        help_ = new HelpWindow(ProgramHelpFolder(QStringLiteral("vantaro")), QStringLiteral("Vantaro Help"),
                               QStringLiteral("vantaro"), this);
        contextHelp_->SetHelpWindow(help_);
    }
    help_->ShowTopic(HelpTopic(focus), overDialog);
}

void MainFrame::ShowAbout() {
    QDialog about(this);
    about.setWindowTitle(QStringLiteral("About Vantaro"));
    auto* layout = new QVBoxLayout(&about);
    auto* picture = new QLabel(&about);
    QPixmap image(360, 240);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        QSvgRenderer(QStringLiteral(":/about/about.svg")).render(&painter);
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(14);
        painter.setFont(font);
        painter.setPen(Qt::white);
        // Text is white over the picture; each y adds the 14-pixel font size to a top edge of 180
        // or 200, giving baselines at 194 and 214.
        painter.drawText(20, 180 + 14, QStringLiteral("Version %1").arg(QStringLiteral(VANTARO_VERSION)));
        painter.drawText(20, 200 + 14, QStringLiteral("Build: %1").arg(VANTARO_BUILD_NUMBER));
    }
    picture->setPixmap(image);
    layout->addWidget(picture);
    layout->addWidget(MakeLicenceLabel(&about));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &about);
    connect(buttons, &QDialogButtonBox::accepted, &about, &QDialog::accept);
    layout->addWidget(buttons);
    // The box is modal and lives on the stack, so it and its children go away when exec returns.
    about.exec();
}

void MainFrame::SendMail() {
    // The chart as it is now, in a file of its own beside the mail program.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    QString name = doc_.Title();
    for (QChar& ch : name) {
        // '/' and control characters become '_', so the title makes a single file name: "A/B" is
        // saved as "A_B.vto".
        if (ch == QLatin1Char('/') || ch.category() == QChar::Other_Control) ch = QLatin1Char('_');
    }
    const QString path = QDir(folder).filePath(name + QStringLiteral(".vto"));
    // encodeName gives the path in the local file-name encoding that SaveVtoChart's std::string
    // expects.
    const FileStatus status = SaveVtoChart(QFile::encodeName(path).toStdString(), doc_.Chart());
    if (!status.ok()) {
        Warn(prompter_, QString::fromStdString(status.Text()));
        return;
    }
    const QString mailer = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
    // The mail program gets the saved file as an attachment and the chart title as the subject.
    if (mailer.isEmpty() || !QProcess::startDetached(mailer, {QStringLiteral("--attach"), path,
                                                              QStringLiteral("--subject"), doc_.Title()})) {
        // The path is shown so the saved chart can still be attached by hand.
        Warn(prompter_, QStringLiteral("No mail program could be started. The chart was saved as\n%1").arg(path));
    }
}

}  // namespace vantaro
