/*
 * Collects a horary number, a date and time, and a place, and turns them into the birth data of a
 * horary chart. The constructor builds the fields, fills the date and time from the given moment,
 * and shows the location. The atlas button passes a copy of the location to the caller's editor,
 * and only a confirmed edit replaces it. accept checks the fields in screen order and keeps the
 * dialog open at the first field that refuses its value. horaryBirth and horaryNumber read the
 * fields afterwards.
 */
#include "tools/ui/kp_horary_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstdlib>

#include "base/ui/prompt_text.h"
#include "chart/kp_lords.h"
#include "entry/ui/clock_hour.h"
#include "entry/ui/date_fields.h"
#include "entry/ui/entry_field.h"

namespace vantaro {
namespace {

// Builds a two-place field for 0..59 whose typed value passes through ClampMinuteOrSecond and is
// padded to two places, so minute and second share one builder.
EntryField* MinuteOrSecondField(QWidget* parent, const QString& name) {
    auto* field = new EntryField(name, 2, 0, 59, parent);
    field->setRule([](int typed) { return ClampMinuteOrSecond(typed).value; });
    field->setPad(2);
    return field;
}

// "77E13 28N40" of a location.
QString Coordinates(const DefaultLocation& location) {
    // Location values are whole minutes of arc. The sign picks the letter and the absolute value
    // gives degrees and minutes, so a longitude of -4633 gives 77 degrees and 13 minutes, "77E13",
    // and a latitude of 1720 gives "28N40". A negative longitude is east and a negative latitude
    // is south.
    const int lon = std::abs(location.defaultLongitude);
    const int lat = std::abs(location.defaultLatitude);
    return QStringLiteral("%1%2%3 %4%5%6")
        .arg(lon / 60)
        .arg(location.defaultLongitude < 0 ? QLatin1Char('E') : QLatin1Char('W'))
        .arg(lon % 60, 2, 10, QLatin1Char('0'))
        .arg(lat / 60)
        .arg(location.defaultLatitude < 0 ? QLatin1Char('S') : QLatin1Char('N'))
        .arg(lat % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace

KpHoraryDialog::KpHoraryDialog(const DefaultLocation& location, const ClockMoment& moment, Prompter& prompts,
                               LocationEditor changeLocation, QWidget* parent)
    : QDialog(parent),
      location_(location),
      prompts_(prompts),
      editor_(std::move(changeLocation)),
      number_(new EntryField(tr("Horary number"), 3, 1, kKpDivisionCount, this)),
      date_(new DateFields(this)),
      hour_(new EntryField(tr("Hour"), 2, 0, 23, this)),
      minute_(MinuteOrSecondField(this, tr("Minute"))),
      second_(MinuteOrSecondField(this, tr("Second"))),
      pm_(new QCheckBox(tr("PM"), this)),
      hour24_(new QCheckBox(tr("24 Hour"), this)),
      clockHour_(new ClockHour(hour_, pm_, hour24_, this)),
      place_(new QLabel(this)) {
    setProperty("helpTopic", QStringLiteral("kp.html#horary"));
    setWindowTitle(tr("KP Horary"));
    number_->setObjectName(QStringLiteral("number"));
    hour_->setObjectName(QStringLiteral("hour"));
    minute_->setObjectName(QStringLiteral("minute"));
    second_->setObjectName(QStringLiteral("second"));
    place_->setAccessibleName(tr("Place"));

    QHBoxLayout* time = ClockTimeRow(this, hour_, minute_, second_, pm_, hour24_);

    auto* placeRow = new QHBoxLayout;
    placeRow->addWidget(place_, 1);
    auto* atlas = new QPushButton(tr("&Atlas..."), this);
    atlas->setObjectName(QStringLiteral("atlas"));
    atlas->setEnabled(static_cast<bool>(editor_));
    placeRow->addWidget(atlas);
    connect(atlas, &QPushButton::clicked, this, &KpHoraryDialog::changeLocation);

    auto* form = new QFormLayout;
    form->addRow(tr("&Number (1-249):"), number_);
    form->addRow(tr("Date:"), date_);
    form->addRow(tr("Time:"), time);
    form->addRow(tr("Place:"), placeRow);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &KpHoraryDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &KpHoraryDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    const ClockTime clock = ClockTimeOf(moment.secondsOfDay);
    date_->setDate(moment.date);
    // The clock is put in 24-hour mode before the hour is set, so the hour of the day goes in as
    // it stands and not as a 12-hour value.
    clockHour_->setHourMode24(true);
    clockHour_->setHour(clock.hour);
    minute_->setNumber(clock.minute);
    second_->setNumber(clock.second);
    // Focus moves on from the number field to the date's year field.
    number_->setNext([this]() -> QWidget* { return date_->yearField(); });
    ShowPlace();
    number_->setFocus();
}

void KpHoraryDialog::ShowPlace() {
    const QString name = QString::fromStdString(location_.defaultPlace);
    // With an empty place name only the coordinates show; otherwise two spaces separate the name
    // from the coordinates.
    place_->setText((name.isEmpty() ? QString() : name + QStringLiteral("  ")) + Coordinates(location_));
}

void KpHoraryDialog::changeLocation() {
    if (!editor_) return;
    // The editor works on a copy, so a cancelled edit leaves location_ and the shown place as they
    // were.
    DefaultLocation edited = location_;
    if (editor_(this, edited)) {
        location_ = edited;
        ShowPlace();
    }
}

BirthData KpHoraryDialog::horaryBirth() const {
    BirthData birth;
    // The fallback of 1 is the same one horaryNumber uses, so the chart's name and the returned
    // number agree.
    const int number = number_->numberOr(1);
    const CivilDate date = date_->date();
    birth.name = "Horary " + std::to_string(number);
    birth.place = location_.defaultPlace;
    birth.year = date.year;
    birth.month = date.month;
    birth.day = date.day;
    birth.hour = clockHour_->hour();
    birth.minute = minute_->numberOr(0);
    birth.second = second_->numberOr(0);
    birth.timeOfDay = SecondsOfDay(birth.hour, birth.minute, birth.second);
    birth.longitude = location_.defaultLongitude;
    birth.latitude = location_.defaultLatitude;
    birth.zoneOffset = location_.defaultZoneOffset;
    // The offset in minutes is split with truncating division, so both parts keep its sign: -330
    // gives -5 hours and -30 minutes.
    birth.zoneHours = location_.defaultZoneOffset / 60;
    birth.zoneMinutes = location_.defaultZoneOffset % 60;
    birth.zoneName = location_.defaultZoneName;
    return birth;
}

int KpHoraryDialog::horaryNumber() const { return number_->numberOr(1); }

void KpHoraryDialog::accept() {
    // The date fields are committed before any check, so date_->refused() below judges what was
    // typed.
    date_->commit();
    // The checks run in screen order: number, then date, then hour, minute and second. Only the
    // first refusal is warned about and focused, and the dialog stays open until every field is
    // accepted.
    EntryField* refused = FirstRefused({number_});
    if (refused == nullptr) refused = date_->refused();
    if (refused == nullptr) refused = FirstRefused({hour_, minute_, second_});
    if (refused != nullptr) {
        Warn(prompts_, refused->refusal(), windowTitle());
        refused->focusForCorrection();
        return;
    }
    QDialog::accept();
}

}  // namespace vantaro
