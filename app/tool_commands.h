#pragma once

// The tools and settings dialogs of the main window's menus: Preferences,
// Change Transits, the triple transit report, the ephemeris, the graphical
// ephemeris and the muhurta tool.  Each dialog gets copies of the
// document's values and hands the confirmed ones back to the document.

namespace vantaro {

class MainFrame;
class ChartDocument;
class Prompter;
class PrintDialogs;

// `prompter` and `printDialogs` must outlive the frame.
void InstallToolCommands(MainFrame& frame, ChartDocument& doc, Prompter& prompter, PrintDialogs& printDialogs);

}  // namespace vantaro
