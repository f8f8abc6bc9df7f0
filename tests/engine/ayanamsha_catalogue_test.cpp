// The catalogue of ayanamshas: its names and order, the names the command
// line has always taken, the user-defined ayanamsha's entry forms, and the
// value of every name with the precise ephemeris, pinned to what the Swiss
// Ephemeris library (2.10.03, data files swe-standard-data 4.0-20221111)
// gives for the same mode by swe_get_ayanamsa_ex_ut (with nutation).

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <set>
#include <string>

#include "engine/ayanamsha_catalogue.h"
#include "engine/calendar.h"
#include "engine/chart_engine.h"
#include "engine/swiss_ephemeris.h"

namespace vantaro {
namespace {

constexpr double kJ2000 = 2451545.0;
double CenturiesOf(double julianDayUt) { return (julianDayUt - kJ2000) / 36525.0; }

TEST(AyanamshaCatalogueTest, SevenKindsFirstThenTheLibrarysModesByLabelThenTheUsersOne) {
    const auto catalogue = AyanamshaCatalogue();
    ASSERT_GE(catalogue.size(), 9u);
    for (int kind = 1; kind <= 7; ++kind) {
        EXPECT_EQ(catalogue[static_cast<size_t>(kind - 1)].kind, kind);
        EXPECT_FALSE(catalogue[static_cast<size_t>(kind - 1)].PreciseOnly());
    }
    EXPECT_STREQ(catalogue.back().name, "user");
    EXPECT_TRUE(catalogue.back().PreciseOnly());

    // Every predefined mode of the library once, the seven's own among them.
    std::set<int> modes;
    std::set<std::string> names;
    for (const AyanamshaEntry& entry : catalogue) {
        if (entry.sweMode >= 0) {
            EXPECT_TRUE(modes.insert(entry.sweMode).second) << entry.name;
        }
        EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
        for (const char* p = entry.name; *p != '\0'; ++p) {
            EXPECT_TRUE(std::islower(static_cast<unsigned char>(*p)) || std::isdigit(static_cast<unsigned char>(*p)) ||
                        *p == '-')
                << entry.name;
        }
        EXPECT_EQ(FindAyanamsha(entry.name), &entry) << entry.name;
    }
    EXPECT_EQ(modes.size(), 47u);
    EXPECT_EQ(*modes.begin(), 0);
    EXPECT_EQ(*modes.rbegin(), 46);

    // The library's own, between the seven and the user's, sorted by label
    // (letters and digits, case aside).
    auto key = [](const char* label) {
        std::string k;
        for (const char* p = label; *p != '\0'; ++p) {
            const auto c = static_cast<unsigned char>(*p);
            if (std::isalnum(c) != 0 || c == ' ') k += static_cast<char>(std::tolower(c));
        }
        return k;
    };
    for (size_t i = 8; i + 1 < catalogue.size(); ++i) {
        EXPECT_TRUE(catalogue[i].PreciseOnly()) << catalogue[i].name;
        EXPECT_LE(key(catalogue[i - 1].label), key(catalogue[i].label)) << catalogue[i].name;
    }
}

TEST(AyanamshaCatalogueTest, TheNamesTheCommandLineHasAlwaysTaken) {
    struct Row {
        const char* typed;
        int kind;
    };
    const Row rows[] = {{"lahiri", 1},   {"fagan-bradley", 2},
                        {"kp", 3},       {"krishnamurti", 3},
                        {"raman", 4},    {"yukteswar", 5},
                        {"tropical", 6}, {"custom", 7},
                        {"1", 1},        {"7", 7}};
    for (const Row& row : rows) {
        const AyanamshaEntry* entry = FindAyanamsha(row.typed);
        ASSERT_NE(entry, nullptr) << row.typed;
        EXPECT_EQ(entry->kind, row.kind) << row.typed;
        EXPECT_TRUE(ChoiceOf(*entry).OfKind()) << row.typed;
    }
    for (const char* unknown : {"", "0", "8", "Lahiri", "sayana", "true_chitra", "true-chitra "}) {
        EXPECT_EQ(FindAyanamsha(unknown), nullptr) << unknown;
    }
}

TEST(AyanamshaCatalogueTest, LabelsOfTheHeadings) {
    // The classic ephemeris always names the kind, as reports have printed it.
    const CatalogueAyanamsha chitra = ChoiceOf(*FindAyanamsha("true-chitra"));
    EXPECT_EQ(AyanamshaLabel(kLahiri, chitra, kClassicEphemeris), "Lahiri");
    EXPECT_STREQ(AyanamshaCatalogueName(kLahiri, chitra, kClassicEphemeris), "lahiri");
    EXPECT_EQ(AyanamshaLabel(kLahiri, chitra, kPreciseEphemeris), "True Citra");
    EXPECT_STREQ(AyanamshaCatalogueName(kLahiri, chitra, kPreciseEphemeris), "true-chitra");
    EXPECT_EQ(AyanamshaLabel(kKrishnamurti, CatalogueAyanamsha{}, kPreciseEphemeris), "K.P.");
    const CatalogueAyanamsha user = ChoiceOf(*FindAyanamsha("user"), 2415020.0, 22.46);
    EXPECT_EQ(AyanamshaLabel(kLahiri, user, kPreciseEphemeris), "User 22.4600 at JD 2415020.0");
    EXPECT_STREQ(AyanamshaCatalogueName(kLahiri, user, kPreciseEphemeris), "user");
}

TEST(AyanamshaCatalogueTest, UserDefinedEpochAndValueAsTyped) {
    struct Row {
        const char* text;
        bool epoch;  // true: an epoch; false: a value
        bool valid;
        double expected;
    };
    const Row rows[] = {
        {"2451545.0", true, true, 2451545.0},
        {"2451545", true, true, 2451545.0},
        {"1900-01-01", true, true, 2415020.5},
        {"0285-03-20", true, true, DayNumber(3, 20, 285)},
        {"1900-02-29", true, false, 0},  // not a leap year
        {"1900-1-1", true, false, 0},
        {"-5", true, false, 0},
        {"J2000", true, false, 0},
        {"", true, false, 0},
        {"23.85", false, true, 23.85},
        {"+23.85", false, true, 23.85},
        {"23:51:10.5", false, true, 23.0 + 51.0 / 60.0 + 10.5 / 3600.0},
        {"23:51", false, true, 23.0 + 51.0 / 60.0},
        {"-0:30", false, true, -0.5},
        {"23:60", false, false, 0},
        {"23:51:60", false, false, 0},
        {"23.5:10", false, false, 0},
        {"23:51:", false, false, 0},
        {"361", false, false, 0},
        {"23,85", false, false, 0},
        {"", false, false, 0},
        // No NaN and no infinity, in any spelling or part.
        {"nan", true, false, 0},
        {"inf", true, false, 0},
        {"nan", false, false, 0},
        {"NAN", false, false, 0},
        {"-nan", false, false, 0},
        {"infinity", false, false, 0},
        {"-inf", false, false, 0},
        {"nan:00:00", false, false, 0},
        {"23:nan", false, false, 0},
        {"23:51:inf", false, false, 0},
    };
    for (const Row& row : rows) {
        const std::optional<double> got = row.epoch ? ParseAyanamshaEpoch(row.text) : ParseAyanamshaValue(row.text);
        EXPECT_EQ(got.has_value(), row.valid) << row.text;
        if (got && row.valid) {
            EXPECT_NEAR(*got, row.expected, 1e-9) << row.text;
        }
    }
}

class PreciseAyanamshaTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (auto problem = PreciseEphemerisProblem()) FAIL() << *problem;
    }
};

