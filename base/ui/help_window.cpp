/*
 * Builds the help window: a tab widget with the contents tree and a search page, beside a
 * QTextBrowser that shows HTML pages from the help folder. contents.txt is parsed once in the
 * constructor. The tree items, ShowTopic, Search and the sourceChanged handler all use targets of
 * the form "page.html#anchor", and PageOf gives their page part. Page texts for search are read on
 * the first search and kept. ContextHelpKey is an application-wide event filter that hands plain
 * F1 presses from other windows to a handler.
 */
#include "base/ui/help_window.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

#include "base/program_data.h"
#include "base/ui/screen_fit.h"

namespace vantaro {

namespace {

// Tree and list items store their target under this role.
constexpr int kTargetRole = Qt::UserRole;

// Returns the part before the first '#', so "a.html#b" gives "a.html"; a topic without '#' comes
// back whole.
QString PageOf(const QString& topic) { return topic.section(QLatin1Char('#'), 0, 0); }

// A file that cannot be opened gives an empty string, which ParseHelpContents turns into no
// entries.
QString ReadText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

}  // namespace

std::vector<HelpContentsEntry> ParseHelpContents(const QString& text) {
    std::vector<HelpContentsEntry> entries;
    const QStringList lines = text.split(QLatin1Char('\n'));
    // The line is a copy, so the '\r' of CRLF files can be removed while the untrimmed line is
    // still kept for counting leading spaces.
    for (QString line : lines) {
        line.remove(QLatin1Char('\r'));
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#'))) continue;
        // lastIndexOf lets a title contain '|'. A bar at the start (empty title) or at the end
        // (empty target) skips the line.
        const qsizetype bar = trimmed.lastIndexOf(QLatin1Char('|'));
        if (bar <= 0 || bar == trimmed.size() - 1) continue;
        HelpContentsEntry entry;
        entry.title = trimmed.left(bar).trimmed();
        entry.target = trimmed.mid(bar + 1).trimmed();
        qsizetype spaces = 0;
        while (spaces < line.size() && line[spaces] == QLatin1Char(' ')) ++spaces;
        const int previous = entries.empty() ? -1 : entries.back().level;
        // The level is the number of leading spaces halved, capped at one below the previous
        // entry. After a level-0 entry, six spaces give min(3, 1) = 1. The first entry always gets
        // level 0 because previous is -1. Tabs are not counted.
        entry.level = std::min(static_cast<int>(spaces / 2), previous + 1);
        if (entry.title.isEmpty() || entry.target.isEmpty()) continue;
        entries.push_back(entry);
    }
    return entries;
}

HelpWindow::HelpWindow(const QString& folder, const QString& title, const QString& program, QWidget* parent)
    : QWidget(parent, Qt::Window), folder_(folder) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(title);
    ResizeOnScreen(*this, QSize(1180, 760));

    tabs_ = new QTabWidget(this);
    tree_ = new QTreeWidget(tabs_);
    tree_->setObjectName(QStringLiteral("HelpContents"));
    tree_->setHeaderHidden(true);
    tabs_->addTab(tree_, QStringLiteral("&Contents"));

    auto* searchPage = new QWidget(tabs_);
    auto* searchLayout = new QVBoxLayout(searchPage);
    auto* searchRow = new QHBoxLayout;
    searchEdit_ = new QLineEdit(searchPage);
    searchEdit_->setObjectName(QStringLiteral("HelpSearchText"));
    searchEdit_->setAccessibleName(QStringLiteral("Words to find"));
    searchEdit_->setPlaceholderText(QStringLiteral("Words to find"));
    searchEdit_->setClearButtonEnabled(true);
    auto* findButton = new QPushButton(QStringLiteral("&Find"), searchPage);
    searchRow->addWidget(searchEdit_);
    searchRow->addWidget(findButton);
    searchLayout->addLayout(searchRow);
    searchStatus_ = new QLabel(searchPage);
    searchLayout->addWidget(searchStatus_);
    results_ = new QListWidget(searchPage);
    results_->setObjectName(QStringLiteral("HelpSearchResults"));
    searchLayout->addWidget(results_);
    tabs_->addTab(searchPage, QStringLiteral("&Search"));

    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    browser_->setOpenExternalLinks(true);

