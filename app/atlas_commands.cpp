/*
 * Copies birth data between the chart request and the values the chart data and default location
 * dialogs edit, and runs those dialogs. ChartDataValuesOf and TakeChartDataValues are the two
 * directions of that copy; the chart data editor fills the values, opens the dialog with a
 * place-search context built from the settings, and copies back only on confirmation. Both
 * default-location commands share one helper that copies a DefaultLocation into dialog values and
 * back again. DefaultLocationFromSystemZone looks up a place for a system zone id in the world
 * place list and adopts it into the document only when one is found.
 */
#include "app/atlas_commands.h"

#include "atlas/chart_data_values.h"
#include "atlas/tz/present_moment.h"
#include "atlas/ui/chart_data_dialog.h"
#include "atlas/ui/default_location_dialog.h"
#include "atlas/ui/place_lookup.h"
#include "base/program_data.h"
#include "document/ui/chart_document.h"

namespace vantaro {
namespace {

// Where the place searches look: the program's atlas files, the chosen
// atlas file, and the world place list (the chosen folder's, else the
// program's own).
AtlasContext ContextOf(const VantaroSettings& settings, const std::string& atlasFile) {
    AtlasContext context;
    context.atlasFolder = ShippedAtlasFolder();
    // An empty atlas file falls back to the one chosen in the settings.
    context.atlasFile = atlasFile.empty() ? settings.atlasFile : atlasFile;
    context.useWorldAtlas = settings.useAcsAtlas;
    // The place list path is set only when a folder is chosen; otherwise the context keeps its
    // default.
    if (!settings.acsPath.empty()) context.placeListPath = settings.acsPath + "/places.tsv.gz";
    return context;
}

}  // namespace

ChartDataValues ChartDataValuesOf(const ChartDataRequest& request) {
    const BirthData& birth = request.birth;
    ChartDataValues v;
    v.name = birth.name;
    v.location.place = birth.place;
    SetLongitude(v.location, birth.longitude);
    SetLatitude(v.location, birth.latitude);
    SetZone(v.location, birth.zoneOffset);
    v.location.zoneName = birth.zoneName;
    v.location.atlasFile = request.atlasFile;
    v.year = birth.year;
    v.month = birth.month;
    v.day = birth.day;
    v.hour = birth.hour;
    v.minute = birth.minute;
    v.second = birth.second;
    v.timeOfDay = birth.timeOfDay;
    v.hourMode24 = request.hourMode24;
    // The afternoon flag follows the 24-hour hour, so hour 13 gives pm and hour 12 also counts as
    // pm.
    v.pm = birth.hour >= 12;
    return v;
}

void TakeChartDataValues(const ChartDataValues& v, ChartDataRequest& request) {
    BirthData& birth = request.birth;
    birth.name = v.name;
    birth.place = v.location.place;
    birth.longitude = LongitudeOf(v.location);
    birth.latitude = LatitudeOf(v.location);
    // The zone is copied both as hours and minutes and as the combined offset.
    birth.zoneHours = v.location.zoneHours;
    birth.zoneMinutes = v.location.zoneMinutes;
    birth.zoneOffset = v.location.zone;
    birth.zoneName = v.location.zoneName;
    birth.year = v.year;
    birth.month = v.month;
    birth.day = v.day;
    birth.hour = v.hour;
    birth.minute = v.minute;
    birth.second = v.second;
    // Time of day is recomputed as seconds since midnight, so 13:05:30 gives (13 * 60 + 5) * 60 +
    // 30 = 47130.
    birth.timeOfDay = (v.hour * 60 + v.minute) * 60 + v.second;
    // An empty atlas file from the dialog leaves the request's own atlas file in place.
    if (!v.location.atlasFile.empty()) request.atlasFile = v.location.atlasFile;
}

bool AtlasChartDataEditor::EditChartData(ChartDataRequest& request) {
    ChartDataValues values = ChartDataValuesOf(request);
    const bool confirmed = vantaro::EditChartData(parent_, values, ContextOf(doc_.Settings(), request.atlasFile),
                                                  prompter_);
    // The hour mode is taken back even when the dialog is cancelled; the birth data only when it
    // is confirmed.
    request.hourMode24 = values.hourMode24;
    if (confirmed) TakeChartDataValues(values, request);
    return confirmed;
}

namespace {

// Opens the Default Location dialog on `location` and its zone id, and takes
// back what the user confirmed.
bool EditLocationValues(QWidget* parent, Prompter& prompter, const VantaroSettings& settings, DefaultLocation& location,
                        std::string& zoneId) {
    DefaultLocationValues values;
    values.location.place = location.defaultPlace;
    SetLongitude(values.location, location.defaultLongitude);
    SetLatitude(values.location, location.defaultLatitude);
    SetZone(values.location, location.defaultZoneOffset);
    values.location.zoneName = location.defaultZoneName;
    values.location.zoneId = zoneId;
    values.location.atlasFile = settings.atlasFile;
    // On cancel the location and zone id are left exactly as they came in.
    if (!EditDefaultLocation(parent, values, ContextOf(settings, settings.atlasFile), prompter)) return false;
    location.defaultPlace = values.location.place;
    location.defaultLongitude = LongitudeOf(values.location);
    location.defaultLatitude = LatitudeOf(values.location);
    location.defaultZoneOffset = values.location.zone;
    location.defaultZoneName = values.location.zoneName;
    zoneId = values.location.zoneId;
    return true;
}

}  // namespace

bool EditDocumentDefaultLocation(QWidget* parent, Prompter& prompter, ChartDocument& doc) {
    const VantaroSettings& settings = doc.Settings();
    DefaultLocation location;
    location.defaultPlace = settings.defaultPlace;
    location.defaultZoneName = settings.defaultZoneName;
    location.defaultLongitude = settings.defaultLongitude;
    location.defaultLatitude = settings.defaultLatitude;
    location.defaultZoneOffset = settings.defaultZoneOffset;
    std::string zoneId = doc.DefaultZoneId();
    if (!EditLocationValues(parent, prompter, settings, location, zoneId)) return false;
    doc.ApplyDefaultLocation(location, zoneId);
    return true;
}

bool EditToolLocation(QWidget* parent, Prompter& prompter, const ChartDocument& doc, DefaultLocation& location) {
    std::string zoneId;  // a tool's own location has a fixed zone
    // Whatever zone id the dialog sets here is discarded when this function returns.
    return EditLocationValues(parent, prompter, doc.Settings(), location, zoneId);
}

std::string DefaultLocationFromSystemZone(ChartDocument& doc, const std::string& zoneId,
                                          const std::string& placeListPath) {
    const char* what = "Default location";
    const char* command = "Tools > Default Location";
    SystemZonePlace found;
    found.zoneId = zoneId;
    // An explicit place list path wins; with none and no program data file the search is skipped
    // and nothing is found.
    const std::string path = placeListPath.empty() ? FindProgramData(kPlaceListName) : placeListPath;
    // A null atlas also skips the search, leaving only the zone id filled in.
    if (const std::shared_ptr<const WorldAtlas> atlas = path.empty() ? nullptr : SharedWorldAtlas(path, nullptr)) {
        found = FindSystemZonePlace(*atlas, zoneId, ReadUtcClock());
    }
    if (found.found) {
        DefaultLocation location;
        location.defaultPlace = found.place;
        location.defaultLongitude = found.longitude;
        location.defaultLatitude = found.latitude;
        location.defaultZoneOffset = found.zoneOffset;
        location.defaultZoneName = found.zoneName;
        doc.AdoptDefaultLocation(location, found.zoneId);
    }
    // The message is built whether or not a place was found, so the caller always gets text to
    // show.
    return SystemZoneMessage(found, what, command);
}

}  // namespace vantaro
