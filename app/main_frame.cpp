#include "app/main_frame.h"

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

#include "app/chart_notes.h"
#include "app/chart_panes.h"
#include "app/commands.h"
#include "base/ui/help_window.h"
#include "base/ui/licence_note.h"
#include "base/ui/prompt_text.h"
#include "base/ui/screen_fit.h"
#include "chart/dasha_systems.h"
#include "display/pane_layout.h"
#include "document/chart_files.h"
#include "document/ui/chart_document.h"
#include "document/ui/settings_store.h"

#ifndef VANTARO_BUILD_NUMBER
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

constexpr int kViewCommands[] = {
    c::kChartView,         c::kNatalToNatal, c::kTransitToTransit, c::kTransitInfluences, c::kSaNatal, c::kSaTransit,
    c::kTripleTransitPage, c::kIyerAnalysis, c::kLargeChart,       c::kStrengthPage,      c::kKpPage,  c::kYogasPage};

bool IsChartFile(const QUrl& url) {
    return url.isLocalFile() && url.toLocalFile().endsWith(QStringLiteral(".vto"), Qt::CaseInsensitive);
}

}  // namespace

MainFrame::MainFrame(ChartDocument& doc, Prompter& prompter, QWidget* parent)
    : QMainWindow(parent), doc_(doc), prompter_(prompter) {
    InitWindowResources();
    setObjectName(QStringLiteral("MainFrame"));
    setAcceptDrops(true);
    BuildActions();
    BuildPanes();
    BuildMenus();
    BuildToolBar();
    statusBar()->showMessage(QStringLiteral("Ready"));
    connect(statusBar(), &QStatusBar::messageChanged, this, [this](const QString& message) {
        if (message.isEmpty()) statusBar()->showMessage(QStringLiteral("Ready"));
    });
    ConnectDocument();
    UpdateChecks();
    UpdateTitle();
    UpdateRecentFiles();
    UpdateEditActions();
    ResizeOnScreen(*this, QSize(1024, 720));
    contextHelp_ = new ContextHelpKey(this, [this](QWidget* focus, bool modal) { ShowHelpFor(focus, modal); });
    layoutReady_ = true;
}

MainFrame::~MainFrame() {
    // Focus and clipboard changes while the widgets go away concern no one.
    disconnect(qApp, nullptr, this, nullptr);
    disconnect(QGuiApplication::clipboard(), nullptr, this, nullptr);
}

// ---- actions ------------------------------------------------------------------------------------------

QAction* MainFrame::Make(int id) {
    const CommandInfo* info = FindCommand(id);
    auto* action = new QAction(info->text, this);
    action->setData(id);
    const qsizetype tip = info->statusTip.indexOf(QLatin1Char('\n'));
    action->setStatusTip(tip < 0 ? info->statusTip : info->statusTip.left(tip));
    if (tip >= 0) action->setToolTip(info->statusTip.mid(tip + 1));
    if (!info->keys.isEmpty()) action->setShortcuts(info->keys);
    action->setCheckable(info->checkable);
    action->setEnabled(false);
    addAction(action);  // the keys work whichever pane has the focus
    actions_.insert(id, action);
    if (info->handler) Handle(id, info->handler);
    return action;
}

