#pragma once

// The record pickers of the imports: `QuickChartPicker` lists the lines of a
// QuickChart file, `RoventaChartPicker` the charts of a handheld database.  The first
// row starts selected; Enter, a double click or OK takes the current row
// (with no rows, nothing is taken and the picker stays open).  A
// file that cannot be listed is reported and the picker ends as cancelled.

#include <QDialog>
#include <optional>
#include <string>
#include <vector>

#include "chart/birth_data.h"
#include "document/file_status.h"

class QListWidget;
class QListWidgetItem;

namespace vantaro {

class Prompter;

// A list of names with OK and Cancel.
class RecordPicker : public QDialog {
    Q_OBJECT

public:
    QListWidget* List() const { return list_; }
    // Lists the file; false (after showing why) when it cannot be listed.
    virtual bool Load() = 0;
    // Runs the dialog when the file could be listed; the chosen row or nothing.
    std::optional<int> Pick();
    int ChosenRow() const { return chosen_; }

protected:
    RecordPicker(const QString& title, const QString& path, Prompter& prompts, QWidget* parent);
    void SetNames(const QStringList& names);
    // The names a file's listing gave, or its problem told and false.
    bool ShowNames(const FileResult<std::vector<std::string>>& names);
    // Takes a row; false keeps the picker open.
    virtual bool Take(int row);
    void keyPressEvent(QKeyEvent* event) override;

    QString path_;
    Prompter& prompts_;

private:
    void TakeCurrent();

    QListWidget* list_ = nullptr;
    int chosen_ = -1;
};

// "Quick": the first 23 characters of every line of a QuickChart file.
class QuickChartPicker : public RecordPicker {
    Q_OBJECT

public:
    QuickChartPicker(const QString& path, Prompter& prompts, QWidget* parent = nullptr);
    bool Load() override;
};

// "Roventa Charts": the names of the handheld database's charts; taking a
// name decodes its chart.
class RoventaChartPicker : public RecordPicker {
    Q_OBJECT

public:
    RoventaChartPicker(const QString& path, Prompter& prompts, QWidget* parent = nullptr);
    bool Load() override;
    const BirthData& Chart() const { return chart_; }

protected:
    bool Take(int row) override;

private:
    BirthData chart_;
};

}  // namespace vantaro
