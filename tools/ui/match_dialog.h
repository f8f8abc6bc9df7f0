#pragma once

// MatchDialog: the compatibility of the current chart (the groom's) with a
// second chart (the bride's), read from a chart file or typed in the chart
// data dialog.  It shows the eight kootas with the partners' classes, the
// points and maxima, the total, the exception notes and the Manglik
// findings; "Print" and "Print Preview" draw the compatibility form, "Export
// Text" writes the same result as a text file.  The document is never
// changed: the dialog casts the second chart on a copy of the first one's
// settings and default location.

#include <QDialog>
#include <functional>
#include <optional>

#include "analysis/compatibility.h"
#include "base/prompter.h"
#include "chart/chart_record.h"
#include "tools/ui/print_dialogs.h"

class QLabel;
class QPlainTextEdit;
class QPrinter;
class QPushButton;
class QTableWidget;

namespace vantaro {

// Asks for typed birth data (the chart data dialog); false when cancelled.
using BirthDataEditor = std::function<bool(BirthData& birth)>;

class MatchDialog : public QDialog {
    Q_OBJECT
public:
    // `groom` is the computed current chart; `now` the present moment the
    // second chart is cast for.  Without an editor "Enter Birth Data" is
    // disabled.
    MatchDialog(const ChartRecord& groom, const PresentMoment& now, Prompter& prompter, PrintDialogs& printDialogs,
                BirthDataEditor enterBirthData = {}, QWidget* parent = nullptr);

    // The second chart's birth data, cast; the table shows the match.
    void setSecondChart(const BirthData& birth);
    bool hasResult() const { return match_.has_value(); }
    const MatchResult* result() const { return match_ ? &*match_ : nullptr; }
    // The result as the text export writes it; empty without a second chart.
    std::string resultText() const;
    // Paints the form on a started printer; false when it could not start.
    bool printForm(QPrinter& printer) const;

    QTableWidget* table() const { return table_; }
    QPlainTextEdit* notes() const { return notes_; }
    QLabel* secondLabel() const { return second_; }
    // The second chart as cast; meaningful once hasResult().
    const ChartRecord& secondChart() const { return bride_; }

public slots:
    void openChartFile();
    void enterBirthData();
    void print();
    void preview();
    void exportText();

private:
    void Show();
    void UpdateButtons();

    ChartRecord groom_;
    ChartRecord bride_;
    PresentMoment now_;
    Prompter& prompter_;
    PrintDialogs& printDialogs_;
    BirthDataEditor editor_;
    std::optional<MatchResult> match_;

    QLabel* first_ = nullptr;
    QLabel* second_ = nullptr;
    QTableWidget* table_ = nullptr;
    QPlainTextEdit* notes_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* preview_ = nullptr;
    QPushButton* export_ = nullptr;
};

}  // namespace vantaro
