/*
 * Builds the program's data-entry dialogs and its About box. Each dialog lays out number fields,
 * text fields, month lists and paired radio buttons in a grid. Every control is recorded in the
 * dialog's controls_ map under its control number and given the object name "c" plus that number,
 * which is how ControlOf finds it. The constructor then chains the Tab order through the same
 * numbers. On OK, accept first looks for a number field that holds no number, then reads the whole
 * form through Fields and passes it to the matching Check function. The first problem found is
 * shown through the prompter, its field takes the focus, and the dialog stays open; only when both
 * steps pass does QDialog::accept close it.
 */
#include "tilvara/ui/dialogs.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <utility>

#include "base/ui/licence_note.h"
#include "base/ui/list_name.h"
#include "base/ui/prompt_text.h"
#include "engine/calendar.h"
#include "entry/ui/entry_field.h"

namespace tilvara {
namespace {

// English month names in calendar order. A name's index is the month index: MonthCombo selects by
// it and Fields reads it back from currentIndex, so 0 is January and 11 is December.
const char* const kMonths[12] = {"January", "February", "March",     "April",   "May",      "June",
                                 "July",    "August",   "September", "October", "November", "December"};

// Labels placed after the degrees field and the minutes field of a longitude or latitude row.
const QString kDegree = QStringLiteral("\u00B0");
const QString kMinute = QStringLiteral("'");

// The object name of a control: control 1006 gives "c1006", the name that ControlOf searches the
// dialog's children for.
QString Name(int control) { return QStringLiteral("c%1").arg(control); }

// The range a number field takes; OK refuses anything else with a message
// naming the field.  The day's month check and the whole-hour daylight
// saving follow in the field checks.
struct FieldRange {
    int low, high;
};
// Any control not listed here, such as the minute fields, gets 0..59. A new number field with
// another range needs its own case, because NumberField hands this range to the EntryField itself.
FieldRange RangeOf(int control) {
    switch (control) {
        case kCtlHour: return {1, 12};
        case kCtlZoneHours:
        case kCtlDaylightHours: return {0, 12};
        case kCtlDay: return {1, 31};  // also the ephemeris day (the same number)
        case kCtlYear: return {kFirstChartYear, kLastChartYear};
        case kCtlLongitudeDegrees: return {0, 179};
        case kCtlLatitudeDegrees: return {0, 89};
        default: return {0, 59};
    }
}

// A number field: the entry field of every date, time and number, up to
// `digits` characters, without arrows.  Whatever is typed stays as typed
// (this program refuses a wrong value on OK rather than correcting it); a
// full field moves the focus on.
vantaro::EntryField* NumberField(std::map<int, QWidget*>& controls, int control, int value, int digits) {
    const FieldRange range = RangeOf(control);
    auto* field = new vantaro::EntryField(QString::fromStdString(ControlName(control)), digits, range.low, range.high);
    field->setObjectName(Name(control));
    // No spin arrows, so the value changes only by typing and never steps past the range.
    field->setButtonSymbols(QAbstractSpinBox::NoButtons);
    // Minutes read as on a clock: "05".
    const bool minutes = control == kCtlMinute || control == kCtlZoneMinutes || control == kCtlDaylightMinutes ||
                         control == kCtlLongitudeMinutes || control == kCtlLatitudeMinutes;
    if (minutes) field->setPad(2);
    field->setNumber(value);
    field->setMaximumWidth(64);
    // IntOf, EmptyField, Refuse and ChainTabs all look the field up under this number. Registering
    // a second field with the same number would replace the first one in the map.
    controls[control] = field;
    return field;
}

// A maxLength of 0 or less leaves the line edit's own limit in place. The chart dialog passes 0
// for the two names and a place limit for the place.
QLineEdit* TextField(std::map<int, QWidget*>& controls, int control, const std::string& value, int maxLength) {
    auto* edit = new QLineEdit(QString::fromStdString(value));
    edit->setObjectName(Name(control));
    edit->setAccessibleName(QString::fromStdString(ControlName(control)));
    if (maxLength > 0) edit->setMaxLength(maxLength);
    controls[control] = edit;
    return edit;
}

QRadioButton* Radio(std::map<int, QWidget*>& controls, int control, const QString& text, bool checked) {
    auto* r = new QRadioButton(text);
    r->setObjectName(Name(control));
    const std::string name = ControlName(control);
    // When ControlName gives an empty name, the visible text ("East", "AM") becomes the accessible
    // name, so a screen reader still has something to read.
    r->setAccessibleName(name.empty() ? text : QString::fromStdString(name));
    r->setChecked(checked);
    controls[control] = r;
    return r;
}

// Two radio buttons in their own group, side by side.
QWidget* Pair(QRadioButton* a, QRadioButton* b) {
    auto* w = new QWidget;
    // Each pair gets its own QButtonGroup, so choosing West for the longitude does not uncheck a
    // zone or latitude button. The group is a child of the returned widget and is deleted with it.
    auto* group = new QButtonGroup(w);
    group->addButton(a);
    group->addButton(b);
    // One stop of the Tab order, at the checked button.
    vantaro::TabToCheckedButton({a, b});
    auto* row = new QHBoxLayout(w);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(a);
    row->addWidget(b);
    row->addStretch();
    return w;
}

// Lays the widgets out left to right with no margins and a trailing stretch. The row keeps its
// natural width and sits at the left of its grid cell.
QWidget* Row(std::initializer_list<QWidget*> widgets) {
    auto* w = new QWidget;
    auto* row = new QHBoxLayout(w);
    row->setContentsMargins(0, 0, 0, 0);
    for (QWidget* x : widgets) {
        row->addWidget(x);
        // A list in the row is named for screen readers by a label beside it.
        if (auto* list = qobject_cast<QComboBox*>(x)) vantaro::NameList(list, list->accessibleName());
    }
    row->addStretch();
    return w;
}

QComboBox* MonthCombo(std::map<int, QWidget*>& controls, int control, int index) {
    auto* combo = new QComboBox;
    combo->setObjectName(Name(control));
    combo->setAccessibleName(QStringLiteral("Month"));
    for (const char* m : kMonths) combo->addItem(QString::fromLatin1(m));
    // An index outside 0..11, such as -1 or 12, shows January rather than a list with nothing
    // selected.
    combo->setCurrentIndex(index >= 0 && index < 12 ? index : 0);
    controls[control] = combo;
    return combo;
}

// A field's number; -1 (refused by every range) when it holds none.
int IntOf(const std::map<int, QWidget*>& controls, int control) {
    // The control must be in the map and must be an EntryField: at() throws for an unknown number,
    // and the cast yields null for any other widget type.
    return qobject_cast<const vantaro::EntryField*>(controls.at(control))->numberOr(-1);
}

// TextOf and Checked have the same precondition as IntOf: the control must be in the map and of
// the type cast to, a QLineEdit or a QRadioButton.
std::string TextOf(const std::map<int, QWidget*>& controls, int control) {
    return qobject_cast<const QLineEdit*>(controls.at(control))->text().toStdString();
}

bool Checked(const std::map<int, QWidget*>& controls, int control) {
    return qobject_cast<const QRadioButton*>(controls.at(control))->isChecked();
}

// OK is registered under okControl, so it can end the Tab chain and be found by ControlOf.
// Accepted is connected to QDialog::accept, which is virtual, so each dialog's accept override
// runs its checks before closing.
QDialogButtonBox* Buttons(QDialog* dialog, std::map<int, QWidget*>& controls, int okControl) {
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QPushButton* ok = box->button(QDialogButtonBox::Ok);
    ok->setObjectName(Name(okControl));
    ok->setText(QStringLiteral("OK"));
    controls[okControl] = ok;
    QObject::connect(box, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return box;
}

// Tab order as the controls are numbered in the dialog's order of entry.
void ChainTabs(QDialog* dialog, const std::vector<int>& order, const std::map<int, QWidget*>& controls) {
    QWidget* previous = nullptr;
    for (int control : order) {
        auto it = controls.find(control);
        // Numbers missing from this dialog are skipped, for example the names and place of the
        // transit form. The chain then joins the neighbours on either side of the gap.
        if (it == controls.end()) continue;
        if (previous != nullptr) QWidget::setTabOrder(previous, it->second);
        previous = it->second;
    }
    (void)dialog;
}

// Shows a refused field's message and gives the field the focus.
void Refuse(vantaro::Prompter& prompter, const std::map<int, QWidget*>& controls, const FieldProblem& problem) {
    vantaro::Warn(prompter, QString::fromStdString(problem.message));
    auto it = controls.find(problem.control);
    // A problem naming a control this dialog lacks still shows its message; only the focus step is
    // skipped.
    if (it == controls.end()) return;
    // An EntryField uses its own correction focus. Other widgets get plain focus, and a line edit
    // also has its text selected, so typing replaces it.
    if (auto* field = qobject_cast<vantaro::EntryField*>(it->second)) {
        field->focusForCorrection();
        return;
    }
    it->second->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(it->second)) edit->selectAll();
}

// A number field that holds no number: named in its own message ("Minute
// holds no number: ...") before the range checks, which would only say the
// range.
std::optional<FieldProblem> EmptyField(const std::map<int, QWidget*>& controls, const std::vector<int>& order) {
    // The list is walked in order, so the first blank field in the dialog's reading order is the
    // one reported. Numbers missing from the map, and widgets that are not EntryFields, are passed
    // over.
    for (int control : order) {
        auto it = controls.find(control);
        if (it == controls.end()) continue;
        const auto* field = qobject_cast<const vantaro::EntryField*>(it->second);
        if (field == nullptr || field->number()) continue;
        return FieldProblem{control, field->refusal().toStdString()};
    }
    return std::nullopt;
}

// The zone's East/West follows the longitude's until the user picks it.
void FollowLongitude(QRadioButton* lonEast, QRadioButton* zoneEast, QRadioButton* zoneWest, bool* chosen) {
    // toggled fires on both check and uncheck. Checking longitude West unchecks East and sends
    // false, which moves the zone to West. Only clicks set *chosen, so the setChecked made here is
    // never taken for the user's choice. chosen points into the dialog, which owns these buttons
    // and so outlives the connections.
    QObject::connect(lonEast, &QRadioButton::toggled, zoneEast, [=](bool east) {
        if (*chosen) return;
        (east ? zoneEast : zoneWest)->setChecked(true);
    });
    QObject::connect(zoneEast, &QRadioButton::clicked, zoneEast, [=] { *chosen = true; });
    QObject::connect(zoneWest, &QRadioButton::clicked, zoneWest, [=] { *chosen = true; });
}

// The longitude and latitude rows of the birth-data and prasna dialogs:
// degrees, minutes and the hemisphere of each.  Returns the "East" button.
template <typename Fields>
QRadioButton* AddCoordinateRows(QGridLayout* grid, int& row, std::map<int, QWidget*>& controls, const Fields& f) {
    // Fields is any struct with east, south and the four coordinate numbers; both ChartDataFields
    // and PrasnaFields qualify. row advances by two. Both longitude buttons are made before the
    // row so that East can be returned for FollowLongitude.
    grid->addWidget(new QLabel(QStringLiteral("Longitude:")), row, 0);
    auto* lonWest = Radio(controls, kCtlWest, QStringLiteral("West"), !f.east);
    auto* lonEast = Radio(controls, kCtlEast, QStringLiteral("East"), f.east);
    grid->addWidget(Row({NumberField(controls, kCtlLongitudeDegrees, f.longitudeDegrees, 3), new QLabel(kDegree),
                         NumberField(controls, kCtlLongitudeMinutes, f.longitudeMinutes, 2), new QLabel(kMinute),
                         Pair(lonWest, lonEast)}),
                    row++, 1);
    grid->addWidget(new QLabel(QStringLiteral("Latitude:")), row, 0);
    grid->addWidget(Row({NumberField(controls, kCtlLatitudeDegrees, f.latitudeDegrees, 2), new QLabel(kDegree),
                         NumberField(controls, kCtlLatitudeMinutes, f.latitudeMinutes, 2), new QLabel(kMinute),
                         Pair(Radio(controls, kCtlNorth, QStringLiteral("North"), !f.south),
                              Radio(controls, kCtlSouth, QStringLiteral("South"), f.south))}),
                    row++, 1);
    return lonEast;
}

// The time zone row (hours, minutes, West/East) and the daylight-saving row
// of the birth-data and prasna dialogs.  Returns the West and East buttons.
template <typename Fields>
std::pair<QRadioButton*, QRadioButton*> AddZoneRows(QGridLayout* grid, int& row, std::map<int, QWidget*>& controls,
                                                    const Fields& f) {
    // row advances by two here as well. The daylight-saving row has hours and minutes only, with
    // no side buttons.
    grid->addWidget(new QLabel(QStringLiteral("Time Zone:")), row, 0);
    auto* zoneWest = Radio(controls, kCtlZoneWest, QStringLiteral("West"), !f.zoneEast);
    auto* zoneEast = Radio(controls, kCtlZoneEast, QStringLiteral("East"), f.zoneEast);
    grid->addWidget(Row({NumberField(controls, kCtlZoneHours, f.zoneHours, 2), new QLabel(QStringLiteral(":")),
                         NumberField(controls, kCtlZoneMinutes, f.zoneMinutes, 2), Pair(zoneWest, zoneEast)}),
                    row++, 1);
    grid->addWidget(new QLabel(QStringLiteral("DST:")), row, 0);
    grid->addWidget(Row({NumberField(controls, kCtlDaylightHours, f.daylightHours, 2), new QLabel(QStringLiteral(":")),
                         NumberField(controls, kCtlDaylightMinutes, f.daylightMinutes, 2)}),
                    row++, 1);
    return {zoneWest, zoneEast};
}

}  // namespace

// Searches the dialog's children by object name, so it finds any registered control, OK included.
// It returns null for a number the dialog lacks, such as the names in the transit form.
QWidget* ControlOf(QDialog& dialog, int control) { return dialog.findChild<QWidget*>(Name(control)); }

ChartDataDialog::ChartDataDialog(const ChartDataFields& f, bool withNames, vantaro::Prompter& prompter, QWidget* parent)
    : QDialog(parent), prompter_(prompter), withNames_(withNames) {
    // Set Transit Data belongs to the transits view mode's page.
    setProperty("helpTopic", withNames ? QStringLiteral("getting-started.html#chart-data")
                                       : QStringLiteral("view-modes.html#sa-transits"));
    setWindowTitle(withNames ? QStringLiteral("Chart Data") : QStringLiteral("Set Transit Data"));
    auto* grid = new QGridLayout;
    int row = 0;
    // The name rows, and the place row further down, exist only when withNames is true. Without
    // them Fields leaves those strings untouched and ChainTabs skips their numbers.
    if (withNames) {
        grid->addWidget(new QLabel(QStringLiteral("First Name:")), row, 0);
        grid->addWidget(TextField(controls_, kCtlFirstName, f.firstName, 0), row++, 1);
        grid->addWidget(new QLabel(QStringLiteral("Last Name:")), row, 0);
        grid->addWidget(TextField(controls_, kCtlLastName, f.lastName, 0), row++, 1);
    }
    grid->addWidget(new QLabel(QStringLiteral("Time:")), row, 0);
    grid->addWidget(Row({NumberField(controls_, kCtlHour, f.hour, 2), new QLabel(QStringLiteral(":")),
                         NumberField(controls_, kCtlMinute, f.minute, 2),
                         Pair(Radio(controls_, kCtlAm, QStringLiteral("AM"), !f.pm),
                              Radio(controls_, kCtlPm, QStringLiteral("PM"), f.pm))}),
                    row++, 1);
    const auto [zoneWest, zoneEast] = AddZoneRows(grid, row, controls_, f);
    grid->addWidget(new QLabel(QStringLiteral("Date:")), row, 0);
    grid->addWidget(Row({MonthCombo(controls_, kCtlMonth, f.monthIndex), NumberField(controls_, kCtlDay, f.day, 2),
                         new QLabel(QStringLiteral(",")), NumberField(controls_, kCtlYear, f.year, 4)}),
                    row++, 1);
    if (withNames) {
        grid->addWidget(new QLabel(QStringLiteral("Place:")), row, 0);
        grid->addWidget(TextField(controls_, kCtlPlace, f.place, kMaxPlaceCharacters), row++, 1);
    }
    QRadioButton* lonEast = AddCoordinateRows(grid, row, controls_, f);
    // An existing chart's zone side is the user's choice already.
    zoneSideChosen_ = f.zoneEast != f.east;
    // Worked case: a chart with East longitude and a West zone has differing sides, so chosen is
    // true and the zone stays West when the longitude changes. If both sides are East, switching
    // the longitude to West moves the zone to West, until the user clicks a zone button.
    FollowLongitude(lonEast, zoneEast, zoneWest, &zoneSideChosen_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(Buttons(this, controls_, kCtlOk));
    // The list covers every control of both forms, in the order they appear on screen. The transit
    // form's missing names and place drop out in ChainTabs.
    ChainTabs(this,
              {kCtlFirstName,
               kCtlLastName,
               kCtlHour,
               kCtlMinute,
               kCtlAm,
               kCtlPm,
               kCtlZoneHours,
               kCtlZoneMinutes,
               kCtlZoneWest,
               kCtlZoneEast,
               kCtlDaylightHours,
               kCtlDaylightMinutes,
               kCtlMonth,
               kCtlDay,
               kCtlYear,
               kCtlPlace,
               kCtlLongitudeDegrees,
               kCtlLongitudeMinutes,
               kCtlWest,
               kCtlEast,
               kCtlLatitudeDegrees,
               kCtlLatitudeMinutes,
               kCtlNorth,
               kCtlSouth,
               kCtlOk},
              controls_);
}

ChartDataFields ChartDataDialog::Fields() const {
    ChartDataFields f;
    // Everything is read from the widgets as they stand. A blank number field comes back as -1,
    // and without names the three strings keep ChartDataFields' defaults.
    if (withNames_) {
        f.firstName = TextOf(controls_, kCtlFirstName);
        f.lastName = TextOf(controls_, kCtlLastName);
        f.place = TextOf(controls_, kCtlPlace);
    }
    f.hour = IntOf(controls_, kCtlHour);
    f.minute = IntOf(controls_, kCtlMinute);
    f.pm = Checked(controls_, kCtlPm);
    f.zoneHours = IntOf(controls_, kCtlZoneHours);
    f.zoneMinutes = IntOf(controls_, kCtlZoneMinutes);
    f.zoneEast = Checked(controls_, kCtlZoneEast);
    f.daylightHours = IntOf(controls_, kCtlDaylightHours);
    f.daylightMinutes = IntOf(controls_, kCtlDaylightMinutes);
    f.monthIndex = qobject_cast<const QComboBox*>(controls_.at(kCtlMonth))->currentIndex();
    f.day = IntOf(controls_, kCtlDay);
    f.year = IntOf(controls_, kCtlYear);
    f.longitudeDegrees = IntOf(controls_, kCtlLongitudeDegrees);
    f.longitudeMinutes = IntOf(controls_, kCtlLongitudeMinutes);
    f.east = Checked(controls_, kCtlEast);
    f.latitudeDegrees = IntOf(controls_, kCtlLatitudeDegrees);
    f.latitudeMinutes = IntOf(controls_, kCtlLatitudeMinutes);
    f.south = Checked(controls_, kCtlSouth);
    return f;
}

void ChartDataDialog::accept() {
    // The blank check runs first so that a blank field gets a message naming it, rather than a
    // bare range message from CheckChartFields. The list follows the on-screen order of the number
    // fields.
    if (const auto empty = EmptyField(
            controls_,
            {kCtlHour, kCtlMinute, kCtlZoneHours, kCtlZoneMinutes, kCtlDaylightHours, kCtlDaylightMinutes, kCtlDay,
             kCtlYear, kCtlLongitudeDegrees, kCtlLongitudeMinutes, kCtlLatitudeDegrees, kCtlLatitudeMinutes})) {
        Refuse(prompter_, controls_, *empty);
        return;
    }
    // The field checks come next: a returned problem names a control and a message, and Refuse
    // focuses that control.
    if (const auto problem = CheckChartFields(Fields(), withNames_)) {
        Refuse(prompter_, controls_, *problem);
        return;
    }
    // Only this path closes the dialog with Accepted, which is what the QtDialogRunner callers
    // test before they copy Fields.
    QDialog::accept();
}

// Built from the same parts as the chart dialog, but with the place first and the coordinates
// before the zone. The Tab chain follows that order.
PrasnaLocationDialog::PrasnaLocationDialog(const PrasnaFields& f, vantaro::Prompter& prompter, QWidget* parent)
    : QDialog(parent), prompter_(prompter) {
    setProperty("helpTopic", QStringLiteral("getting-started.html#prasna"));
    setWindowTitle(QStringLiteral("Set Location for Prasna"));
    auto* grid = new QGridLayout;
    int row = 0;
    grid->addWidget(new QLabel(QStringLiteral("Place:")), row, 0);
    grid->addWidget(TextField(controls_, kCtlPlace, f.place, kMaxPrasnaPlaceCharacters), row++, 1);
    QRadioButton* lonEast = AddCoordinateRows(grid, row, controls_, f);
    const auto [zoneWest, zoneEast] = AddZoneRows(grid, row, controls_, f);
    // As in the chart dialog, a loaded zone side that differs from the longitude's counts as
    // already chosen and is not overridden.
    zoneSideChosen_ = f.zoneEast != f.east;
    FollowLongitude(lonEast, zoneEast, zoneWest, &zoneSideChosen_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(Buttons(this, controls_, kCtlOk));
    ChainTabs(this,
              {kCtlPlace, kCtlLongitudeDegrees, kCtlLongitudeMinutes, kCtlWest, kCtlEast, kCtlLatitudeDegrees,
               kCtlLatitudeMinutes, kCtlNorth, kCtlSouth, kCtlZoneHours, kCtlZoneMinutes, kCtlZoneWest, kCtlZoneEast,
               kCtlDaylightHours, kCtlDaylightMinutes, kCtlOk},
              controls_);
}

PrasnaFields PrasnaLocationDialog::Fields() const {
    PrasnaFields f;
    f.place = TextOf(controls_, kCtlPlace);
    f.longitudeDegrees = IntOf(controls_, kCtlLongitudeDegrees);
    f.longitudeMinutes = IntOf(controls_, kCtlLongitudeMinutes);
    f.east = Checked(controls_, kCtlEast);
    f.latitudeDegrees = IntOf(controls_, kCtlLatitudeDegrees);
    f.latitudeMinutes = IntOf(controls_, kCtlLatitudeMinutes);
    f.south = Checked(controls_, kCtlSouth);
    f.zoneHours = IntOf(controls_, kCtlZoneHours);
    f.zoneMinutes = IntOf(controls_, kCtlZoneMinutes);
    f.zoneEast = Checked(controls_, kCtlZoneEast);
    f.daylightHours = IntOf(controls_, kCtlDaylightHours);
    f.daylightMinutes = IntOf(controls_, kCtlDaylightMinutes);
    return f;
}

void PrasnaLocationDialog::accept() {
    // The blank check covers the eight number fields in Tab order; the place is text and is left
    // to CheckPrasnaFields.
    if (const auto empty = EmptyField(
            controls_, {kCtlLongitudeDegrees, kCtlLongitudeMinutes, kCtlLatitudeDegrees, kCtlLatitudeMinutes,
                        kCtlZoneHours, kCtlZoneMinutes, kCtlDaylightHours, kCtlDaylightMinutes})) {
        Refuse(prompter_, controls_, *empty);
        return;
    }
    if (const auto problem = CheckPrasnaFields(Fields())) {
        Refuse(prompter_, controls_, *problem);
        return;
    }
    QDialog::accept();
}

EphemerisDialog::EphemerisDialog(const EphemerisFields& f, vantaro::Prompter& prompter, QWidget* parent)
    : QDialog(parent), prompter_(prompter) {
    setProperty("helpTopic", QStringLiteral("ephemeris.html"));
    setWindowTitle(QStringLiteral("Ephemeris"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Start date:")));
    layout->addWidget(
        Row({MonthCombo(controls_, kCtlEphMonth, f.monthIndex), NumberField(controls_, kCtlEphDay, f.day, 2),
             new QLabel(QStringLiteral(",")), NumberField(controls_, kCtlEphYear, f.year, 4)}));
    auto* box = new QGroupBox(QStringLiteral("Interval"));
    auto* column = new QVBoxLayout(box);
    // One group for all four intervals, owned by the group box, so checking one unchecks the rest.
    // If f.interval matches none of them, no button starts checked.
    auto* group = new QButtonGroup(box);
    const struct {
        int control;
        const char* text;
        EphemerisInterval interval;
    } choices[4] = {{kCtlDaily, "Daily", EphemerisInterval::kDaily},
                    {kCtlWeekly, "Weekly", EphemerisInterval::kWeekly},
                    {kCtlMonthly, "Monthly", EphemerisInterval::kMonthly},
                    {kCtlYearly, "Yearly", EphemerisInterval::kYearly}};
    for (const auto& c : choices) {
        QRadioButton* r = Radio(controls_, c.control, QString::fromLatin1(c.text), f.interval == c.interval);
        group->addButton(r);
        column->addWidget(r);
    }
    layout->addWidget(box);
    layout->addWidget(Buttons(this, controls_, kCtlOk));
    ChainTabs(this, {kCtlEphMonth, kCtlEphDay, kCtlEphYear, kCtlDaily, kCtlWeekly, kCtlMonthly, kCtlYearly, kCtlOk},
              controls_);
}

EphemerisFields EphemerisDialog::Fields() const {
    EphemerisFields f;
    f.monthIndex = qobject_cast<const QComboBox*>(controls_.at(kCtlEphMonth))->currentIndex();
    f.day = IntOf(controls_, kCtlEphDay);
    f.year = IntOf(controls_, kCtlEphYear);
    // Daily has no branch: with Daily checked, or with no button checked, interval keeps the value
    // a default-constructed EphemerisFields has.
    if (Checked(controls_, kCtlWeekly)) f.interval = EphemerisInterval::kWeekly;
    else if (Checked(controls_, kCtlMonthly)) f.interval = EphemerisInterval::kMonthly;
    else if (Checked(controls_, kCtlYearly)) f.interval = EphemerisInterval::kYearly;
    return f;
}

void EphemerisDialog::accept() {
    // Only the day and the year can be blank; the month list always has a selection.
    if (const auto empty = EmptyField(controls_, {kCtlEphDay, kCtlEphYear})) {
        Refuse(prompter_, controls_, *empty);
        return;
    }
    if (const auto problem = CheckEphemerisFields(Fields())) {
        Refuse(prompter_, controls_, *problem);
        return;
    }
    QDialog::accept();
}

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
    setProperty("helpTopic", QStringLiteral("index.html"));
    setWindowTitle(QStringLiteral("About Tilvara"));
    auto* layout = new QVBoxLayout(this);
    auto* name = new QLabel(QStringLiteral("<b>Tilvara</b>"));
    // The version comes from VANTARO_VERSION, the same macro main uses for the application
    // version. The object name lets the label be found by name.
    auto* version = new QLabel(QStringLiteral("Version %1").arg(QStringLiteral(VANTARO_VERSION)));
    version->setObjectName(QStringLiteral("version"));
    layout->addWidget(name);
    layout->addWidget(version);
    layout->addWidget(vantaro::MakeLicenceLabel(this));
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok);
    // The box has only OK; its accepted signal closes the box, and there is nothing to check.
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(box);
}

}  // namespace tilvara
