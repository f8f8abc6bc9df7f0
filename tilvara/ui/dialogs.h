#pragma once

// The data-entry dialogs of the smaller program: "Chart Data" (131), "Set
// Location for Prasna" (136), "Set Transit Data" (139, the chart data
// dialog without names and place), "Ephemeris" (138), and the About box
// (100).  Every control carries its number as its object name ("c1006").
// OK checks the fields in the order of the controls; a refused value shows
// its message and keeps the dialog open with the focus on that field.

#include <QDialog>
#include <map>

#include "base/prompter.h"
#include "tilvara/chart_data_fields.h"
#include "tilvara/small_view.h"

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace tilvara {

// The field of a control number in a dialog, for tests.
QWidget* ControlOf(QDialog& dialog, int control);

class ChartDataDialog : public QDialog {
    Q_OBJECT
public:
    // `withNames` false gives the transit data dialog.
    ChartDataDialog(const ChartDataFields& fields, bool withNames, vantaro::Prompter& prompter,
                    QWidget* parent = nullptr);
    // The fields as typed (valid after OK).
    ChartDataFields Fields() const;

    void accept() override;

private:
    vantaro::Prompter& prompter_;
    bool withNames_;
    bool zoneSideChosen_ = false;
    std::map<int, QWidget*> controls_;
};

class PrasnaLocationDialog : public QDialog {
    Q_OBJECT
public:
    PrasnaLocationDialog(const PrasnaFields& fields, vantaro::Prompter& prompter, QWidget* parent = nullptr);
    PrasnaFields Fields() const;
    void accept() override;

private:
    vantaro::Prompter& prompter_;
    bool zoneSideChosen_ = false;
    std::map<int, QWidget*> controls_;
};

class EphemerisDialog : public QDialog {
    Q_OBJECT
public:
    EphemerisDialog(const EphemerisFields& fields, vantaro::Prompter& prompter, QWidget* parent = nullptr);
    EphemerisFields Fields() const;
    void accept() override;

private:
    vantaro::Prompter& prompter_;
    std::map<int, QWidget*> controls_;
};

// The About box: the program's name, "Version 1.09", the licence and OK.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);
};

}  // namespace tilvara
