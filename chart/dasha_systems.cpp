#include "chart/dasha_systems.h"

#include <algorithm>
#include <cmath>

#include "chart/dasha.h"
#include "chart/divisional.h"
#include "chart/names.h"
#include "chart/vimshottari_years.h"
#include "engine/chart_engine.h"

namespace vantaro {
namespace {

constexpr int32_t kNakshatraSeconds = 48000;
constexpr int32_t kSignSeconds = 108000;
constexpr int kNakshatraCount = 27;
// Days in the hundred years every listing covers after the birth.
constexpr double kListingDays = 100.0 * 365.25;
// The most mahadashas a listing holds: some 1000 years of the shortest cycle.
constexpr size_t kMaxMahadashas = 256;

int Mod(int x, int n) { return ((x % n) + n) % n; }

const std::array<DashaSystemInfo, kDashaSystemCount> kSystems = {{
    {DashaSystem::kVimshottari, "vimshottari", "Vimshottari", DashaSystemKind::kNakshatra},
    {DashaSystem::kYogini, "yogini", "Yogini", DashaSystemKind::kNakshatra},
    {DashaSystem::kAshtottari, "ashtottari", "Ashtottari", DashaSystemKind::kNakshatra},
    {DashaSystem::kShodashottari, "shodashottari", "Shodashottari", DashaSystemKind::kNakshatra},
    {DashaSystem::kDwadashottari, "dwadashottari", "Dwadashottari", DashaSystemKind::kNakshatra},
    {DashaSystem::kPanchottari, "panchottari", "Panchottari", DashaSystemKind::kNakshatra},
    {DashaSystem::kShatabdika, "shatabdika", "Shatabdika", DashaSystemKind::kNakshatra},
    {DashaSystem::kChaturashitiSama, "chaturashiti-sama", "Chaturashiti Sama", DashaSystemKind::kNakshatra},
    {DashaSystem::kDwisaptatiSama, "dwisaptati-sama", "Dwisaptati Sama", DashaSystemKind::kNakshatra},
    {DashaSystem::kShashtihayani, "shashtihayani", "Shashtihayani", DashaSystemKind::kNakshatra},
    {DashaSystem::kShattrimshaSama, "shattrimsha-sama", "Shattrimsha Sama", DashaSystemKind::kNakshatra},
    {DashaSystem::kChara, "chara", "Chara", DashaSystemKind::kSign},
    {DashaSystem::kNarayana, "narayana", "Narayana", DashaSystemKind::kSign},
}};

// How the Moon's nakshatra k (0 Ashwini .. 26 Revati) picks the place of the
// first lord in a system's order.
enum class StarRule {
    // Stars counted from the seed star (zodiacally, or backwards), one star
    // per lord in turn, the order repeating: place = ((k - seed) * dir mod 27) mod n.
    kCountFromSeed,
    // The star's number n = k + 1 alone: place = (n + seed) mod lords, the
    // Yogini rule "(n + 3) mod 8, 0 counting as 8" with places 0..7.
    kStarNumber,
    // Consecutive groups of stars from the seed star, groupSizes[i] stars for
    // the lord at place i.
    kGroups,
};

struct NakshatraSystem {
    DashaSystem system;
    int count;                    // lords in the order
    std::array<int8_t, 9> lords;  // bodies 1..9 in the order of the periods
    std::array<int8_t, 9> years;  // years of each lord's mahadasha
    StarRule rule;
    int seed;                          // nakshatra 0..26 (kStarNumber: the added number)
    int direction;                     // +1 counting zodiacally, -1 backwards
    std::array<int8_t, 9> groupSizes;  // kGroups: stars of each lord
    bool balanceOverGroup;             // the balance runs over the lord's whole group of stars
    std::array<const char*, 9> names;  // the periods' own names, or nullptr
};

// Bodies, in the order of the chart engine.
constexpr int8_t Su = kSun, Mo = kMoon, Ma = kMars, Me = kMercury, Ju = kJupiter, Ve = kVenus, Sa = kSaturn, Ra = kRahu,
                 Ke = kKetu;

// The nakshatra family.  Every antardasha (and every deeper level) starts
// from its parent's lord and follows the order, each taking parent x years /
// total.  The balance at birth is the unelapsed part of the Moon's
// nakshatra times the first lord's years, unless the row says otherwise.
const std::array<NakshatraSystem, 11> kNakshatraSystems = {{
    // Vimshottari, 120 years: Ashwini is Ketu's and the nine lords follow star by
    // star (Parashara); the same periods as the classic dasha list.
    {DashaSystem::kVimshottari,
     9,
     {Ke, Ve, Su, Mo, Ma, Ra, Ju, Sa, Me},
     kVimshottariYears,
     StarRule::kCountFromSeed,
     0,
     1,
     {},
     false,
     {}},
    // Yogini, 36 years: first yogini (n + 3) mod 8 of star n = 1..27, 0 counting
    // as 8; Mangala/Moon 1, Pingala/Sun 2, Dhanya/Jupiter 3, Bhramari/Mars 4,
    // Bhadrika/Mercury 5, Ulka/Saturn 6, Siddha/Venus 7, Sankata/Rahu 8.
    {DashaSystem::kYogini,
     8,
     {Mo, Su, Ju, Ma, Me, Sa, Ve, Ra},
     {1, 2, 3, 4, 5, 6, 7, 8},
     StarRule::kStarNumber,
     3,
     1,
     {},
     false,
     {"Mangala", "Pingala", "Dhanya", "Bhramari", "Bhadrika", "Ulka", "Siddha", "Sankata"}},
    // Ashtottari, 108 years, 27 stars without Abhijit: from Ardra, Sun 6 owns
    // Ardra..Ashlesha (4), Moon 15 Magha..U.Phalguni (3), Mars 8 Hasta..Vishakha
    // (4), Mercury 17 Anuradha..Mula (3), Saturn 10 P.Ashadha..Shravana (3),
    // Jupiter 19 Dhanishta..P.Bhadrapada (3), Rahu 12 U.Bhadrapada..Bharani (4),
    // Venus 21 Krittika..Mrigashira (3).  The balance is the unelapsed part of
    // the lord's whole group, measured from the group's first star.
    {DashaSystem::kAshtottari,
     8,
     {Su, Mo, Ma, Me, Sa, Ju, Ra, Ve},
     {6, 15, 8, 17, 10, 19, 12, 21},
     StarRule::kGroups,
     5,
     1,
     {4, 3, 4, 3, 3, 3, 4, 3},
     true,
     {}},
    // Shodashottari, 116 years: Pushya is the Sun's, the stars counted from it
    // one per lord: Sun 11, Mars 12, Jupiter 13, Saturn 14, Ketu 15, Moon 16,
    // Mercury 17, Venus 18.
    {DashaSystem::kShodashottari,
     8,
     {Su, Ma, Ju, Sa, Ke, Mo, Me, Ve},
     {11, 12, 13, 14, 15, 16, 17, 18},
     StarRule::kCountFromSeed,
     7,
     1,
     {},
     false,
     {}},
    // Dwadashottari, 112 years: Revati is the Sun's and the stars are counted
    // backwards from it, one per lord: Sun 7, Jupiter 9, Ketu 11, Mercury 13,
    // Rahu 15, Mars 17, Saturn 19, Moon 21 (as PyJHora lists them).
    {DashaSystem::kDwadashottari,
     8,
     {Su, Ju, Ke, Me, Ra, Ma, Sa, Mo},
     {7, 9, 11, 13, 15, 17, 19, 21},
     StarRule::kCountFromSeed,
     26,
     -1,
     {},
     false,
     {}},
    // Panchottari, 105 years: Anuradha is the Sun's, counted forwards: Sun 12,
    // Mercury 13, Saturn 14, Mars 15, Venus 16, Moon 17, Jupiter 18 (PyJHora).
    {DashaSystem::kPanchottari,
     7,
     {Su, Me, Sa, Ma, Ve, Mo, Ju},
     {12, 13, 14, 15, 16, 17, 18},
     StarRule::kCountFromSeed,
     16,
     1,
     {},
     false,
     {}},
    // Shatabdika, 100 years: Revati is the Sun's, counted forwards: Sun 5,
    // Moon 5, Venus 10, Mercury 10, Jupiter 20, Mars 20, Saturn 30 (PyJHora).
    {DashaSystem::kShatabdika,
     7,
     {Su, Mo, Ve, Me, Ju, Ma, Sa},
     {5, 5, 10, 10, 20, 20, 30},
     StarRule::kCountFromSeed,
     26,
     1,
     {},
     false,
     {}},
    // Chaturashiti Sama, 84 years: Swati is the Sun's, counted forwards: Sun,
    // Moon, Mars, Mercury, Jupiter, Venus, Saturn, 12 years each (PyJHora).
    {DashaSystem::kChaturashitiSama,
     7,
     {Su, Mo, Ma, Me, Ju, Ve, Sa},
     {12, 12, 12, 12, 12, 12, 12},
     StarRule::kCountFromSeed,
     14,
     1,
     {},
     false,
     {}},
    // Dwisaptati Sama, 72 years: Mula is the Sun's, counted forwards: Sun,
    // Moon, Mars, Mercury, Jupiter, Venus, Saturn, Rahu, 9 years each (PyJHora).
    {DashaSystem::kDwisaptatiSama,
     8,
     {Su, Mo, Ma, Me, Ju, Ve, Sa, Ra},
     {9, 9, 9, 9, 9, 9, 9, 9},
     StarRule::kCountFromSeed,
     18,
     1,
     {},
     false,
     {}},
    // Shashtihayani, 60 years: groups of stars from Ashwini, alternately three
    // and four: Jupiter 10 Ashwini..Krittika, Sun 10 Rohini..Punarvasu, Mars 10
    // Pushya..Magha, Moon 6 P.Phalguni..Chitra, Mercury 6 Swati..Anuradha, Venus 6
    // Jyeshtha..U.Ashadha, Saturn 6 Shravana..Shatabhisha, Rahu 6
    // P.Bhadrapada..Revati (its fourth place is Abhijit, never a birth star).
    // The balance runs over the Moon's own star (PyJHora).
    {DashaSystem::kShashtihayani,
     8,
     {Ju, Su, Ma, Mo, Me, Ve, Sa, Ra},
     {10, 10, 10, 6, 6, 6, 6, 6},
     StarRule::kGroups,
     0,
     1,
     {3, 4, 3, 4, 3, 4, 3, 3},
     false,
     {}},
    // Shattrimsha Sama, 36 years: Shravana is the Moon's, counted forwards:
    // Moon 1, Sun 2, Jupiter 3, Mars 4, Mercury 5, Saturn 6, Venus 7, Rahu 8
    // (PyJHora).
    {DashaSystem::kShattrimshaSama,
     8,
     {Mo, Su, Ju, Ma, Me, Sa, Ve, Ra},
     {1, 2, 3, 4, 5, 6, 7, 8},
     StarRule::kCountFromSeed,
     21,
     1,
     {},
     false,
     {}},
}};

const NakshatraSystem* NakshatraSystemOf(DashaSystem system) {
    for (const NakshatraSystem& s : kNakshatraSystems) {
        if (s.system == system) return &s;
    }
    return nullptr;
}

int TotalYears(const NakshatraSystem& s) {
    int total = 0;
    for (int i = 0; i < s.count; ++i) total += s.years[static_cast<size_t>(i)];
    return total;
}

// The place of the first lord and how much of its first period had passed at
// birth (0..1).
struct BirthStart {
    int place = 0;
    double elapsed = 0.0;
};

BirthStart StartAtBirth(const NakshatraSystem& s, double moonSeconds) {
    double moon = std::fmod(moonSeconds, static_cast<double>(kCircleArcSeconds));
    if (moon < 0.0) moon += kCircleArcSeconds;
    const int k = std::min(static_cast<int>(moon / kNakshatraSeconds), kNakshatraCount - 1);
    const double inStar = (moon - k * static_cast<double>(kNakshatraSeconds)) / kNakshatraSeconds;
    BirthStart start;
    start.elapsed = inStar;
    switch (s.rule) {
        case StarRule::kCountFromSeed: start.place = Mod((k - s.seed) * s.direction, kNakshatraCount) % s.count; break;
        case StarRule::kStarNumber: {
            // Number 1..count, a remainder of 0 counting as the last.
            const int number = Mod(k + 1 + s.seed, s.count);
            start.place = (number == 0 ? s.count : number) - 1;
            break;
        }
        case StarRule::kGroups: {
            const int d = Mod(k - s.seed, kNakshatraCount);
            int before = 0;
            for (int i = 0; i < s.count; ++i) {
                const int size = s.groupSizes[static_cast<size_t>(i)];
                if (d < before + size || i == s.count - 1) {
                    start.place = i;
                    if (s.balanceOverGroup) start.elapsed = (d - before + inStar) / size;
                    break;
                }
                before += size;
            }
            break;
        }
    }
    return start;
}

// What the children of a period of each lord take, tabled once for a
// listing: child j of a period of the lord at place p has the lord at place
// (p + j) mod count and ends at parent start + parent length x
// share[p][j], share being the whole years of children 0..j / total (the
// last child ends exactly at the parent's end, the start of the period that
// follows them all).
struct ChildTable {
    // [p][j]: the place of child j's lord.
    std::array<std::array<int8_t, 9>, 9> place{};
    // [p][j]: the whole years of children 0..j / total.
    std::array<std::array<double, 9>, 9> share{};
    // [child's level - 1][p][j]: child j's lord, shifted to the place of the
    // child's own level.
    std::array<std::array<std::array<uint32_t, 9>, 9>, kMaxDashaLevel> bits{};
    ChildTable(const NakshatraSystem& s, double total) {
        for (int p = 0; p < s.count; ++p) {
            const size_t pp = static_cast<size_t>(p);
            int years = 0;
            for (int j = 0; j < s.count; ++j) {
                const size_t jj = static_cast<size_t>(j);
                const int q = (p + j) % s.count;
                years += s.years[static_cast<size_t>(q)];
                place[pp][jj] = static_cast<int8_t>(q);
                share[pp][jj] = years / total;
                const auto lord = static_cast<uint32_t>(s.lords[static_cast<size_t>(q)]);
                for (size_t level = 0; level < bits.size(); ++level) bits[level][pp][jj] = lord << (4 * level);
            }
        }
    }
};

// Appends a period of the lord at `place` and, down to `levels`, its
// children, each boundary computed once from the parent's start and end.
// `lordBits` holds the lords of the levels above, packed as the list keeps
// them; the last level's children are written in one go.
void AppendPeriod(const NakshatraSystem& s, const ChildTable& children, int levels, int level, uint32_t lordBits,
                  int place, double start, double end, DashaPeriodList& out) {
    const size_t pp = static_cast<size_t>(place);
    lordBits |= static_cast<uint32_t>(s.lords[pp]) << (4 * (level - 1));
    if (level >= levels) {
        out.Leaf(start, level, lordBits);
        return;
    }
    const size_t at = out.Open(start, level, lordBits);
    const size_t count = static_cast<size_t>(s.count);
    const double length = end - start;
    std::array<double, 10> bounds{};
    bounds[0] = start;
    for (size_t j = 0; j + 1 < count; ++j) bounds[j + 1] = start + length * children.share[pp][j];
    bounds[count] = end;
    if (level + 1 == levels) {
        out.Leaves(bounds.data(), count, level + 1, lordBits, children.bits[static_cast<size_t>(level)][pp].data());
    } else {
        for (size_t j = 0; j < count; ++j)
            AppendPeriod(s, children, levels, level + 1, lordBits, children.place[pp][j], bounds[j], bounds[j + 1],
                         out);
    }
    out.Close(at);
}

size_t PeriodsPerMahadasha(int count, int levels) {
    size_t n = 1, layer = 1;
    for (int l = 2; l <= levels; ++l) {
        layer *= static_cast<size_t>(count);
        n += layer;
    }
    return n;
}

DashaPeriodList NakshatraPeriods(const NakshatraSystem& s, const ChartRecord& chart, int levels, double untilDay) {
    const double yearDays = DashaYearDays(chart.dashaYear);
    const BirthStart birth = StartAtBirth(s, DashaMoonSeconds(chart));
    const double total = TotalYears(s);
    const double first = chart.dayNumber - birth.elapsed * s.years[static_cast<size_t>(birth.place)] * yearDays;
    // Mahadasha boundaries: the first start plus whole years, so each is one
    // product and never an accumulated sum.
    // At least one mahadasha; at most kMaxMahadashas, whatever untilDay says.
    std::vector<double> bounds{first};
    long years = 0;
    for (int place = birth.place; (bounds.back() < untilDay || bounds.size() < 2) && bounds.size() <= kMaxMahadashas;
         place = (place + 1) % s.count) {
        years += s.years[static_cast<size_t>(place)];
        bounds.push_back(first + static_cast<double>(years) * yearDays);
    }
    const ChildTable children(s, total);
    DashaPeriodList out;
    out.reserve((bounds.size() - 1) * PeriodsPerMahadasha(s.count, levels));
    for (size_t m = 0; m + 1 < bounds.size(); ++m) {
        const int place = static_cast<int>((static_cast<size_t>(birth.place) + m) % static_cast<size_t>(s.count));
        AppendPeriod(s, children, levels, 1, 0, place, bounds[m], bounds[m + 1], out);
    }
    out.Finish(bounds.back());
    return out;
}

const char* const kBodyNames[10] = {"Ascendant", "Sun",   "Moon",   "Mars", "Mercury",
                                    "Jupiter",   "Venus", "Saturn", "Rahu", "Ketu"};
const char* const kSignNames[12] = {"Aries", "Taurus",  "Gemini",      "Cancer",    "Leo",      "Virgo",
                                    "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};
// Lord (body) of each sign.
constexpr int kSignLordBody[12] = {kMars,  kVenus, kMercury, kMoon,   kSun,    kMercury,
                                   kVenus, kMars,  kJupiter, kSaturn, kSaturn, kJupiter};

int SignOf(int32_t seconds) { return Mod(seconds, kCircleArcSeconds) / kSignSeconds; }
std::string Ordinal(int n) {
    const char* suffix = (n % 100 >= 11 && n % 100 <= 13) ? "th"
                         : n % 10 == 1                    ? "st"
                         : n % 10 == 2                    ? "nd"
                         : n % 10 == 3                    ? "rd"
                                                          : "th";
    return std::to_string(n) + suffix;
}
// House 1..12 of a sign counted from another.
int HouseFrom(int sign, int from) { return Mod(sign - from, 12) + 1; }

// The lagna stands in the Sun's hora: the first half of an odd sign or the
// second half of an even one.
bool LagnaInSunHora(const ChartRecord& chart) {
    const int32_t asc = Mod(chart.positionSeconds[kAscendant], kCircleArcSeconds);
    const bool firstHalf = asc % kSignSeconds < kSignSeconds / 2;
    const bool oddSign = SignOf(asc) % 2 == 0;
    return oddSign == firstHalf;
}

DashaApplicability Result(bool applicable, std::string reason) { return {applicable, std::move(reason)}; }

}  // namespace

SystemDashaPeriod DashaPeriodList::operator[](size_t place) const {
    const Stored& s = stored_[place];
    SystemDashaPeriod p;
    p.start = s.start;
    const size_t next = static_cast<size_t>(s.packed >> kNextShift);
    p.end = next < stored_.size() ? stored_[next].start : last_;
    p.level = static_cast<int8_t>((s.packed >> kLevelShift) & 7u);
    for (size_t l = 0; l < p.lords.size(); ++l) p.lords[l] = static_cast<int8_t>((s.packed >> (4 * l)) & 15u);
    return p;
}

const std::array<DashaSystemInfo, kDashaSystemCount>& DashaSystems() { return kSystems; }

const DashaSystemInfo& DashaSystemOf(DashaSystem system) {
    return kSystems[static_cast<size_t>(std::clamp(static_cast<int>(system), 0, kDashaSystemCount - 1))];
}

std::optional<DashaSystem> DashaSystemNamed(std::string_view name) {
    for (const DashaSystemInfo& info : kSystems) {
        if (name == info.name) return info.system;
    }
    return std::nullopt;
}

const char* DashaSystemKindName(DashaSystemKind kind) { return kind == DashaSystemKind::kSign ? "sign" : "nakshatra"; }

DashaPeriodList SystemDashaPeriods(DashaSystem system, const ChartRecord& chart, int levels, double untilDay) {
    levels = std::clamp(levels, 1, kMaxDashaLevel);
    if (system == DashaSystem::kChara) return CharaSystemPeriods(chart, levels, untilDay);
    if (system == DashaSystem::kNarayana) return NarayanaSystemPeriods(chart, levels, untilDay);
    const NakshatraSystem* s = NakshatraSystemOf(system);
    if (s == nullptr) return {};
    return NakshatraPeriods(*s, chart, levels, untilDay);
}

DashaPeriodList SystemDashaPeriods(DashaSystem system, const ChartRecord& chart, int levels) {
    return SystemDashaPeriods(system, chart, levels, chart.dayNumber + kListingDays);
}

SystemDashaList SystemDashaRows(DashaSystem system, const ChartRecord& chart, int level, double nowDay) {
    level = std::clamp(level, 1, kMaxDashaLevel);
    SystemDashaList list;
    for (const SystemDashaPeriod& p : SystemDashaPeriods(system, chart, level)) {
        if (p.level != level || p.end <= chart.dayNumber) continue;
        if (p.start <= nowDay && nowDay < p.end) list.currentRow = static_cast<int>(list.periods.size());
        list.periods.push_back(p);
    }
    return list;
}

std::string DashaLordName(DashaSystem system, int lord) {
    if (DashaSystemOf(system).kind == DashaSystemKind::kSign) return kSignNames[Mod(lord, 12)];
    return kBodyNames[Mod(lord, 10)];
}

std::string DashaPeriodName(DashaSystem system, int lord) {
    if (const NakshatraSystem* s = NakshatraSystemOf(system)) {
        for (int i = 0; i < s->count; ++i) {
            const size_t place = static_cast<size_t>(i);
            if (s->lords[place] == lord && s->names[place] != nullptr) return s->names[place];
        }
    }
    return DashaLordName(system, lord);
}

std::vector<std::string> DashaPeriodLordNames(DashaSystem system, const SystemDashaPeriod& period) {
    std::vector<std::string> names;
    names.reserve(static_cast<size_t>(std::max<int>(period.level, 0)));
    for (int l = 0; l < period.level; ++l) names.push_back(DashaLordName(system, period.lords[static_cast<size_t>(l)]));
    return names;
}

std::vector<std::string> DashaPeriodOwnNames(DashaSystem system, const SystemDashaPeriod& period) {
    std::vector<std::string> names;
    names.reserve(static_cast<size_t>(std::max<int>(period.level, 0)));
    for (int l = 0; l < period.level; ++l)
        names.push_back(DashaPeriodName(system, period.lords[static_cast<size_t>(l)]));
    return names;
}

int DashaSystemLordCount(DashaSystem system) {
    const NakshatraSystem* s = NakshatraSystemOf(system);
    return s == nullptr ? 0 : s->count;
}

int DashaSystemTotalYears(DashaSystem system) {
    const NakshatraSystem* s = NakshatraSystemOf(system);
    return s == nullptr ? 0 : TotalYears(*s);
}

int DashaSystemYears(DashaSystem system, int place) {
    const NakshatraSystem* s = NakshatraSystemOf(system);
    return s == nullptr ? 0 : s->years[static_cast<size_t>(Mod(place, s->count))];
}

int DashaSystemLord(DashaSystem system, int place) {
    const NakshatraSystem* s = NakshatraSystemOf(system);
    return s == nullptr ? 0 : s->lords[static_cast<size_t>(Mod(place, s->count))];
}

DashaBalance DashaBalanceAtBirth(DashaSystem system, const ChartRecord& chart) {
    DashaBalance balance;
    if (const NakshatraSystem* s = NakshatraSystemOf(system)) {
        const BirthStart birth = StartAtBirth(*s, DashaMoonSeconds(chart));
        const size_t place = static_cast<size_t>(birth.place);
        balance.lord = s->lords[place];
        balance.years = (1.0 - birth.elapsed) * s->years[place];
        return balance;
    }
    // A sign-based system: the mahadasha that contains the birth.
    const DashaPeriodList periods = SystemDashaPeriods(system, chart, 1, chart.dayNumber);
    for (const SystemDashaPeriod& p : periods) {
        if (p.start <= chart.dayNumber && chart.dayNumber < p.end) {
            balance.lord = p.lords[0];
            balance.years = (p.end - chart.dayNumber) / DashaYearDays(chart.dashaYear);
        }
    }
    return balance;
}

DashaApplicability DashaSystemApplicability(DashaSystem system, const ChartRecord& chart) {
    const int lagna = SignOf(chart.positionSeconds[kAscendant]);
    const auto signOfBody = [&](int body) { return SignOf(chart.positionSeconds[static_cast<size_t>(body)]); };
    const auto name = [](int body) { return std::string(kBodyNames[body]); };
    const DivisionalFlags flags = DivisionalFlagsOf(chart);
    switch (system) {
        case DashaSystem::kVimshottari:
        case DashaSystem::kYogini: return Result(true, "applies to every chart");
        case DashaSystem::kChara:
        case DashaSystem::kNarayana: return Result(true, "applies to every chart (Jaimini)");
        case DashaSystem::kAshtottari: {
            // Rahu not in the lagna, and in a kendra or trikona from the lagna lord.
            const int lord = kSignLordBody[lagna];
            const int rahu = signOfBody(kRahu);
            const int house = HouseFrom(rahu, signOfBody(lord));
            if (rahu == lagna) return Result(false, "Rahu is in the lagna");
            const bool kendraOrTrikona = house == 1 || house == 4 || house == 7 || house == 10 || house == 5 ||
                                         house == 9;
            return Result(kendraOrTrikona,
                          "Rahu is in the " + Ordinal(house) + " from the lagna lord " + name(lord) +
                              (kendraOrTrikona ? " (a kendra or trikona)" : " (no kendra or trikona)"));
        }
        case DashaSystem::kShodashottari: {
            // The lagna in the Sun's hora in the bright fortnight, or in the Moon's
            // hora in the dark one.
            const bool shukla = chart.tithi < 15;
            const bool sunHora = LagnaInSunHora(chart);
            return Result(shukla == sunHora, std::string("lagna in the ") + (sunHora ? "Sun's" : "Moon's") + " hora, " +
                                                 (shukla ? "Shukla" : "Krishna") + " paksha");
        }
        case DashaSystem::kDwadashottari: {
            // The navamsha lagna in a sign of Venus.
            const int navamsha = DivisionalSign(chart.positionSeconds[kAscendant], 9, flags);
            const bool venus = navamsha == 1 || navamsha == 6;
            return Result(venus, std::string("navamsha lagna in ") + kSignNames[Mod(navamsha, 12)] +
                                     (venus ? " (a sign of Venus)" : " (not Taurus or Libra)"));
        }
        case DashaSystem::kPanchottari: {
            // The lagna in the Cancer dwadashamsha.
            const int d12 = DivisionalSign(chart.positionSeconds[kAscendant], 12, flags);
            return Result(d12 == 3, std::string("dwadashamsha lagna in ") + kSignNames[Mod(d12, 12)]);
        }
        case DashaSystem::kShatabdika: {
            // A vargottama lagna: the same sign in the rashi and the navamsha.
            const int navamsha = DivisionalSign(chart.positionSeconds[kAscendant], 9, flags);
            return Result(navamsha == lagna, navamsha == lagna
                                                 ? "the lagna is vargottama"
                                                 : std::string("lagna ") + kSignNames[lagna] + ", navamsha lagna " +
                                                       kSignNames[Mod(navamsha, 12)]);
        }
        case DashaSystem::kChaturashitiSama: {
            // The lord of the 10th in the 10th.
            const int tenth = Mod(lagna + 9, 12);
            const int lord = kSignLordBody[tenth];
            const int house = HouseFrom(signOfBody(lord), lagna);
            return Result(house == 10, "the 10th lord " + name(lord) + " is in the " + Ordinal(house) + " house");
        }
        case DashaSystem::kDwisaptatiSama: {
            // The lagna lord in the 7th, or the 7th lord in the lagna.
            const int lagnaLord = kSignLordBody[lagna];
            const int seventhLord = kSignLordBody[Mod(lagna + 6, 12)];
            const int lagnaLordHouse = HouseFrom(signOfBody(lagnaLord), lagna);
            const int seventhLordHouse = HouseFrom(signOfBody(seventhLord), lagna);
            return Result(lagnaLordHouse == 7 || seventhLordHouse == 1,
                          "the lagna lord " + name(lagnaLord) + " is in the " + Ordinal(lagnaLordHouse) +
                              ", the 7th lord " + name(seventhLord) + " in the " + Ordinal(seventhLordHouse));
        }
        case DashaSystem::kShashtihayani: {
            // The Sun in the lagna.
            const int house = HouseFrom(signOfBody(kSun), lagna);
            return Result(house == 1, "the Sun is in the " + Ordinal(house) + " house");
        }
        case DashaSystem::kShattrimshaSama: {
            // A day birth with the lagna in the Sun's hora, or a night birth with it
            // in the Moon's.  Day: the Sun above the horizon, in the half of the
            // zodiac from the descendant to the ascendant.
            const int32_t fromAsc = Mod(chart.positionSeconds[kSun] - chart.positionSeconds[kAscendant],
                                        kCircleArcSeconds);
            const bool day = fromAsc >= kCircleArcSeconds / 2;
            const bool sunHora = LagnaInSunHora(chart);
            return Result(day == sunHora, std::string(day ? "day" : "night") + " birth, lagna in the " +
                                              (sunHora ? "Sun's" : "Moon's") + " hora");
        }
    }
    return Result(true, "");
}

std::string DashaLordsAbbrev(DashaSystem system, const SystemDashaPeriod& period, int language) {
    const bool signs = DashaSystemOf(system).kind == DashaSystemKind::kSign;
    std::string text;
    for (int l = 0; l < period.level; ++l) {
        const int lord = period.lords[static_cast<size_t>(l)];
        text += (l == 0 ? "" : "/") + (signs ? SignAbbrev2(lord, language) : BodyAbbrev2(lord, language));
    }
    return text;
}

}  // namespace vantaro
