/*
 * Turns a chart record into one ordered JSON object, so keys come out in the order they are
 * assigned. That order is birth data, settings, the ephemeris and ayanamsha values, default
 * location, computed fields, transit fields and diagnostics. Fixed-size arrays pass through Array,
 * which writes each element as a 64-bit integer, and arrays of rows pass through Table. The
 * ayanamsha degrees are worked out here from the record's centuries, so the object shows them for
 * the birth moment only when it is built after casting.
 */
#include "cli/chart_json.h"

#include "chart/dasha.h"
#include "chart/engine_for.h"
#include "cli/place_options.h"
#include "cli/present_moment.h"

namespace vantaro::cli {
namespace {

// Writes the first `count` elements, clipped to N. With N = 12 and count = 10 the last two are
// left out, and a count above N yields all N.
template <typename T, size_t N>
nlohmann::ordered_json Array(const std::array<T, N>& values, size_t count = N) {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (size_t i = 0; i < count && i < N; ++i) out.push_back(static_cast<int64_t>(values[i]));
    return out;
}

// Each row becomes a full-length inner array, so a 12×12 matrix gives twelve arrays of twelve
// integers.
template <typename Row, size_t N>
nlohmann::ordered_json Table(const std::array<Row, N>& rows) {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (const Row& row : rows) out.push_back(Array(row));
    return out;
}

// Appends the transit fields. ChartToJson calls it right after sunrise, so these keys follow all
// the natal computed keys.
void AddTransitFields(nlohmann::ordered_json& j, const ChartRecord& c) {
    j["transitMomentText"] = c.transitMomentText;
    j["transitPositions"] = Array(c.transitPositions);
    j["transitSpeeds"] = Array(c.transitSpeeds);
    j["transitSortedBodies"] = Array(c.transitSortedBodies);
    j["transitHouseOccupancy"] = Array(c.transitHouseOccupancy);
    j["transitAspectMatrix"] = Table(c.transitAspectMatrix);
    j["transitHouseAspects"] = Table(c.transitHouseAspects);
    j["transitToNatalHouseAspects"] = Table(c.transitToNatalHouseAspects);
    j["transitToNatalAspects"] = Table(c.transitToNatalAspects);
    j["natalToTransitAspects"] = Table(c.natalToTransitAspects);
    j["transitSaStatus"] = Array(c.transitSaStatus);
    j["transitSaRecord"] = Table(c.transitSaRecord);
    j["transitHouseAfflictions"] = Array(c.transitHouseAfflictions);
}

}  // namespace

nlohmann::ordered_json ChartToJson(const ChartRecord& c, DefaultPlaceSource defaultPlace) {
    nlohmann::ordered_json j;
    // Birth data.
    j["name"] = c.name;
    j["place"] = c.place;
    j["notes"] = c.notes;
    j["day"] = c.day;
    j["month"] = c.month;
    j["year"] = c.year;
    j["hour"] = c.hour;
    j["minute"] = c.minute;
    j["second"] = c.second;
    j["timeOfDay"] = c.timeOfDay;
    j["longitude"] = c.longitude;
    j["latitude"] = c.latitude;
    j["zoneHours"] = c.zoneHours;
    j["zoneMinutes"] = c.zoneMinutes;
    j["zoneOffset"] = c.zoneOffset;
    j["zoneName"] = c.zoneName;
    AddPlaceResolutionFields(j);
    // Settings.
    j["ayanamsha"] = c.ayanamsha;
    j["ayanamshaOffset"] = c.ayanamshaOffset;
    j["meanNode"] = c.meanNode;
    j["node7thAspect"] = c.node7thAspect;
    j["language"] = c.language;
    j["parivrittiHora"] = c.parivrittiHora;
    j["iyerDivisionals"] = c.iyerDivisionals;
    // The dasha year is written as its length in days rather than as the value the record stores.
    j["dashaYearDays"] = DashaYearDays(c.dashaYear);
    // The ephemeris, the catalogue name of the ayanamsha and its value in
    // force at the birth moment, degrees.
    j["ephemeris"] = EphemerisName(c.ephemeris);
    j["ayanamshaName"] = AyanamshaCatalogueName(c.ayanamsha, c.preciseAyanamsha, c.ephemeris);
    // c.centuries is a computed field, so this is the birth moment's ayanamsha only after the
    // chart has been cast.
    const double ayanamshaDegrees = EngineFor(c).AyanamshaAt(c.centuries);
    // -0.0 compares equal to 0.0, so a negative zero is replaced by the literal positive zero.
    j["ayanamshaDegrees"] = ayanamshaDegrees == 0.0 ? 0.0 : ayanamshaDegrees;  // no "-0.0" for tropical charts
    // Default location.
    j["defaultPlace"] = c.defaultPlace;
    j["defaultZoneName"] = c.defaultZoneName;
    j["defaultLongitude"] = c.defaultLongitude;
    j["defaultLatitude"] = c.defaultLatitude;
    j["defaultZoneOffset"] = c.defaultZoneOffset;
    // The source comes from the caller's run, not from the record, so the same record can report
    // different sources.
    j["defaultPlaceSource"] = DefaultPlaceSourceName(defaultPlace);
    // Computed, in the order the computation fills them.
    j["utSeconds"] = c.utSeconds;
    j["internetBeats"] = c.internetBeats;
    j["dayNumber"] = c.dayNumber;
    j["centuries"] = c.centuries;
    j["positionSeconds"] = Array(c.positionSeconds);
    j["speeds"] = Array(c.speeds);
    j["positions"] = Array(c.positions);
    j["sortedBodies"] = Array(c.sortedBodies);
    j["houseOccupancy"] = Array(c.houseOccupancy);
    j["aspectMatrix"] = Table(c.aspectMatrix);
    j["houseAspects"] = Table(c.houseAspects);
    nlohmann::ordered_json divisional = nlohmann::ordered_json::array();
    // One row per division, each cut to its first ten entries, as bhavaOfBody is below.
    for (int k = 0; k < kDivisionCount; ++k) divisional.push_back(Array(c.divisionalSigns(k), 10));
    j["divisionalSigns"] = divisional;
    j["sarvashtakavarga"] = Array(c.sarvashtakavarga());
    j["bhavaOfBody"] = Array(c.bhavaOfBody(), 10);
    j["bhavaPoints"] = Array(c.bhavaPoints);
    j["dashaTable"] = Array(c.dashaTable);
    j["dashaStart"] = c.dashaStart;
    j["firstDashaLord"] = c.firstDashaLord;
    j["dashaStartDate"] = c.dashaStartDate;
    j["currentPeriod"] = c.currentPeriod;
    j["currentMahaLord"] = c.currentMahaLord;
    j["currentAntarLord"] = c.currentAntarLord;
    j["currentPratyantarLord"] = c.currentPratyantarLord;
    j["birthPeriod"] = c.birthPeriod;
    j["saStatus"] = Array(c.saStatus);
    j["saRecord"] = Table(c.saRecord);
    j["houseAfflictions"] = Array(c.houseAfflictions);
    j["yogaPoint"] = c.yogaPoint;
    j["avayogiPoint"] = c.avayogiPoint;
    j["tithi"] = c.tithi;
    j["sunrise"] = c.sunrise;
    AddTransitFields(j, c);
    // Diagnostics.
    nlohmann::ordered_json tropical = nlohmann::ordered_json::array();
    // Pushed as doubles directly, because Array would cast each value to int64_t and drop the
    // fraction.
    for (double v : c.tropicalLongitudes) tropical.push_back(v);
    j["tropicalLongitudes"] = tropical;
    j["siderealMC"] = c.siderealMC;
    return j;
}

}  // namespace vantaro::cli
