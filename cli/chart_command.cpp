#include <iostream>
#include <memory>

#include "chart/compute_chart.h"
#include "cli/birth_options.h"
#include "cli/chart_json.h"
#include "cli/chart_table.h"
#include "cli/commands.h"
#include "document/chart_files.h"

namespace vantaro::cli {
namespace {

struct ChartCommand {
    ChartOptions options;
    std::string file;  // a chart file of any kind to read instead of the birth options
    int index = 0;     // the record of a QuickChart file or a handheld database
    bool json = false;
    bool given = false;
};

int RunChart(const ChartCommand& command) {
    ChartRecord chart;
    PresentMoment now;
    if (auto error = PrepareChart(command.options, chart, now)) {
        std::cerr << "vantaro-cli chart: " << error->message << "\n";
        return 2;
    }
    if (!command.file.empty()) {
        // The file's birth data replace the typed ones; settings and the
        // default location stay those of the options.
        const FileStatus loaded = LoadChartFile(command.file, command.index, now, chart);
        if (!loaded.ok()) {
            std::cerr << "vantaro-cli chart: " << loaded.Text() << "\n";
            return 1;
        }
    } else {
        ComputeChart(chart, now);
    }
    if (command.json) {
        std::cout << ChartToJson(chart).dump(2) << "\n";
    } else {
        PrintChartTable(std::cout, chart);
    }
    return 0;
}

}  // namespace

void RegisterChartCommand(CLI::App& app, CommandRegistry& commands) {
    auto command = std::make_shared<ChartCommand>();
    CLI::App* sub = app.add_subcommand("chart", "Cast a chart and print it as a table or as JSON");
    AddChartOptions(*sub, command->options);
    sub->add_flag("--json", command->json, "Print the whole chart record as JSON");
    CLI::Option* file = sub->add_option("--file", command->file, "Read the birth data from a .vto, .tlv, .qck or .pdb file");
    sub->add_option("--index", command->index, "Record of a .qck or .pdb file, 0-based")->check(CLI::NonNegativeNumber);
    for (const char* birth : {"--date", "--time", "--utc-offset", "--zone-west-minutes", "--lon", "--lat", "--name", "--place"}) {
        file->excludes(sub->get_option(birth));
    }
    commands.Add(sub, [command] { return RunChart(*command); });
    // No subcommand: the chart of the present moment, as a table.
    commands.SetDefault([command] { return RunChart(*command); });
}

}  // namespace vantaro::cli
