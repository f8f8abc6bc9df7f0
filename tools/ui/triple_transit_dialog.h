#pragma once

// The triple transit report: a start date, the samples a day ("Daily",
// "Hourly", "Minute") and the span ("Year", "Month", "Week"); "Go" scans the
// days in a background job over a copy of the chart, the progress bar
// follows it, "Stop" ends it within a sample.  The finished calendar is
// drawn by the report's own drawing and can be printed (with a preview),
// copied or saved as an image.  The document's chart is never touched: the
// dialog works on its own copy, so nothing needs restoring on closing.

#include <QDialog>
#include <QImage>

#include "base/prompter.h"
#include "base/ui/background_job.h"
#include "casting/triple_transit.h"
#include "chart/chart_record.h"
#include "display/chart_drawer.h"
#include "reports/blocks/report_blocks.h"
#include "reports/blocks/report_document.h"
#include "tools/ui/print_dialogs.h"

class QComboBox;
class QPrinter;
class QProgressBar;
class QPushButton;

namespace vantaro {

class DateFields;
class CalendarCanvas;

// What the report reads from the document when it opens: a copy of the
// computed chart (birth data, settings, default location, dashas) and the
// document's display state for the printed page.
struct TripleTransitContext {
    ChartRecord chart;
    PresentMoment now;                // the present moment: today starts the scan
    ChartDisplay display{};           // the analysis colours
    int chartStyle = kNorthStyle;     // the natal chart's style on the printed page
    bool contemporaryDashas = false;  // the dasha column of the printed page
    ReportDateText formatDate;        // empty: "YYYY-MM-DD"
    ReportDateTimeText formatDateTime;
};

class TripleTransitDialog : public QDialog {
    Q_OBJECT
public:
    TripleTransitDialog(TripleTransitContext context, Prompter& prompter, PrintDialogs& printDialogs,
                        QWidget* parent = nullptr);

    bool isScanning() const { return scan_.running(); }
    // The results of the last finished scan with the start date they were
    // computed for; no faces while there are none.
    const CalendarResults& results() const { return results_; }
    bool hasResults() const;

    // Closing stops a running scan and waits for its worker.
    void done(int result) override;

    // The calendar as the clipboard and the image files get it.
    QImage calendarImage() const;
    // Paints the printed report on a started printer; false when the
    // printer could not start.
    bool printReport(QPrinter& printer) const;

    DateFields* dateFields() const { return date_; }
    QComboBox* intervalList() const { return interval_; }
    QComboBox* spanList() const { return span_; }
    QPushButton* goButton() const { return go_; }
    QPushButton* stopButton() const { return stop_; }
    QProgressBar* progressBar() const { return progress_; }

signals:
    void scanFinished(bool complete);

private:
    void Go();
    void Finished(TripleTransitResult result, CivilDate start);
    void Print();
    void Preview();
    void Copy();
    void Save();
    void UpdateButtons();
    ReportDocument Document() const;

    TripleTransitContext context_;
    Prompter& prompter_;
    PrintDialogs& printDialogs_;
    CalendarResults results_;

    DateFields* date_;
    QComboBox* interval_;
    QComboBox* span_;
    QPushButton* go_;
    QPushButton* stop_;
    QPushButton* print_;
    QPushButton* preview_;
    QPushButton* copy_;
    QPushButton* save_;
    QProgressBar* progress_;
    CalendarCanvas* canvas_;
    // Last: destroyed first, so the scan has stopped before the widgets go.
    BackgroundJob scan_;
};

}  // namespace vantaro
