/*
 * Judges a fixed list of classical yoga rules against a chart given as sidereal longitudes in
 * arc-seconds. YogaChartOf reduces the longitudes to whole signs, and each predicate reads only
 * those signs, with houses counted from the ascendant's sign; Kala Sarpa alone reads the
 * arc-seconds. JudgeYogas runs every row's predicate in table order, keeps its planet bitmask only
 * when the yoga is present, and derives a house bitmask from it. Bodies and houses share one
 * 16-bit layout, bit n for body n or house n, which BodiesOf, HousesOf and the list-text functions
 * unpack; the convention and choice tables are text served beside the results.
 */
#include "analysis/yogas.h"

#include <initializer_list>

#include "analysis/compatibility.h"
#include "chart/names.h"
#include "engine/chart_engine.h"

namespace vantaro {
namespace {

constexpr int32_t kSignSeconds = 108000;     // 30 degrees in arc-seconds
constexpr int32_t kCircleSeconds = 1296000;  // 360 degrees
// 180 degrees, the boundary between the two sides of the node axis in Kala Sarpa.
constexpr int32_t kHalfCircleSeconds = 648000;

// --- The conventions -------------------------------------------------------

constexpr uint16_t Bit(int body) { return static_cast<uint16_t>(1u << body); }
// Adds the bits of bodies (or houses) to a mask.
void Add(uint16_t& mask, std::initializer_list<int> bits) {
    // Bits up to 12 fit a uint16_t, so the same masks hold bodies 0..9 and houses 1..12; adding a
    // bit already set leaves the mask unchanged.
    for (int b : bits) mask = static_cast<uint16_t>(mask | Bit(b));
}

// The five planets "Mars etc." of the Moon's and the Sun's yogas.
constexpr int kFive[] = {kMars, kMercury, kJupiter, kVenus, kSaturn};
// The seven planets Sun..Saturn.
constexpr int kSeven[] = {kSun, kMoon, kMars, kMercury, kJupiter, kVenus, kSaturn};
// Natural benefics and malefics; the Moon is neither.
constexpr int kBenefics[] = {kMercury, kJupiter, kVenus};
// The Moon is in neither list, so it never spoils or makes Amala or Parvata.
constexpr int kMalefics[] = {kSun, kMars, kSaturn, kRahu, kKetu};

// The lord of sign 0 Aries .. 11 Pisces.
constexpr int kSignLord[12] = {kMars,  kVenus, kMercury, kMoon,   kSun,    kMercury,
                               kVenus, kMars,  kJupiter, kSaturn, kSaturn, kJupiter};
// The exaltation sign of bodies 1..7 ([0] unused); debilitation is the 7th
// sign from it.  (BPHS 3; Phaladeepika 1.6.)
constexpr int kExaltation[8] = {-1, 0, 1, 9, 5, 3, 11, 6};

// Non-negative remainder for any int, e.g. Wrap12(-4) = 8, so sign arithmetic can step backwards
// freely.
int Wrap12(int n) { return ((n % 12) + 12) % 12; }

// "The n-th from": the sign `to` counted from `from`, `from` itself the 1st.
int NthFrom(int from, int to) { return Wrap12(to - from) + 1; }

bool IsKendra(int n) { return n == 1 || n == 4 || n == 7 || n == 10; }
bool IsKendraOrTrikona(int n) { return IsKendra(n) || n == 5 || n == 9; }
bool IsDusthana(int n) { return n == 6 || n == 8 || n == 12; }

// Six signs on from exaltation: the Sun, exalted in Aries (0), is debilitated in Libra (6).
// Meaningful only for bodies 1..7, since kExaltation[0] is -1.
int DebilitationSign(int body) { return Wrap12(kExaltation[body] + 6); }
bool IsOwnSign(int body, int sign) { return kSignLord[sign] == body; }
// Own or exaltation sign; the nodes have neither.
bool IsDignified(int body, int sign) {
    // The range test comes first, so kExaltation is never read for Rahu or Ketu, whose indices lie
    // past its eight entries.
    return body >= kSun && body <= kSaturn && (IsOwnSign(body, sign) || kExaltation[body] == sign);
}

// House 1..12 of a body: its sign counted from the ascendant's.
int HouseOf(const YogaChart& c, int body) { return NthFrom(c.sign[kAscendant], c.sign[body]); }
// The sign of house n, and its lord.
int SignOfHouse(const YogaChart& c, int house) { return Wrap12(c.sign[kAscendant] + house - 1); }
// Example: with a Leo (4) lagna, house 9 is Wrap12(4 + 8) = Aries, lorded by Mars.
int LordOfHouse(const YogaChart& c, int house) { return kSignLord[SignOfHouse(c, house)]; }

// Full graha drishti by signs: every planet the 7th sign from its own, Mars
// also the 4th and 8th, Jupiter the 5th and 9th, Saturn the 3rd and 10th.
// The nodes cast none.  (BPHS 26.)
bool Aspects(const YogaChart& c, int body, int sign) {
    if (body == kRahu || body == kKetu) return false;
    // Example: Mars in Aries aspects Cancer (n = 4), Libra (7) and Scorpio (8), while the Sun,
    // Moon, Mercury and Venus reach only the 7th.
    const int n = NthFrom(c.sign[body], sign);
    if (n == 7) return true;
    switch (body) {
        case kMars: return n == 4 || n == 8;
        case kJupiter: return n == 5 || n == 9;
        case kSaturn: return n == 3 || n == 10;
        default: return false;
    }
}

// The lagna lord is not debilitated and is dignified or in a kendra or trikona.
bool StrongLagnaLord(const YogaChart& c) {
    // The lagna lord is always one of Sun..Saturn, so it indexes c.sign and the dignity tables in
    // range.
    const int lord = LordOfHouse(c, 1);
    const int sign = c.sign[lord];
    // Debilitation rules the lord out before any other test, even when it stands in a kendra.
    if (sign == DebilitationSign(lord)) return false;
    return IsDignified(lord, sign) || IsKendraOrTrikona(HouseOf(c, lord));
}

// Those of `bodies` in the sign `sign`.
template <size_t N>
uint16_t InSign(const YogaChart& c, const int (&bodies)[N], int sign) {
    // A bitmask of the listed bodies standing in `sign`; zero when none do.
    uint16_t found = 0;
    for (int b : bodies) {
        if (c.sign[b] == sign) Add(found, {b});
    }
    return found;
}

// An absent finding drops the mask, so no planets are reported for a yoga that is not there.
YogaFinding Found(bool present, uint16_t planets) { return present ? YogaFinding{true, planets} : YogaFinding{}; }

// --- The predicates --------------------------------------------------------

// A Mahapurusha yoga: the planet in its own or exaltation sign in a kendra from
// the lagna.
template <int Planet>
YogaFinding Mahapurusha(const YogaChart& c) {
    // Example: Mars in Capricorn, its exaltation, with an Aries lagna stands in house 10 and makes
    // Ruchaka.
    return Found(IsDignified(Planet, c.sign[Planet]) && IsKendra(HouseOf(c, Planet)), Bit(Planet));
}

YogaFinding Gajakesari(const YogaChart& c) {
    // The Moon's own sign counts as the 1st, so Jupiter with the Moon qualifies too.
    return Found(IsKendra(NthFrom(c.sign[kMoon], c.sign[kJupiter])), Bit(kMoon) | Bit(kJupiter));
}

// The five planets in the 2nd and in the 12th sign from a luminary.
uint16_t SecondFrom(const YogaChart& c, int luminary) { return InSign(c, kFive, Wrap12(c.sign[luminary] + 1)); }
// One sign back, wrapped: from a Moon in Aries the 12th is Pisces.
uint16_t TwelfthFrom(const YogaChart& c, int luminary) { return InSign(c, kFive, Wrap12(c.sign[luminary] - 1)); }

template <int Luminary>
YogaFinding SecondOnly(const YogaChart& c) {
    // The 12th sign is not consulted here, so a chart with planets on both sides reports Sunapha,
    // Anapha and Durudhara together; the mask holds the luminary and the planets found.
    const uint16_t second = SecondFrom(c, Luminary);
    return Found(second != 0, Bit(Luminary) | second);
}

template <int Luminary>
YogaFinding TwelfthOnly(const YogaChart& c) {
    const uint16_t twelfth = TwelfthFrom(c, Luminary);
    return Found(twelfth != 0, Bit(Luminary) | twelfth);
}

template <int Luminary>
YogaFinding BothSides(const YogaChart& c) {
    const uint16_t second = SecondFrom(c, Luminary);
    const uint16_t twelfth = TwelfthFrom(c, Luminary);
    // Both neighbouring signs must hold at least one of the five; the mask unites the luminary
    // with both groups.
    return Found(second != 0 && twelfth != 0, Bit(Luminary) | second | twelfth);
}

// Any one of the five in the Moon's sign, beside it, or in a kendra from the lagna cancels the
// yoga at once; only when all five fail is it present, marked on the Moon alone.
YogaFinding Kemadruma(const YogaChart& c) {
    for (int b : kFive) {
        const int fromMoon = NthFrom(c.sign[kMoon], c.sign[b]);
        if (fromMoon == 1 || fromMoon == 2 || fromMoon == 12 || IsKendra(HouseOf(c, b))) return {};
    }
    return {true, Bit(kMoon)};
}

template <int A, int B>
YogaFinding SameSign(const YogaChart& c) {
    // Only the signs are compared; degrees play no part.
    return Found(c.sign[A] == c.sign[B], Bit(A) | Bit(B));
}

YogaFinding Adhi(const YogaChart& c) {
    for (int b : kBenefics) {
        const int n = NthFrom(c.sign[kMoon], c.sign[b]);
        // Each benefic must stand 6th, 7th or 8th from the Moon, and the first one outside ends
        // the test; when present, the mask names all three with the Moon.
        if (n < 6 || n > 8) return {};
    }
    return {true, static_cast<uint16_t>(Bit(kMoon) | Bit(kMercury) | Bit(kJupiter) | Bit(kVenus))};
}

// The benefics of a 10th sign that holds at least one and no malefic.
uint16_t SpotlessTenth(const YogaChart& c, int reference) {
    // The 10th sign is nine signs on, e.g. Capricorn from Aries. A malefic there zeroes the result
    // even when benefics are present.
    const int tenth = Wrap12(reference + 9);
    const uint16_t benefics = InSign(c, kBenefics, tenth);
    return InSign(c, kMalefics, tenth) == 0 ? benefics : 0;
}

YogaFinding Amala(const YogaChart& c) {
    // The two tenths are judged separately and their benefics ORed, so a malefic in one tenth does
    // not spoil the other.
    const uint16_t found = SpotlessTenth(c, c.sign[kAscendant]) | SpotlessTenth(c, c.sign[kMoon]);
    return Found(found != 0, found);
}

YogaFinding Lakshmi(const YogaChart& c) {
    const int ninth = LordOfHouse(c, 9);
    // The 9th lord must be dignified and in house 1, 4, 5, 7, 9 or 10, and the lagna lord strong;
    // the mask names both lords.
    const bool present = IsDignified(ninth, c.sign[ninth]) && IsKendraOrTrikona(HouseOf(c, ninth)) &&
                         StrongLagnaLord(c);
    return Found(present, Bit(LordOfHouse(c, 1)) | Bit(ninth));
}

YogaFinding Saraswati(const YogaChart& c) {
    for (int b : kBenefics) {
        const int house = HouseOf(c, b);
        // Each benefic must be in house 2 or in a kendra or trikona; one outside ends the test.
        if (!(house == 2 || IsKendraOrTrikona(house))) return {};
    }
    // Jupiter's own signs, its exaltation, or a sign of its natural friends
    // the Sun, the Moon and Mars (BPHS 3.55).
    const int jupiter = c.sign[kJupiter];
    const int lord = kSignLord[jupiter];
    // Cancer, Jupiter's exaltation, is already the Moon's sign, so the qualifying signs come to
    // Aries, Cancer, Leo, Scorpio, Sagittarius and Pisces.
    const bool friendly = lord == kJupiter || jupiter == kExaltation[kJupiter] || lord == kSun || lord == kMoon ||
                          lord == kMars;
    return Found(friendly, Bit(kMercury) | Bit(kJupiter) | Bit(kVenus));
}

YogaFinding Parvata(const YogaChart& c) {
    uint16_t benefics = 0;
    for (int b : kBenefics) {
        // The benefics found in kendras become the finding's mask.
        if (IsKendra(HouseOf(c, b))) Add(benefics, {b});
    }
    for (int b : kMalefics) {
        const int house = HouseOf(c, b);
        // Any malefic in a kendra or in house 6 or 8 cancels the yoga, whatever benefics were
        // found.
        if (IsKendra(house) || house == 6 || house == 8) return {};
    }
    return Found(benefics != 0, benefics);
}

YogaFinding Kahala(const YogaChart& c) {
    const int fourth = LordOfHouse(c, 4);
    const int ninth = LordOfHouse(c, 9);
    // Mutual kendras are tested one way only, which suffices since 1, 4, 7 and 10 counted back
    // give 1, 10, 7 and 4. The different-lords test keeps one planet from pairing with itself.
    const bool present = fourth != ninth && IsKendra(NthFrom(c.sign[fourth], c.sign[ninth])) && StrongLagnaLord(c);
    return Found(present, Bit(LordOfHouse(c, 1)) | Bit(fourth) | Bit(ninth));
}

// A canceller of a debilitation: in a kendra from the lagna, or in a kendra
// from the Moon unless it is the Moon itself.
bool CancelsDebilitation(const YogaChart& c, int lord) {
    // A lord in a kendra from the lagna cancels. The Moon may cancel only this way: it is always
    // 1st from itself and would otherwise cancel every time.
    if (IsKendra(HouseOf(c, lord))) return true;
    return lord != kMoon && IsKendra(NthFrom(c.sign[kMoon], c.sign[lord]));
}

YogaFinding NeechaBhanga(const YogaChart& c) {
    uint16_t found = 0;
    for (int b : kSeven) {
        const int sign = c.sign[b];
        if (sign != DebilitationSign(b)) continue;
        // The lord of the sign it is in, and the lord of its exaltation sign
        // (for Mercury in Pisces that is Mercury itself).
        for (int lord : {kSignLord[sign], kSignLord[kExaltation[b]]}) {
            // Example: the Sun in Libra has Venus as sign lord and Mars as lord of its exaltation
            // sign Aries; each of them that cancels adds itself and the Sun to the mask.
            if (CancelsDebilitation(c, lord)) Add(found, {b, lord});
        }
    }
    return Found(found != 0, found);
}

YogaFinding RajaKendraTrikona(const YogaChart& c) {
    uint16_t found = 0;
    // Twelve kendra-trikona pairs are tried. The lagna lord sits in both lists, so it pairs with
    // every other lord, and a pair naming one planet twice is skipped.
    for (int kendra : {1, 4, 7, 10}) {
        const int a = LordOfHouse(c, kendra);
        for (int trikona : {1, 5, 9}) {
            const int b = LordOfHouse(c, trikona);
            if (a == b) continue;
            const bool together = c.sign[a] == c.sign[b];
            // Both directions must hold: Mars in Aries and Jupiter in Libra aspect each other
            // through the 7th, but Mars aspecting Jupiter's sign is not enough unless Jupiter
            // aspects Mars's back.
            const bool mutual = Aspects(c, a, c.sign[b]) && Aspects(c, b, c.sign[a]);
            // Example: with an Aries lagna, Saturn (lord of 10) and the Sun (lord of 5) together
            // in Gemini add both bits; a repeated pair sets the same bits again.
            if (together || mutual) Add(found, {a, b});
        }
    }
    return Found(found != 0, found);
}

// A Viparita Raja yoga: the lord of `house` in house 6, 8 or 12.
template <int House>
YogaFinding LordInDusthana(const YogaChart& c) {
    // Example: with an Aries lagna, LordInDusthana<6> takes Virgo's lord Mercury, and Mercury in
    // house 6, 8 or 12 makes Harsha.
    const int lord = LordOfHouse(c, House);
    return Found(IsDusthana(HouseOf(c, lord)), Bit(lord));
}

YogaFinding Dhana(const YogaChart& c) {
    int lords[4];
    int count = 0;
    // The lords of 2, 5, 9 and 11 are stored without repeats, so a planet ruling two of these
    // houses never pairs with itself: with a Taurus lagna, Mercury rules both the 2nd and the 5th
    // and is stored once.
    for (int house : {2, 5, 9, 11}) {
        const int lord = LordOfHouse(c, house);
        bool seen = false;
        for (int i = 0; i < count; ++i) seen = seen || lords[i] == lord;
        if (!seen) lords[count++] = lord;
    }
    uint16_t found = 0;
    for (int i = 0; i < count; ++i) {
        for (int j = i + 1; j < count; ++j) {
            // Every pair of distinct lords sharing a sign adds both to the mask.
            if (c.sign[lords[i]] == c.sign[lords[j]]) Add(found, {lords[i], lords[j]});
        }
    }
    return Found(found != 0, found);
}

YogaFinding KalaSarpa(const YogaChart& c) {
    const int32_t rahu = c.seconds[kRahu];
    bool ahead = true;   // every planet 0 < d < 180 degrees from Rahu
    bool behind = true;  // every planet 180 < d < 360 degrees
    for (int b : kSeven) {
        // d is the forward distance from Rahu in arc-seconds, 0..1295999: a Sun at 50 degrees with
        // Rahu at 100 gives -180000, wrapped to 1116000, which is behind.
        const int32_t d = ((c.seconds[b] - rahu) % kCircleSeconds + kCircleSeconds) % kCircleSeconds;
        ahead = ahead && d > 0 && d < kHalfCircleSeconds;
        // A planet at exactly d = 0 or d = 648000 passes neither test and so breaks the yoga both
        // ways. The nodes' own positions are not tested; the mask always names both.
        behind = behind && d > kHalfCircleSeconds;
    }
    return Found(ahead || behind, Bit(kRahu) | Bit(kKetu));
}

// Applies the compatibility analysis's IsManglikHouse to Mars's whole-sign house from the lagna,
// so this finding uses the same test as the matching.
YogaFinding Manglik(const YogaChart& c) { return Found(IsManglikHouse(HouseOf(c, kMars)), Bit(kMars)); }

// --- The table -------------------------------------------------------------

constexpr const char* kMahapurushaSource =
    "Phaladeepika 6.1; Saravali 37.2; BPHS Pancha Mahapurusha chapter (75 or 77 by edition) 1-2";
constexpr const char* kMoonYogaSource = "BPHS 37.7-10; Saravali 13.1";

// Rows are judged in this order and each result keeps its row's index; the last member of each row
// is the predicate JudgeYogas calls. The array's length is kYogaCount, so adding a row means
// raising that constant.
constexpr YogaRow kYogas[kYogaCount] = {
    {"ruchaka", "Ruchaka Yoga", "pancha-mahapurusha",
     "Mars in Aries, Scorpio or Capricorn (own or exaltation sign) in a kendra (house 1, 4, 7 or 10) from the lagna.",
     "Mars", kMahapurushaSource, Mahapurusha<kMars>},
    {"bhadra", "Bhadra Yoga", "pancha-mahapurusha",
     "Mercury in Gemini or Virgo in a kendra (house 1, 4, 7 or 10) from the lagna.", "Mercury", kMahapurushaSource,
     Mahapurusha<kMercury>},
    {"hamsa", "Hamsa Yoga", "pancha-mahapurusha",
     "Jupiter in Sagittarius, Pisces or Cancer in a kendra (house 1, 4, 7 or 10) from the lagna.", "Jupiter",
     kMahapurushaSource, Mahapurusha<kJupiter>},
    {"malavya", "Malavya Yoga", "pancha-mahapurusha",
     "Venus in Taurus, Libra or Pisces in a kendra (house 1, 4, 7 or 10) from the lagna.", "Venus", kMahapurushaSource,
     Mahapurusha<kVenus>},
    {"sasa", "Sasa Yoga", "pancha-mahapurusha",
     "Saturn in Capricorn, Aquarius or Libra in a kendra (house 1, 4, 7 or 10) from the lagna.", "Saturn",
     kMahapurushaSource, Mahapurusha<kSaturn>},
    {"gajakesari", "Gajakesari Yoga", "chandra", "Jupiter in a kendra (1st, 4th, 7th or 10th sign) from the Moon.",
     "Moon, Jupiter", "Phaladeepika 6 (Kesari); B.V. Raman, 300 Important Combinations 1", Gajakesari},
    {"sunapha", "Sunapha Yoga", "chandra",
     "At least one of Mars, Mercury, Jupiter, Venus, Saturn in the 2nd sign from the Moon (the Sun, Rahu and Ketu "
     "do not count, and do not prevent it).",
     "Moon and those of the five in the 2nd from the Moon", kMoonYogaSource, SecondOnly<kMoon>},
    {"anapha", "Anapha Yoga", "chandra",
     "At least one of Mars, Mercury, Jupiter, Venus, Saturn in the 12th sign from the Moon.",
     "Moon and those of the five in the 12th from the Moon", kMoonYogaSource, TwelfthOnly<kMoon>},
    {"durudhara", "Durudhara Yoga", "chandra",
     "Sunapha and Anapha both: one of the five planets in the 2nd and one in the 12th from the Moon.",
     "Moon and those of the five in the 2nd and the 12th from the Moon", kMoonYogaSource, BothSides<kMoon>},
    {"kemadruma", "Kemadruma Yoga", "chandra",
     "None of Mars, Mercury, Jupiter, Venus, Saturn is in the Moon's sign, in the 2nd or 12th from the Moon, or in "
     "a kendra (house 1, 4, 7 or 10) from the lagna. The Sun, Rahu and Ketu are left out of every part; no other "
     "cancellation is applied.",
     "Moon", "BPHS 37.11-13", Kemadruma},
    {"chandra_mangala", "Chandra-Mangala Yoga", "chandra", "The Moon and Mars in the same sign.", "Moon, Mars",
     "B.V. Raman, 300 Important Combinations 6", SameSign<kMoon, kMars>},
    {"adhi", "Adhi Yoga", "chandra",
     "Mercury, Jupiter and Venus each in the 6th, 7th or 8th sign from the Moon (in any distribution; all three "
     "required).",
     "Moon, Mercury, Jupiter, Venus", "BPHS 37.5; Brihat Jataka 13.2", Adhi},
    {"vesi", "Vesi Yoga", "surya",
     "At least one of Mars, Mercury, Jupiter, Venus, Saturn in the 2nd sign from the Sun (the Moon, Rahu and Ketu "
     "do not count, and do not prevent it).",
     "Sun and those of the five in the 2nd from the Sun", "BPHS 38.1", SecondOnly<kSun>},
    {"vasi", "Vasi Yoga", "surya",
     "At least one of Mars, Mercury, Jupiter, Venus, Saturn in the 12th sign from the Sun.",
     "Sun and those of the five in the 12th from the Sun", "BPHS 38.1", TwelfthOnly<kSun>},
    {"ubhayachari", "Ubhayachari Yoga", "surya",
     "Vesi and Vasi both: one of the five planets in the 2nd and one in the 12th from the Sun.",
     "Sun and those of the five in the 2nd and the 12th from the Sun", "BPHS 38.1", BothSides<kSun>},
    {"budha_aditya", "Budha-Aditya Yoga", "surya", "The Sun and Mercury in the same sign (no combustion test).",
     "Sun, Mercury", "B.V. Raman, 300 Important Combinations 26", SameSign<kSun, kMercury>},
    {"amala", "Amala Yoga", "shubha",
     "The 10th sign from the lagna, or the 10th sign from the Moon, holds at least one benefic (Mercury, Jupiter, "
     "Venus) and no malefic (Sun, Mars, Saturn, Rahu, Ketu); each reference is judged on its own. The Moon in the "
     "10th from the lagna is ignored.",
     "the benefics in each 10th that qualifies", "Phaladeepika 6; B.V. Raman, 300 Important Combinations 13", Amala},
    {"lakshmi", "Lakshmi Yoga", "shubha",
     "The lord of the 9th is in its own or exaltation sign, and that sign is a kendra or trikona (house 1, 4, 5, 7, "
     "9 or 10); and the lagna lord is strong (convention 10).",
     "lagna lord, 9th lord", "B.V. Raman, 300 Important Combinations 27", Lakshmi},
    {"saraswati", "Saraswati Yoga", "shubha",
     "Mercury, Jupiter and Venus each in house 1, 2, 4, 5, 7, 9 or 10; and Jupiter in its own sign (Sagittarius, "
     "Pisces), its exaltation (Cancer) or the sign of a natural friend (Sun: Leo; Moon: Cancer; Mars: Aries, "
     "Scorpio \xe2\x80\x94 BPHS 3.55).",
     "Mercury, Jupiter, Venus", "Phaladeepika 6; B.V. Raman, 300 Important Combinations 161", Saraswati},
    {"parvata", "Parvata Yoga", "shubha",
     "At least one benefic (Mercury, Jupiter, Venus) in a kendra (house 1, 4, 7, 10), no malefic (Sun, Mars, "
     "Saturn, Rahu, Ketu) in any kendra, and no malefic in house 6 or 8 (those houses empty or holding only "
     "benefics or the Moon). The Moon is ignored.",
     "the benefics in the kendras", "B.V. Raman, 300 Important Combinations 14", Parvata},
    {"kahala", "Kahala Yoga", "shubha",
     "The lords of the 4th and the 9th are two different planets in mutual kendras (the 9th lord's sign is 1st, "
     "4th, 7th or 10th from the 4th lord's), and the lagna lord is strong (convention 10). When one planet rules "
     "both the 4th and the 9th (Aquarius lagna: Venus) the yoga is absent.",
     "lagna lord, 4th lord, 9th lord", "B.V. Raman, 300 Important Combinations 15", Kahala},
    {"neecha_bhanga_raja", "Neecha Bhanga Raja Yoga", "raja",
     "A planet (Sun to Saturn) is in its debilitation sign, and the lord of that sign or the lord of that planet's "
     "exaltation sign is in a kendra from the lagna (house 1, 4, 7, 10) or in a kendra (1st, 4th, 7th, 10th sign) "
     "from the Moon. A canceller that is the Moon itself is counted from the lagna only. For Mercury in Pisces the "
     "lord of its exaltation sign is Mercury itself (the verse read literally).",
     "every debilitated planet so cancelled, and each lord that cancels it",
     "Phaladeepika 7 (\"n\xc4\xab"
     "casthito janmani yo graha\xe1\xb8\xa5 \xe2\x80\xa6\", commonly cited as 7.26)",
     NeechaBhanga},
    {"raja_kendra_trikona", "Raja Yoga (kendra and trikona lords)", "raja",
     "A lord of a kendra (house 1, 4, 7 or 10) and a different planet that lords a trikona (house 1, 5 or 9) are in "
     "the same sign, or aspect each other mutually (convention 9). The lagna lord is both. One planet lording both "
     "(a yogakaraka) does not make it alone; exchange of signs does not count.",
     "every planet of every such pair", "BPHS 39 (Raja yogas); aspects BPHS 26", RajaKendraTrikona},
    {"harsha", "Harsha Yoga", "viparita-raja", "The lord of the 6th is in house 6, 8 or 12.", "6th lord",
     "Phaladeepika 6 (effects 6.63); B.V. Raman, 300 Important Combinations 105", LordInDusthana<6>},
    {"sarala", "Sarala Yoga", "viparita-raja", "The lord of the 8th is in house 6, 8 or 12.", "8th lord",
     "Phaladeepika 6 (effects 6.65); B.V. Raman, 300 Important Combinations 106", LordInDusthana<8>},
    {"vimala", "Vimala Yoga", "viparita-raja", "The lord of the 12th is in house 6, 8 or 12.", "12th lord",
     "Phaladeepika 6; B.V. Raman, 300 Important Combinations 107", LordInDusthana<12>},
    {"dhana", "Dhana Yoga (lords of 2, 5, 9, 11)", "dhana",
     "Two different planets, each the lord of the 2nd, 5th, 9th or 11th house, in the same sign (conjunction only; "
     "the lagna lord is not in the set).",
     "every lord of the 2nd, 5th, 9th or 11th that shares its sign with another of them",
     "Parashari dhana yoga (lords of 2, 5, 9, 11 associated); Bhavartha Ratnakara 2", Dhana},
    {"kala_sarpa", "Kala Sarpa Yoga", "dosha",
     "All seven planets Sun to Saturn lie on one side of the Rahu\xe2\x80\x93Ketu axis by longitude: with d = "
     "(longitude \xe2\x88\x92 Rahu's longitude) mod 360\xc2\xb0, all seven have 0\xc2\xb0 < d < 180\xc2\xb0, or all "
     "have 180\xc2\xb0 < d < 360\xc2\xb0. A planet in a node's sign counts by its longitude (it may fall on the "
     "other side); a planet exactly on the axis (d = 0\xc2\xb0 or 180\xc2\xb0) breaks the yoga. Both directions "
     "count.",
     "Rahu, Ketu", "modern usage (no classical verse)", KalaSarpa},
    {"manglik", "Manglik (Kuja) Dosha", "dosha",
     "Mars in house 1, 2, 4, 7, 8 or 12 from the lagna (whole signs). Counted from the lagna only; no cancellation "
     "is applied (the same finding as vantaro-cli match).",
     "Mars", "Kuja dosha tradition; the program's match command", Manglik},
};

// The rule texts cite these by 1-based position ("convention 9" is the aspects entry, "convention
// 10" the strong lagna lord), so inserting or reordering entries changes what those citations
// point to.
constexpr YogaConvention kConventions[] = {
    {"Positions",
     "The chart's sidereal longitudes in arc-seconds (Ascendant, Sun, Moon, Mars, Mercury, Jupiter, Venus, Saturn, "
     "Rahu, Ketu), with the ayanamsha, node and ephemeris of the chart."},
    {"Signs",
     "sign = arc-seconds \xc3\xb7 108000, rounded down: 0 Aries \xe2\x80\xa6 11 Pisces. Nothing else (degrees, "
     "navamsa, combustion, retrogression, aspects by degree) enters any rule, except the Kala Sarpa rule, which uses "
     "longitudes."},
    {"Houses are whole signs",
     "House 1 is the ascendant's sign, house n the (n\xe2\x88\x92"
     "1)-th sign after it. The chart's bhava cusps are "
     "not used. \"The n-th from X\" counts X's own sign as the 1st (the 2nd is the next sign, the 12th the previous "
     "one, the 7th the opposite sign)."},
    {"Kendras, trikonas, dusthanas",
     "Kendras are houses 1, 4, 7, 10; trikonas 1, 5, 9 (so \"kendra or trikona\" is 1, 4, 5, 7, 9, 10); dusthanas "
     "6, 8, 12. \"Mutual kendras\": the second planet's sign is 1st, 4th, 7th or 10th from the first's (a symmetric "
     "relation; the same sign counts)."},
    {"Lords",
     "Aries, Scorpio \xe2\x80\x93 Mars; Taurus, Libra \xe2\x80\x93 Venus; Gemini, Virgo \xe2\x80\x93 Mercury; Cancer "
     "\xe2\x80\x93 Moon; Leo \xe2\x80\x93 Sun; Sagittarius, Pisces \xe2\x80\x93 Jupiter; Capricorn, Aquarius "
     "\xe2\x80\x93 Saturn. Rahu and Ketu own no sign. \"The lord of the n-th\" is the lord of the sign of house n."},
    {"Dignities (signs only)",
     "Own signs as the lords above. Exaltation: Sun Aries, Moon Taurus, Mars Capricorn, Mercury Virgo, Jupiter "
     "Cancer, Venus Pisces, Saturn Libra; debilitation is the 7th sign from exaltation (Sun Libra, Moon Scorpio, "
     "Mars Cancer, Mercury Pisces, Jupiter Capricorn, Venus Virgo, Saturn Aries). Rahu and Ketu have none. "
     "\"Dignified\" = in its own sign or its exaltation sign. (BPHS 3; Phaladeepika 1.6.)"},
    {"Benefics and malefics (natural, fixed)",
     "Benefics: Mercury, Jupiter, Venus. Malefics: Sun, Mars, Saturn, Rahu, Ketu. The Moon is counted as neither "
     "(no paksha rule), and Mercury is a benefic whatever its company."},
    {"The five planets",
     "\"Mars etc.\" (BPHS 38.1): Mars, Mercury, Jupiter, Venus, Saturn. Sunapha, Anapha, Durudhara, Kemadruma, "
     "Vesi, Vasi and Ubhayachari count only these: the Sun, the Moon, Rahu and Ketu neither make nor prevent them."},
    {"Aspects (graha drishti, full only)",
     "Every planet aspects the 7th sign from its own; Mars also the 4th and 8th, Jupiter the 5th and 9th, Saturn "
     "the 3rd and 10th; counted by whole signs. Rahu and Ketu cast none (no rule asks a node to aspect). \"Mutual "
     "aspect\": each aspects the other's sign. (BPHS 26.)"},
    {"A strong lagna lord",
     "(Lakshmi, Kahala): the lord of house 1 is not in its debilitation sign and is either dignified or in a kendra "
     "or trikona (house 1, 4, 5, 7, 9 or 10)."},
};

// Each entry names a yoga, the readings found for it and the reading the predicates above follow;
// the table is text only and drives no computation.
constexpr YogaChoice kChoices[] = {
    {"Pancha Mahapurusha", "from the lagna (Phaladeepika 6.1, BPHS) or also from the Moon (a reading of Mantreswara)",
     "lagna only"},
    {"Gajakesari",
     "Jupiter in a kendra from the Moon (core rule) vs. with extra conditions: benefic aspect, not "
     "debilitated, combust or in an enemy's sign, or from the lagna too",
     "core rule only, from the Moon only"},
    {"Sunapha, Anapha, Durudhara, Vesi, Vasi, Ubhayachari",
     "whether Rahu and Ketu count (BPHS 38.1 \"Mars etc.\" and most texts: no); whether the Sun (resp. the Moon) "
     "in that sign prevents the yoga or is merely not counted (BPHS)",
     "nodes never count; the luminary is only not counted"},
    {"Kemadruma",
     "BPHS 37.11-13 (nothing but the Sun with the Moon, beside it, or in a kendra from the lagna); Brihat Jataka "
     "and Phaladeepika add kendras from the Moon and the Moon in a kendra as cancellations; some count the Sun and "
     "the nodes in the kendras",
     "BPHS 37.11-13 with the five planets only; no further cancellation"},
    {"Adhi",
     "all three benefics in the 6th to 8th from the Moon vs. any benefics there (lesser Adhi); Mercury a benefic "
     "only when alone or with Jupiter or Venus",
     "all three of Mercury, Jupiter, Venus"},
    {"Amala", "a benefic in the 10th vs. only benefics there (\"spotless\")", "a benefic and no malefic"},
    {"Lakshmi",
     "9th lord dignified in a kendra or in a kendra or trikona (Raman); \"lagna lord strong\" undefined; "
     "Phaladeepika's version uses Venus and the 9th lord",
     "Raman's kendra or trikona; strong as convention 10"},
    {"Saraswati", "\"friendly sign\" by natural or compound relationship",
     "natural friends (BPHS 3.55): Jupiter in Aries, Cancer, Leo, Scorpio, Sagittarius, Pisces"},
    {"Parvata",
     "Raman: benefics in kendras, 6th and 8th empty or with benefics; others check the 7th and 8th and accept "
     "empty kendras; Phaladeepika 6.35: the lagna lord's dispositor dignified in a kendra or trikona; some: lords "
     "of 1 and 12 in mutual kendras",
     "Raman's, with at least one benefic in a kendra"},
    {"Kahala", "Raman: lords of the 4th and 9th in mutual kendras, lagna lord strong; BPHS: the 4th lord and Jupiter",
     "Raman's"},
    {"Neecha bhanga",
     "Phaladeepika 7 (sign lord or exaltation-sign lord in a kendra from lagna or Moon); Raman adds the planet "
     "exalted in that sign; others test navamsa exaltation and aspect by the dispositor",
     "Phaladeepika 7 only; the Moon as canceller from the lagna only"},
    {"Raja yoga", "association by conjunction, mutual aspect or exchange of signs; whether a lone yogakaraka counts",
     "conjunction or mutual full aspect; two different planets"},
    {"Harsha, Sarala, Vimala", "the lord in any dusthana (Phaladeepika, Uttara Kalamrita) vs. in its own house only",
     "any of 6, 8, 12"},
    {"Dhana", "lords of 2, 5, 9, 11, with or without the lagna lord; conjunction only or any association",
     "2, 5, 9, 11; conjunction only"},
    {"Kala Sarpa",
     "by signs, the nodes' signs counting as inside, vs. by longitude; one direction only (Kala Amrita for the "
     "other)",
     "by longitude, both directions"},
    {"Manglik",
     "houses 1, 2, 4, 7, 8, 12 vs. 2, 4, 7, 8, 12 (no 1st) vs. 1, 4, 7, 8, 12; from the lagna, the Moon or Venus; "
     "the cancellations",
     "1, 2, 4, 7, 8, 12 from the lagna, no cancellation (as the matching)"},
};

}  // namespace

YogaChart YogaChartOf(const BodyArray& positionSeconds) {
    YogaChart c;
    c.seconds = positionSeconds;
    // Integer division by 108000 gives the sign, e.g. 500000 arc-seconds is sign 4, Leo. The
    // arc-seconds themselves are kept for Kala Sarpa.
    for (int b = 0; b < 10; ++b) c.sign[b] = Wrap12(positionSeconds[b] / kSignSeconds);
    return c;
}

// Views over the static tables, valid for the whole run of the program.
std::span<const YogaRow> YogaTable() { return kYogas; }
std::span<const YogaConvention> YogaConventions() { return kConventions; }
std::span<const YogaChoice> YogaChoices() { return kChoices; }

std::array<YogaResult, kYogaCount> JudgeYogas(const BodyArray& positionSeconds) {
    const YogaChart c = YogaChartOf(positionSeconds);
    std::array<YogaResult, kYogaCount> results{};
    for (int i = 0; i < kYogaCount; ++i) {
        const YogaFinding f = kYogas[i].judge(c);
        YogaResult& r = results[i];
        r.row = &kYogas[i];
        r.present = f.present;
        // Planets are zeroed when the yoga is absent, so no house bits are set for it below.
        r.planets = f.present ? f.planets : 0;
        // Each marked body sets the bit of its whole-sign house; bit 0, the Ascendant, is not
        // read, and two bodies in one house set a single bit.
        for (int b = kSun; b <= kKetu; ++b) {
            if ((r.planets & Bit(b)) != 0) Add(r.houses, {HouseOf(c, b)});
        }
    }
    return results;
}

// Bodies come out in ascending order from Sun to Ketu; bit 0 and any bit above Ketu are ignored.
std::vector<int> BodiesOf(uint16_t planets) {
    std::vector<int> bodies;
    for (int b = kSun; b <= kKetu; ++b) {
        if ((planets & Bit(b)) != 0) bodies.push_back(b);
    }
    return bodies;
}

// Only bits 1..12 are read, in ascending order.
std::vector<int> HousesOf(uint16_t houses) {
    std::vector<int> list;
    for (int h = 1; h <= 12; ++h) {
        if ((houses & Bit(h)) != 0) list.push_back(h);
    }
    return list;
}

std::string PlanetListText(uint16_t planets) {
    std::string text;
    // Names are joined with ", " in body order; a zero mask gives an empty string.
    for (int b : BodiesOf(planets)) text += (text.empty() ? "" : ", ") + BodyFullName(b, kEnglish);
    return text;
}

std::string HouseListText(uint16_t houses) {
    std::string text;
    // Example: a mask with bits 1 and 10 set gives "1, 10".
    for (int h : HousesOf(houses)) text += (text.empty() ? "" : ", ") + std::to_string(h);
    return text;
}

}  // namespace vantaro