void MainFrame::Handle(int id, std::function<void()> handler) {
    QAction* action = actions_.value(id);
    action->setEnabled(true);
    handled_.insert(id);
    connect(action, &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
}

void MainFrame::SetHandler(int id, std::function<void()> handler) {
    QAction* action = actions_.value(id);
    if (action == nullptr) return;
    disconnect(action, &QAction::triggered, this, nullptr);
    Handle(id, std::move(handler));
}

QList<int> MainFrame::CommandsWithoutHandler() const {
    QList<int> missing;
    for (const CommandInfo& info : CommandTable()) {
        if (!handled_.contains(info.id)) missing.append(info.id);
    }
    return missing;
}

void MainFrame::Trigger(int id) {
    if (QAction* action = actions_.value(id); action != nullptr && action->isEnabled()) action->trigger();
}

void MainFrame::BuildActions() {
    for (const CommandInfo& info : CommandTable()) Make(info.id);

    Handle(c::kNew, [this] { doc_.NewDocument(); });
    Handle(c::kOpen, [this] { doc_.Open(); });
    Handle(c::kSave, [this] { doc_.Save(); });
    Handle(c::kSaveAs, [this] { doc_.SaveAs(); });
    Handle(c::kCurrentPrasna, [this] { doc_.CurrentPrasna(); });
    Handle(c::kExit, [this] { close(); });
    Handle(c::kSend, [this] { SendMail(); });
    Handle(c::kHelpTopics, [this] { ShowHelpFor(QApplication::focusWidget()); });
    Handle(c::kAbout, [this] { ShowAbout(); });
    Handle(c::kSaveWindowsState, [this] { doc_.SaveWindowsState(); });
    Handle(c::kNextPane, [this] { CyclePane(1); });
    Handle(c::kPreviousPane, [this] { CyclePane(-1); });

    for (int view : kViewCommands) Handle(view, [this, view] { doc_.SelectView(view); });
    for (int kind = 0; kind < 23; ++kind) {
        Handle(c::kDivisionalFirst + kind, [this, kind] { doc_.SelectDivisional(kind); });
    }
    for (int command = c::kDashaLevel1; command <= c::kBhuktiSequence; ++command) {
        Handle(command, [this, command] { doc_.SelectDashaLevel(command); });
    }
    Handle(c::kContemporary, [this] { doc_.ToggleContemporaryDashas(); });
    for (int system = 0; system < kDashaSystemCount; ++system) {
        Handle(c::kDashaSystemFirst + system, [this, system] { doc_.SelectDashaSystem(system); });
    }
    for (int style = 1; style <= 4; ++style) {
        Handle(c::kNorth + style - 1, [this, style] { doc_.SelectChartStyle(style); });
    }
    Handle(c::kColorCharts, [this] { doc_.ToggleColorCharts(); });

    // Check marks and radio marks.
    auto group = [this](std::initializer_list<int> ids) {
        auto* g = new QActionGroup(this);
        for (int id : ids) g->addAction(actions_[id]);
    };
    group({c::kChartView, c::kNatalToNatal, c::kTransitToTransit, c::kTransitInfluences, c::kSaNatal, c::kSaTransit,
           c::kTripleTransitPage, c::kIyerAnalysis, c::kLargeChart, c::kStrengthPage, c::kKpPage, c::kYogasPage});
    group({c::kDashaLevel1, c::kDashaLevel2, c::kDashaLevel3, c::kBhuktiSequence});
    group({c::kNorth, c::kSouth, c::kEast, c::kWest});
    auto* systems = new QActionGroup(this);
    for (int system = 0; system < kDashaSystemCount; ++system)
        systems->addAction(actions_[c::kDashaSystemFirst + system]);
    auto* divisions = new QActionGroup(this);
    for (int kind = 0; kind < 23; ++kind) {
        QAction* a = actions_[c::kDivisionalFirst + kind];
        divisions->addAction(a);
    }

    // The pane pictures to the clipboard.
    auto copy = [](const QImage& image) { QGuiApplication::clipboard()->setImage(image); };
    Handle(c::kViewCopy, [this, copy] { copy(view_->Picture()); });
    Handle(c::kPaneCopy, [this, copy] { copy(small_->Picture()); });
    Handle(c::kDashaCopy, [this, copy] { copy(dasha_->Picture()); });
    Handle(c::kCopyWholeWindow, [this, copy] { copy(WholeWindowPicture()); });

    // The edit commands act on the notes pane.
    Handle(c::kUndo, [this] { notes_->undo(); });
    Handle(c::kCut, [this] { notes_->cut(); });
    Handle(c::kCopy, [this] { notes_->copy(); });
    Handle(c::kPaste, [this] { notes_->paste(); });
}

void MainFrame::BuildMenus() {
    auto add = [this](QMenu* menu, std::initializer_list<int> ids) {
        for (int id : ids) {
            if (id == 0) {
                menu->addSeparator();
            } else {
                menu->addAction(actions_[id]);
            }
        }
    };
    // The dasha systems, the sign-based ones after a separator.
    auto AddDashaSystems = [this](QMenu* menu) {
        for (const DashaSystemInfo& info : DashaSystems()) {
            if (info.system == DashaSystem::kChara) menu->addSeparator();
            menu->addAction(actions_[c::kDashaSystemFirst + static_cast<int>(info.system)]);
        }
    };
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    add(file, {c::kNew, c::kOpen, c::kSave, c::kSaveAs, 0, c::kChartLibrary, 0});
    add(file->addMenu(QStringLiteral("&Import")), {c::kImportTilvara, c::kImportRoventa, c::kImportQuick});
    add(file->addMenu(QStringLiteral("&Export")), {c::kExportText, c::kExportCsv, c::kExportQuick});
    add(file->addMenu(QStringLiteral("&Batch Files")), {c::kBatchConvert});
    add(file, {0, c::kPrint, c::kPrintPreview, c::kPrintSetup, 0, c::kSend, 0});
    recentMenu_ = file;
    for (int i = 0; i < kRecentFileCount; ++i) {
        auto* recent = new QAction(this);
        recent->setVisible(false);
        recent->setData(c::kRecentFirst + i);
        recent->setStatusTip(QStringLiteral("Open this chart file"));
        connect(recent, &QAction::triggered, this,
                [this, recent] { doc_.OpenFile(recent->property("path").toString()); });
        recentActions_.append(recent);
        file->addAction(recent);
    }
    recentActions_.append(file->addSeparator());
    add(file, {c::kExit});

    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    add(edit, {c::kUndo, 0, c::kCut, c::kCopy, c::kPaste});

    QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
    add(view, {c::kToolbar, c::kStatusBar, 0, c::kNorth, c::kSouth, c::kEast, c::kWest, 0, c::kColorCharts, 0,
               c::kSaveWindowsState});

    QMenu* chart = menuBar()->addMenu(QStringLiteral("&Chart"));
    add(chart, {c::kChartData, c::kCurrentPrasna, 0, c::kChartView});
    add(chart->addMenu(QStringLiteral("&Aspects")), {c::kNatalToNatal, c::kTransitToTransit});
    add(chart, {c::kTransitInfluences});
    add(chart->addMenu(QStringLiteral("&SA Analysis")), {c::kSaNatal, c::kSaTransit});
    add(chart,
        {c::kTripleTransitPage, c::kIyerAnalysis, c::kLargeChart, c::kStrengthPage, c::kKpPage, c::kYogasPage, 0});
    QMenu* divisional = chart->addMenu(QStringLiteral("Divisi&onal Charts"));
    for (int kind = 0; kind < 23; ++kind) {
        if (kind == 20) divisional->addSeparator();
        divisional->addAction(actions_[c::kDivisionalFirst + kind]);
    }
    QMenu* dashas = chart->addMenu(QStringLiteral("Das&has"));
    add(dashas, {c::kDashaLevel1, c::kDashaLevel2, c::kDashaLevel3, c::kBhuktiSequence, 0, c::kContemporary});
    AddDashaSystems(dashas->addMenu(QStringLiteral("Dasha &System")));

    QMenu* tools = menuBar()->addMenu(QStringLiteral("&Tools"));
    add(tools, {c::kEphemeris, c::kGraphicalEphemeris, c::kMuhurta, c::kKpHorary, c::kCompatibility, c::kChangeTransits,
                c::kTripleTransitReport, 0, c::kPreferences, c::kDefaultLocation, c::kSelectAtlas, 0,
                c::kCopyWholeWindow, c::kSaveWholeWindow});

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    add(help, {c::kHelpTopics, 0, c::kAbout});

    // Context menus of the panes.
    viewMenu155_ = new QMenu(this);
    add(viewMenu155_, {c::kChartView});
    add(viewMenu155_->addMenu(QStringLiteral("Aspects")), {c::kNatalToNatal, c::kTransitToTransit});
    add(viewMenu155_, {c::kTransitInfluences});
    add(viewMenu155_->addMenu(QStringLiteral("SA Analysis")), {c::kSaNatal, c::kSaTransit});
    add(viewMenu155_, {c::kTripleTransitPage, c::kIyerAnalysis, c::kLargeChart, c::kStrengthPage, c::kKpPage,
                       c::kYogasPage, 0, c::kViewCopy, c::kViewSaveBitmap});
    paneMenu182_ = new QMenu(this);
    for (int kind = 0; kind < 23; ++kind) paneMenu182_->addAction(actions_[c::kDivisionalFirst + kind]);
    add(paneMenu182_, {0, c::kPaneCopy, c::kPaneSaveBitmap});
    dashaMenu187_ = new QMenu(this);
    add(dashaMenu187_, {c::kDashaLevel1, c::kDashaLevel2, c::kDashaLevel3, c::kBhuktiSequence, 0, c::kContemporary,
                        c::kDashaCopy, c::kDashaSaveBitmap});
    dashaMenu187_->addSeparator();
    AddDashaSystems(dashaMenu187_->addMenu(QStringLiteral("Dasha &System")));
    view_->SetContextMenu(viewMenu155_);
    small_->SetContextMenu(paneMenu182_);
    dasha_->SetContextMenu(dashaMenu187_);
}

void MainFrame::BuildToolBar() {
    toolBar_ = addToolBar(QStringLiteral("Toolbar"));
    toolBar_->setObjectName(QStringLiteral("Toolbar"));
    toolBar_->setAllowedAreas(Qt::AllToolBarAreas);
    auto icon = [this](int id, QStyle::StandardPixmap standard, const char* themeName) {
        actions_[id]->setIcon(QIcon::fromTheme(QString::fromLatin1(themeName), style()->standardIcon(standard)));
    };
    icon(c::kNew, QStyle::SP_FileIcon, "document-new");
    icon(c::kOpen, QStyle::SP_DialogOpenButton, "document-open");
    icon(c::kSave, QStyle::SP_DialogSaveButton, "document-save");
    icon(c::kCut, QStyle::SP_TrashIcon, "edit-cut");
    icon(c::kCopy, QStyle::SP_FileDialogContentsView, "edit-copy");
    icon(c::kPaste, QStyle::SP_FileDialogDetailedView, "edit-paste");
    icon(c::kPrint, QStyle::SP_ComputerIcon, "document-print");
    icon(c::kAbout, QStyle::SP_MessageBoxInformation, "help-about");
    for (int id : {c::kNew, c::kOpen, c::kSave, 0, c::kCut, c::kCopy, c::kPaste, 0, c::kPrint, c::kAbout}) {
        if (id == 0) {
            toolBar_->addSeparator();
        } else {
            toolBar_->addAction(actions_[id]);
        }
    }
    QAction* toolbarToggle = actions_[c::kToolbar];
    toolbarToggle->setChecked(true);
    Handle(c::kToolbar, [this, toolbarToggle] { toolBar_->setVisible(toolbarToggle->isChecked()); });
    connect(toolBar_, &QToolBar::visibilityChanged, toolbarToggle, &QAction::setChecked);
    QAction* statusToggle = actions_[c::kStatusBar];
    statusToggle->setChecked(true);
    Handle(c::kStatusBar, [this, statusToggle] { statusBar()->setVisible(statusToggle->isChecked()); });
}

void MainFrame::BuildPanes() {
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
    const DisplayState& d = doc_.Display();
    for (int view : kViewCommands) actions_[view]->setChecked(view == d.currentView);
    for (int kind = 0; kind < 23; ++kind) actions_[c::kDivisionalFirst + kind]->setChecked(kind == d.divisionalIndex);
    for (int level = 1; level <= 4; ++level) actions_[c::kDashaLevel1 + level - 1]->setChecked(level == d.dashaLevel);
    for (int style = 1; style <= 4; ++style) actions_[c::kNorth + style - 1]->setChecked(style == d.chartStyle);
    actions_[c::kContemporary]->setChecked(d.contemporaryDashas);
    for (int system = 0; system < kDashaSystemCount; ++system) {
        actions_[c::kDashaSystemFirst + system]->setChecked(system == d.dashaSystem);
    }
    actions_[c::kColorCharts]->setChecked(d.colorCharts);
}

void MainFrame::UpdateTitle() {
    setWindowTitle(doc_.Title() + QStringLiteral("[*] - Vantaro"));
    setWindowModified(doc_.IsModified());
}

void MainFrame::UpdateRecentFiles() {
    const QStringList files = doc_.RecentFiles();
    for (int i = 0; i < kRecentFileCount; ++i) {
        QAction* recent = recentActions_[i];
        if (i < files.size()) {
            QString shown = QDir::toNativeSeparators(files[i]);
            shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
            recent->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
            recent->setProperty("path", files[i]);
            recent->setVisible(true);
        } else {
            recent->setVisible(false);
        }
    }
    recentActions_.last()->setVisible(!files.isEmpty());
}

void MainFrame::UpdateEditActions() {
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
    const RowHeights right = SplitRightRows(rightRows_->height() - rightRows_->handleWidth(), columnWidth);
    rightRows_->setSizes({right.top, right.bottom});
}

void MainFrame::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // The splitter has its new size once the window's layout has run.
    QTimer::singleShot(0, this, &MainFrame::ApplyLayout);
}

