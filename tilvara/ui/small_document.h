#pragma once

// The smaller program's document: the one chart, whether it is the prasna
// chart, its file and name, the modified flag, the prasna location, and the
// view state every mode reads.  Commands that replace the chart ask to save
// unsaved changes first; Cancel or a failed save ends them.

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

#include "base/prompter.h"
#include "tilvara/chart_data_fields.h"
#include "tilvara/small_chart.h"
#include "tilvara/small_view.h"
#include "tilvara/ui/dialog_runner.h"

namespace tilvara {

class SmallDocument : public QObject {
    Q_OBJECT
public:
    // `clock` gives the present moment on the local clock.
    SmallDocument(vantaro::Prompter& prompter, DialogRunner& dialogs, std::function<LocalClock()> clock,
                  QObject* parent = nullptr);

    const SmallChart& Chart() const { return chart_; }
    bool PrasnaShown() const { return prasnaShown_; }
    bool IsModified() const { return modified_; }
    // The chart file, empty for a chart never saved.
    const QString& PathName() const { return pathName_; }
    // The window's name of the chart: the chart's names ("Jean Dupont",
    // "Prasna"), as the main program titles its window; the file's name for
    // a chart without names; else "Untitled".
    QString Title() const;
    const QStringList& RecentFiles() const { return recent_; }
    void SetRecentFiles(const QStringList& files);

    const SmallViewState& ViewState() const { return view_; }
    const PrasnaLocation& Prasna() const { return prasna_; }
    void SetPrasna(const PrasnaLocation& location) { prasna_ = location; }
    // What the view draws now.
    SmallViewInput ViewInput() const;
    LocalClock Now() const { return clock_(); }

    // Display choices (program-wide; survive loading another chart).
    void SetMode(int mode);
    void SetPratyantarLord(int lord);
    void SetChartStyle(int style);
    void SetColorCharts(bool on);

    // Commands.  Each returns true when it did its work.
    bool MakePrasnaChart();    // the first document: no save prompt
    bool CurrentPrasna();      // "Current Prasna"
    bool NewChart();           // "New"
    bool EditChart();          // "Chart Data"
    bool SetPrasnaLocation();  // "Set Prasna Location" (writes the settings)
    bool Open();               // "Open": asks for the file
    bool OpenFile(const QString& path, bool askToSave = true);
    bool Save();  // "Save": an untitled chart goes to Save As
    bool SaveAs();
    bool ExportText();     // "Chart As Text"
    bool ExportCsv();      // "Chart As CSV File"
    bool ShowEphemeris();  // mode 4 after the ephemeris dialog
    bool ShowTransits();   // mode 7 after the transit data dialog
    // Offers to save unsaved changes: true to go on.
    bool SaveModified();
    // Tells the user, once, that the settings file could not be read (kept
    // as "Tilvara.ini.bad", the defaults in use) or that the settings cannot
    // be saved.  The window calls it when shown and after writing settings.
    void SaySettingsNotice();

signals:
    void chartChanged();
    void viewChanged();
    void modifiedChanged(bool modified);
    void titleChanged();
    void recentFilesChanged();
    void prasnaLocationChanged();  // the user set the prasna location

private:
    void SetModified(bool modified);
    void Replace(const SmallChart& chart, const QString& path, const QString& name, bool prasna, bool modified);
    bool SaveTo(const QString& path);
    void AddRecent(const QString& path);
    QString PresetName(const char* extension) const;

    vantaro::Prompter& prompter_;
    DialogRunner& dialogs_;
    std::function<LocalClock()> clock_;
    SmallChart chart_;
    bool prasnaShown_ = false;
    bool modified_ = false;
    QString pathName_;
    QString name_;
    QStringList recent_;
    PrasnaLocation prasna_;
    SmallViewState view_;
    bool ephemerisSet_ = false;
    EphemerisFields ephemeris_;
    bool transitSet_ = false;
    ChartDataFields transitFields_;
    SmallChart transit_;
    SmallTransitAnalysis transitAnalysis_;
    LocalClock transitAt_;
};

}  // namespace tilvara
