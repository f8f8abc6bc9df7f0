#pragma once

// The place, coordinate and zone controls shared by the chart data and the
// default location dialogs: place (1010) and "Atlas" (1020); longitude
// degrees (1011), "West"/"East" (1001/1002), minutes (1014); latitude degrees
// (1015), "North"/"South" (1003/1004), minutes (1016); the zone list (1042)
// and the offset (1021), editable only for the free entry "LMT"; and a line
// telling how the zone was found.

#include <QObject>
#include <QString>
#include <optional>
#include <string>

#include "atlas/chart_data_values.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace vantaro {

class EntryField;

struct FieldMessage {
    QWidget* field = nullptr;  // where the focus goes
    QString message;
};

class LocationControls : public QObject {
    Q_OBJECT
public:
    explicit LocationControls(QWidget* dialog);

    // Shows the values: place, coordinates, hemispheres, zone controls.
    // `listNamesOnly` for a place of the program's atlas files (see
    // ZoneControlsFor).
    void Show(const LocationValues& values, bool listNamesOnly = false);
    // Selects the zone list entry of an abbreviation and zone, and shows its
    // offset (the zone itself for the free entry).  A name the list does not
    // carry at that offset ("CEST -02:00") becomes the place's own entry
    // after the free entry, and OK keeps that name.
    void FillZone(const std::string& abbreviation, int zone, bool listNamesOnly = false);
    // Reads place, coordinates and hemispheres (no checks).
    void TakeFields(LocationValues& values) const;
    // Reads the zone: the entry's offset, or the typed one for the free entry.
    std::optional<FieldMessage> TakeZone(LocationValues& values) const;
    // The coordinate fields OK refuses before reading them: empty, text that
    // is no number, or a number outside its range.
    std::optional<FieldMessage> CheckFields() const;
    // The limits OK checks.
    std::optional<FieldMessage> Check(const LocationValues& values) const;

    QGridLayout* layout() const { return layout_; }
    QLineEdit* place = nullptr;
    QPushButton* atlasButton = nullptr;
    EntryField* longitudeDegrees = nullptr;
    EntryField* longitudeMinutes = nullptr;
    QRadioButton* west = nullptr;
    QRadioButton* east = nullptr;
    EntryField* latitudeDegrees = nullptr;
    EntryField* latitudeMinutes = nullptr;
    QRadioButton* north = nullptr;
    QRadioButton* south = nullptr;
    QComboBox* zoneList = nullptr;
    EntryField* zoneOffset = nullptr;  // minutes west, shown "+05:30"
    QLabel* zoneNote = nullptr;

private:
    void ZoneEntryChosen(int index);
    QGridLayout* layout_ = nullptr;
    // The place's own zone entry while the list shows one.
    std::string ownZoneName_;
    int ownZone_ = 0;
};

}  // namespace vantaro