bool MainFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view_ && event->type() == QEvent::Paint && !painted_) {
        painted_ = true;
        QTimer::singleShot(0, this, &MainFrame::firstPainted);
    }
    return QMainWindow::eventFilter(watched, event);
}

QImage MainFrame::WholeWindowPicture() { return columns_->grab().toImage(); }

void MainFrame::CyclePane(int step) {
    QWidget* panes[] = {view_, notes_, dasha_, small_};
    int current = 0;
    for (int i = 0; i < 4; ++i) {
        if (panes[i]->hasFocus() || panes[i]->isAncestorOf(QApplication::focusWidget())) current = i;
    }
    for (int tries = 1; tries <= 4; ++tries) {
        QWidget* next = panes[(current + step * tries + 8) % 4];
        if (next->isVisible() && next->width() > 0 && next->height() > 0) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

// ---- closing and dropping ------------------------------------------------------------------------------

void MainFrame::closeEvent(QCloseEvent* event) {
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
    if (std::any_of(urls.begin(), urls.end(), IsChartFile)) event->acceptProposedAction();
}

void MainFrame::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    event->acceptProposedAction();
    activateWindow();
    for (const QUrl& url : urls) {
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
        return topic + QLatin1Char('#') + kPageAnchors.value(d.currentView, QStringLiteral("chart"));
    }
    if (topic == QStringLiteral("chart-pane.html")) {
        // The chart pane: the section of its kind, named as in its menu.
        const QAction* kind = Action(c::kDivisionalFirst + d.divisionalIndex);
        if (kind != nullptr) return topic + QLatin1Char('#') + QString(kind->text()).remove(QLatin1Char('&')).toLower();
    }
    return topic.isEmpty() ? QStringLiteral("main-window.html") : topic;
}

void MainFrame::ShowHelpFor(const QWidget* focus, bool overDialog) {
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
        painter.drawText(20, 180 + 14, QStringLiteral("Version %1").arg(QStringLiteral(VANTARO_VERSION)));
        painter.drawText(20, 200 + 14, QStringLiteral("Build: %1").arg(VANTARO_BUILD_NUMBER));
    }
    picture->setPixmap(image);
    layout->addWidget(picture);
    layout->addWidget(MakeLicenceLabel(&about));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &about);
    connect(buttons, &QDialogButtonBox::accepted, &about, &QDialog::accept);
    layout->addWidget(buttons);
    about.exec();
}

void MainFrame::SendMail() {
    // The chart as it is now, in a file of its own beside the mail program.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    QString name = doc_.Title();
    for (QChar& ch : name) {
        if (ch == QLatin1Char('/') || ch.category() == QChar::Other_Control) ch = QLatin1Char('_');
    }
    const QString path = QDir(folder).filePath(name + QStringLiteral(".vto"));
    const FileStatus status = SaveVtoChart(QFile::encodeName(path).toStdString(), doc_.Chart());
    if (!status.ok()) {
        Warn(prompter_, QString::fromStdString(status.Text()));
        return;
    }
    const QString mailer = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
    if (mailer.isEmpty() || !QProcess::startDetached(mailer, {QStringLiteral("--attach"), path,
                                                              QStringLiteral("--subject"), doc_.Title()})) {
        Warn(prompter_, QStringLiteral("No mail program could be started. The chart was saved as\n%1").arg(path));
    }
}

}  // namespace vantaro