// The library's value of each of its modes at two moments (UT): 1650-03-10
// 6h and 2024-04-08 18h, degrees.
struct LibraryValue {
    int sweMode;
    double at1650;
    double at2024;
};
constexpr LibraryValue kLibraryValues[] = {
    {0, 19.854173100, 25.077847167},  {1, 18.970965554, 24.194639523},    {2, 22.929644926, 28.153297567},
    {3, 17.524663419, 22.748338236},  {4, 15.171413406, 20.395088224},    {5, 18.874112419, 24.097787236},
    {6, 23.473551006, 28.697225824},  {7, 17.592675406, 22.816350224},    {8, 17.876009406, 23.099684224},
    {9, 18.647535725, 23.871184343},  {10, 20.047535725, 25.271184343},   {11, 20.897535725, 26.121184343},
    {12, 19.847535725, 25.071184343}, {13, 19.636424923, 24.860072320},   {14, 19.872819745, 25.096468363},
    {15, 15.361685024, 20.585332484}, {16, 15.106835712, 20.330505592},   {17, 21.965442102, 27.191321970},
    {18, 355.113873922, 0.337547172}, {19, 356.510453406, 1.734128224},   {20, 355.812243263, 1.035917329},
    {21, 16.008936548, 21.232604912}, {22, 15.794302598, 21.017970962},   {23, 16.008937434, 21.232605798},
    {24, 15.771305054, 20.994973418}, {25, 15.217266088, 20.440934452},   {26, 18.119640988, 23.343309352},
    {27, 18.964343187, 24.184283019}, {28, 15.141788497, 20.376997717},   {29, 17.835674695, 23.061828932},
    {30, 17.588501085, 22.814380953}, {31, 25.110884950, 30.362527112},   {32, 25.163811961, 30.415446290},
    {33, 18.497145294, 23.748779623}, {34, 25.131667778, 30.355341050},   {35, 19.700434251, 24.925546798},
    {36, 14.945351094, 20.399856435}, {37, 15.689724176, 20.913393091},   {38, 19.729644926, 24.953297567},
    {39, 20.343032479, 25.569186716}, {40, 351.965442102, 357.191321970}, {41, 20.113893016, 25.337566266},
    {42, 17.909496399, 23.133154526}, {43, 18.956195639, 24.179870456},   {44, 18.977364275, 24.201026785},
    {45, 18.894247862, 24.117910554}, {46, 18.970662217, 24.194336185},
};
constexpr double kAt1650 = 2323778.75;
constexpr double kAt2024 = 2460409.25;
constexpr double kToleranceDegrees = 1e-7;  // 0.0004"

