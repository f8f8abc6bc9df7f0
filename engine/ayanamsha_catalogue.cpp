#include "engine/ayanamsha_catalogue.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/ayanamsha.h"
#include "engine/calendar.h"
#include "engine/chart_engine.h"
#include "engine/swiss_ephemeris.h"

namespace vantaro {
namespace {

// The program's seven kinds, in the order of their codes.  The precise
// ephemeris computes kinds 1..5 with the library's modes of the same
// ayanamsha (PreciseSiderealMode).
constexpr AyanamshaEntry kKinds[7] = {
    {"lahiri", "Lahiri", kLahiri, 1},
    {"fagan-bradley", "Fagan-Bradley", kFaganBradley, 0},
    {"krishnamurti", "Krishnamurti (K.P.)", kKrishnamurti, 5},
    {"raman", "Raman", kRaman, 3},
    {"yukteswar", "Yukteswar", kYukteswar, 7},
    {"tropical", "Tropical (none)", kTropical, -1},
    {"custom", "Custom", kCustomAyanamsha, -1},
};

// The library's predefined sidereal modes (Swiss Ephemeris 2.10) other than
// those of the seven kinds, with the labels the library gives them.
constexpr AyanamshaEntry kLibraryModes[] = {
    {"de-luce", "De Luce", 0, 2},
    {"usha-shashi", "Usha/Shashi", 0, 4},
    {"djwhal-khul", "Djwhal Khul", 0, 6},
    {"jn-bhasin", "J.N. Bhasin", 0, 8},
    {"babylonian-kugler-1", "Babylonian/Kugler 1", 0, 9},
    {"babylonian-kugler-2", "Babylonian/Kugler 2", 0, 10},
    {"babylonian-kugler-3", "Babylonian/Kugler 3", 0, 11},
    {"babylonian-huber", "Babylonian/Huber", 0, 12},
    {"babylonian-eta-piscium", "Babylonian/Eta Piscium", 0, 13},
    {"babylonian-aldebaran", "Babylonian/Aldebaran = 15 Tau", 0, 14},
    {"hipparchos", "Hipparchos", 0, 15},
    {"sassanian", "Sassanian", 0, 16},
    {"galactic-centre-0-sag", "Galact. Center = 0 Sag", 0, 17},
    {"j2000", "J2000", 0, 18},
    {"j1900", "J1900", 0, 19},
    {"b1950", "B1950", 0, 20},
    {"suryasiddhanta", "Suryasiddhanta", 0, 21},
    {"suryasiddhanta-mean-sun", "Suryasiddhanta, mean Sun", 0, 22},
    {"aryabhata", "Aryabhata", 0, 23},
    {"aryabhata-mean-sun", "Aryabhata, mean Sun", 0, 24},
    {"ss-revati", "SS Revati", 0, 25},
    {"ss-citra", "SS Citra", 0, 26},
    {"true-chitra", "True Citra", 0, 27},
    {"true-revati", "True Revati", 0, 28},
    {"true-pushya", "True Pushya (PVRN Rao)", 0, 29},
    {"galactic-centre-gil-brand", "Galactic Center (Gil Brand)", 0, 30},
    {"galactic-equator-iau1958", "Galactic Equator (IAU1958)", 0, 31},
    {"galactic-equator", "Galactic Equator", 0, 32},
    {"galactic-equator-mid-mula", "Galactic Equator mid-Mula", 0, 33},
    {"skydram-mardyks", "Skydram (Mardyks)", 0, 34},
    {"true-mula", "True Mula (Chandra Hari)", 0, 35},
    {"galactic-centre-mula-wilhelm", "Dhruva/Gal.Center/Mula (Wilhelm)", 0, 36},
    {"aryabhata-522", "Aryabhata 522", 0, 37},
    {"babylonian-britton", "Babylonian/Britton", 0, 38},
    {"true-sheoran", "\"Vedic\"/Sheoran", 0, 39},
    {"galactic-centre-cochrane", "Cochrane (Gal.Center = 0 Cap)", 0, 40},
    {"galactic-equator-fiorenza", "Galactic Equator (Fiorenza)", 0, 41},
    {"vettius-valens", "Vettius Valens", 0, 42},
    {"lahiri-1940", "Lahiri 1940", 0, 43},
    {"lahiri-vp285", "Lahiri VP285", 0, 44},
    {"krishnamurti-vp291", "Krishnamurti-Senthilathiban (VP291)", 0, 45},
    {"lahiri-icrc", "Lahiri ICRC", 0, 46},
};

constexpr AyanamshaEntry kUser = {"user", "User-defined", 0, -1};

// A label's letters and digits in lower case: the sort key of the list
// (quotes and punctuation do not move an entry to the front).
std::string SortKey(const char* label) {
    std::string key;
    for (const char* p = label; *p != '\0'; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        if (std::isalnum(c) != 0 || c == ' ') key += static_cast<char>(std::tolower(c));
    }
    return key;
}

std::vector<AyanamshaEntry> BuildCatalogue() {
    std::vector<AyanamshaEntry> all(std::begin(kKinds), std::end(kKinds));
    std::vector<AyanamshaEntry> library(std::begin(kLibraryModes), std::end(kLibraryModes));
    std::stable_sort(library.begin(), library.end(), [](const AyanamshaEntry& a, const AyanamshaEntry& b) {
        return SortKey(a.label) < SortKey(b.label);
    });
    all.insert(all.end(), library.begin(), library.end());
    all.push_back(kUser);
    return all;
}

// A whole text as one number: digits with an optional sign and fraction.
// from_chars also reads "nan" and "inf", which are no number of degrees.
std::optional<double> WholeNumber(std::string_view text) {
    if (text.empty() || text.front() == '+') text.remove_prefix(text.empty() ? 0 : 1);
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    if (ec != std::errc() || ptr != end || text.empty() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::span<const AyanamshaEntry> AyanamshaCatalogue() {
    static const std::vector<AyanamshaEntry> catalogue = BuildCatalogue();
    return catalogue;
}

const AyanamshaEntry* FindAyanamsha(std::string_view name) {
    if (name == "kp") return &kKinds[kKrishnamurti - 1];
    if (name.size() == 1 && name[0] >= '1' && name[0] <= '7') return &kKinds[name[0] - '1'];
    for (const AyanamshaEntry& entry : AyanamshaCatalogue()) {
        if (name == entry.name) return &entry;
    }
    return nullptr;
}

const AyanamshaEntry* AyanamshaOfKind(int kind) { return kind >= 1 && kind <= 7 ? &kKinds[kind - 1] : nullptr; }

const AyanamshaEntry* AyanamshaOfChoice(const CatalogueAyanamsha& choice) {
    if (choice.sweMode == kUserSiderealMode) return &kUser;
    for (const AyanamshaEntry& entry : kLibraryModes) {
        if (entry.sweMode == choice.sweMode) return &entry;
    }
    return nullptr;
}

CatalogueAyanamsha CatalogueAyanamsha::CastWith(int ephemeris) const {
    if (ephemeris != kPreciseEphemeris || OfKind()) return CatalogueAyanamsha{};
    if (sweMode == kUserSiderealMode) return *this;
    CatalogueAyanamsha cast;
    cast.sweMode = sweMode;
    return cast;
}

CatalogueAyanamsha ChoiceOf(const AyanamshaEntry& entry, double epochJulianDay, double epochDegrees) {
    CatalogueAyanamsha choice;
    if (!entry.PreciseOnly()) return choice;
    if (entry.sweMode >= 0) {
        choice.sweMode = entry.sweMode;
    } else {
        choice.sweMode = kUserSiderealMode;
        choice.epochJulianDay = epochJulianDay;
        choice.epochDegrees = epochDegrees;
    }
    return choice;
}

std::string AyanamshaLabel(int kind, const CatalogueAyanamsha& choice, int ephemeris) {
    if (ephemeris == kPreciseEphemeris) {
        if (const AyanamshaEntry* entry = AyanamshaOfChoice(choice)) {
            if (choice.sweMode != kUserSiderealMode) return entry->label;
            char text[96];
            std::snprintf(text, sizeof text, "User %.4f at JD %.1f", choice.epochDegrees, choice.epochJulianDay);
            return text;
        }
    }
    return AyanamshaName(kind);
}

std::optional<double> ParseAyanamshaEpoch(std::string_view text) {
    int year = 0;
    int month = 0;
    int day = 0;
    char tail = 0;
    const std::string copy(text);
    if (copy.size() == 10 && copy[4] == '-' && copy[7] == '-' &&
        std::sscanf(copy.c_str(), "%4d-%2d-%2d%c", &year, &month, &day, &tail) == 3) {
        if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(month, year)) return std::nullopt;
        return DayNumber(month, day, year);
    }
    const std::optional<double> jd = WholeNumber(text);
    if (!jd || *jd < 0.0 || *jd > 5373484.5) return std::nullopt;
    return jd;
}

std::optional<double> ParseAyanamshaValue(std::string_view text) {
    bool negative = false;
    if (!text.empty() && text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    double degrees = 0.0;
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos) {
        const std::optional<double> value = WholeNumber(text);
        if (!value || *value < 0.0) return std::nullopt;
        degrees = *value;
    } else {
        // Degrees and minutes whole, the seconds may have a fraction.
        const std::string_view d = text.substr(0, colon);
        std::string_view rest = text.substr(colon + 1);
        const size_t colon2 = rest.find(':');
        const std::string_view m = rest.substr(0, colon2);
        const std::string_view sec = colon2 == std::string_view::npos ? std::string_view() : rest.substr(colon2 + 1);
        const std::optional<double> dv = WholeNumber(d);
        const std::optional<double> mv = WholeNumber(m);
        const std::optional<double> sv = sec.empty() ? std::optional<double>(0.0) : WholeNumber(sec);
        if (!dv || !mv || !sv || d.find('.') != std::string_view::npos || m.find('.') != std::string_view::npos ||
            *dv < 0.0 || *mv < 0.0 || *mv >= 60.0 || *sv < 0.0 || *sv >= 60.0 ||
            (colon2 != std::string_view::npos && sec.empty())) {
            return std::nullopt;
        }
        degrees = *dv + *mv / 60.0 + *sv / 3600.0;
    }
    if (degrees > 360.0) return std::nullopt;
    return negative ? -degrees : degrees;
}

const char* AyanamshaCatalogueName(int kind, const CatalogueAyanamsha& choice, int ephemeris) {
    if (ephemeris == kPreciseEphemeris) {
        if (const AyanamshaEntry* entry = AyanamshaOfChoice(choice)) return entry->name;
    }
    const AyanamshaEntry* entry = AyanamshaOfKind(kind);
    return entry != nullptr ? entry->name : "";
}

}  // namespace vantaro
