#include "chart/sign_dashas.h"

#include <algorithm>
#include <cmath>

#include "chart/dasha.h"
#include "chart/dasha_systems.h"
#include "chart/sign_dasha_rules.h"
#include "engine/chart_engine.h"

namespace vantaro::jaimini {
namespace {

constexpr int32_t kSignSeconds = 108000;  // 30 degrees in arc-seconds
constexpr int kMaxLevels = 5;
constexpr double kLifeYears = 120.0;
// The furthest a listing reaches, dasha years from the birth: five levels of
// a thousand years are already some three million periods.
constexpr double kMaxYears = 1000.0;
constexpr int kMaxCycles = 20;  // 20 cycles are 1440 years

// x mod 12 in 0..11 for any sign of x.
int Wrap(int x) { return ((x % 12) + 12) % 12; }

// Ordinary lords of the signs Aries .. Pisces.
constexpr int kSignLords[12] = {kMars,  kVenus, kMercury, kMoon,   kSun,    kMercury,
                                kVenus, kMars,  kJupiter, kSaturn, kSaturn, kJupiter};
// Exaltation sign of bodies 0..9 (-1 for the Ascendant).
constexpr int kExaltation[10] = {-1, 0, 1, 9, 5, 3, 11, 6, 1, 7};

constexpr int kScorpio = 7;
constexpr int kAquarius = 10;

// Arc-seconds a body has advanced in its sign, 0..107999.
int32_t SecondsInSign(const ChartRecord& chart, int body) { return chart.positionSeconds[body] % kSignSeconds; }

// Bodies Sun..Ketu in `sign`.
int BodiesIn(const ChartRecord& chart, int sign) {
    int n = 0;
    for (int b = kSun; b <= kKetu; ++b) n += BodySign(chart, b) == sign ? 1 : 0;
    return n;
}

int ExaltedBodiesIn(const ChartRecord& chart, int sign) {
    int n = 0;
    for (int b = kSun; b <= kKetu; ++b) n += BodySign(chart, b) == sign && IsExaltedIn(b, sign) ? 1 : 0;
    return n;
}

// How many of Jupiter, Mercury and the sign's own lord occupy or aspect it.
int SupportOf(const ChartRecord& chart, int sign) {
    const int lord = StrongerCoLord(chart, sign);
    int n = 0;
    for (int b : {static_cast<int>(kJupiter), static_cast<int>(kMercury)}) {
        const int at = BodySign(chart, b);
        n += at == sign || SignAspects(at, sign) ? 1 : 0;
    }
    if (lord != kJupiter && lord != kMercury) {
        const int at = BodySign(chart, lord);
        n += at == sign || SignAspects(at, sign) ? 1 : 0;
    }
    return n;
}

// Compares two values where the greater wins: 1 when a wins, -1 when b wins.
int Prefer(int a, int b) { return a > b ? 1 : (a < b ? -1 : 0); }

// One dasha's sub-period signs for each sign of the period above it.
using SubOrders = std::array<std::array<int, 12>, 12>;

// The boundaries of a period's twelve equal parts: at[0] its start, at[12]
// its end and at[i] = start + span * i / 12 between, each computed once and
// shared by the part that ends there and the next.
using TwelveParts = std::array<double, 13>;
void SplitInTwelve(double start, double end, TwelveParts& at) {
    const double span = end - start;
    at[0] = start;
    for (int i = 1; i < 12; ++i) at[static_cast<size_t>(i)] = start + span * i / 12.0;
    at[12] = end;
}

// Appends the period and, down to `levels`, its twelve equal children, in
// the sign dashas' own form.  Signs below the period's level are 0.
void AppendOwnPeriod(std::vector<SignDashaPeriod>& out, const SubOrders& sub, int levels, int level,
                     std::array<int, 5> signs, double start, double end) {
    out.push_back(SignDashaPeriod{level, signs, start, end});
    if (level >= levels) return;
    const int parent = signs[static_cast<size_t>(level - 1)];
    TwelveParts at;
    SplitInTwelve(start, end, at);
    for (size_t i = 0; i < 12; ++i) {
        signs[static_cast<size_t>(level)] = sub[static_cast<size_t>(parent)][i];
        AppendOwnPeriod(out, sub, levels, level + 1, signs, at[i], at[i + 1]);
    }
}

// The sub-period orders as the common list keeps a child's lord: the sign
// shifted to the place of the child's own level.
struct SubOrderBits {
    // [child's level - 1][parent's sign][i]
    std::array<std::array<std::array<uint32_t, 12>, 12>, kMaxLevels> bits{};
    explicit SubOrderBits(const SubOrders& sub) {
        for (size_t level = 0; level < bits.size(); ++level) {
            for (size_t parent = 0; parent < 12; ++parent) {
                for (size_t i = 0; i < 12; ++i)
                    bits[level][parent][i] = static_cast<uint32_t>(sub[parent][i]) << (4 * level);
            }
        }
    }
};

// Appends the period and its twelve equal children down to `levels`, in the
// common list's form: the lords of levels 1..level travel packed in
// `lordBits`, the last level's twelve children are written in one go.
void AppendListPeriod(DashaPeriodList& out, const SubOrderBits& sub, int levels, int level, int sign, uint32_t lordBits,
                      double start, double end) {
    const size_t at = out.Open(start, level, lordBits);
    TwelveParts parts;
    SplitInTwelve(start, end, parts);
    const auto& children = sub.bits[static_cast<size_t>(level)][static_cast<size_t>(sign)];
    if (level + 1 == levels) {
        out.Leaves(parts.data(), 12, level + 1, lordBits, children.data());
    } else {
        const int shift = 4 * level;
        for (size_t i = 0; i < 12; ++i) {
            const int child = static_cast<int>(children[i] >> shift);
            AppendListPeriod(out, sub, levels, level + 1, child, lordBits | children[i], parts[i], parts[i + 1]);
        }
    }
    out.Close(at);
}

// A mahadasha of a sign dasha.
struct Maha {
    int sign;
    double start;  // Julian day (UT)
    double end;
};

// The mahadashas of a sign dasha that run through `order` from the birth:
// the first cycle with each sign's years, the second with twelve minus them,
// then the two cycles again until `untilDay`.  A sign of no years in a cycle
// has no period there.
std::vector<Maha> Mahadashas(const ChartRecord& chart, const std::array<int, 12>& order, double untilDay) {
    std::array<int, 12> firstYears{};
    for (size_t i = 0; i < 12; ++i) firstYears[i] = SignDashaYears(chart, order[i]);
    const double yearDays = DashaYearDays(chart.dashaYear);
    const double birth = chart.dayNumber;
    // A moment that is no number stands for the usual span of a life.
    if (!std::isfinite(untilDay)) untilDay = birth + kLifeYears * yearDays;
    untilDay = std::min(untilDay, birth + kMaxYears * yearDays);

    std::vector<Maha> mahas;
    long elapsedYears = 0;  // whole dasha years from the birth to the period's start
    // Each sign has 12 years over the two cycles, so a pair of cycles is 144
    // years and the listing ends long before the bound.
    for (int cycle = 0; cycle < kMaxCycles; ++cycle) {
        for (size_t i = 0; i < 12; ++i) {
            const int years = cycle % 2 == 0 ? firstYears[i] : std::max(0, 12 - firstYears[i]);
            if (years == 0) continue;
            const double start = birth + static_cast<double>(elapsedYears) * yearDays;
            if (!mahas.empty() && start >= untilDay) return mahas;
            elapsedYears += years;
            mahas.push_back(Maha{order[i], start, birth + static_cast<double>(elapsedYears) * yearDays});
        }
    }
    return mahas;
}

// Periods of all levels 1..levels under one mahadasha, itself included.
size_t PeriodsPerMahadasha(int levels) {
    size_t n = 0;
    for (int level = 1, count = 1; level <= levels; ++level, count *= 12) n += static_cast<size_t>(count);
    return n;
}

std::vector<SignDashaPeriod> OwnPeriods(const ChartRecord& chart, const std::array<int, 12>& order,
                                        const SubOrders& sub, int levels, double untilDay) {
    levels = std::clamp(levels, 1, kMaxLevels);
    const std::vector<Maha> mahas = Mahadashas(chart, order, untilDay);
    std::vector<SignDashaPeriod> out;
    out.reserve(mahas.size() * PeriodsPerMahadasha(levels));
    for (const Maha& maha : mahas) {
        std::array<int, 5> signs{};
        signs[0] = maha.sign;
        AppendOwnPeriod(out, sub, levels, 1, signs, maha.start, maha.end);
    }
    return out;
}

DashaPeriodList ListPeriods(const ChartRecord& chart, const std::array<int, 12>& order, const SubOrders& sub,
                            int levels, double untilDay) {
    levels = std::clamp(levels, 1, kMaxLevels);
    const std::vector<Maha> mahas = Mahadashas(chart, order, untilDay);
    DashaPeriodList out;
    if (mahas.empty()) return out;
    out.reserve(mahas.size() * PeriodsPerMahadasha(levels));
    if (levels == 1) {
        for (const Maha& maha : mahas) out.Leaf(maha.start, 1, static_cast<uint32_t>(maha.sign));
    } else {
        const SubOrderBits bits(sub);
        for (const Maha& maha : mahas)
            AppendListPeriod(out, bits, levels, 1, maha.sign, static_cast<uint32_t>(maha.sign), maha.start, maha.end);
    }
    out.Finish(mahas.back().end);
    return out;
}

}  // namespace

int BodySign(const ChartRecord& chart, int body) { return Wrap(chart.positionSeconds[body] / kSignSeconds); }

bool IsOddFootedSign(int sign) {
    const int s = Wrap(sign);
    return s <= 2 || (s >= 6 && s <= 8);
}

bool IsExaltedIn(int body, int sign) { return body >= kSun && body <= kKetu && kExaltation[body] == Wrap(sign); }

bool IsDebilitatedIn(int body, int sign) {
    return body >= kSun && body <= kKetu && Wrap(kExaltation[body] + 6) == Wrap(sign);
}

int SignLord(int sign) { return kSignLords[Wrap(sign)]; }

int StrongerCoLord(const ChartRecord& chart, int sign) {
    sign = Wrap(sign);
    const int a = SignLord(sign);
    if (sign != kScorpio && sign != kAquarius) return a;
    const int b = sign == kScorpio ? kKetu : kRahu;
    const int signA = BodySign(chart, a);
    const int signB = BodySign(chart, b);
    if (signA == sign) return signB == sign ? a : b;
    if (signB == sign) return a;
    // Company: the bodies sharing each lord's sign, the lord itself not counted.
    int pick = Prefer(BodiesIn(chart, signA), BodiesIn(chart, signB));
    if (pick == 0) pick = Prefer(IsExaltedIn(a, signA) ? 1 : 0, IsExaltedIn(b, signB) ? 1 : 0);
    if (pick == 0) pick = Prefer(SecondsInSign(chart, a), SecondsInSign(chart, b));
    return pick < 0 ? b : a;
}

int SignDashaYears(const ChartRecord& chart, int sign) {
    sign = Wrap(sign);
    const int lord = StrongerCoLord(chart, sign);
    const int at = BodySign(chart, lord);
    if (at == sign) return 12;
    // Signs counted inclusively from the dasha sign to the lord's, minus one.
    int years = IsOddFootedSign(sign) ? Wrap(at - sign) : Wrap(sign - at);
    if (IsExaltedIn(lord, at)) ++years;
    if (IsDebilitatedIn(lord, at)) --years;
    return years;
}

int CharaDirection(int ascendantSign) { return IsOddFootedSign(ascendantSign + 8) ? 1 : -1; }

bool SignAspects(int from, int to) {
    from = Wrap(from);
    to = Wrap(to);
    switch (from % 3) {
        case 0: return to % 3 == 1 && to != Wrap(from + 1);  // movable: fixed signs but the next
        case 1: return to % 3 == 0 && to != Wrap(from - 1);  // fixed: movable signs but the previous
        default: return to % 3 == 2 && to != from;           // dual: the other dual signs
    }
}

int StrongerSign(const ChartRecord& chart, int a, int b) {
    a = Wrap(a);
    b = Wrap(b);
    if (a == b) return a;
    int pick = Prefer(BodiesIn(chart, a), BodiesIn(chart, b));
    if (pick == 0) pick = Prefer(SupportOf(chart, a), SupportOf(chart, b));
    if (pick == 0) pick = Prefer(ExaltedBodiesIn(chart, a), ExaltedBodiesIn(chart, b));
    const int lordA = StrongerCoLord(chart, a);
    const int lordB = StrongerCoLord(chart, b);
    if (pick == 0) {
        // A lord in a sign of the other oddity than the sign it rules.
        const bool crossedA = BodySign(chart, lordA) % 2 != a % 2;
        const bool crossedB = BodySign(chart, lordB) % 2 != b % 2;
        pick = Prefer(crossedA ? 1 : 0, crossedB ? 1 : 0);
    }
    if (pick == 0) pick = Prefer(a % 3, b % 3);  // dual 2 > fixed 1 > movable 0
    if (pick == 0) pick = Prefer(SecondsInSign(chart, lordA), SecondsInSign(chart, lordB));
    return pick < 0 ? b : a;
}

std::array<int, 12> NarayanaOrder(const ChartRecord& chart, int seed) {
    seed = Wrap(seed);
    const bool ketu = BodySign(chart, kKetu) == seed;
    const bool saturn = BodySign(chart, kSaturn) == seed;
    std::array<int, 12> order{};
    if (saturn && !ketu) {
        for (int i = 0; i < 12; ++i) order[static_cast<size_t>(i)] = Wrap(seed + i);
        return order;
    }
    int dir = seed % 2 == 0 ? 1 : -1;  // index 0 Aries: even index = odd sign
    if (ketu) dir = -dir;
    for (int i = 0; i < 12; ++i) {
        int sign = 0;
        switch (seed % 3) {
            case 0: sign = seed + dir * i; break;      // movable: the signs in turn
            case 1: sign = seed + dir * 5 * i; break;  // fixed: every sixth sign
            default: {                                 // dual: each kendra with its ninth and fifth
                const int head = seed + dir * 3 * (i / 3);
                const int trine[3] = {0, 8, 4};
                sign = head + dir * trine[i % 3];
            }
        }
        order[static_cast<size_t>(i)] = Wrap(sign);
    }
    return order;
}

int NarayanaSeed(const ChartRecord& chart) {
    const int asc = BodySign(chart, 0);
    return StrongerSign(chart, asc, asc + 6);
}

std::array<int, 12> NarayanaSubOrder(const ChartRecord& chart, int sign) {
    sign = Wrap(sign);
    const int lordSign = BodySign(chart, StrongerCoLord(chart, sign));
    const int seventhLordSign = BodySign(chart, StrongerCoLord(chart, sign + 6));
    const int seed = StrongerSign(chart, lordSign, seventhLordSign);
    int dir = seed % 2 == 0 || BodySign(chart, kSaturn) == seed ? 1 : -1;
    if (BodySign(chart, kKetu) == seed) dir = -dir;
    std::array<int, 12> order{};
    for (int i = 0; i < 12; ++i) order[static_cast<size_t>(i)] = Wrap(seed + dir * i);
    return order;
}

std::array<int, 12> CharaSubOrder(int sign, int direction) {
    std::array<int, 12> order{};
    for (int i = 0; i < 12; ++i) order[static_cast<size_t>(i)] = Wrap(sign + direction * (i + 1));
    return order;
}

}  // namespace vantaro::jaimini

