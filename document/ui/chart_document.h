#pragma once

// The chart document of the main program: the one chart record, the display
// state, the settings the chart is computed with, and the chart's file.  It
// is the only writer of the record; views read it and repaint on the
// signals.  Every command that would replace an unsaved chart asks first,
// and a cancelled or failed step leaves the document as it was.

#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

#include "base/prompter.h"
#include "chart/chart_record.h"
#include "document/settings_values.h"
#include "document/ui/document_services.h"
#include "reports/blocks/report_document.h"
#include "settings/prefs_values.h"

namespace vantaro {

class SettingsStore;

// The dasha pane's fourth list: the bhuktis grouped by mahadasha (lists
// 1..3 go one, two and three levels deep).
inline constexpr int kBhuktiSequenceList = 4;

// What the panes show; changed only by the document's display commands.
struct DisplayState {
    int currentView = kChartView;  // a main view page number
    int divisionalIndex = 8;       // chart kind 0..22 of the lower-right pane
    int dashaLevel = 2;            // 1..3 levels, 4 the bhukti sequence
    bool bhuktiSequence = false;   // the level was chosen as 4
    int chartStyle = kNorthStyle;  // 1..4
    bool colorCharts = false;
    bool contemporaryDashas = false;
    int dashaSystem = 0;  // DashaSystem of the dasha pane, 0 Vimshottari
    bool hourMode24 = true;
    CurState saved;  // "CurState" as last read or saved
};

// What a display change touched, so that each pane repaints only for its own.
enum class DisplayChange { kView, kDivisional, kDasha, kStyle, kColors };

inline constexpr const char* kNewChartNotes = "Chart Notes:\r\n";
inline constexpr const char* kUntitled = "Untitled";
inline constexpr const char* kPrasnaName = "Prasna";
inline constexpr int kNotesLimit = 10240;

class ChartDocument : public QObject {
    Q_OBJECT

public:
    // Reads the settings and copies those of the chart into the record.
    // `fixedNow`, when set, is the present moment for the whole run.
    ChartDocument(SettingsStore& settings, Prompter& prompter, std::optional<PresentMoment> fixedNow = {},
                  QObject* parent = nullptr);

    void SetChartDataEditor(ChartDataEditor* editor) { chartDataEditor_ = editor; }

    const ChartRecord& Chart() const { return chart_; }
    const DisplayState& Display() const { return display_; }
    const VantaroSettings& Settings() const { return settings_; }
    // The record and display state as the drawing code reads them, for one
    // paint (it refers to the record, so it must not outlive the document).
    ReportDocument MakeReportDocument() const;

    // The present moment on the clock of the default location: the fixed
    // one of the run, else the computer's clock read in UT and shown in the
    // default location's zone.
    PresentMoment Now() const;
    // The present moment, remembered as the moment of the transit chart.
    PresentMoment CastMoment();

    QString Title() const;  // the chart name, "Untitled" when empty
    QString FilePath() const { return filePath_; }
    bool IsModified() const { return modified_; }
    QStringList RecentFiles() const { return recentFiles_; }

    // File commands.  Each returns true when it was carried out.
    bool NewDocument();                         // File New: the prasna chart first, then the chart data dialog
    bool CurrentPrasna();                       // the present moment at the default location
    bool Open();                                // asks for a file
    bool OpenFile(const QString& path);         // recent files, drops; asks to save first
    bool OpenStartupFile(const QString& path);  // the file named on the command line
    bool Save();
    bool SaveAs();
    bool EditChartData();  // the chart data dialog for the current chart
    // The chart data dialog for a second chart of a tool (compatibility):
    // it opens with a new chart's values; on confirmation `birth` holds the
    // typed data.  The document's chart is left as it is.
    bool EditOtherChartData(BirthData& birth);
    // An imported chart replaces the current one (after the save prompt):
    // recomputed, untitled on disk (its name is the title), modified.
    bool ImportChart(const BirthData& birth);
    // A KP horary chart replaces the current one as an import does; its KP
    // page shows the horary cusps of `number` (1..249) until another chart
    // replaces it.
    bool OpenHoraryChart(const BirthData& birth, int number);
    int KpHorary() const { return kpHorary_; }
    // The year and the residence (arc-minutes and minutes west positive) the
    // annual chart page and form show, then that page; another chart
    // brings back the year running now at the birth place.
    void ShowAnnualChart(int year, int longitude, int latitude, int zoneOffset);
    int AnnualChartYear() const { return varshaYear_; }
    // The save prompt before anything replaces the chart: true when the
    // chart may go (saved, discarded, or not modified).
    bool SaveModified();

