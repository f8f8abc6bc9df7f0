/*
 * Builds the place, longitude, latitude and zone controls that both location dialogs share, and
 * moves values between them and LocationValues. Show fills the controls, TakeFields reads back the
 * place and coordinates, and TakeZone reads the zone from the list entry or the offset field.
 * CheckFields and Check turn refused fields or CheckLocation's problems into a message plus the
 * widget to focus. Besides the fixed ZoneList entries, the list can hold an own entry at
 * kOwnZoneEntry, added by FillZone when ZoneControlsFor picks it; ownZone_ and ownZoneName_ hold
 * that entry's offset and name.
 */
#include "atlas/ui/location_controls.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "atlas/birth_entry_rules.h"
#include "atlas/zone_list.h"
#include "base/ui/list_name.h"
#include "entry/ui/entry_field.h"

namespace vantaro {
namespace {

// The most a typed zone may lie from Greenwich, as every chart file
// reader requires (ParseZone).
constexpr int kZoneLimitMinutes = 14 * 60;
// Shared by the offset field's own refusal and by TakeZone when the zone text does not parse.
const char* const kZoneRefusal =
    "Please enter the zone as hours:minutes west of Greenwich, such as +05:00 or -05:30, within 14 hours.";

// A coordinate field: any digits up to its width, no arrows; OK refuses an
// empty one or one outside its range with a message naming it.
EntryField* NumberField(QWidget* parent, const char* objectName, const QString& name, int digits, int hi) {
    // Degrees and minutes are never negative; the radio buttons carry the direction.
    auto* field = new EntryField(name, digits, 0, hi, parent);
    field->setObjectName(objectName);
    field->setButtonSymbols(QAbstractSpinBox::NoButtons);
    return field;
}

}  // namespace

LocationControls::LocationControls(QWidget* dialog) : QObject(dialog) {
    place = new QLineEdit(dialog);
    place->setObjectName("place");
    place->setAccessibleName("Place");
    // Both dialogs keep a place of at most 26 characters, as the chart holds it.
    place->setMaxLength(kPlaceLimit);
    place->setPlaceholderText("Type a place, then Atlas or Enter");
    atlasButton = new QPushButton("Atlas", dialog);
    atlasButton->setObjectName("atlasButton");
    atlasButton->setAccessibleName("Atlas");
    atlasButton->setAutoDefault(false);
    longitudeDegrees = NumberField(dialog, "longitudeDegrees", "Longitude degrees", 3, 179);
    longitudeMinutes = NumberField(dialog, "longitudeMinutes", "Longitude minutes", 2, 59);
    west = new QRadioButton("West", dialog);
    west->setObjectName("west");
    west->setAccessibleName("Longitude West");
    east = new QRadioButton("East", dialog);
    east->setObjectName("east");
    east->setAccessibleName("Longitude East");
    latitudeDegrees = NumberField(dialog, "latitudeDegrees", "Latitude degrees", 2, 89);
    latitudeMinutes = NumberField(dialog, "latitudeMinutes", "Latitude minutes", 2, 59);
    north = new QRadioButton("North", dialog);
    north->setObjectName("north");
    north->setAccessibleName("Latitude North");
    south = new QRadioButton("South", dialog);
    south->setObjectName("south");
    south->setAccessibleName("Latitude South");
    // Each group makes its pair exclusive and is owned by this object.
    auto* lonGroup = new QButtonGroup(this);
    lonGroup->addButton(west);
    lonGroup->addButton(east);
    auto* latGroup = new QButtonGroup(this);
    latGroup->addButton(north);
    latGroup->addButton(south);
    // Each pair is one stop of the Tab order, at its checked button.
    TabToCheckedButton({west, east});
    TabToCheckedButton({north, south});
    zoneList = new QComboBox(dialog);
    zoneList->setObjectName("zoneList");
    NameList(zoneList, QStringLiteral("Time zone"));
    // Entries are added in ZoneList order, so a list index below kFreeZoneEntry is also a ZoneList
    // index, which ZoneEntryChosen relies on.
    for (const ZoneListEntry& e : ZoneList()) zoneList->addItem(QString::fromLatin1(e.text));
    zoneList->setMaxVisibleItems(16);
    // The zone in minutes west, typed as hours and minutes with its sign:
    // four digits fill it ("0530", "-0530"), leaving it shows "-05:30".
    zoneOffset = new EntryField("Zone offset", 4, -kZoneLimitMinutes, kZoneLimitMinutes, dialog);
    zoneOffset->setObjectName("zoneOffset");
    zoneOffset->setButtonSymbols(QAbstractSpinBox::NoButtons);
    // Typed text becomes minutes through ParseZone; text it cannot parse gives no number.
    zoneOffset->setTextForm(6, [](const QString& text) -> std::optional<int> {
        const std::optional<ZoneParts> parts = ParseZone(text.toStdString());
        if (!parts) return std::nullopt;
        return parts->signedMinutes;
    });
    zoneOffset->setShownText([](int minutes) { return QString::fromStdString(FormatZoneOffset(minutes)); });
    // The Up and Down keys move the zone to the next quarter of an hour.
    zoneOffset->setStepper([field = zoneOffset](int steps) {
        const int from = field->numberOr(0);
        const int below = from - ((from % 15) + 15) % 15;
        const int start = steps > 0 || below == from ? below : below + 15;
        // The result is clamped to the field's ±840-minute range, and the text is selected so the
        // next typing replaces it.
        field->setNumber(std::clamp(start + 15 * steps, field->minimum(), field->maximum()));
        field->selectAll();
    });
    zoneOffset->setRefusalText(kZoneRefusal);
    zoneOffset->setToolTip("Hours:minutes west of Greenwich: +05:00 is five hours west, -05:30 five and a half east");
    zoneNote = new QLabel(dialog);
    zoneNote->setObjectName("zoneNote");
    zoneNote->setWordWrap(true);
    // Room for the two lines a zone summary of the world atlas takes, so
    // that the note never runs into the rows below it.
    zoneNote->setMinimumHeight(2 * zoneNote->fontMetrics().lineSpacing() + 2);
    zoneNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    zoneNote->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // The grid is given no widget here; each dialog adds it to its own layout.
    layout_ = new QGridLayout;
    auto* placeRow = new QHBoxLayout;
    placeRow->addWidget(place, 1);
    placeRow->addWidget(atlasButton);
    layout_->addWidget(new QLabel("Place", dialog), 0, 0);
    layout_->addLayout(placeRow, 0, 1, 1, 5);
    // Both coordinate rows span columns 1 to 5, like the place and zone rows.
    auto addCoordinate = [&](int row, const char* label, EntryField* deg, EntryField* min, QRadioButton* a,
                             QRadioButton* b) {
        layout_->addWidget(new QLabel(label, dialog), row, 0);
        auto* line = new QHBoxLayout;
        line->addWidget(deg);
        line->addWidget(new QLabel("°", dialog));
        line->addWidget(min);
        line->addWidget(new QLabel("′", dialog));
        line->addSpacing(12);
        line->addWidget(a);
        line->addWidget(b);
        line->addStretch(1);
        layout_->addLayout(line, row, 1, 1, 5);
    };
    addCoordinate(1, "Longitude", longitudeDegrees, longitudeMinutes, west, east);
    addCoordinate(2, "Latitude", latitudeDegrees, latitudeMinutes, north, south);
    layout_->addWidget(new QLabel("Time zone", dialog), 3, 0);
    auto* zoneRow = new QHBoxLayout;
    zoneRow->addWidget(zoneList);
    zoneRow->addWidget(zoneOffset);
    auto* sense = new QLabel("hours west of Greenwich (− east)", dialog);
    sense->setObjectName("zoneSense");
    sense->setEnabled(false);
    zoneRow->addWidget(sense);
    zoneRow->addStretch(1);
    layout_->addLayout(zoneRow, 3, 1, 1, 5);
    layout_->addWidget(zoneNote, 4, 1, 1, 5);

    // activated fires only on a user's choice, not on setCurrentIndex, so FillZone's own choice
    // never rewrites the offset field through this handler.
    connect(zoneList, &QComboBox::activated, this, &LocationControls::ZoneEntryChosen);
}

// The free entry makes the offset editable and keeps whatever text it holds; the own entry shows
// ownZone_; a fixed entry shows its ZoneList offset read-only.
void LocationControls::ZoneEntryChosen(int index) {
    const bool free = index == kFreeZoneEntry;
    zoneOffset->setReadOnly(!free);
    if (index == kOwnZoneEntry) {
        zoneOffset->setText(QString::fromStdString(FormatZoneOffset(ownZone_)));
    } else if (!free && index >= 0 && index < kFreeZoneEntry) {
        zoneOffset->setText(
            QString::fromStdString(FormatZoneOffset(ZoneList()[static_cast<size_t>(index)].offsetMinutes)));
    }
}

// ZoneControlsFor chooses the entry, its offset text and whether it may be edited. The own entry
// is added or renamed when chosen and removed otherwise, so the list holds it only while it is in
// use; it is put in place before setCurrentIndex selects it.
void LocationControls::FillZone(const std::string& abbreviation, int zone, bool listNamesOnly) {
    const ZoneControls controls = ZoneControlsFor(abbreviation, zone, listNamesOnly);
    if (controls.index == kOwnZoneEntry) {
        ownZoneName_ = controls.ownName;
        ownZone_ = zone;
        const QString text = QString::fromStdString(controls.ownEntryText);
        if (zoneList->count() > kOwnZoneEntry) {
            zoneList->setItemText(kOwnZoneEntry, text);
        } else {
            zoneList->addItem(text);
        }
    } else if (zoneList->count() > kOwnZoneEntry) {
        zoneList->removeItem(kOwnZoneEntry);
        ownZoneName_.clear();
    }
    zoneList->setCurrentIndex(controls.index);
    zoneOffset->setText(QString::fromStdString(controls.offsetText));
    zoneOffset->setReadOnly(!controls.editable);
}

// The radio buttons follow the flags, so false shows West and North; the zone goes through
// FillZone.
void LocationControls::Show(const LocationValues& v, bool listNamesOnly) {
    place->setText(QString::fromStdString(v.place));
    longitudeDegrees->setNumber(v.longitudeDegrees);
    longitudeMinutes->setNumber(v.longitudeMinutes);
    (v.east ? east : west)->setChecked(true);
    latitudeDegrees->setNumber(v.latitudeDegrees);
    latitudeMinutes->setNumber(v.latitudeMinutes);
    (v.south ? south : north)->setChecked(true);
    FillZone(v.zoneName, v.zone, listNamesOnly);
}

// An empty coordinate field reads as 0; the zone and the zone id are left untouched here.
void LocationControls::TakeFields(LocationValues& v) const {
    v.place = place->text().toStdString();
    v.longitudeDegrees = longitudeDegrees->numberOr(0);
    v.longitudeMinutes = longitudeMinutes->numberOr(0);
    v.east = east->isChecked();
    v.latitudeDegrees = latitudeDegrees->numberOr(0);
    v.latitudeMinutes = latitudeMinutes->numberOr(0);
    v.south = south->isChecked();
}

// For the own entry, hours and minutes are split with C++ truncation: 330 gives 5 and 30, -330
// gives -5 and -30.
std::optional<FieldMessage> LocationControls::TakeZone(LocationValues& v) const {
    const int index = zoneList->currentIndex();
    if (index == kOwnZoneEntry) {
        v.zone = ownZone_;
        v.zoneHours = ownZone_ / 60;
        v.zoneMinutes = ownZone_ % 60;
        v.zoneName = ownZoneName_;
        return std::nullopt;
    }
    // The free entry's offset is read as the field settles it ("0530" is
    // "+05:30"); every other entry's is its own, whatever the field shows.
    if (index < 0 || index >= kFreeZoneEntry) {
        if (FirstRefused({zoneOffset}) != nullptr) return FieldMessage{zoneOffset, zoneOffset->refusal()};
    }
    // ZoneOffsetTextOf gives the offset text to use for this entry, which with a fixed entry need
    // not be the field's text.
    const std::string text = ZoneOffsetTextOf(index, zoneOffset->text().toStdString());
    const std::optional<ZoneParts> parts = ParseZone(text);
    if (!parts) return FieldMessage{zoneOffset, kZoneRefusal};
    v.zoneHours = parts->hours;
    v.zoneMinutes = parts->minutes;
    v.zone = parts->signedMinutes;
    v.zoneName = ZoneAbbreviationOf(index);
    return std::nullopt;
}

// Only the four coordinate fields are checked, and the first refused one in this order is
// reported.
std::optional<FieldMessage> LocationControls::CheckFields() const {
    EntryField* refused = FirstRefused({longitudeDegrees, longitudeMinutes, latitudeDegrees, latitudeMinutes});
    if (refused == nullptr) return std::nullopt;
    return FieldMessage{refused, refused->refusal()};
}

// CheckLocation names the faulty field as text; any name not matched here points the focus at the
// place field.
std::optional<FieldMessage> LocationControls::Check(const LocationValues& v) const {
    const std::optional<FieldProblem> problem = CheckLocation(v);
    if (!problem) return std::nullopt;
    QWidget* field = place;
    if (problem->field == "longitudeDegrees") field = longitudeDegrees;
    if (problem->field == "longitudeMinutes") field = longitudeMinutes;
    if (problem->field == "latitudeDegrees") field = latitudeDegrees;
    if (problem->field == "latitudeMinutes") field = latitudeMinutes;
    return FieldMessage{field, QString::fromStdString(problem->message)};
}

}  // namespace vantaro