TEST_F(PreciseAyanamshaTest, EveryNameGivesTheLibrarysValueOfItsMode) {
    int checked = 0;
    for (const AyanamshaEntry& entry : AyanamshaCatalogue()) {
        if (entry.sweMode < 0) continue;
        const LibraryValue* pinned = nullptr;
        for (const LibraryValue& v : kLibraryValues) {
            if (v.sweMode == entry.sweMode) pinned = &v;
        }
        ASSERT_NE(pinned, nullptr) << entry.name;
        // The seven by their kind, as the settings carry them; the others by
        // the choice.
        const ChartEngine engine(entry.PreciseOnly() ? kLahiri : entry.kind, 0, false, kPreciseEphemeris,
                                 ChoiceOf(entry));
        EXPECT_NEAR(engine.AyanamshaAt(CenturiesOf(kAt1650)), pinned->at1650, kToleranceDegrees) << entry.name;
        EXPECT_NEAR(engine.AyanamshaAt(CenturiesOf(kAt2024)), pinned->at2024, kToleranceDegrees) << entry.name;
        ++checked;
    }
    EXPECT_EQ(checked, 47);
}

TEST_F(PreciseAyanamshaTest, UserDefinedCarriedByThePrecessionFromItsEpoch) {
    // 22 27' 36" at 1900 Jan 0.5 (JD 2415020.0): the library's user mode.
    const CatalogueAyanamsha user = ChoiceOf(*FindAyanamsha("user"), 2415020.0, 22.46);
    const ChartEngine engine(kLahiri, 0, false, kPreciseEphemeris, user);
    EXPECT_NEAR(engine.AyanamshaAt(CenturiesOf(kAt1650)), 18.970453406, kToleranceDegrees);
    EXPECT_NEAR(engine.AyanamshaAt(CenturiesOf(kAt2024)), 24.194128224, kToleranceDegrees);

    // Sidereal positions follow the ayanamsha: the Sun differs from the
    // Lahiri one by the difference of the two ayanamshas.
    ChartEngine lahiri(kLahiri, 0, false, kPreciseEphemeris);
    ChartEngine chitra(kLahiri, 0, false, kPreciseEphemeris, ChoiceOf(*FindAyanamsha("true-chitra")));
    int32_t a[10];
    int32_t b[10];
    const double T = CenturiesOf(kAt2024);
    lahiri.ComputePositions(T, 0, 0, 0, a, nullptr);
    chitra.ComputePositions(T, 0, 0, 0, b, nullptr);
    const double expected = (24.194639523 - 24.184283019) * 3600.0;
    EXPECT_NEAR(b[kSun] - a[kSun], expected, 1.0);
    EXPECT_NEAR(b[kAscendant] - a[kAscendant], expected, 1.0);
}

