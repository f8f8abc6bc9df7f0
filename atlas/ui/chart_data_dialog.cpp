/*
 * A Chart Data dialog edits its own copy of ChartDataValues: name, date, clock time and location.
 * The constructor fills the fields from the values, using today for a missing date. ReadMoment and
 * LocationControls::TakeFields carry the fields back. LookUpPlace sends the moment and place text
 * to a PlaceLookup, and TakeAnswer stores the reply. When that reply came from the time-zone
 * database, TakeAnswer also remembers the moment and zone controls. accept validates in a fixed
 * order and resolves the zone again if the moment changed since that lookup. EditChartData copies
 * the values back only on OK.
 */
#include "atlas/ui/chart_data_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "atlas/atlas_file.h"
#include "atlas/birth_entry_rules.h"
#include "atlas/tz/present_moment.h"
#include "atlas/tz/zone_resolver.h"
#include "atlas/zone_list.h"
#include "base/program_data.h"
#include "base/ui/list_name.h"
#include "base/ui/prompt_text.h"
#include "engine/calendar.h"
#include "entry/date_entry.h"
#include "entry/time_entry.h"
#include "entry/ui/clock_hour.h"
#include "entry/ui/entry_field.h"

namespace vantaro {

namespace {

// The combo's index plus one is the month number, e.g. "Mar" at index 2 is month 3.
const char* const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

}  // namespace

ChartDataDialog::ChartDataDialog(const ChartDataValues& values, AtlasContext context, PlaceLookup& lookup,
                                 Prompter& prompter, QWidget* parent)
    : QDialog(parent), values_(values), context_(std::move(context)), lookup_(lookup), prompter_(prompter) {
    setProperty("helpTopic", QStringLiteral("chart-data.html"));
    setWindowTitle("Chart Data");
    name_ = new QLineEdit(this);
    name_->setObjectName("name");
    name_->setAccessibleName("Name");
    name_->setMaxLength(kNameLimit);
    year_ = new EntryField("Year", 4, kFirstEntryYear, kLastEntryYear, this);
    year_->setObjectName("year");
    year_->setRule([](int typed) { return ClampYear(typed).value; });
    month_ = new QComboBox(this);
    month_->setObjectName("month");
    NameList(month_, QStringLiteral("Month"));
    for (const char* m : kMonths) month_->addItem(m);
    day_ = new EntryField("Day", 2, 1, 31, this);
    day_->setObjectName("day");
    // The day's limit follows the month list and year field as they stand. A year field without a
    // number counts as kFirstEntryYear.
    day_->setRule([this](int typed) {
        return ClampDay(typed, month_->currentIndex() + 1, year_->numberOr(kFirstEntryYear)).value;
    });
    hour_ = new EntryField("Hour", 2, 0, 23, this);
    hour_->setObjectName("hour");
    minute_ = new EntryField("Minute", 2, 0, 59, this);
    minute_->setObjectName("minute");
    second_ = new EntryField("Second", 2, 0, 59, this);
    second_->setObjectName("second");
    // Minute and second are padded to two digits and share one rule.
    for (EntryField* f : {minute_, second_}) {
        f->setPad(2);
        f->setRule([](int typed) { return ClampMinuteOrSecond(typed).value; });
    }
    pm_ = new QCheckBox("PM", this);
    pm_->setObjectName("pm");
    hour24_ = new QCheckBox("24 Hour", this);
    hour24_->setObjectName("hour24");
    // ClockHour ties the hour field to the PM and 24 Hour boxes, and its hour() gives 0 to 23 in
    // either form.
    clockHour_ = new ClockHour(hour_, pm_, hour24_, this);
    location_ = new LocationControls(this);
    personal_ = new QPushButton("Add to Personal Atlas", this);
    personal_->setObjectName("personalButton");
    personal_->setAutoDefault(false);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel("Name", this), 0, 0);
    grid->addWidget(name_, 0, 1);
    grid->addWidget(new QLabel("Date", this), 1, 0);
    auto* dateRow = new QHBoxLayout;
    // Year, month, day: the order the focus moves in as the fields fill.
    dateRow->addWidget(year_);
    dateRow->addWidget(month_);
    dateRow->addWidget(day_);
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
    // A year of 0 marks a chart with no date yet.
    if (v.year == 0) {
        // No date yet: today on the clock of the chart's place.
        const PresentMoment today = DefaultLocationMoment(ReadUtcClock(), v.location.zoneId, v.location.zone);
        v.year = today.year;
        v.month = today.month;
        v.day = today.day;
    }
    // A second outside 0 to 59 becomes 0. The other parts are clamped only as they are shown, e.g.
    // month 13 shows as Dec.
    if (v.second < 0 || v.second > 59) v.second = 0;
    year_->setNumber(ClampYear(v.year).value);
    month_->setCurrentIndex(std::clamp(v.month, 1, 12) - 1);
    day_->setNumber(ClampDay(v.day, v.month, v.year).value);
    clockHour_->setHourMode24(v.hourMode24);
    clockHour_->setHour(std::clamp(v.hour, 0, 23));
    minute_->setNumber(ClampMinuteOrSecond(v.minute).value);
    second_->setNumber(v.second);
    name_->setText(QString::fromStdString(v.name));
    location_->Show(v.location);
    location_->zoneNote->setText(QString::fromStdString(v.zoneNote));

