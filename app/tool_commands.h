#pragma once

// The tools and settings dialogs of the main window's menus: Preferences,
// Change Transits, the triple transit report, the ephemeris, the graphical
// ephemeris, the muhurta tool, KP horary, the annual chart, compatibility, Default Location
// and Select Atlas.  Each dialog gets copies of the
// document's values and hands the confirmed ones back to the document.

class QWidget;

namespace vantaro {

class ChartDocument;
class Prompter;
class PrintDialogs;

class ToolCommands {
public:
    // The dialogs open over `window`; `doc`, `prompter` and `printDialogs`
    // must outlive the commands.
    ToolCommands(QWidget* window, ChartDocument& doc, Prompter& prompter, PrintDialogs& printDialogs)
        : window_(window), doc_(doc), prompter_(prompter), printDialogs_(printDialogs) {}

    void Preferences();
    void ChangeTransits();
    void TripleTransitReport();
    void Ephemeris();
    void GraphicalEphemeris();
    void Muhurta();
    void KpHorary();
    // A year and a residence, then the annual chart's page.
    void AnnualChart();
    void Compatibility();
    // Chart data and the atlas: Default Location and Select Atlas.
    void DefaultLocation();
    void SelectAtlas();

private:
    QWidget* window_;
    ChartDocument& doc_;
    Prompter& prompter_;
    PrintDialogs& printDialogs_;
};

}  // namespace vantaro