    // Preferences: the values the dialog opens with (the chart settings and
    // the colours, whole), and on confirmation their rows written in their
    // order, the chart settings taken into the record and the whole chart
    // computed again.
    PreferencesValues Preferences() const;
    void ApplyPreferences(const PreferencesValues& values);

    // Change Transits: the moment the transit chart was cast for, and a new
    // cast of only the transit chart for another local moment at the
    // default location.
    PresentMoment TransitMoment() const { return transitMoment_; }
    void ChangeTransits(const CivilDate& date, int secondsOfDay);
    // The clock form of the time fields, kept on either button of a dialog.
    void SetHourMode24(bool hourMode24) { display_.hourMode24 = hourMode24; }

    // Default Location: the place of prasna and transit charts, written to
    // the settings in their order.  `zoneId`, when the place came from the
    // world atlas, is kept so that the zone is taken as in force at each
    // present moment (summer time in summer).
    void ApplyDefaultLocation(const DefaultLocation& location, const std::string& zoneId);
    std::string DefaultZoneId() const { return settings_.defaultZoneId; }
    // Whether the settings hold a default location (the user set one).
    bool HasStoredDefaultLocation() const;
    // A default location for this run only (taken from the computer's time
    // zone at start-up): nothing is written to the settings, so that the
    // next start follows a changed zone until the user sets one.
    void AdoptDefaultLocation(const DefaultLocation& location, const std::string& zoneId);
    // Select Atlas: the atlas type and the world atlas's folder.
    void ApplyAtlasSelection(bool useWorldAtlas, const std::string& worldAtlasFolder);

    // The settings file, for the tools that keep values of their own there.
    SettingsStore& Store() { return store_; }

    // Display commands, by menu command number.
    void SelectView(int view);
    void SelectDivisional(int kind);   // 0..22
    void SelectDashaLevel(int level);  // 1..kBhuktiSequenceList
    void ToggleContemporaryDashas();
    void SelectDashaSystem(int system);  // a DashaSystem 0..12
    void ToggleColorCharts();
    void SelectChartStyle(int style);  // 1..4
    void SaveWindowsState();

    // The notes pane's text (line feeds) after every edit.
    void SetNotesFromPane(const QString& text);
    // The notes as the notes pane shows them (line feeds).
    QString NotesForPane() const;

    // Settings written at exit.
    void WriteExitSettings();

    // Writes pending settings, then says what there is to say about the
    // settings file.
    void SyncSettings();
    // Tells the user, once, that the settings file could not be read (it was
    // kept as "<file>.bad" and the defaults are in use) or that settings
    // cannot be saved; nothing when all is well.  The window calls it once it
    // is shown; every write of the settings calls it again.
    // It also says, once, that a stored precise ephemeris has no data files
    // and this run uses the classic one.
    void SaySettingsNotice();

signals:
    void chartLoaded();                    // a new chart replaced the record: the notes pane reloads
    void chartChanged();                   // the record was recomputed: every pane repaints
    void chartSaved(const QString& path);  // the chart was written to its file
    void displayChanged(vantaro::DisplayChange change);
    void modifiedChanged(bool modified);
    void titleChanged(const QString& title);
    void recentFilesChanged();
    void defaultLocationChanged();  // the user set the default location

private:
    // The chart settings and the default location into the record, whole.
    void SettingsIntoRecord();
    void MakePrasnaChart();
    bool RunChartData(bool newChart);
    bool ReadFile(const QString& path, bool fromRecentList);
    bool ImportTlv(const QString& path);
    bool WriteFile(const QString& path);
    void ReplaceChart(const BirthData& birth);
    // Says that the precise ephemeris could not compute the chart asked for;
    // the chart stays as it was.
    void WarnPreciseFailure();
    void SetModified(bool modified);
    void SetFilePath(const QString& path);
    void AddRecentFile(const QString& path);
    void RemoveRecentFile(const QString& path);
    QString ProposedSavePath() const;

    SettingsStore& store_;
    Prompter& prompter_;
    ChartDataEditor* chartDataEditor_ = nullptr;
    std::optional<PresentMoment> fixedNow_;
    VantaroSettings settings_;
    ChartRecord chart_;
    DisplayState display_;
    QString filePath_;
    QString ephemerisNotice_;  // a stored precise ephemeris without its files, said once
    QStringList recentFiles_;
    QString lastFolder_;
    bool modified_ = false;
    int kpHorary_ = 0;    // the KP horary number of the chart, 0 for none
    int varshaYear_ = 0;  // the annual chart's year, 0 for the one running now
    bool varshaResidenceSet_ = false;
    int varshaLongitude_ = 0;
    int varshaLatitude_ = 0;
    int varshaZoneOffset_ = 0;
    bool firstDocument_ = true;
    PresentMoment transitMoment_;
    void ResolveDefaultZone(const PresentMoment& now);
};

}  // namespace vantaro
