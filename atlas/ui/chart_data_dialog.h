#pragma once

// The chart data dialog ("Chart Data"): name (1006); year (1118) with its
// spin (1117), month list (1119), day (1121/1122), hour (1123/1124), minute
// (1125/1126), second (1127/1128), "PM" (1129), "24 Hour" (1130); the place,
// coordinate and zone controls; "Add to Personal Atlas" (1110); OK, Cancel.
//
// A place from the world atlas keeps its zone id while the dialog is open:
// when the date or time changes after the lookup and the zone was not set by
// hand, OK resolves the zone again for the new moment and says so when it
// changed.

#include <QDialog>
#include <optional>

#include "atlas/chart_data_values.h"
#include "atlas/ui/location_controls.h"
#include "atlas/ui/place_lookup.h"
#include "atlas/zone_recheck.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace vantaro {

class Prompter;
class ClockHour;
class EntryField;

class ChartDataDialog : public QDialog {
    Q_OBJECT
public:
    ChartDataDialog(const ChartDataValues& values, AtlasContext context, PlaceLookup& lookup, Prompter& prompter,
                    QWidget* parent = nullptr);

    // The edited copy (after OK).
    const ChartDataValues& values() const { return values_; }
    const AtlasContext& context() const { return context_; }

    // The "Atlas" button and "Add to Personal Atlas".
    void LookUpPlace();
    void AddToPersonalAtlas();

    QLineEdit* nameEdit() const { return name_; }
    EntryField* yearField() const { return year_; }
    QComboBox* monthList() const { return month_; }
    EntryField* dayField() const { return day_; }
    EntryField* hourField() const { return hour_; }
    EntryField* minuteField() const { return minute_; }
    EntryField* secondField() const { return second_; }
    QCheckBox* pmBox() const { return pm_; }
    QCheckBox* hour24Box() const { return hour24_; }
    QPushButton* personalButton() const { return personal_; }
    LocationControls& location() { return *location_; }

public slots:
    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MonthOrYearChanged();
    // The date and time fields into the values; false (and the values
    // unchanged) when a field holds no number.
    EntryField* ReadMoment();
    BirthClock Moment() const;
    bool ZoneSetByLookupStill() const;
    void TakeAnswer(const PlaceAnswer& answer);

    ChartDataValues values_;
    AtlasContext context_;
    PlaceLookup& lookup_;
    Prompter& prompter_;

    // The world-atlas lookup still in force: its moment and the zone controls
    // it set, so OK can tell a changed date from a zone typed by hand.
    struct Lookup {
        BirthClock moment;
        int zoneIndex;
        QString zoneText;
    };
    std::optional<Lookup> lookup_state_;

    QLineEdit* name_ = nullptr;
    EntryField* year_ = nullptr;
    QComboBox* month_ = nullptr;
    EntryField* day_ = nullptr;
    EntryField* hour_ = nullptr;
    EntryField* minute_ = nullptr;
    EntryField* second_ = nullptr;
    QCheckBox* pm_ = nullptr;
    QCheckBox* hour24_ = nullptr;
    ClockHour* clockHour_ = nullptr;
    QPushButton* personal_ = nullptr;
    LocationControls* location_ = nullptr;
};

// The entry point for the document: edits `values` in the dialog; true and
// the edited values on OK, false and `values` unchanged on Cancel.  The atlas
// file the user ended in comes back in values.location.atlasFile.
bool EditChartData(QWidget* parent, ChartDataValues& values, const AtlasContext& context, Prompter& prompter);

}  // namespace vantaro
