// vantaro-cli yogas: the yogas and doshas of a chart, each with the planets
// that make it, the houses they occupy and the rule applied.

#include <cstdio>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>

#include "analysis/yogas.h"
#include "casting/compute_chart.h"
#include "chart/names.h"
#include "cli/birth_options.h"
#include "cli/commands.h"

namespace vantaro::cli {
namespace {

// Options of the yogas command; --all and --present are mutually exclusive, which RunYogas checks
// before doing any work.
struct YogasCommand {
    ChartOptions options;
    bool all = false;      // the text lists the absent yogas too
    bool present = false;  // only the present yogas, in the text and in the JSON
    bool json = false;
};

// Builds one JSON row. The table fields come through `r.row`, and the planets and houses are
// expanded from the result's sets; every row carries these keys whether the yoga is present or
// absent.
nlohmann::ordered_json YogaJson(const YogaResult& r) {
    nlohmann::ordered_json row;
    row["id"] = r.row->id;
    row["name"] = r.row->name;
    row["group"] = r.row->group;
    row["present"] = r.present;
    nlohmann::ordered_json planets = nlohmann::ordered_json::array();
    for (int body : BodiesOf(r.planets)) planets.push_back(BodyFullName(body, kEnglish));
    row["planets"] = planets;
    row["houses"] = HousesOf(r.houses);
    row["rule"] = r.row->rule;
    row["source"] = r.row->source;
    return row;
}

// One yoga of the text output: its name and id, the planets and houses when
// present, then the rule and the source, indented.
void PrintYoga(const YogaResult& r) {
    // The header line is printed for every yoga, but the planets-and-houses line only when the
    // yoga is present.
    std::printf("%s (%s): %s\n", r.row->name, r.row->id, r.present ? "present" : "absent");
    if (r.present) {
        // "house" is used for a single house and "houses" for more than one.
        const char* houses = HousesOf(r.houses).size() > 1 ? "houses" : "house";
        std::printf("  Planets: %s; %s %s\n", PlanetListText(r.planets).c_str(), houses,
                    HouseListText(r.houses).c_str());
    }
    std::printf("  Rule: %s\n  Source: %s\n", r.row->rule, r.row->source);
}

int RunYogas(const YogasCommand& command) {
    // The two flags are rejected together, with kExitBadInput, before any chart is prepared.
    if (command.all && command.present) {
        std::cerr << "vantaro-cli yogas: choose one of --all and --present\n";
        return kExitBadInput;
    }
    ChartRecord chart;
    PresentMoment now;
    if (auto error = PrepareChart(command.options, chart, now)) {
        std::cerr << "vantaro-cli yogas: " << error->message << "\n";
        return error->exitStatus;
    }
    ComputeChart(chart, now);
    // Yogas are judged from the chart's planet positions in arc-seconds, giving one result per
    // table entry.
    const auto results = JudgeYogas(chart.positionSeconds);
    if (command.json) {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const YogaResult& r : results) {
            // Without --present, every yoga goes into the JSON, absent ones included; --all has no
            // effect on the JSON.
            if (r.present || !command.present) list.push_back(YogaJson(r));
        }
        nlohmann::ordered_json out;
        out["yogas"] = list;
        std::cout << out.dump(2) << "\n";
        return 0;
    }
    int presentCount = 0;
    for (const YogaResult& r : results) presentCount += r.present ? 1 : 0;
    // The count line compares the present yogas with kYogaCount, the size of the yoga table.
    std::printf("%d of %d yogas present\n", presentCount, kYogaCount);
    for (const YogaResult& r : results) {
        if (!r.present) continue;
        std::printf("\n");
        PrintYoga(r);
    }
    // Absent yogas appear in the text only under --all, in their own section after the present
    // ones.
    if (command.all) {
        std::printf("\nAbsent\n");
        for (const YogaResult& r : results) {
            if (r.present) continue;
            std::printf("\n");
            PrintYoga(r);
        }
    }
    // stdout is flushed so the printf output is complete before the exit status is returned.
    std::fflush(stdout);
    return 0;
}

}  // namespace

// The shared_ptr keeps the option storage alive for the run lambda after registration returns.
void RegisterYogasCommand(CLI::App& app, CommandRegistry& commands) {
    auto command = std::make_shared<YogasCommand>();
    CLI::App* sub = app.add_subcommand("yogas", "The yogas and doshas of the chart, each with its rule and source");
    AddChartOptions(*sub, command->options);
    sub->add_flag("--all", command->all, "List the absent yogas too, after the present ones, each with its rule");
    sub->add_flag("--present", command->present,
                  "Only the present yogas (the text lists only these anyway; with --json, only these)");
    sub->add_flag("--json", command->json,
                  "Print every yoga of the table as JSON: id, name, group, present, planets, houses, rule, source");
    commands.Add(sub, [command] { return RunYogas(*command); });
}

}  // namespace vantaro::cli
