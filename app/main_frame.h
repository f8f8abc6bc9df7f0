#pragma once

// The main window (`MainFrame`): menus, toolbar and status bar over four
// panes in nested splitters — the main view above the notes on the left,
// the dasha list above the square chart pane on the right.  Every command
// is one action carrying its number; commands whose tool is not part of the
// window get a handler from outside and stay disabled until they have one.

#include <QHash>
#include <QMainWindow>
#include <QMap>
#include <QSet>
#include <QString>
#include <functional>

class QSplitter;
class QMenu;
class QToolBar;
class QAction;

namespace vantaro {

class ChartDocument;
class Prompter;
class ChartView;
class DivisionalPane;
class DashaPane;
class ChartNotes;
class HelpWindow;
class ContextHelpKey;
enum class DisplayChange;

class MainFrame : public QMainWindow {
    Q_OBJECT

public:
    // Asks its own questions (Send Mail's failures) of `prompter`.
    MainFrame(ChartDocument& doc, Prompter& prompter, QWidget* parent = nullptr);
    ~MainFrame() override;

    QAction* Action(int id) const { return actions_.value(id, nullptr); }
    // Runs `handler` for command `id` and enables it.
    void SetHandler(int id, std::function<void()> handler);
    // Runs a command as its menu item would.
    void Trigger(int id);
    // The commands of the table that have no handler yet, in table order.
    QList<int> CommandsWithoutHandler() const;

    ChartView* MainView() const { return view_; }
    DivisionalPane* SmallView() const { return small_; }
    DashaPane* DashaView() const { return dasha_; }
    ChartNotes* Notes() const { return notes_; }
    QSplitter* Columns() const { return columns_; }
    QSplitter* RightRows() const { return rightRows_; }

    // The four panes as one picture (the split area below the toolbar).
    QImage WholeWindowPicture();
    // Lays the panes out by the window's size.
    void ApplyLayout();

    // Opens the help window at the page for `focus` (the pane or dialog the
    // user is in); `overDialog` when a modal dialog waits behind it.
    void ShowHelpFor(const QWidget* focus, bool overDialog = false);
    // The help page for a widget of this program: the main view's page, the
    // chart pane's kind, the dasha pane, the notes, a dialog; empty for none.
    QString HelpTopic(const QWidget* focus) const;
    HelpWindow* Help() const { return help_; }

signals:
    // After the first paint of the window with its chart.
    void firstPainted();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildActions();
    void BuildMenus();
    void BuildToolBar();
    void BuildPanes();
    void ConnectDocument();
    void UpdateChecks();
    void UpdateTitle();
    void UpdateRecentFiles();
    void UpdateEditActions();
    void CyclePane(int step);
    void ShowAbout();
    void SendMail();
    QAction* Make(int id);
    void Handle(int id, std::function<void()> handler);

    ChartDocument& doc_;
    Prompter& prompter_;
    QMap<int, QAction*> actions_;
    QSet<int> handled_;  // the commands that have a handler
    QMenu* recentMenu_ = nullptr;
    QList<QAction*> recentActions_;
    QToolBar* toolBar_ = nullptr;
    QSplitter* columns_ = nullptr;
    QSplitter* leftRows_ = nullptr;
    QSplitter* rightRows_ = nullptr;
    ChartView* view_ = nullptr;
    DivisionalPane* small_ = nullptr;
    DashaPane* dasha_ = nullptr;
    ChartNotes* notes_ = nullptr;
    QMenu* viewMenu155_ = nullptr;
    QMenu* paneMenu182_ = nullptr;
    QMenu* dashaMenu187_ = nullptr;
    HelpWindow* help_ = nullptr;
    ContextHelpKey* contextHelp_ = nullptr;
    bool layoutReady_ = false;
    bool painted_ = false;
};

}  // namespace vantaro
