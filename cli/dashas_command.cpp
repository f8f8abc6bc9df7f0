#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>

#include "casting/compute_chart.h"
#include "chart/dasha_window.h"
#include "chart/names.h"
#include "cli/birth_options.h"
#include "cli/commands.h"
#include "cli/date_format.h"

namespace vantaro::cli {
namespace {

struct DashasCommand {
    ChartOptions options;
    int level = 2;
    bool contemporary = false;
    std::string dateFormat = "locale";
    bool json = false;
};

// The lords of a row as the dasha list names them: "Ju", "Ju/Sa", "Ju/Sa/Me".
std::string RowLords(const DashaPeriod& p, int language) {
    std::string text = DashaLordAbbrev2(p.mahaLord, language);
    if (p.bhuktiLord >= 0) text += "/" + DashaLordAbbrev2(p.bhuktiLord, language);
    if (p.pratyantarLord >= 0) text += "/" + DashaLordAbbrev2(p.pratyantarLord, language);
    return text;
}

// One row as JSON: the lords of the row's level (index 0..8 and name), the
// start and end as ISO dates and as calendar date values (days since
// 30 December 1899), and whether the period runs at the present moment.
nlohmann::ordered_json RowJson(const DashaPeriod& p, int language) {
    static const DateFormatter iso = MakeDateFormatter("iso");
    nlohmann::ordered_json row;
    const auto addLord = [&](const char* key, const char* nameKey, int lord) {
        if (lord < 0) return;
        row[key] = lord;
        row[nameKey] = BodyFullName(DashaLordBody(lord), language);
    };
    addLord("mahaLord", "mahaName", p.mahaLord);
    addLord("bhuktiLord", "bhuktiName", p.bhuktiLord);
    addLord("pratyantarLord", "pratyantarName", p.pratyantarLord);
    row["start"] = iso(CivilDateOfDateValue(p.startDate));
    row["end"] = iso(CivilDateOfDateValue(p.endDate));
    row["startDate"] = p.startDate;
    row["endDate"] = p.endDate;
    row["current"] = p.current;
    return row;
}

int RunDashas(const DashasCommand& command) {
    ChartRecord chart;
    PresentMoment now;
    if (auto error = PrepareChart(command.options, chart, now)) {
        std::cerr << "vantaro-cli dashas: " << error->message << "\n";
        return error->exitStatus;
    }
    const DateFormatter format = MakeDateFormatter(command.dateFormat);
    ComputeChart(chart, now);
    const DashaList list = DashaPeriods(chart, command.level, command.contemporary, PresentDateValue(now));
    if (command.json) {
        nlohmann::ordered_json rows = nlohmann::ordered_json::array();
        for (const DashaPeriod& p : list.periods) rows.push_back(RowJson(p, chart.language));
        std::cout << rows.dump(2) << "\n";
        return 0;
    }
    int group = -1;
    for (const DashaPeriod& p : list.periods) {
        if (command.level == kBhuktiSequenceLevel && p.group != group) {
            group = p.group;
            std::cout << (group == 0 ? "" : "\n") << "Bhukti of "
                      << DashaLordAbbrev2(p.bhuktiLord, chart.language) << ":\n";
        }
        std::cout << (p.current ? "> " : "  ") << RowLords(p, chart.language) << "  "
                  << format(CivilDateOfDateValue(p.startDate)) << "\n";
    }
    return 0;
}

}  // namespace

void RegisterDashasCommand(CLI::App& app, CommandRegistry& commands) {
    auto command = std::make_shared<DashasCommand>();
    CLI::App* sub = app.add_subcommand("dashas", "List the Vimshottari periods with their start dates");
    AddChartOptions(*sub, command->options);
    sub->add_option("--level", command->level, "1 mahadashas, 2 bhuktis, 3 pratyantardashas, 4 bhukti sequence")
        ->check(CLI::Range(1, 4));
    sub->add_flag("--contemporary", command->contemporary, "The 120 years centred on the present");
    sub->add_option("--date-format", command->dateFormat, "locale|iso")
        ->check(CLI::IsMember({"locale", "iso"}));
    sub->add_flag("--json", command->json, "Print the rows as JSON: lords, start and end dates, the running period");
    commands.Add(sub, [command] { return RunDashas(*command); });
}

}  // namespace vantaro::cli
