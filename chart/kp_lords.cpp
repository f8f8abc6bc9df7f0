#include "chart/kp_lords.h"

#include <algorithm>
#include <cmath>

namespace vantaro {
namespace {

// The Vimshottari order from Ketu, as body indices, and the years of each.
constexpr int kVimshottariBody[9] = {9, 6, 1, 2, 3, 8, 5, 7, 4};
constexpr int kVimshottariYears[9] = {7, 20, 6, 10, 7, 18, 16, 19, 17};
// Classical sign lords of Aries .. Pisces as body indices.
constexpr int kSignLord[12] = {3, 6, 4, 2, 1, 4, 6, 3, 5, 7, 7, 5};
constexpr const char* kSignNames[12] = {"Aries", "Taurus",  "Gemini",      "Cancer",    "Leo",      "Virgo",
                                        "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};

// A sub of 400 x years arc-seconds in thirds.
constexpr int64_t SubThirds(int lord) { return 1200 * kVimshottariYears[lord]; }
// A sub-sub of a sub's lord and its own lord, in thirds.
constexpr int64_t SubSubThirds(int subLord, int lord) {
    return 10 * kVimshottariYears[subLord] * kVimshottariYears[lord];
}

// The 243 subs, each split where a sign boundary falls inside it.
constexpr std::array<KpDivision, kKpDivisionCount> BuildDivisions() {
    std::array<KpDivision, kKpDivisionCount> table{};
    int n = 0;
    for (int nakshatra = 0; nakshatra < 27; ++nakshatra) {
        const int starLord = nakshatra % 9;
        int64_t start = nakshatra * kKpThirdsPerNakshatra;
        for (int k = 0; k < 9; ++k) {
            const int subLord = (starLord + k) % 9;
            const int64_t end = start + SubThirds(subLord);
            int64_t from = start;
            while (from < end) {
                const int sign = static_cast<int>(from / kKpThirdsPerSign);
                const int64_t to = std::min(end, (sign + 1) * kKpThirdsPerSign);
                table[static_cast<size_t>(n)] = {
                    n + 1, from, to, sign, kSignLord[sign], kVimshottariBody[starLord], kVimshottariBody[subLord]};
                ++n;
                from = to;
            }
            start = end;
        }
    }
    return table;
}

constexpr std::array<KpDivision, kKpDivisionCount> kDivisions = BuildDivisions();
static_assert(kDivisions[kKpDivisionCount - 1].end == kKpThirdsPerCircle, "the divisions close the circle");

// The whole number of steps of `unit` thirds at or below x.
int64_t StepsBelow(double x, int64_t unit) {
    auto k = static_cast<int64_t>(std::floor(x / static_cast<double>(unit)));
    // The quotient may round across a boundary; settle it by exact comparisons.
    while (k > 0 && static_cast<double>(k * unit) > x) --k;
    while (static_cast<double>((k + 1) * unit) <= x) ++k;
    return k;
}

}  // namespace

const std::array<KpDivision, kKpDivisionCount>& KpDivisions() { return kDivisions; }

int KpSignLord(int sign) { return kSignLord[((sign % 12) + 12) % 12]; }
int KpVimshottariBody(int i) { return kVimshottariBody[((i % 9) + 9) % 9]; }
int KpVimshottariYears(int i) { return kVimshottariYears[((i % 9) + 9) % 9]; }
const char* KpSignName(int sign) { return kSignNames[((sign % 12) + 12) % 12]; }

KpLords KpLordsAt(double thirds) {
    const auto circle = static_cast<double>(kKpThirdsPerCircle);
    double x = std::fmod(thirds, circle);
    if (x < 0.0) x += circle;
    if (x >= circle) x = 0.0;

    KpLords lords;
    lords.sign = static_cast<int>(StepsBelow(x, kKpThirdsPerSign));
    lords.signLord = kSignLord[lords.sign];
    const int64_t nakshatra = StepsBelow(x, kKpThirdsPerNakshatra);
    const int starLord = static_cast<int>(nakshatra % 9);
    lords.starLord = kVimshottariBody[starLord];

    // The sub: the first whose end lies beyond x.
    int64_t start = nakshatra * kKpThirdsPerNakshatra;
    int subLord = starLord;
    for (int k = 0; k < 9; ++k) {
        subLord = (starLord + k) % 9;
        if (x < static_cast<double>(start + SubThirds(subLord)) || k == 8) break;
        start += SubThirds(subLord);
    }
    lords.subLord = kVimshottariBody[subLord];

    // The sub-sub, from the sub's own lord.
    for (int k = 0; k < 9; ++k) {
        const int lord = (subLord + k) % 9;
        lords.subSubLord = kVimshottariBody[lord];
        if (x < static_cast<double>(start + SubSubThirds(subLord, lord))) break;
        start += SubSubThirds(subLord, lord);
    }

    // The division: the last whose start is at or below x.
    const auto after = std::upper_bound(kDivisions.begin(), kDivisions.end(), x,
                                        [](double v, const KpDivision& d) { return v < static_cast<double>(d.start); });
    lords.division = static_cast<int>(after - kDivisions.begin());
    return lords;
}

}  // namespace vantaro
