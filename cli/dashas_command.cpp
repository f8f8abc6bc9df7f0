#include <iostream>
#include <memory>

#include "chart/compute_chart.h"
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
};

// The lords of a row as the dasha list names them: "Ju", "Ju/Sa", "Ju/Sa/Me".
std::string RowLords(const DashaPeriod& p, int language) {
    std::string text = DashaLordAbbrev2(p.mahaLord, language);
    if (p.bhuktiLord >= 0) text += "/" + DashaLordAbbrev2(p.bhuktiLord, language);
    if (p.pratyantarLord >= 0) text += "/" + DashaLordAbbrev2(p.pratyantarLord, language);
    return text;
}

int RunDashas(const DashasCommand& command) {
    ChartRecord chart;
    PresentMoment now;
    if (auto error = PrepareChart(command.options, chart, now)) {
        std::cerr << "vantaro-cli dashas: " << error->message << "\n";
        return 2;
    }
    const DateFormatter format = MakeDateFormatter(command.dateFormat);
    ComputeChart(chart, now);
    const DashaList list = DashaPeriods(chart, command.level, command.contemporary, PresentDateValue(now));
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
    commands.Add(sub, [command] { return RunDashas(*command); });
}

}  // namespace vantaro::cli