    auto* splitter = new QSplitter(this);
    splitter->addWidget(tabs_);
    splitter->addWidget(browser_);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    // These are the starting widths of the two panes; the stretch factors give any extra width to
    // the browser only.
    splitter->setSizes({310, 870});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);
    // Ctrl+W and Escape close the help, as in other help viewers.
    for (const QKeySequence& keys : {QKeySequence(QKeySequence::Close), QKeySequence(Qt::Key_Escape)}) {
        auto* close = new QShortcut(keys, this);
        connect(close, &QShortcut::activated, this, &QWidget::close);
    }

    if (!folder_.isEmpty()) {
        // An unreadable or empty list leaves contents_ empty. The window then shows only the
        // not-found message, and ShowTopic only raises it.
        contents_ = ParseHelpContents(ReadText(QDir(folder_).filePath(QStringLiteral("contents.txt"))));
    }
    if (contents_.empty()) {
        browser_->setHtml(QStringLiteral("<h1>%1</h1><p>The help pages were not found. They are installed with the "
                                         "program, in the folder <tt>share/%2/help</tt> beside its folder of "
                                         "programs (for example <tt>/usr/share/%2/help</tt>).</p>")
                              .arg(title.toHtmlEscaped(), program.toHtmlEscaped()));
    } else {
        // Relative links and images in the pages are looked up in the help folder.
        browser_->setSearchPaths({folder_});
        BuildContents();
    }

    connect(tree_, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { ShowTopic(item->data(0, kTargetRole).toString()); });
    connect(tree_, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { ShowTopic(item->data(0, kTargetRole).toString()); });
    // The Down key goes from the words to the pages found.
    auto* toResults = new QShortcut(QKeySequence(Qt::Key_Down), searchEdit_, nullptr, nullptr, Qt::WidgetShortcut);
    connect(toResults, &QShortcut::activated, this, [this] { results_->setFocus(Qt::OtherFocusReason); });
    // Choosing the Search tab puts the cursor in its field.
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
        // Index 1 is the Search page, which is added second.
        if (index == 1) searchEdit_->setFocus(Qt::OtherFocusReason);
    });
    connect(searchEdit_, &QLineEdit::returnPressed, this, &HelpWindow::ShowSearchResults);
    connect(findButton, &QPushButton::clicked, this, &HelpWindow::ShowSearchResults);
    connect(results_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        ShowTopic(item->data(kTargetRole).toString());
        // Highlights the first occurrence of the first search word on the opened page.
        if (!lastSearchWord_.isEmpty()) browser_->find(lastSearchWord_);
    });
    connect(results_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        ShowTopic(item->data(kTargetRole).toString());
        if (!lastSearchWord_.isEmpty()) browser_->find(lastSearchWord_);
    });
    connect(browser_, &QTextBrowser::sourceChanged, this, [this](const QUrl& url) {
        // Keeps the tree in step when the page changes through a link or through ShowTopic. The
        // topic is built as file name plus fragment, the same form that CurrentTopic returns.
        SelectContentsEntry(url.fileName() + (url.hasFragment() ? "#" + url.fragment() : QString()));
    });
}

// parents holds the last item at each depth. Resizing it to the entry's level drops deeper items,
// so the new item hangs under the last item one level up, or at the top when the level is 0. The
// parser's cap on levels means the resize never has to grow the list.
void HelpWindow::BuildContents() {
    std::vector<QTreeWidgetItem*> parents;
    for (const HelpContentsEntry& entry : contents_) {
        parents.resize(static_cast<size_t>(entry.level));
        auto* item = parents.empty() ? new QTreeWidgetItem(tree_) : new QTreeWidgetItem(parents.back());
        item->setText(0, entry.title);
        item->setData(0, kTargetRole, entry.target);
        parents.push_back(item);
    }
    // Only the top-level entries are expanded.
    tree_->expandToDepth(0);
}

void HelpWindow::ShowTopic(const QString& topic, bool overDialog) {
    if (!contents_.empty()) {
        // An empty topic, or one whose page file is missing, shows the first contents entry
        // instead; for example, "gone.html#x" shows the first page.
        const QString target = topic.isEmpty() ? contents_.front().target : topic;
        const QString page = PageOf(target);
        const bool known = QFileInfo::exists(QDir(folder_).filePath(page));
        const QString shown = known ? target : contents_.front().target;
        QUrl url = QUrl::fromLocalFile(QDir(folder_).filePath(PageOf(shown)));
        if (shown.contains(QLatin1Char('#'))) url.setFragment(shown.section(QLatin1Char('#'), 1));
        // When this page is already shown, only its anchor is scrolled to, without loading the
        // page again.
        if (browser_->source() == url) {
            if (url.hasFragment()) browser_->scrollToAnchor(url.fragment());
        } else {
            browser_->setSource(url);
        }
        // The sourceChanged handler also does this, but it does not run when the source stays the
        // same.
        SelectContentsEntry(shown);
    }
    const Qt::WindowModality modality = overDialog ? Qt::ApplicationModal : Qt::NonModal;
    if (windowModality() != modality) {
        // A window's modality takes effect when it is shown.
        hide();
        setWindowModality(modality);
    }
    // The window is shown even without pages, so the not-found message from the constructor is
    // what appears.
    show();
    raise();
    activateWindow();
}

QString HelpWindow::CurrentTopic() const {
    const QUrl url = browser_->source();
    // The source is empty before any page has been shown.
    if (url.isEmpty()) return {};
    return url.fileName() + (url.hasFragment() ? QStringLiteral("#") + url.fragment() : QString());
}

