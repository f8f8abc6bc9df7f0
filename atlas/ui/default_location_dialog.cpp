/*
 * Runs the dialog that edits the default place for prasna and transit charts: the shared location
 * controls, an atlas lookup without a date, and OK, which checks and stores the location. A
 * world-atlas zone id is kept with the place rather than resolved for one moment.
 * zoneIndexOfLookup_ and zoneTextOfLookup_ remember what the opening or the last lookup put in the
 * zone controls, and accept drops the id when the user changed either. EditDefaultLocation runs
 * the dialog modally and copies the values back only on OK.
 */
#include "atlas/ui/default_location_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "atlas/atlas_file.h"
#include "atlas/birth_entry_rules.h"
#include "base/ui/prompt_text.h"
#include "entry/ui/entry_field.h"

namespace vantaro {

DefaultLocationDialog::DefaultLocationDialog(const DefaultLocationValues& values, AtlasContext context,
                                             PlaceLookup& lookup, Prompter& prompter, QWidget* parent)
    : QDialog(parent), values_(values), context_(std::move(context)), lookup_(lookup), prompter_(prompter) {
    setProperty("helpTopic", QStringLiteral("atlas.html#default-location"));
    setWindowTitle("Default Location Settings");
    location_ = new LocationControls(this);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel("Prasna charts and transits are cast for this place.", this);
    layout->addWidget(intro);
    layout->addLayout(location_->layout());
    layout->addWidget(buttons);
    setMinimumWidth(460);
    location_->Show(values_.location);
    // A stored zone id counts as set by a lookup, so an unchanged zone keeps it; without one,
    // accept can at most clear an id that is already empty.
    if (!values_.location.zoneId.empty()) {
        location_->zoneNote->setText("Zone " + QString::fromStdString(values_.location.zoneId) +
                                     ": taken at each present moment, with daylight saving when in force.");
        zoneIndexOfLookup_ = location_->zoneList->currentIndex();
        zoneTextOfLookup_ = location_->zoneOffset->text();
    }
    connect(location_->atlasButton, &QPushButton::clicked, this, &DefaultLocationDialog::LookUpPlace);
    connect(buttons, &QDialogButtonBox::accepted, this, &DefaultLocationDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    location_->place->setFocus();
}

void DefaultLocationDialog::LookUpPlace() {
    location_->TakeFields(values_.location);
    if (!context_.useWorldAtlas && context_.atlasFile.empty()) {
        Inform(prompter_, QString::fromStdString(AtlasMessageText(AtlasMessage::kNoAtlasSelected)));
        return;
    }
    PlaceRequest request;
    request.placeText = location_->place->text();
    // A default place has no moment, so the request carries no date.
    request.hasDate = false;
    const std::optional<PlaceAnswer> a = lookup_.LookUp(this, request, context_);
    if (!a) return;
    LocationValues& loc = values_.location;
    loc.place = a->place;
    SetLongitude(loc, a->longitude);
    SetLatitude(loc, a->latitude);
    SetZone(loc, a->zone);
    loc.zoneName = a->zoneName;
    if (!a->atlasFile.empty()) {
        loc.atlasFile = a->atlasFile;
        context_.atlasFile = a->atlasFile;
    }
    // Only a world-atlas answer, which comes with a resolution, keeps its zone id.
    loc.zoneId = a->resolution ? a->zoneId : std::string();
    location_->Show(loc, !a->resolution);
    // Recorded after Show for both kinds of answer, so any later edit to the zone controls counts
    // as typed by hand.
    zoneIndexOfLookup_ = location_->zoneList->currentIndex();
    zoneTextOfLookup_ = location_->zoneOffset->text();
    if (a->resolution) {
        location_->zoneNote->setText(QString::fromStdString(ResolutionSummary(*a->resolution)) +
                                     "; taken again at each present moment.");
    } else {
        location_->zoneNote->setText(context_.useWorldAtlas ? QString() : "Atlas does not provide DST for date.");
    }
}

// Checks run in order on a copy: the coordinate fields first, because TakeFields reads an empty
// field as 0 and would hide it; then the zone; then the whole location. values_ changes only once
// all have passed.
void DefaultLocationDialog::accept() {
    if (focusWidget() == location_->place) {
        LookUpPlace();
        return;
    }
    if (auto problem = location_->CheckFields()) {
        Inform(prompter_, problem->message);
        problem->field->setFocus();
        return;
    }
    LocationValues v = values_.location;
    location_->TakeFields(v);
    if (auto problem = location_->TakeZone(v)) {
        Inform(prompter_, problem->message);
        problem->field->setFocus();
        return;
    }
    if (auto problem = location_->Check(v)) {
        Inform(prompter_, problem->message);
        problem->field->setFocus();
        return;
    }
    // A zone typed by hand replaces the place's zone history.
    if (location_->zoneList->currentIndex() != zoneIndexOfLookup_ ||
        location_->zoneOffset->text() != zoneTextOfLookup_) {
        // A zone typed by hand cannot follow daylight saving, so the id goes with it.
        v.zoneId.clear();
    }
    v.atlasFile = context_.atlasFile;
    values_.location = v;
    QDialog::accept();
}

// The same prompter serves both the lookup and the dialog's messages; `values` is replaced only on
// OK.
bool EditDefaultLocation(QWidget* parent, DefaultLocationValues& values, const AtlasContext& context,
                         Prompter& prompter) {
    DialogPlaceLookup lookup(prompter);
    DefaultLocationDialog dialog(values, context, lookup, prompter, parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    values = dialog.values();
    return true;
}

}  // namespace vantaro
