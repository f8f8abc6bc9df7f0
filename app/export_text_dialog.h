#pragma once

// "Export Chart as Text" (`ExportTextDialog`): the file name with Browse, the second
// chart and the report's boxes.  It gathers the options; the command writes
// the report.

#include <QDialog>

#include "reports/report_options.h"

class QLineEdit;
class QComboBox;
class QCheckBox;
class QPushButton;

namespace vantaro {

class Prompter;

class ExportTextDialog : public QDialog {
    Q_OBJECT

public:
    // Opens with `initial` (DefaultTextReportOptions of the chart) and the
    // focus in the file name field.
    // A relative file name belongs in `folder` (empty: the home folder).
    ExportTextDialog(const TextReportOptions& initial, const QString& folder, Prompter& prompts,
                     QWidget* parent = nullptr);

    // The options as confirmed: the first line of the file name field
    // ("Untitled.txt" when empty), the second chart, the ticked boxes.
    TextReportOptions Options() const;
    // True when the file name is the one Browse chose (its chooser asked
    // before replacing a file).
    bool Browsed() const;

    QLineEdit* FileNameEdit() const { return fileName_; }
    QComboBox* SecondChartList() const { return secondChart_; }
    QCheckBox* Box(int flag) const;
    QPushButton* BrowseButton() const { return browse_; }

private:
    void Browse();

    QString folder_;
    Prompter& prompts_;
    QLineEdit* fileName_ = nullptr;
    QPushButton* browse_ = nullptr;
    QComboBox* secondChart_ = nullptr;
    QCheckBox* chartInfo_ = nullptr;
    QCheckBox* dashas_ = nullptr;
    QCheckBox* notes_ = nullptr;
    QCheckBox* saInfo_ = nullptr;
    QCheckBox* iyerInfo_ = nullptr;
    QString browsedPath_;
};

}  // namespace vantaro
