#pragma once

// The help window of both programs: the help pages of a folder shown in a
// browser, with the contents list beside them and a search over every page.
// The pages are plain HTML files (installed under share/<program>/help), so
// the same pages open in any web browser.

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QTabWidget;
class QTextBrowser;
class QTreeWidget;

namespace vantaro {

// One line of a contents list: "Title|page.html#anchor", indented by two
// spaces a level.
struct HelpContentsEntry {
    QString title;
    QString target;
    int level = 0;
};

// Reads a contents list; blank lines, comments (#) and lines without a
// target are skipped, and a level deeper than one below the previous entry
// is taken as one below it.
std::vector<HelpContentsEntry> ParseHelpContents(const QString& text);

// One page found by a search, with its title and how often the words occur.
struct HelpSearchHit {
    QString page;
    QString title;
    int score = 0;
};

class HelpWindow : public QWidget {
    Q_OBJECT

public:
    // `folder` holds contents.txt and the pages; an empty or missing folder
    // gives a window that says where the pages of `program` should be.
    HelpWindow(const QString& folder, const QString& title, const QString& program, QWidget* parent = nullptr);

    // Shows "page.html" or "page.html#anchor" (an empty topic is the first
    // page of the contents), selects its entry in the contents and raises
    // the window.  With `overDialog`, the window is modal to the
    // application, so that it can be read and closed while the dialog that
    // asked for it waits; otherwise it sits beside the program's windows.
    void ShowTopic(const QString& topic, bool overDialog = false);

    // The pages that hold every word of `words` (case-insensitive), most
    // occurrences first; pages are those of the contents list.
    std::vector<HelpSearchHit> Search(const QString& words);

    // The page shown, as "page.html" (with "#anchor" when one was asked for).
    QString CurrentTopic() const;

    bool HasPages() const { return !contents_.empty(); }

    QTextBrowser* Browser() const { return browser_; }

private:
    void BuildContents();
    void ShowSearchResults();
    void SelectContentsEntry(const QString& topic);
    void LoadPageTexts();

    QString folder_;
    std::vector<HelpContentsEntry> contents_;
    QTabWidget* tabs_ = nullptr;
    QTreeWidget* tree_ = nullptr;
    QLineEdit* searchEdit_ = nullptr;
    QListWidget* results_ = nullptr;
    QLabel* searchStatus_ = nullptr;
    QTextBrowser* browser_ = nullptr;
    QString lastSearchWord_;
    // Page file name -> (title, plain text in lower case), read on first search.
    QHash<QString, QPair<QString, QString>> pageTexts_;
};

// The folder of a program's help pages ("vantaro" or "tilvara") among its
// data folders, or empty when they are not installed.
QString ProgramHelpFolder(const QString& program);

// The help topic for a widget: the nearest "helpTopic" property on the
// widget or its parents (each pane and dialog sets its page there); empty
// when none has one.
QString HelpTopicFor(const QWidget* widget);

// Catches F1 in the program's other windows and dialogs (the main window's
// own F1 is its Help command) and hands over the widget with the focus and
// whether a modal dialog is up.
class ContextHelpKey : public QObject {
    Q_OBJECT

public:
    using Handler = std::function<void(QWidget* focus, bool modal)>;
    ContextHelpKey(QWidget* mainWindow, Handler handler);

    // Which widgets' F1 is left alone: the main window (its action answers),
    // and the help window itself.
    void SetHelpWindow(QWidget* help) { help_ = help; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* main_;
    QWidget* help_ = nullptr;
    Handler handler_;
};

}  // namespace vantaro
