#pragma once

// The smaller program's main window: the menus (File, Chart, View, Help)
// whose items carry the program's command numbers, the one view, the status
// bar, printing, the About box and the help window.

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QPrinter>
#include <QString>
#include <map>
#include <memory>

#include "base/prompter.h"
#include "base/ui/help_window.h"
#include "tilvara/ui/dialog_runner.h"
#include "tilvara/ui/small_document.h"

class QAction;
class QMenu;

namespace tilvara {

class TilvaraView;

// Command numbers of the menus.
enum Command : int {
    kCmdNew = 57600,
    kCmdOpen = 57601,
    kCmdSave = 57603,
    kCmdSaveAs = 57604,
    kCmdPrintSetup = 57606,
    kCmdPrint = 57607,
    kCmdPrintPreview = 57609,
    kCmdRecentFile1 = 57616,
    kCmdAbout = 57664,
    kCmdExit = 57665,
    kCmdNorthIndian = 32774,
    kCmdSouthIndian = 32775,
    kCmdViewChart = 32776,
    kCmdViewMahaBhukti = 32777,
    kCmdViewDivisional = 32778,
    kCmdChartData = 32779,
    kCmdPrasnaLocation = 32780,
    kCmdCurrentPrasna = 32781,
    kCmdViewEphemeris = 32782,
    kCmdViewAnalysis = 32783,
    kCmdHelpContents = 32784,
    kCmdExportCsv = 32787,
    kCmdExportText = 32788,
    kCmdPratyantarKetu = 32790,  // .. 32798 Mercury
    kCmdViewTransits = 32799,
    kCmdColorOff = 32801,
    kCmdColorOn = 32802,
};

// The real data-entry dialogs, run modally.
class QtDialogRunner : public DialogRunner {
public:
    QtDialogRunner(QWidget* parent, vantaro::Prompter& prompter) : parent_(parent), prompter_(prompter) {}
    void SetParent(QWidget* parent) { parent_ = parent; }
    bool EditChartData(ChartDataFields& fields) override;
    bool EditPrasnaLocation(PrasnaFields& fields) override;
    bool EditTransitData(ChartDataFields& fields) override;
    bool EditEphemeris(EphemerisFields& fields) override;

private:
    QWidget* parent_;
    vantaro::Prompter& prompter_;
};

class MainFrame : public QMainWindow {
    Q_OBJECT
public:
    // A window over its document; prompts and dialogs come from `prompter`
    // and `dialogs` (the Qt ones for the program, scripted ones in tests).
    MainFrame(SmallDocument& doc, QWidget* parent = nullptr);

    SmallDocument& Doc() { return doc_; }
    TilvaraView& View() { return *view_; }
    // The menu item of a command number, or nullptr.
    QAction* Action(int command) const;
    QMenu* Menu(const QString& title) const;
    // Runs a command as its menu item does.
    void Run(int command);
    // The menu commands built without a handler, in menu order.
    QList<int> CommandsWithoutHandler() const { return unhandled_; }

    void ShowAbout();
    // Opens the help at the page for where the user is: the view mode shown,
    // or the dialog with the focus (`overDialog` when it is modal).
    void ShowHelp();
    void ShowHelpFor(const QWidget* focus, bool overDialog = false);
    QString HelpTopic(const QWidget* focus) const;
    vantaro::HelpWindow* Help() const { return help_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenus();
    void UpdateChecks();
    void UpdateTitle();
    void UpdateRecentMenu();
    void Print();
    void PrintPreview();
    void PrintSetup();

    SmallDocument& doc_;
    TilvaraView* view_ = nullptr;
    std::map<int, QAction*> actions_;
    QList<int> unhandled_;
    std::map<QString, QMenu*> menus_;
    QPrinter printer_;
    vantaro::HelpWindow* help_ = nullptr;
    vantaro::ContextHelpKey* contextHelp_ = nullptr;
};

}  // namespace tilvara
