/*
 * Prepares and casts a chart, computes its shadbala and bhava bala with ComputeStrengths, and
 * prints them either as JSON or as a fixed-width text table. The JSON holds only the main and
 * summary values of each planet and the total of each house, each rounded to two decimals. The
 * text table adds the sub-components of sthana and kala bala and the house breakdown. Both outputs
 * read one StrengthTable, and the planets appear in the order the table holds them.
 */
#include <cmath>
#include <cstdio>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>

#include "analysis/shadbala.h"
#include "casting/compute_chart.h"
#include "chart/names.h"
#include "cli/birth_options.h"
#include "cli/commands.h"

namespace vantaro::cli {
namespace {

// Options bound by CLI11 in RegisterStrengthsCommand; the shared_ptr captured by the run callback
// keeps them alive until the run.
struct StrengthsCommand {
    ChartOptions options;
    bool json = false;
};

// Two decimals, as the strength tables are printed.
double Round2(double x) { return std::round(x * 100.0) / 100.0; }

// ordered_json keeps keys in insertion order, so each planet object lists its fields as written
// here. Values are rounded with Round2, e.g. 123.456 becomes 123.46.
nlohmann::ordered_json StrengthsJson(const StrengthTable& table) {
    nlohmann::ordered_json out;
    nlohmann::ordered_json planets = nlohmann::ordered_json::array();
    for (const PlanetStrength& s : table.planets) {
        nlohmann::ordered_json row;
        row["planet"] = BodyFullName(s.body, kEnglish);
        row["sthana"] = Round2(s.sthana);
        row["dig"] = Round2(s.dig);
        row["kala"] = Round2(s.kala);
        row["cheshta"] = Round2(s.cheshta);
        row["naisargika"] = Round2(s.naisargika);
        row["drik"] = Round2(s.drik);
        row["total"] = Round2(s.total);
        row["rupas"] = Round2(s.rupas);
        row["required"] = Round2(s.required);
        row["ratio"] = Round2(s.ratio);
        row["ishta"] = Round2(s.ishta);
        row["kashta"] = Round2(s.kashta);
        planets.push_back(row);
    }
    out["shadbala"] = planets;
    nlohmann::ordered_json houses = nlohmann::ordered_json::array();
    // Only each house's total goes into bhavabala, as a plain array in house order.
    for (const HouseStrength& h : table.houses) houses.push_back(Round2(h.total));
    out["bhavabala"] = houses;
    return out;
}

// One line of the text table: a label and seven values.
void PrintRow(const char* label, const StrengthTable& table, double PlanetStrength::*field) {
    // The label is left-aligned in 14 columns and each value takes 9 with two decimals, so the
    // rows line up under the header PrintTable writes. The member pointer picks which field of
    // each planet is printed.
    std::printf("%-14s", label);
    for (const PlanetStrength& s : table.planets) std::printf("%9.2f", s.*field);
    std::printf("\n");
}

void PrintTable(const StrengthTable& table, int language) {
    std::printf("%-14s", "Virupas");
    // Header row: three-letter body abbreviations in the chart's language, one above each planet
    // column.
    for (const PlanetStrength& s : table.planets) std::printf("%9s", BodyAbbrev3(s.body, language).c_str());
    std::printf("\n");
    PrintRow("Uchcha", table, &PlanetStrength::uchcha);
    PrintRow("Saptavargaja", table, &PlanetStrength::saptavargaja);
    PrintRow("Ojayugma", table, &PlanetStrength::ojayugma);
    PrintRow("Kendradi", table, &PlanetStrength::kendradi);
    PrintRow("Drekkana", table, &PlanetStrength::drekkana);
    PrintRow("Sthana", table, &PlanetStrength::sthana);
    PrintRow("Dig", table, &PlanetStrength::dig);
    PrintRow("Nathonnatha", table, &PlanetStrength::nathonnatha);
    PrintRow("Paksha", table, &PlanetStrength::paksha);
    PrintRow("Tribhaga", table, &PlanetStrength::tribhaga);
    PrintRow("Abda", table, &PlanetStrength::abda);
    PrintRow("Masa", table, &PlanetStrength::masa);
    PrintRow("Vara", table, &PlanetStrength::vara);
    PrintRow("Hora", table, &PlanetStrength::hora);
    PrintRow("Ayana", table, &PlanetStrength::ayana);
    PrintRow("Yuddha", table, &PlanetStrength::yuddha);
    PrintRow("Kala", table, &PlanetStrength::kala);
    PrintRow("Cheshta", table, &PlanetStrength::cheshta);
    PrintRow("Naisargika", table, &PlanetStrength::naisargika);
    PrintRow("Drik", table, &PlanetStrength::drik);
    PrintRow("Total", table, &PlanetStrength::total);
    PrintRow("Rupas", table, &PlanetStrength::rupas);
    PrintRow("Required", table, &PlanetStrength::required);
    PrintRow("Ratio", table, &PlanetStrength::ratio);
    PrintRow("Ishta", table, &PlanetStrength::ishta);
    PrintRow("Kashta", table, &PlanetStrength::kashta);
    std::printf("\nBhava bala    Lord      Dig  Drishti    Total    Rupas\n");
    // Reads houses 0..11 by index, so the table must hold at least twelve houses. The last column
    // is the total divided by 60, e.g. 420 gives 7.00.
    for (int h = 0; h < 12; ++h) {
        const HouseStrength& house = table.houses[h];
        std::printf("House %2d  %9.2f%9.2f%9.2f%9.2f%9.2f\n", h + 1, house.lordStrength, house.dig, house.drishti,
                    house.total, house.total / 60.0);
    }
}

int RunStrengths(const StrengthsCommand& command) {
    ChartRecord chart;
    PresentMoment now;
    if (auto error = PrepareChart(command.options, chart, now)) {
        std::cerr << "vantaro-cli strengths: " << error->message << "\n";
        return error->exitStatus;
    }
    if (auto error = CastChart(chart, now)) {
        std::cerr << "vantaro-cli strengths: " << error->message << "\n";
        return error->exitStatus;
    }
    const StrengthTable table = ComputeStrengths(chart);
    if (command.json) {
        std::cout << StrengthsJson(table).dump(2) << "\n";
        return 0;
    }
    PrintTable(table, chart.language);
    // printf writes through the C stdio buffer, which is flushed here before the run returns.
    std::fflush(stdout);
    return 0;
}

}  // namespace

void RegisterStrengthsCommand(CLI::App& app, CommandRegistry& commands) {
    auto command = std::make_shared<StrengthsCommand>();
    CLI::App* sub = app.add_subcommand("strengths", "Shadbala of the planets and Bhava bala of the houses");
    AddChartOptions(*sub, command->options);
    sub->add_flag("--json", command->json, "Print the strengths as JSON: the six strengths, totals and the houses");
    commands.Add(sub, [command] { return RunStrengths(*command); });
}

}  // namespace vantaro::cli
