// The date fields' rules: year range, days of the month by the Gregorian
// leap-year rule, arrow clicks, and the number in a field's text.

#include <gtest/gtest.h>

#include "entry/date_entry.h"

namespace vantaro {
namespace {

// The typed number, the year it should become, and whether the clamped flag should be set.
struct YearCase {
    const char* name;
    int typed;
    int held;
    bool clamped;
};

TEST(DateEntryTest, YearIsHeldTo1600Through2400) {
    const YearCase cases[] = {
        {"1500 shows 1600", 1500, 1600, true},       {"first year kept", 1600, 1600, false},
        {"last year kept", 2400, 2400, false},       {"2401 shows 2400", 2401, 2400, true},
        {"no number (0) shows 1600", 0, 1600, true}, {"negative shows 1600", -2000, 1600, true},
        {"ordinary year kept", 1947, 1947, false},
    };
    for (const YearCase& c : cases) {
        // ClampYear returns the held value together with whether it differed from the typed one;
        // 0, for a field with no number, lands on 1600.
        const EntryValue v = ClampYear(c.typed);
        EXPECT_EQ(v.value, c.held) << c.name;
        EXPECT_EQ(v.clamped, c.clamped) << c.name;
    }
}

struct DayCase {
    const char* name;
    int day;
    int month;
    int year;
    int held;
};

TEST(DateEntryTest, DayIsHeldWithinItsMonth) {
    const DayCase cases[] = {
        {"31 Feb 2000 (divisible by 400) is 29", 31, 2, 2000, 29},
        {"31 Feb 1900 (divisible by 100) is 28", 31, 2, 1900, 28},
        {"30 Feb 2024 (divisible by 4) is 29", 30, 2, 2024, 29},
        {"29 Feb 2023 is 28", 29, 2, 2023, 28},
        {"29 Feb 2400 kept", 29, 2, 2400, 29},
        {"31 Apr is 30", 31, 4, 2026, 30},
        {"31 Dec kept", 31, 12, 2026, 31},
        {"0 is 1", 0, 1, 2026, 1},
        {"-7 is 1", -7, 7, 2026, 1},
        {"99 Jun is 30", 99, 6, 2026, 30},
    };
    for (const DayCase& c : cases) {
        EXPECT_EQ(ClampDay(c.day, c.month, c.year).value, c.held) << c.name;
        // The clamped flag is expected exactly when the day changed, so an in-range day such as 31
        // Dec reports false.
        EXPECT_EQ(ClampDay(c.day, c.month, c.year).clamped, c.held != c.day) << c.name;
    }
}

TEST(DateEntryTest, ArrowsStayWithinTheRange) {
    EXPECT_EQ(StepYear(2400, 1), 2400);
    EXPECT_EQ(StepYear(1600, -1), 1600);
    EXPECT_EQ(StepYear(1999, 1), 2000);
    EXPECT_EQ(StepDay(28, 1, 2, 2023), 28);
    EXPECT_EQ(StepDay(28, 1, 2, 2024), 29);
    // The arrows stop at the ends rather than wrapping, so day 1 stepped down stays 1.
    EXPECT_EQ(StepDay(1, -1, 3, 2024), 1);
    EXPECT_EQ(StepDay(31, -1, 4, 2024), 29);  // 31 Apr held to 30 first
}

TEST(DateEntryTest, WholeDateClampsYearThenMonthThenDay) {
    // CivilDate's fields run month, day, year. The year is held first, to 2400, a leap year, so 31
    // Feb becomes 29; holding the day against 2500, which is not leap, would give 28.
    const CivilDate held = ClampDate(CivilDate{2, 31, 2500});
    EXPECT_EQ(held.year, 2400);
    EXPECT_EQ(held.month, 2);
    EXPECT_EQ(held.day, 29);
    // A month of 13 is held to 12, and 31 then fits December.
    const CivilDate month = ClampDate(CivilDate{13, 31, 1900});
    EXPECT_EQ(month.month, 12);
    EXPECT_EQ(month.day, 31);
}

struct NumberCase {
    const char* text;
    int value;
};

TEST(DateEntryTest, NumberOfAFieldsText) {
    const NumberCase cases[] = {
        {"1947", 1947},
        {"  2026 ", 2026},
        {"-12", -12},
        {"+7", 7},
        {"", 0},
        {"abc", 0},
        {"12abc", 0},
        {"-", 0},
        {"99999999999", 2147483647},
        {"-99999999999", -2147483647 - 1},
    };
    // EntryNumber reads the whole text, allowing spaces around it and a sign. It gives 0 for empty
    // text or any stray character, and it saturates to the int range rather than overflowing.
    for (const NumberCase& c : cases) EXPECT_EQ(EntryNumber(c.text), c.value) << "'" << c.text << "'";
}

// A field that is empty or holds text holds no number (never 0), and OK's
// message names the field.
TEST(DateEntryTest, FieldNumberAndRefusal) {
    EXPECT_EQ(FieldNumber("1947"), 1947);
    EXPECT_EQ(FieldNumber(" 07 "), 7);
    EXPECT_EQ(FieldNumber("-3"), -3);
    // Unlike EntryNumber, text with no number gives nullopt, not 0, and a space inside the digits,
    // as in "1 2", also counts as no number.
    for (const char* none : {"", "  ", "abc", "12a", "-", "1 2"}) {
        EXPECT_FALSE(FieldNumber(none).has_value()) << "'" << none << "'";
    }
    // An in-range value gives an empty message; otherwise the message names the field and the
    // allowed range, with separate wording for no number and for out of range.
    EXPECT_EQ(FieldRefusal("Day", 30, 1, 30), "");
    EXPECT_EQ(FieldRefusal("Day", std::nullopt, 1, 30),
              "Day holds no number: please enter a whole number from 1 to 30.");
    EXPECT_EQ(FieldRefusal("Longitude degrees", 180, 0, 179),
              "Longitude degrees is out of range: please enter a whole number from 0 to 179.");
}

}  // namespace
}  // namespace vantaro
