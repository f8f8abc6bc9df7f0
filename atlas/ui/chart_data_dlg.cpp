/*
 * Builds and runs the chart data dialog: the constructor lays out the name, date and time fields
 * above the shared location controls, loads the chart's values into them and only then wires the
 * arrows, check boxes and auto-advance. The hour lives in hour24Value_ as a 24-hour value, and the
 * hour field only shows it in 12- or 24-hour form through ShowHourField. LookUpPlace and accept
 * both copy the fields into values_ first through ReadMoment. TakeAnswer records a world-atlas
 * answer's moment and zone controls in lookup_state_, and accept compares against that record to
 * decide whether the zone must be resolved again for a changed moment. EditChartData runs the
 * dialog modally and copies the values back only on OK.
 */
#include "atlas/ui/chart_data_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <functional>
#include <memory>

#include "atlas/atlas_file.h"
#include "atlas/birth_entry_rules.h"
#include "atlas/program_data.h"
#include "atlas/ui/atlas_prompter.h"
#include "atlas/ui/zone_resolver.h"
#include "atlas/zone_list.h"
#include "tools/date_entry.h"
#include "tools/time_entry.h"
#include "engine/calendar.h"

namespace vantaro {

// A spin box whose arrows the dialog handles itself (the hour moves its
// 24-hour value and shows it in the current form).
class StepSpinBox : public QSpinBox {
public:
    using QSpinBox::QSpinBox;
    // When set, this replaces the spin box's own stepping, so the year and hour arrows run dialog
    // code instead of just adding to the shown value; stepBy hands it the step count unchanged.
    std::function<void(int)> onStep;
    int pad = 0;  // digits shown, with leading zeros (minutes and seconds)
    QString textFromValue(int value) const override {
        // With pad 2 the value 5 shows as "05"; with pad 0 the usual text is used, so the year and
        // hour show no leading zeros.
        return pad > 0 ? QString("%1").arg(value, pad, 10, QChar('0')) : QSpinBox::textFromValue(value);
    }
    void stepBy(int steps) override {
        if (onStep) {
            onStep(steps);
        } else {
            QSpinBox::stepBy(steps);
        }
    }
};

namespace {

// List order: index 0 is January, so a list index plus one is the month number used everywhere
// below.
const char* const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// A right-aligned spin box of range lo..hi whose editor takes at most `digits` characters; text
// outside the range is pulled to the nearest bound rather than refused. The template builds both
// plain spin boxes and StepSpinBoxes.
template <typename Spin>
Spin* NumberSpin(QWidget* parent, const char* name, int lo, int hi, int digits) {
    auto* spin = new Spin(parent);
    spin->setObjectName(name);
    spin->setRange(lo, hi);
    spin->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    spin->setAlignment(Qt::AlignRight);
    // The inner line edit is found by search; if none is found the length limit is simply not set.
    if (QLineEdit* edit = spin->template findChild<QLineEdit*>()) edit->setMaxLength(digits);
    return spin;
}

// A field that becomes full by typing moves the focus on.  The move waits
// for the text change to reach the spin box (its own handler of the change
// runs first): moving the focus while the typed text is still on its way
// would leave the field with only the digits before the last one.
void AdvanceWhenFull(QSpinBox* spin, int digits, std::function<QWidget*()> next) {
    QLineEdit* edit = spin->findChild<QLineEdit*>();
    if (edit == nullptr) return;
    // The flag marks a change that came from the keyboard: textEdited fires only for user edits,
    // so setValue and arrow steps, which fire only textChanged, never move the focus. Both
    // connections share the one flag.
    auto typed = std::make_shared<bool>(false);
    QObject::connect(edit, &QLineEdit::textEdited, spin, [typed] { *typed = true; });
    QObject::connect(edit, &QLineEdit::textChanged, spin, [edit, digits, next, typed](const QString& text) {
        if (!*typed) return;
        *typed = false;
        // Both the length and the cursor must reach the width: typing "198" in the year stays put,
        // while the fourth digit ("1984", cursor at 4) moves on. A digit typed with the cursor
        // short of the width keeps the focus.
        if (text.size() >= digits && edit->cursorPosition() >= digits) {
            // The target is asked for at the moment of the move, so it can depend on the 24 Hour
            // box at that time.
            if (QWidget* target = next()) target->setFocus(Qt::TabFocusReason);
        }
    });
}

}  // namespace

// The widgets are created, laid out and filled from values_ before any handler is connected, so
// filling them runs none of the dialog's handlers.
CChartDataDlg::CChartDataDlg(const ChartDataValues& values, AtlasContext context, PlaceLookup& lookup,
                             AtlasPrompter& prompter, QWidget* parent)
    : QDialog(parent), values_(values), context_(std::move(context)), lookup_(lookup), prompter_(prompter) {
    setWindowTitle("Chart Data");
    name_ = new QLineEdit(this);
    name_->setObjectName("name");
    name_->setMaxLength(kNameLimit);
    // The year takes four digits within kFirstEntryYear..kLastEntryYear.
    year_ = NumberSpin<StepSpinBox>(this, "year", kFirstEntryYear, kLastEntryYear, 4);
    year_->setGroupSeparatorShown(false);
    month_ = new QComboBox(this);
    month_->setObjectName("month");
    for (const char* m : kMonths) month_->addItem(m);
    // The day starts at 1..31; its maximum is narrowed to the month's length below, once month and
    // year are set.
    day_ = NumberSpin<QSpinBox>(this, "day", 1, 31, 2);
    hour_ = NumberSpin<StepSpinBox>(this, "hour", 0, 23, 2);
    auto* minute = NumberSpin<StepSpinBox>(this, "minute", 0, 59, 2);
    minute->pad = 2;
    minute_ = minute;
    auto* second = NumberSpin<StepSpinBox>(this, "second", 0, 59, 2);
    second->pad = 2;
    second_ = second;
    pm_ = new QCheckBox("PM", this);
    pm_->setObjectName("pm");
    hour24_ = new QCheckBox("24 Hour", this);
    hour24_->setObjectName("hour24");
    location_ = new LocationControls(this, true);
    personal_ = new QPushButton("Add to Personal Atlas", this);
    personal_->setObjectName("personalButton");
    // Enter should never press this button; it goes to OK, where accept turns it into an atlas
    // lookup while the place field has the focus.
    personal_->setAutoDefault(false);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel("Name", this), 0, 0);
    grid->addWidget(name_, 0, 1);
    grid->addWidget(new QLabel("Date", this), 1, 0);
    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(day_);
    dateRow->addWidget(month_);
    dateRow->addWidget(year_);
    dateRow->addStretch(1);
    grid->addLayout(dateRow, 1, 1);
    grid->addWidget(new QLabel("Time", this), 2, 0);
    auto* timeRow = new QHBoxLayout;
    timeRow->addWidget(hour_);
    timeRow->addWidget(new QLabel(":", this));
    timeRow->addWidget(minute_);
    timeRow->addWidget(new QLabel(":", this));
    timeRow->addWidget(second_);
    timeRow->addSpacing(8);
    timeRow->addWidget(pm_);
    timeRow->addWidget(hour24_);
    timeRow->addStretch(1);
    grid->addLayout(timeRow, 2, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(location_->layout());
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(personal_);
    bottom->addStretch(1);
    bottom->addWidget(buttons);
    layout->addLayout(bottom);
    setMinimumWidth(480);

    // Opening: the date and clock time as the chart holds them.
    ChartDataValues& v = values_;
    // A year of 0 stands for no stored date, and today's date is shown instead.
    if (v.year == 0) {
        const QDate today = QDate::currentDate();
        v.year = today.year();
        v.month = today.month();
        v.day = today.day();
    }
    // A stored second outside 0..59 becomes 0 here; the other fields are held in range by their
    // spin boxes.
    if (v.second < 0 || v.second > 59) v.second = 0;
    year_->setValue(ClampYear(v.year).value);
    // The month is clamped to 1..12 and made a 0-based index: a stored month 0 shows January, 13
    // shows December.
    month_->setCurrentIndex(std::clamp(v.month, 1, 12) - 1);
    // Setting the maximum before the value means a stored day beyond the month's length, such as
    // 31 for April, is pulled down to 30 by the spin box.
    day_->setMaximum(DaysInMonth(month_->currentIndex() + 1, year_->value()));
    day_->setValue(v.day);
    // hour24Value_ keeps the hour as 0..23 whatever form the field shows.
    hour24Value_ = std::clamp(v.hour, 0, 23);
    hour24_->setChecked(v.hourMode24);
    // PM has meaning only in 12-hour form, so it is disabled in 24-hour form.
    pm_->setEnabled(!v.hourMode24);
    minute_->setValue(v.minute);
    second_->setValue(v.second);
    name_->setText(QString::fromStdString(v.name));
    location_->Show(v.location);
    location_->zoneNote->setText(QString::fromStdString(v.zoneNote));
    // Shown last, once both the 24 Hour box and hour24Value_ hold their opening values.
    ShowHourField();

    // The hour arrows move the 24-hour value, stopping at 0 and 23 without wrapping, and redisplay
    // it, so stepping across noon in 12-hour form can also change the PM box.
    hour_->onStep = [this](int steps) {
        hour24Value_ = std::clamp(hour24Value_ + steps, 0, 23);
        ShowHourField();
    };
    // The year arrows clamp the year through ClampYear and re-bound the day, since the year
    // decides February's length.
    year_->onStep = [this](int steps) {
        year_->setValue(ClampYear(year_->value() + steps).value);
        MonthOrYearChanged();
    };
    // A typed hour is read only when editing ends, because its meaning depends on the PM and 24
    // Hour boxes.
    connect(hour_, &QSpinBox::editingFinished, this, &CChartDataDlg::HourFieldLeft);
    connect(year_, &QSpinBox::editingFinished, this, &CChartDataDlg::MonthOrYearChanged);
    connect(month_, &QComboBox::currentIndexChanged, this, &CChartDataDlg::MonthOrYearChanged);
    // A PM toggle by the user converts the stored hour; ShowHourField blocks pm_'s signals, so its
    // own setChecked never re-enters this handler.
    connect(pm_, &QCheckBox::toggled, this, [this](bool on) {
        hour24Value_ = HourAfterPm(hour24Value_, on);
        ShowHourField();
    });
    // Switching the form leaves hour24Value_ alone; only how it is shown and whether PM can be
    // used change.
    connect(hour24_, &QCheckBox::toggled, this, [this](bool on) {
        values_.hourMode24 = on;
        pm_->setEnabled(!on);
        ShowHourField();
    });
    // Each full field hands the focus on: year to month, day to hour, hour to minute, minute to
    // second.
    AdvanceWhenFull(year_, 4, [this] { return month_; });
    AdvanceWhenFull(day_, 2, [this] { return hour_; });
    AdvanceWhenFull(hour_, 2, [this] { return minute_; });
    AdvanceWhenFull(minute_, 2, [this] { return second_; });
    // After the seconds, 12-hour form goes to the PM box; 24-hour form skips it, since it is
    // disabled, and goes to the place field.
    AdvanceWhenFull(second_, 2, [this]() -> QWidget* {
        return hour24_->isChecked() ? static_cast<QWidget*>(location_->place) : pm_;
    });
    connect(location_->atlasButton, &QPushButton::clicked, this, &CChartDataDlg::LookUpPlace);
    connect(personal_, &QPushButton::clicked, this, &CChartDataDlg::AddToPersonalAtlas);
    connect(buttons, &QDialogButtonBox::accepted, this, &CChartDataDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    name_->setFocus();
}

QSpinBox* CChartDataDlg::yearSpin() const { return year_; }
QSpinBox* CChartDataDlg::hourSpin() const { return hour_; }

// Both blockers are needed: without the one on pm_, setChecked here would run the PM handler and
// convert hour24Value_ a second time.
void CChartDataDlg::ShowHourField() {
    const QSignalBlocker blockHour(hour_);
    const QSignalBlocker blockPm(pm_);
    hour_->setValue(ShownHour(hour24Value_, hour24_->isChecked()));
    // In 24-hour form the disabled PM box is left as it was.
    if (!hour24_->isChecked()) pm_->setChecked(IsPm(hour24Value_));
}

// Converts the shown hour back to 24-hour form through HourFromField, using the PM and 24 Hour
// boxes, then redisplays it so the field always shows the normalized hour.
void CChartDataDlg::HourFieldLeft() {
    const int typed = hour_->value();
    hour24Value_ = HourFromField(typed, pm_->isChecked(), hour24_->isChecked());
    ShowHourField();
}

// Only the day's bound changes; the spin box pulls a day above the new bound down, so 31 January
// moved to February of a common year becomes 28.
void CChartDataDlg::MonthOrYearChanged() {
    day_->setMaximum(DaysInMonth(month_->currentIndex() + 1, year_->value()));
}

// Copies the date and time fields into values_. HourFieldLeft runs first so that an hour typed but
// not yet committed by leaving the field is counted. timeOfDay is seconds since midnight, e.g.
// 14:30:15 gives 14*3600 + 30*60 + 15 = 52215, and pm is derived as hour 12..23.
bool CChartDataDlg::ReadMoment() {
    values_.year = ClampYear(year_->value()).value;
    values_.month = month_->currentIndex() + 1;
    values_.day = ClampDay(day_->value(), values_.month, values_.year).value;
    HourFieldLeft();
    values_.hour = hour24Value_;
    values_.minute = minute_->value();
    values_.second = second_->value();
    values_.hourMode24 = hour24_->isChecked();
    values_.pm = values_.hour > 11;
    values_.timeOfDay = values_.hour * 3600 + values_.minute * 60 + values_.second;
    return true;
}

// Takes a lookup answer into values_ and the controls. The atlas file goes into both the values
// and context_, so later lookups and the returned values use the file the user ended in.
void CChartDataDlg::TakeAnswer(const PlaceAnswer& a) {
    LocationValues& loc = values_.location;
    loc.place = a.place;
    SetLongitude(loc, a.longitude);
    SetLatitude(loc, a.latitude);
    SetZone(loc, a.zone);
    loc.zoneName = a.zoneName;
    if (!a.atlasFile.empty()) {
        loc.atlasFile = a.atlasFile;
        context_.atlasFile = a.atlasFile;
    }
    // A world-atlas zone keeps the time-zone database's name ("CEST");
    // an atlas file's zone takes the list entry of its offset.
    location_->Show(loc, !a.resolution);
    // The recorded state is taken after Show, so the zone index and text are exactly what this
    // answer put in the controls; accept reads any later difference as a zone typed by hand.
    if (a.resolution) {
        loc.zoneId = a.zoneId;
        values_.zoneSource = a.resolution->localMeanTime ? "local mean time" : "time-zone database";
        values_.zoneNote = ResolutionSummary(*a.resolution);
        lookup_state_ = Lookup{values_.year, values_.month, values_.day, values_.hour, values_.minute,
                               values_.second, location_->zoneList->currentIndex(), location_->zoneOffset->text()};
    } else {
        // An answer without a resolution clears the zone id, so accept never resolves that zone
        // again; the note explains the missing daylight saving only when the world atlas is not in
        // use.
        loc.zoneId.clear();
        values_.zoneSource.clear();
        values_.zoneNote = context_.useWorldAtlas ? std::string() : "Atlas does not provide DST for date.";
        lookup_state_.reset();
    }
    location_->zoneNote->setText(QString::fromStdString(values_.zoneNote));
}

// The fields go into values_ first so the request carries the moment on screen and so that
// TakeAnswer, which redisplays the location, keeps no stale values. With neither the world atlas
// nor an atlas file there is nothing to search, and the user is told so. A cancelled lookup
// returns no answer and leaves everything as typed.
void CChartDataDlg::LookUpPlace() {
    // The current fields into the values first.
    ReadMoment();
    location_->TakeFields(values_.location);
    values_.name = name_->text().toStdString();
    if (!context_.useWorldAtlas && context_.atlasFile.empty()) {
        prompter_.Inform(this, QString::fromStdString(AtlasMessageText(AtlasMessage::kNoAtlasSelected)));
        return;
    }
    PlaceRequest request;
    request.placeText = location_->place->text();
    // The request carries the full birth moment, so the lookup can use it.
    request.hasDate = true;
    request.year = values_.year;
    request.month = values_.month;
    request.day = values_.day;
    request.hour = values_.hour;
    request.minute = values_.minute;
    request.second = values_.second;
    const std::optional<PlaceAnswer> answer = lookup_.LookUp(this, request, context_);
    if (answer) TakeAnswer(*answer);
}

// Works on a copy of the location, so values_ is never changed here. The zone, then the location
// check, then a non-empty place are checked in turn; the first failure is reported and its field
// gets the focus.
void CChartDataDlg::AddToPersonalAtlas() {
    // The fields as they are on screen, checked as OK checks them.
    LocationValues loc = values_.location;
    location_->TakeFields(loc);
    if (auto problem = location_->TakeZone(loc)) {
        prompter_.Inform(this, problem->message);
        problem->field->setFocus();
        return;
    }
    if (auto problem = location_->Check(loc, true)) {
        prompter_.Inform(this, problem->message);
        problem->field->setFocus();
        return;
    }
    if (loc.place.empty()) {
        prompter_.Inform(this, "Please type the place's name first.");
        location_->place->setFocus();
        return;
    }
    PersonalPlace p;
    p.place = loc.place;
    p.longitudeDegrees = loc.longitudeDegrees;
    p.longitudeMinutes = loc.longitudeMinutes;
    p.east = loc.east;
    p.latitudeDegrees = loc.latitudeDegrees;
    p.latitudeMinutes = loc.latitudeMinutes;
    p.south = loc.south;
    p.zone = loc.zone;
    p.zoneName = loc.zoneName;
    // The controls hold no zone id, so it comes from values_: the id of the last world-atlas
    // lookup or the chart's own, and empty after an atlas-file answer.
    p.zoneId = values_.location.zoneId;
    // With no personal folder in the context, the user data folder is used.
    const std::string folder = context_.personalFolder.empty() ? UserDataFolder() : context_.personalFolder;
    const AtlasMessage result = AppendPersonalPlace(folder, p);
    if (result != AtlasMessage::kNone) {
        prompter_.Inform(this, QString::fromStdString(AtlasMessageText(result)));
    } else {
        prompter_.Inform(this, QString("\"%1\" was added to the personal atlas (%2).")
                                   .arg(QString::fromStdString(loc.place), kPersonalAtlasName));
    }
}

// True only while a lookup is recorded and both the list entry and the offset text still equal
// what that lookup left; text changed and changed back counts as untouched.
bool CChartDataDlg::ZoneSetByLookupStill() const {
    return lookup_state_ && location_->zoneList->currentIndex() == lookup_state_->zoneIndex &&
           location_->zoneOffset->text() == lookup_state_->zoneText;
}

void CChartDataDlg::accept() {
    // Enter in the place field searches the atlas instead of closing.
    if (focusWidget() == location_->place) {
        LookUpPlace();
        return;
    }
    // The zone is read into a copy, so a refused zone leaves the zone in values_ as it was.
    ReadMoment();
    values_.name = name_->text().toStdString();
    location_->TakeFields(values_.location);
    LocationValues zone = values_.location;
    if (auto problem = location_->TakeZone(zone)) {
        prompter_.Inform(this, problem->message);
        problem->field->setFocus();
        return;
    }
    if (auto problem = CheckChartData(values_)) {
        // CheckChartData names its field as text: "name" focuses the name field; otherwise the
        // location check is asked which location field is at fault, and a problem it cannot place
        // leaves the focus where it is.
        QWidget* field = problem->field == "name" ? static_cast<QWidget*>(name_) : nullptr;
        if (field == nullptr) {
            if (auto located = location_->Check(values_.location, true)) field = located->field;
        }
        prompter_.Inform(this, QString::fromStdString(problem->message));
        if (field != nullptr) field->setFocus();
        return;
    }
    // A world-atlas place whose moment changed since the lookup, its zone not
    // typed by hand: the zone of the new moment.
    const bool moved = lookup_state_ &&
                       (lookup_state_->year != values_.year || lookup_state_->month != values_.month ||
                        lookup_state_->day != values_.day || lookup_state_->hour != values_.hour ||
                        lookup_state_->minute != values_.minute || lookup_state_->second != values_.second);
    // With no recorded lookup this is false, so the zone source keeps its value.
    const bool typedByHand = lookup_state_ && !ZoneSetByLookupStill();
    // Only a world-atlas zone has an id to resolve; an atlas-file zone or one typed by hand is
    // kept as it stands.
    if (moved && !typedByHand && !values_.location.zoneId.empty()) {
        const ZoneResolution r =
            ResolveZone(values_.location.zoneId, values_.year, values_.month, values_.day, values_.hour,
                        values_.minute, values_.second, LongitudeOf(values_.location) * 60);
        // A new zone is shown in the controls and read back through TakeZone, so hours, minutes
        // and name match the list entry FillZone picked; the user is told of the change. When the
        // zone is unchanged only the note is refreshed, silently.
        if (r.found && r.zone != zone.zone) {
            SetZone(zone, r.zone);
            zone.zoneName = r.abbreviation;
            location_->FillZone(zone.zoneName, zone.zone);
            LocationValues shown = zone;
            location_->TakeZone(shown);
            zone.zoneHours = shown.zoneHours;
            zone.zoneMinutes = shown.zoneMinutes;
            zone.zoneName = shown.zoneName;
            values_.zoneNote = ResolutionSummary(r);
            location_->zoneNote->setText(QString::fromStdString(values_.zoneNote));
            QString text = "The zone changed with the new date and time: " +
                           QString::fromStdString(values_.zoneNote) + ".";
            // The warning gets the time as "HH:MM", e.g. "07:05".
            const std::string warning = ResolutionWarning(r, QString::asprintf("%02d:%02d", values_.hour,
                                                                              values_.minute).toStdString());
            if (!warning.empty()) text += "\n\n" + QString::fromStdString(warning);
            prompter_.Inform(this, text);
        } else if (r.found) {
            values_.zoneNote = ResolutionSummary(r);
        }
    }
    // The zone reaches values_ only here, after every check has passed, whichever branch ran
    // above.
    values_.location.zoneHours = zone.zoneHours;
    values_.location.zoneMinutes = zone.zoneMinutes;
    values_.location.zone = zone.zone;
    values_.location.zoneName = zone.zoneName;
    if (typedByHand) values_.zoneSource = "typed";
    // The atlas file the user ended in goes back with the values.
    values_.location.atlasFile = context_.atlasFile;
    QDialog::accept();
}

// A place lookup over the default prompter is built per call; `values` is replaced only when the
// dialog ends with OK.
bool EditChartData(QWidget* parent, ChartDataValues& values, const AtlasContext& context) {
    DialogPlaceLookup lookup(DefaultAtlasPrompter());
    CChartDataDlg dialog(values, context, lookup, DefaultAtlasPrompter(), parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    values = dialog.values();
    return true;
}

}  // namespace vantaro
