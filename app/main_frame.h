#pragma once

// The main window (`MainFrame`): menus, toolbar and status bar over four
// panes in nested splitters — the main view above the notes on the left,
// the dasha list above the square chart pane on the right.  Every command
// is one row of CommandRows() (app/main_commands.cpp) and one action
// carrying its number; the menus, context menus and toolbar are built from
// the rows.

#include <QMainWindow>
#include <QMap>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "app/commands.h"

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
class FileCommands;
class FileCommandServices;
class ToolCommands;
class LibraryCommands;
class PrintDialogs;
enum class DisplayChange;

class MainFrame : public QMainWindow {
    Q_OBJECT

public:
    // Every command asks its questions of `prompter`.  The file commands'
    // dialogs are `fileServices`' and the tools' print dialogs are
    // `printDialogs`' (when null: Qt's own, over this window); both must
    // outlive the window.
    MainFrame(ChartDocument& doc, Prompter& prompter, FileCommandServices* fileServices = nullptr,
              PrintDialogs* printDialogs = nullptr);
    ~MainFrame() override;

    QAction* Action(int id) const { return actions_.value(id, nullptr); }
    // Runs a command as its menu item would.
    void Trigger(int id);
    // The rows without a handler, in row order: none in a sound window.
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
    // Every command of the window, one row each, in menu order.
    std::vector<MainCommand> CommandRows();
    void BuildActions();
    QMenu* MenuAt(MenuPlace place);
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
    void OpenRecentFile(int index);
    QAction* Make(const MainCommand& row);

    ChartDocument& doc_;
    Prompter& prompter_;
    std::unique_ptr<FileCommandServices> ownFileServices_;
    std::unique_ptr<PrintDialogs> ownPrintDialogs_;
    std::unique_ptr<FileCommands> files_;
    std::unique_ptr<ToolCommands> tools_;
    LibraryCommands* library_ = nullptr;  // a child of the window
    std::vector<MainCommand> rows_;
    QMap<int, QAction*> actions_;
    std::map<MenuPlace, QMenu*> menus_;
    QAction* recentSeparator_ = nullptr;  // below the recent files, shown with them
    QToolBar* toolBar_ = nullptr;
    QSplitter* columns_ = nullptr;
    QSplitter* leftRows_ = nullptr;
    QSplitter* rightRows_ = nullptr;
    ChartView* view_ = nullptr;
    DivisionalPane* small_ = nullptr;
    DashaPane* dasha_ = nullptr;
    ChartNotes* notes_ = nullptr;
    HelpWindow* help_ = nullptr;
    ContextHelpKey* contextHelp_ = nullptr;
    bool layoutReady_ = false;
    bool painted_ = false;
};

}  // namespace vantaro