TEST(AyanamshaCatalogueTest, TheClassicEphemerisCastsWithTheKindWhateverTheChoice) {
    const ChartEngine plain(kRaman, 0, false, kClassicEphemeris);
    const ChartEngine chosen(kRaman, 0, false, kClassicEphemeris, ChoiceOf(*FindAyanamsha("true-pushya")));
    int32_t a[10];
    int32_t b[10];
    ChartEngine p = plain;
    ChartEngine c = chosen;
    p.ComputePositions(0.26, 0, -4633, 1720, a, nullptr);
    c.ComputePositions(0.26, 0, -4633, 1720, b, nullptr);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a[i], b[i]) << i;
    EXPECT_EQ(plain.AyanamshaAt(0.26), chosen.AyanamshaAt(0.26));
}

// The one rule between a choice and the ephemeris, and what an engine keeps
// of a choice: the user-defined one's epoch and value ride along with every
// choice (so that choosing it again finds them) but reach the engine only
// with the user-defined one and the precise ephemeris.
TEST(AyanamshaCatalogueTest, AChoiceCastsWithTheEphemerisItNeeds) {
    struct Row {
        const char* name;
        bool classic;  // castable with the classic ephemeris
        int32_t castMode;
        bool keepsUserValues;  // with the precise ephemeris
    };
    const Row rows[] = {
        {"lahiri", true, kAyanamshaOfKind, false},
        {"custom", true, kAyanamshaOfKind, false},
        {"true-chitra", false, ChoiceOf(*FindAyanamsha("true-chitra")).sweMode, false},
        {"user", false, kUserSiderealMode, true},
    };
    for (const Row& row : rows) {
        CatalogueAyanamsha choice = ChoiceOf(*FindAyanamsha(row.name));
        choice.epochJulianDay = 2415020.5;
        choice.epochDegrees = 22.25;
        EXPECT_EQ(choice.CastableWith(kClassicEphemeris), row.classic) << row.name;
        EXPECT_TRUE(choice.CastableWith(kPreciseEphemeris)) << row.name;
        EXPECT_TRUE(choice.CastWith(kClassicEphemeris) == CatalogueAyanamsha{}) << row.name;
        const CatalogueAyanamsha cast = choice.CastWith(kPreciseEphemeris);
        EXPECT_EQ(cast.sweMode, row.castMode) << row.name;
        EXPECT_EQ(cast.epochDegrees, row.keepsUserValues ? 22.25 : 0.0) << row.name;
        EXPECT_EQ(cast.epochJulianDay, row.keepsUserValues ? 2415020.5 : kUserAyanamshaDefaultEpoch) << row.name;
        EXPECT_TRUE(ChartEngine(kLahiri, 0, false, kPreciseEphemeris, choice).choice == cast) << row.name;
    }
}

}  // namespace
// One rule for the epoch of a user-defined ayanamsha: a date is its 0h UT,
// and the epoch given when none is typed is the date 2000-01-01 so read
// (Preferences shows it as that date, labelled "0h UT").
TEST(AyanamshaCatalogueTest, DefaultEpochIsTheStartOf2000AtZeroHours) {
    EXPECT_EQ(ParseAyanamshaEpoch("2000-01-01"), std::optional<double>(kUserAyanamshaDefaultEpoch));
    EXPECT_EQ(kUserAyanamshaDefaultEpoch, DayNumber(1, 1, 2000));
}

}  // namespace vantaro
