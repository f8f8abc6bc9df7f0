#include "atlas/ui/location_controls.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "atlas/birth_entry_rules.h"
#include "atlas/zone_list.h"

namespace vantaro {
namespace {

QLineEdit* NumberField(QWidget* parent, const char* name, int maxLength) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setMaxLength(maxLength);
    edit->setValidator(new QIntValidator(0, 999, edit));
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QString(maxLength + 2, '0')) + 8);
    edit->setAlignment(Qt::AlignRight);
    return edit;
}

int NumberOf(const QLineEdit* edit) { return edit->text().trimmed().toInt(); }

}  // namespace

LocationControls::LocationControls(QWidget* dialog, bool chartData) : QObject(dialog) {
    place = new QLineEdit(dialog);
    place->setObjectName("place");
    if (chartData) place->setMaxLength(kPlaceLimit);
    place->setPlaceholderText("Type a place, then Atlas or Enter");
    atlasButton = new QPushButton("Atlas", dialog);
    atlasButton->setObjectName("atlasButton");
    atlasButton->setAutoDefault(false);
    longitudeDegrees = NumberField(dialog, "longitudeDegrees", 3);
    longitudeMinutes = NumberField(dialog, "longitudeMinutes", 2);
    west = new QRadioButton("West", dialog);
    west->setObjectName("west");
    east = new QRadioButton("East", dialog);
    east->setObjectName("east");
    latitudeDegrees = NumberField(dialog, "latitudeDegrees", 2);
    latitudeMinutes = NumberField(dialog, "latitudeMinutes", 2);
    north = new QRadioButton("North", dialog);
    north->setObjectName("north");
    south = new QRadioButton("South", dialog);
    south->setObjectName("south");
    auto* lonGroup = new QButtonGroup(this);
    lonGroup->addButton(west);
    lonGroup->addButton(east);
    auto* latGroup = new QButtonGroup(this);
    latGroup->addButton(north);
    latGroup->addButton(south);
    zoneList = new QComboBox(dialog);
    zoneList->setObjectName("zoneList");
    for (const ZoneListEntry& e : ZoneList()) zoneList->addItem(QString::fromLatin1(e.text));
    zoneList->setMaxVisibleItems(16);
    zoneOffset = new QLineEdit(dialog);
    zoneOffset->setObjectName("zoneOffset");
    zoneOffset->setMaxLength(6);
    zoneOffset->setFixedWidth(zoneOffset->fontMetrics().horizontalAdvance("+00:00") + 16);
    zoneOffset->setToolTip("Hours:minutes west of Greenwich: +05:00 is five hours west, -05:30 five and a half east");
    zoneNote = new QLabel(dialog);
    zoneNote->setObjectName("zoneNote");
    zoneNote->setWordWrap(true);
    // Room for the two lines a zone summary of the world atlas takes, so
    // that the note never runs into the rows below it.
    zoneNote->setMinimumHeight(2 * zoneNote->fontMetrics().lineSpacing() + 2);
    zoneNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    zoneNote->setTextInteractionFlags(Qt::TextSelectableByMouse);

    layout_ = new QGridLayout;
    auto* placeRow = new QHBoxLayout;
    placeRow->addWidget(place, 1);
    placeRow->addWidget(atlasButton);
    layout_->addWidget(new QLabel("Place", dialog), 0, 0);
    layout_->addLayout(placeRow, 0, 1, 1, 5);
    auto addCoordinate = [&](int row, const char* label, QLineEdit* deg, QLineEdit* min, QRadioButton* a,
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

    connect(zoneList, &QComboBox::activated, this, &LocationControls::ZoneEntryChosen);
}

void LocationControls::ZoneEntryChosen(int index) {
    const bool free = index == kFreeZoneEntry;
    zoneOffset->setReadOnly(!free);
    if (index == kOwnZoneEntry) {
        zoneOffset->setText(QString::fromStdString(FormatZoneOffset(ownZone_)));
    } else if (!free && index >= 0 && index < kFreeZoneEntry) {
        zoneOffset->setText(QString::fromStdString(
            FormatZoneOffset(ZoneList()[static_cast<size_t>(index)].offsetMinutes)));
    }
}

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

void LocationControls::Show(const LocationValues& v, bool listNamesOnly) {
    place->setText(QString::fromStdString(v.place));
    longitudeDegrees->setText(QString::number(v.longitudeDegrees));
    longitudeMinutes->setText(QString::number(v.longitudeMinutes));
    (v.east ? east : west)->setChecked(true);
    latitudeDegrees->setText(QString::number(v.latitudeDegrees));
    latitudeMinutes->setText(QString::number(v.latitudeMinutes));
    (v.south ? south : north)->setChecked(true);
    FillZone(v.zoneName, v.zone, listNamesOnly);
}

void LocationControls::TakeFields(LocationValues& v) const {
    v.place = place->text().toStdString();
    v.longitudeDegrees = NumberOf(longitudeDegrees);
    v.longitudeMinutes = NumberOf(longitudeMinutes);
    v.east = east->isChecked();
    v.latitudeDegrees = NumberOf(latitudeDegrees);
    v.latitudeMinutes = NumberOf(latitudeMinutes);
    v.south = south->isChecked();
}

std::optional<FieldMessage> LocationControls::TakeZone(LocationValues& v) const {
    const int index = zoneList->currentIndex();
    if (index == kOwnZoneEntry) {
        v.zone = ownZone_;
        v.zoneHours = ownZone_ / 60;
        v.zoneMinutes = ownZone_ % 60;
        v.zoneName = ownZoneName_;
        return std::nullopt;
    }
    const std::string text = ZoneOffsetTextOf(index, zoneOffset->text().toStdString());
    const std::optional<ZoneParts> parts = ParseZone(text);
    if (!parts) {
        return FieldMessage{zoneOffset,
                            "Please enter the zone as hours:minutes west of Greenwich, such as +05:00 or -05:30, "
                            "within 24 hours."};
    }
    v.zoneHours = parts->hours;
    v.zoneMinutes = parts->minutes;
    v.zone = parts->signedMinutes;
    v.zoneName = ZoneAbbreviationOf(index);
    return std::nullopt;
}

std::optional<FieldMessage> LocationControls::Check(const LocationValues& v, bool chartData) const {
    const std::optional<FieldProblem> problem = CheckLocation(v, chartData);
    if (!problem) return std::nullopt;
    QWidget* field = place;
    if (problem->field == "longitudeDegrees") field = longitudeDegrees;
    if (problem->field == "longitudeMinutes") field = longitudeMinutes;
    if (problem->field == "latitudeDegrees") field = latitudeDegrees;
    if (problem->field == "latitudeMinutes") field = latitudeMinutes;
    return FieldMessage{field, QString::fromStdString(problem->message)};
}

}  // namespace vantaro
