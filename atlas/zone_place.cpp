/*
 * Finds the atlas place a zone id stands for. ZoneCityName takes the city out of the id;
 * PlaceOfZone looks its folded form up among the atlas's names, keeps the most populous place of
 * the same zone that truly bears the name, and else the most populous place of the zone.
 */
#include "atlas/zone_place.h"

#include "atlas/text_fold.h"

namespace vantaro {
namespace {

bool NamesCity(const WorldPlace& place, const std::string& foldedCity) {
    if (FoldPlaceText(place.name) == foldedCity || FoldPlaceText(place.asciiName) == foldedCity) return true;
    std::string_view rest = place.alternates;
    while (!rest.empty()) {
        const size_t end = rest.find(';');
        if (FoldPlaceText(rest.substr(0, end)) == foldedCity) return true;
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return false;
}

}  // namespace

std::string ZoneCityName(std::string_view zoneId) {
    if (zoneId.starts_with(':')) zoneId.remove_prefix(1);
    const size_t slash = zoneId.rfind('/');
    if (slash == std::string_view::npos) return std::string();
    // The first part decides: "Etc/GMT+5" and "posix/Europe/Paris" name no city, while
    // "America/Argentina/Buenos_Aires" gives its last part.
    const std::string_view region = zoneId.substr(0, zoneId.find('/'));
    if (region == "Etc" || region == "posix" || region == "right" || region == "SystemV") return std::string();
    std::string city(zoneId.substr(slash + 1));
    if (city.empty()) return city;
    for (char& c : city) {
        if (c == '_') c = ' ';
    }
    return city;
}

std::optional<int> PlaceOfZone(const WorldAtlas& atlas, std::string_view zoneId) {
    if (zoneId.starts_with(':')) zoneId.remove_prefix(1);
    const std::string city = ZoneCityName(zoneId);
    if (city.empty()) return std::nullopt;
    const std::string folded = FoldPlaceText(city);
    // The city itself, looked up by its name among the list's sorted names;
    // else the largest place of the zone.
    std::optional<int> named;
    for (const int index : atlas.PlacesNamed(folded)) {
        const WorldPlace p = atlas.place(index);
        // A candidate must also lie in the zone and bear the name itself; on equal populations the
        // first found stays.
        if (p.zoneId == zoneId && NamesCity(p, folded) && (!named || p.population > atlas.place(*named).population)) {
            named = index;
        }
    }
    if (named) return named;
    std::optional<int> largest;
    for (const int index : atlas.PlacesOfZone(zoneId)) {
        if (!largest || atlas.place(index).population > atlas.place(*largest).population) largest = index;
    }
    return largest;
}

}  // namespace vantaro
