#pragma once

// The default location dialog ("Default Location Settings"): the place,
// coordinate and zone controls of prasna and transit charts, OK (3) and
// Cancel (4).  A place from the world atlas brings its zone id, so the
// document can resolve the zone at each present moment (summer time in
// summer).

#include <QDialog>

#include "atlas/chart_data_values.h"
#include "atlas/ui/location_controls.h"
#include "atlas/ui/place_lookup.h"

namespace vantaro {

class Prompter;

class DefaultLocationDialog : public QDialog {
    Q_OBJECT
public:
    DefaultLocationDialog(const DefaultLocationValues& values, AtlasContext context, PlaceLookup& lookup,
                          Prompter& prompter, QWidget* parent = nullptr);

    const DefaultLocationValues& values() const { return values_; }
    const AtlasContext& context() const { return context_; }
    LocationControls& location() { return *location_; }
    void LookUpPlace();

public slots:
    void accept() override;

private:
    DefaultLocationValues values_;
    AtlasContext context_;
    PlaceLookup& lookup_;
    Prompter& prompter_;
    LocationControls* location_ = nullptr;
    int zoneIndexOfLookup_ = -1;
    QString zoneTextOfLookup_;
};

// The entry point for the document: true and the edited values on OK.  The
// caller stores them ("Prasna Loc", "Prasna Longitude", "Prasna Latitude",
// "Prasna Zone", "Prasna Zabr", and the zone id in a key of its own).
bool EditDefaultLocation(QWidget* parent, DefaultLocationValues& values, const AtlasContext& context,
                         Prompter& prompter);

}  // namespace vantaro