    connect(year_, &EntryField::numberSettled, this, &ChartDataDialog::MonthOrYearChanged);
    connect(month_, &QComboBox::currentIndexChanged, this, &ChartDataDialog::MonthOrYearChanged);
    // The 24-hour mode is stored on each toggle, not only at OK.
    connect(hour24_, &QCheckBox::toggled, this, [this](bool on) { values_.hourMode24 = on; });
    // A field made full by typing moves the focus on: year to the month
    // list, day to hour to minute to second, and the second to the place
    // (24-hour form) or to "PM" (12-hour form).
    year_->setNext([this] { return month_; });
    day_->setNext([this] { return hour_; });
    hour_->setNext([this] { return minute_; });
    minute_->setNext([this] { return second_; });
    // The target is chosen when the field fills, so it follows the 24 Hour box as it is at that
    // moment.
    second_->setNext(
        [this]() -> QWidget* { return hour24_->isChecked() ? static_cast<QWidget*>(location_->place) : pm_; });
    connect(location_->atlasButton, &QPushButton::clicked, this, &ChartDataDialog::LookUpPlace);
    // This filter lets Enter in the place field run a lookup, as handled in eventFilter.
    location_->place->installEventFilter(this);
    connect(personal_, &QPushButton::clicked, this, &ChartDataDialog::AddToPersonalAtlas);
    connect(buttons, &QDialogButtonBox::accepted, this, &ChartDataDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    name_->setFocus();
}

// A new year or month holds the day to the month's length.
void ChartDataDialog::MonthOrYearChanged() { day_->settle(); }

EntryField* ChartDataDialog::ReadMoment() {
    // The first refused field, in the order year, day, hour, minute, second, is returned and
    // nothing is written. The month list cannot be refused.
    if (EntryField* refused = FirstRefused({year_, day_, hour_, minute_, second_})) return refused;
    values_.year = *year_->number();
    values_.month = month_->currentIndex() + 1;
    values_.day = *day_->number();
    values_.hour = clockHour_->hour();
    values_.minute = *minute_->number();
    values_.second = *second_->number();
    values_.hourMode24 = hour24_->isChecked();
    // Hours 12 to 23 count as PM. timeOfDay is seconds since midnight, e.g. 13:05:30 gives 46800 +
    // 300 + 30 = 47130.
    values_.pm = values_.hour > 11;
    values_.timeOfDay = values_.hour * 3600 + values_.minute * 60 + values_.second;
    return nullptr;
}

BirthClock ChartDataDialog::Moment() const {
    // Built from values_, so it reflects the last ReadMoment, not the fields on screen.
    return BirthClock{values_.year, values_.month, values_.day, values_.hour, values_.minute, values_.second};
}

void ChartDataDialog::TakeAnswer(const PlaceAnswer& a) {
    LocationValues& loc = values_.location;
    loc.place = a.place;
    SetLongitude(loc, a.longitude);
    SetLatitude(loc, a.latitude);
    SetZone(loc, a.zone);
    loc.zoneName = a.zoneName;
    // An answer without an atlas file keeps the previous one, both in the location and in the
    // context used by later lookups.
    if (!a.atlasFile.empty()) {
        loc.atlasFile = a.atlasFile;
        context_.atlasFile = a.atlasFile;
    }
    // A world-atlas zone keeps the time-zone database's name ("CEST");
    // an atlas file's zone takes the list entry of its offset.
    location_->Show(loc, !a.resolution);
    if (a.resolution) {
        loc.zoneId = a.zoneId;
        values_.zoneSource = a.resolution->localMeanTime ? "local mean time" : "time-zone database";
        values_.zoneNote = ResolutionSummary(*a.resolution);
        // Snapshot of the moment looked up and the zone controls as Show left them.
        // ZoneSetByLookupStill and accept's recheck compare against it.
        lookup_state_ = Lookup{Moment(), location_->zoneList->currentIndex(), location_->zoneOffset->text()};
    } else {
        loc.zoneId.clear();
        values_.zoneSource.clear();
        // Without a resolution the lookup state is cleared, so accept does no recheck against an
        // older lookup.
        values_.zoneNote = context_.useWorldAtlas ? std::string() : "Atlas does not provide DST for date.";
        lookup_state_.reset();
    }
    location_->zoneNote->setText(QString::fromStdString(values_.zoneNote));
}

void ChartDataDialog::LookUpPlace() {
    // The current fields into the values first.
    ReadMoment();
    location_->TakeFields(values_.location);
    values_.name = name_->text().toStdString();
    // Without the world atlas and with no atlas file, it informs and stops, after the fields are
    // already stored.
    if (!context_.useWorldAtlas && context_.atlasFile.empty()) {
        Inform(prompter_, QString::fromStdString(AtlasMessageText(AtlasMessage::kNoAtlasSelected)));
        return;
    }
    PlaceRequest request;
    request.placeText = location_->place->text();
    request.hasDate = true;
    request.year = values_.year;
    request.month = values_.month;
    request.day = values_.day;
    request.hour = values_.hour;
    request.minute = values_.minute;
    request.second = values_.second;
    const std::optional<PlaceAnswer> answer = lookup_.LookUp(this, request, context_);
    // An empty answer leaves the values as the fields were read.
    if (!answer) return;
    TakeAnswer(*answer);
    // The place is found: on to the next field, so that Enter now means OK.
    location_->longitudeDegrees->setFocus(Qt::TabFocusReason);
}

void ChartDataDialog::AddToPersonalAtlas() {
    // The fields as they are on screen, checked as OK checks them.
    if (auto problem = location_->CheckFields()) {
        Inform(prompter_, problem->message);
        problem->field->setFocus();
        return;
    }
    // Works on a copy, so adding a place never changes values_.
    LocationValues loc = values_.location;
    location_->TakeFields(loc);
    if (auto problem = location_->TakeZone(loc)) {
        Inform(prompter_, problem->message);
        problem->field->setFocus();
        return;
    }
    if (auto problem = location_->Check(loc)) {
        Inform(prompter_, problem->message);
        problem->field->setFocus();
        return;
    }
    if (loc.place.empty()) {
        Inform(prompter_, "Please type the place's name first.");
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
    // zoneId comes from values_ and is set only by a lookup answer carrying a resolution.
    // Otherwise it is empty.
    p.zoneId = values_.location.zoneId;
    // An empty personal folder in the context means the user's data folder.
    const std::string folder = context_.personalFolder.empty() ? UserDataFolder() : context_.personalFolder;
    const AtlasMessage result = AppendPersonalPlace(folder, p);
    if (result != AtlasMessage::kNone) {
        Inform(prompter_, QString::fromStdString(AtlasMessageText(result)));
    } else {
        Inform(prompter_, QString("\"%1\" was added to the personal atlas (%2).")
                              .arg(QString::fromStdString(loc.place), kPersonalAtlasName));
    }
}

bool ChartDataDialog::ZoneSetByLookupStill() const {
    // True only while a lookup state exists and both zone controls still show what they showed
    // after that lookup. Any edit to either makes it false.
    return lookup_state_ && location_->zoneList->currentIndex() == lookup_state_->zoneIndex &&
           location_->zoneOffset->text() == lookup_state_->zoneText;
}

bool ChartDataDialog::eventFilter(QObject* watched, QEvent* event) {
    // Enter in the place field searches the atlas instead of closing; OK
    // itself (a click, Alt key, or a screen reader's Press) always accepts.
    if (watched == location_->place && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            LookUpPlace();
            return true;
        }
    }
    // Other keys and other watched objects go on to QDialog's filter.
    return QDialog::eventFilter(watched, event);
}

void ChartDataDialog::accept() {
    // Checks run in order: moment fields, location fields, zone controls, then the whole chart.
    // Each failure informs, focuses where it can and keeps the dialog open.
    if (EntryField* refused = ReadMoment()) {
        Inform(prompter_, refused->refusal());
        refused->focusForCorrection();
        return;
    }
    if (auto problem = location_->CheckFields()) {
        Inform(prompter_, problem->message);
        problem->field->setFocus();
        return;
    }
    values_.name = name_->text().toStdString();
    location_->TakeFields(values_.location);
    // The zone is read into a copy, and values_ takes its zone fields only at the end, after a
    // possible recheck.
    LocationValues zone = values_.location;
    if (auto problem = location_->TakeZone(zone)) {
        Inform(prompter_, problem->message);
        problem->field->setFocus();
        return;
    }
    if (auto problem = CheckChartData(values_)) {
        // CheckChartData names its field by string, and only "name" maps to a widget here.
        // Otherwise location_->Check is asked which field to focus. If neither gives one, the
        // focus stays where it is.
        QWidget* field = problem->field == "name" ? static_cast<QWidget*>(name_) : nullptr;
        if (field == nullptr) {
            if (auto located = location_->Check(values_.location)) field = located->field;
        }
        Inform(prompter_, QString::fromStdString(problem->message));
        if (field != nullptr) field->setFocus();
        return;
    }
    // A world-atlas place whose moment changed since the lookup, its zone not
    // typed by hand: the zone of the new moment.
    const bool typedByHand = lookup_state_ && !ZoneSetByLookupStill();
    // RecheckZone gets the lookup's moment (or none), the current moment, the hand flag, the zone
    // id and zone. It also gets the longitude times 60 for ResolveZone's longitudeArcSecondsWest.
    const ZoneRecheck recheck = RecheckZone(
        lookup_state_ ? std::optional<BirthClock>(lookup_state_->moment) : std::nullopt, Moment(), typedByHand,
        values_.location.zoneId, zone.zone, LongitudeOf(values_.location) * 60,
        [](const std::string& id, const BirthClock& c, int longitude) {
            // The occurrence is left at its default, kFirst.
            return ResolveZone(id, c.year, c.month, c.day, c.hour, c.minute, c.second, longitude);
        });
    // The note is updated whenever the zone was resolved, even when the zone itself is unchanged.
    if (recheck.resolved) values_.zoneNote = recheck.note;
    if (recheck.changed) {
        SetZone(zone, recheck.zone);
        zone.zoneName = recheck.zoneName;
        location_->FillZone(zone.zoneName, zone.zone);
        // The zone as its controls now show it.
        LocationValues shown = zone;
        // The controls just filled are read back, so the stored hours, minutes and name match what
        // the dialog shows.
        location_->TakeZone(shown);
        zone.zoneHours = shown.zoneHours;
        zone.zoneMinutes = shown.zoneMinutes;
        zone.zoneName = shown.zoneName;
        location_->zoneNote->setText(QString::fromStdString(values_.zoneNote));
        Inform(prompter_, QString::fromStdString(recheck.message));
    }
    values_.location.zoneHours = zone.zoneHours;
    values_.location.zoneMinutes = zone.zoneMinutes;
    values_.location.zone = zone.zone;
    values_.location.zoneName = zone.zoneName;
    // "typed" replaces whatever source the lookup recorded.
    if (typedByHand) values_.zoneSource = "typed";
    // The context's atlas file at OK, which a lookup may have changed.
    values_.location.atlasFile = context_.atlasFile;
    QDialog::accept();
}

bool EditChartData(QWidget* parent, ChartDataValues& values, const AtlasContext& context, Prompter& prompter) {
    DialogPlaceLookup lookup(prompter);
    ChartDataDialog dialog(values, context, lookup, prompter, parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    // The caller's values change only on OK; Cancel leaves them as they were.
    values = dialog.values();
    return true;
}

}  // namespace vantaro