void HelpWindow::SelectContentsEntry(const QString& topic) {
    // The exact entry when there is one, else the page's first entry.
    QTreeWidgetItem* best = nullptr;
    // Walks the whole tree in display order. It stops at an exact match, and otherwise keeps the
    // first entry on the same page.
    for (QTreeWidgetItemIterator it(tree_); *it != nullptr; ++it) {
        const QString target = (*it)->data(0, kTargetRole).toString();
        if (target == topic) {
            best = *it;
            break;
        }
        if (best == nullptr && PageOf(target) == PageOf(topic)) best = *it;
    }
    if (best != nullptr && tree_->currentItem() != best) {
        // The tree's signals are blocked while it follows the browser, so this selection is not
        // sent out as a change.
        const QSignalBlocker block(tree_);
        tree_->setCurrentItem(best);
        tree_->scrollToItem(best);
    }
}

void HelpWindow::LoadPageTexts() {
    // The texts are read only once. With no contents the hash stays empty, and the loop has
    // nothing to do.
    if (!pageTexts_.isEmpty()) return;
    for (const HelpContentsEntry& entry : contents_) {
        const QString page = PageOf(entry.target);
        if (pageTexts_.contains(page)) continue;
        QTextDocument document;
        document.setHtml(ReadText(QDir(folder_).filePath(page)));
        QString title = document.metaInformation(QTextDocument::DocumentTitle);
        if (title.isEmpty()) title = entry.title;
        // The text is lowered once here so that Search can compare it with lowered words. The
        // title is the page's HTML title, or else the contents title of the first entry that
        // points to this page.
        pageTexts_.insert(page, {title, document.toPlainText().toLower()});
    }
}

std::vector<HelpSearchHit> HelpWindow::Search(const QString& words) {
    LoadPageTexts();
    // The words are split on spaces. A page matches only when every word occurs in it as a
    // substring, so "star" also counts inside "start".
    const QStringList wanted = words.toLower().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    std::vector<HelpSearchHit> hits;
    if (wanted.isEmpty()) return hits;
    QStringList seen;
    for (const HelpContentsEntry& entry : contents_) {
        const QString page = PageOf(entry.target);
        if (seen.contains(page)) continue;
        seen.push_back(page);
        // A page missing from the hash gives an empty pair, so it never matches.
        const auto& [title, text] = pageTexts_.value(page);
        int score = 0;
        bool all = true;
        for (const QString& word : wanted) {
            const int count = static_cast<int>(text.count(word));
            if (count == 0) {
                all = false;
                break;
            }
            // The score is the sum of the counts: a first word found 3 times and a second found 2
            // times score 5.
            score += count;
        }
        if (all) hits.push_back({page, title, score});
    }
    // stable_sort keeps pages with equal scores in contents order.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const HelpSearchHit& a, const HelpSearchHit& b) { return a.score > b.score; });
    return hits;
}

void HelpWindow::ShowSearchResults() {
    results_->clear();
    const QString words = searchEdit_->text().trimmed();
    // Only the first word is highlighted in the page that opens.
    lastSearchWord_ = words.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
    if (words.isEmpty()) {
        searchStatus_->clear();
        return;
    }
    const std::vector<HelpSearchHit> hits = Search(words);
    for (const HelpSearchHit& hit : hits) {
        auto* item = new QListWidgetItem(hit.title, results_);
        item->setData(kTargetRole, hit.page);
    }
    searchStatus_->setText(hits.empty() ? QStringLiteral("No page holds these words.")
                                        : QStringLiteral("%1 page(s) found.").arg(hits.size()));
    if (!hits.empty()) {
        // The best page opens at once; the list offers the others.
        results_->setCurrentRow(0);
        ShowTopic(hits.front().page);
        browser_->find(lastSearchWord_);
    }
}

QString ProgramHelpFolder(const QString& program) {
    // Finds the folder through its contents.txt; the folder is that file's parent directory.
    const std::string contents = FindProgramData("help/contents.txt", program.toStdString());
    return contents.empty() ? QString() : QFileInfo(QString::fromStdString(contents)).path();
}

QString HelpTopicFor(const QWidget* widget) {
    // Walks up through the parents, so a dialog's topic covers every child that does not set a
    // topic of its own.
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        QString own = w->property("helpTopic").toString();
        if (!own.isEmpty()) return own;
    }
    return {};
}

ContextHelpKey::ContextHelpKey(QWidget* mainWindow, Handler handler)
    : QObject(mainWindow), main_(mainWindow), handler_(std::move(handler)) {
    // Installed on the application, so it sees key presses for every object in every window. It is
    // parented to the main window and goes away with it.
    qApp->installEventFilter(this);
}

bool ContextHelpKey::eventFilter(QObject* watched, QEvent* event) {
    // Every event in the application passes through here, so anything other than a key press
    // returns at once.
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // Only plain F1 is caught; Shift+F1 and other combinations pass through.
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr) return false;
    QWidget* window = widget->window();
    // Returning false lets F1 reach the main window and the help window as usual.
    if (window == main_ || (help_ != nullptr && window == help_)) return false;
    // The key goes to the widget with the focus in its window.
    handler_(widget, QApplication::activeModalWidget() != nullptr);
    // Returning true consumes the key, so the focused widget does not also handle it.
    return true;
}

}  // namespace vantaro
