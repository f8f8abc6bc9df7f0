#pragma once

// "Chart Library": the charts the user keeps, searched as one types.  A
// search line (name or place), drop-downs for the lagna, the Moon's sign and
// nakshatra, a planet in a sign and a planet in a house, a tag, the birth
// date range and the mahadasha lord running on a date; a
// sortable table of the charts found with their count.  Enter or a
// double-click opens the chart; Delete removes it after asking; a tag is
// added or taken away; a chart is exported as a chart file; "Import
// Folder..." imports a folder tree in a background job with a progress bar
// and Cancel.  When the program's settings differ from those the charts'
// derived fields were computed with, they are computed again (in the same
// background job) and the dialog says so.

#include <QDialog>
#include <memory>
#include <optional>
#include <vector>

#include "base/prompter.h"
#include "base/ui/background_job.h"
#include "chart/chart_record.h"
#include "engine/calendar.h"
#include "library/chart_library.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace vantaro {

class DateFields;

class ChartLibraryDialog : public QDialog {
    Q_OBJECT

public:
    // `today` is the date the mahadasha filter opens with.
    ChartLibraryDialog(std::shared_ptr<ChartLibrary> library, const ChartSettings& settings, Prompter& prompts,
                       CivilDate today = {}, QWidget* parent = nullptr);

    QLineEdit* SearchEdit() const { return search_; }
    QComboBox* LagnaBox() const { return lagna_; }
    QComboBox* MoonSignBox() const { return moonSign_; }
    QComboBox* NakshatraBox() const { return nakshatra_; }
    QLineEdit* TagEdit() const { return tag_; }
    QCheckBox* BornFromCheck() const { return bornFromCheck_; }
    QCheckBox* BornToCheck() const { return bornToCheck_; }
    DateFields* BornFromDate() const { return bornFrom_; }
    DateFields* BornToDate() const { return bornTo_; }
    QComboBox* DashaLordBox() const { return dashaLord_; }
    DateFields* DashaDate() const { return dashaAt_; }
    QTableWidget* Results() const { return table_; }
    QLabel* CountLabel() const { return count_; }
    QLabel* NoteLabel() const { return note_; }
    QProgressBar* Progress() const { return progress_; }
    QPushButton* ImportButton() const { return import_; }
    QPushButton* CancelButton() const { return cancel_; }
    bool Busy() const { return job_.running(); }

    // The search of the fields, as the table shows it.
    LibrarySearch CurrentSearch() const;
    // Runs the search again and fills the table.
    void RunSearch();
    // Imports a folder tree in the background job.
    void ImportFolder(const std::string& folder);

signals:
    // The chart chosen to open, with its row in the library.
    void openChart(const vantaro::BirthData& birth, qint64 id);
    // A background import or refresh has ended.
    void jobEnded();

public slots:
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct JobResult {
        FileStatus status;
        ImportSummary summary;
        int refreshed = 0;
        bool import = false;
    };

    std::optional<int64_t> SelectedId() const;
    // The selected chart as the library holds it; a failed read is said.
    std::optional<LibraryChart> SelectedChart();
    void OpenSelected();
    void DeleteSelected();
    void ChangeTag(bool add);
    void ExportSelected();
    void ChooseImportFolder();
    void StartJob(std::vector<std::string> folders);
    void OnJobEnded(const JobResult& result);
    void SetRunning(bool running);

    std::shared_ptr<ChartLibrary> library_;
    ChartSettings settings_;
    Prompter& prompts_;
    QLineEdit* search_ = nullptr;
    QComboBox* lagna_ = nullptr;
    QComboBox* moonSign_ = nullptr;
    QComboBox* nakshatra_ = nullptr;
    QComboBox* signPlanet_ = nullptr;
    QComboBox* sign_ = nullptr;
    QComboBox* housePlanet_ = nullptr;
    QComboBox* house_ = nullptr;
    QLineEdit* tagFilter_ = nullptr;
    QCheckBox* bornFromCheck_ = nullptr;
    DateFields* bornFrom_ = nullptr;
    QCheckBox* bornToCheck_ = nullptr;
    DateFields* bornTo_ = nullptr;
    QComboBox* dashaLord_ = nullptr;
    DateFields* dashaAt_ = nullptr;
    QLineEdit* tag_ = nullptr;
    QTableWidget* table_ = nullptr;
    QLabel* count_ = nullptr;
    QLabel* note_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QPushButton* open_ = nullptr;
    QPushButton* delete_ = nullptr;
    QPushButton* addTag_ = nullptr;
    QPushButton* removeTag_ = nullptr;
    QPushButton* export_ = nullptr;
    QPushButton* import_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* close_ = nullptr;
    // Last: destroyed first, so a job under way has stopped before the
    // widgets go.
    BackgroundJob job_;
};

}  // namespace vantaro

Q_DECLARE_METATYPE(vantaro::BirthData)