namespace vantaro::jaimini {
namespace {

// The mahadasha order and the sub-period orders of Chara dasha.
void CharaOrders(const ChartRecord& chart, std::array<int, 12>& order, SubOrders& sub) {
    const int asc = BodySign(chart, 0);
    const int dir = CharaDirection(asc);
    for (int i = 0; i < 12; ++i) {
        order[static_cast<size_t>(i)] = Wrap(asc + dir * i);
        sub[static_cast<size_t>(i)] = CharaSubOrder(i, dir);
    }
}

// The mahadasha order and the sub-period orders of Narayana dasha.
void NarayanaOrders(const ChartRecord& chart, std::array<int, 12>& order, SubOrders& sub) {
    for (int i = 0; i < 12; ++i) sub[static_cast<size_t>(i)] = NarayanaSubOrder(chart, i);
    order = NarayanaOrder(chart, NarayanaSeed(chart));
}

}  // namespace
}  // namespace vantaro::jaimini

namespace vantaro {

std::vector<SignDashaPeriod> CharaDashaPeriods(const ChartRecord& chart, int levels, double untilDay) {
    std::array<int, 12> order{};
    jaimini::SubOrders sub{};
    jaimini::CharaOrders(chart, order, sub);
    return jaimini::OwnPeriods(chart, order, sub, levels, untilDay);
}

std::vector<SignDashaPeriod> NarayanaDashaPeriods(const ChartRecord& chart, int levels, double untilDay) {
    std::array<int, 12> order{};
    jaimini::SubOrders sub{};
    jaimini::NarayanaOrders(chart, order, sub);
    return jaimini::OwnPeriods(chart, order, sub, levels, untilDay);
}

DashaPeriodList CharaSystemPeriods(const ChartRecord& chart, int levels, double untilDay) {
    std::array<int, 12> order{};
    jaimini::SubOrders sub{};
    jaimini::CharaOrders(chart, order, sub);
    return jaimini::ListPeriods(chart, order, sub, levels, untilDay);
}

DashaPeriodList NarayanaSystemPeriods(const ChartRecord& chart, int levels, double untilDay) {
    std::array<int, 12> order{};
    jaimini::SubOrders sub{};
    jaimini::NarayanaOrders(chart, order, sub);
    return jaimini::ListPeriods(chart, order, sub, levels, untilDay);
}

}  // namespace vantaro
