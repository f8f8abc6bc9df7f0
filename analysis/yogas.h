#pragma once

// Yogas and doshas judged on a chart's sidereal positions: 29 classical
// combinations, each one row of a table that carries its id, name, group,
// the rule as it is applied, the planets a finding lists, its source in the
// texts, and the predicate that decides it.  Adding a yoga is one row and one
// predicate; the help page, the command line, the page and the report all
// read the same rows.
//
// Every rule reads only the signs of the bodies (whole-sign houses from the
// ascendant, natural benefics and malefics, full graha drishti by signs,
// dignities by sign), except Kala Sarpa, which reads the longitudes.  The
// bhava cusps, degrees, navamsa, combustion and retrogression enter no rule.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "chart/chart_record.h"

namespace vantaro {

// The longitudes and signs a predicate reads, made once per chart.
struct YogaChart {
    BodyArray seconds{};         // sidereal longitudes, arc-seconds 0..1295999; [0] the ascendant, [1..9] Sun..Ketu
    std::array<int, 10> sign{};  // sign 0 Aries .. 11 Pisces of each body: seconds / 108000, rounded down
};

// The chart of `positionSeconds` as the chart record holds them.
YogaChart YogaChartOf(const BodyArray& positionSeconds);

// What a predicate finds: whether the yoga is present and the planets that
// make it, bit b set for body b (1 Sun .. 9 Ketu).  Absent findings name none.
struct YogaFinding {
    bool present = false;
    uint16_t planets = 0;
};

using YogaPredicate = YogaFinding (*)(const YogaChart&);

// One row of the table.  The texts are the ones the program prints.
struct YogaRow {
    const char* id;             // stable identifier, lower case: scripts rely on it
    const char* name;           // "Gajakesari Yoga"
    const char* group;          // "pancha-mahapurusha", "chandra", "surya", "shubha", "raja", ...
    const char* rule;           // the rule as it is applied
    const char* planetsListed;  // which planets a finding lists
    const char* source;         // the texts that give the rule
    YogaPredicate judge;
};

inline constexpr int kYogaCount = 29;

// The rows in the table's order.
std::span<const YogaRow> YogaTable();

// The conventions every rule applies, numbered as the help page numbers them.
struct YogaConvention {
    const char* title;  // "Positions"
    const char* text;
};
std::span<const YogaConvention> YogaConventions();

// Where the texts and other programs differ, and which reading the table takes.
struct YogaChoice {
    const char* yoga;     // the yoga or group of yogas
    const char* choices;  // the readings met
    const char* chosen;   // the one applied
};
std::span<const YogaChoice> YogaChoices();

// The finding of one row on one chart.  `houses`: bit h set for each house
// 1..12 (whole signs from the ascendant) that a listed planet occupies.
struct YogaResult {
    const YogaRow* row = nullptr;
    bool present = false;
    uint16_t planets = 0;  // bit b: body 1..9
    uint16_t houses = 0;   // bit h: house 1..12
};

// Every row of the table judged on the chart of `positionSeconds`, in the
// table's order.
std::array<YogaResult, kYogaCount> JudgeYogas(const BodyArray& positionSeconds);

// The bodies 1..9 of a planet mask, in the order Sun .. Ketu.
std::vector<int> BodiesOf(uint16_t planets);
// The houses 1..12 of a house mask, ascending.
std::vector<int> HousesOf(uint16_t houses);
// "Moon, Jupiter" (English names; "" for none).
std::string PlanetListText(uint16_t planets);
// "2, 8" ("" for none).
std::string HouseListText(uint16_t houses);

}  // namespace vantaro
