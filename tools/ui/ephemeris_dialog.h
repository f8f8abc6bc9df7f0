#pragma once

// EphemerisDialog: the tabular ephemeris.  52 rows of positions at local midnight
// of the tool's own location, stepping daily, weekly, monthly or yearly from
// a start date, in a read-only monospaced list; "Print" prints the list on
// one page.  It never changes the document: it takes a copy of the default
// location and the settings.

#include <QDialog>
#include <functional>

#include "base/prompter.h"
#include "chart/chart_record.h"
#include "engine/calendar.h"
#include "tools/ui/print_dialogs.h"

class QComboBox;
class QPlainTextEdit;
class QPushButton;

namespace vantaro {

class DateFields;

// Edits a location (the default location dialog); false when cancelled.
using LocationEditor = std::function<bool(QWidget* parent, DefaultLocation& location)>;

class EphemerisDialog : public QDialog {
    Q_OBJECT
public:
    // `today` fills the date fields; without an editor "Change Loc" is
    // disabled.
    EphemerisDialog(const DefaultLocation& location, const ChartSettings& settings, const CivilDate& today,
                    Prompter& prompts, PrintDialogs& printDialogs, LocationEditor changeLocation = {},
                    QWidget* parent = nullptr);

    const DefaultLocation& location() const { return location_; }
    QString listText() const;

    DateFields* dateFields() const { return date_; }

public slots:
    void go();
    void print();
    void changeLocation();

private:
    DefaultLocation location_;
    ChartSettings settings_;
    Prompter& prompts_;
    PrintDialogs& printDialogs_;
    LocationEditor editor_;
    DateFields* date_ = nullptr;
    QComboBox* step_ = nullptr;
    QPlainTextEdit* list_ = nullptr;
    std::vector<std::string> lines_;
};

}  // namespace vantaro
