#pragma once

// The subcommands of vantaro-cli.  Each registers its options on the App and
// a runner; the runner of the chosen subcommand (or the chart, when none is
// given) runs after parsing and returns the exit status: 0 done, 2 bad input.

#include <CLI/CLI.hpp>
#include <functional>
#include <vector>

namespace vantaro::cli {

class CommandRegistry {
public:
    void Add(CLI::App* sub, std::function<int()> run) { commands_.push_back({sub, std::move(run)}); }
    void SetDefault(std::function<int()> run) { default_ = std::move(run); }

    int Run(const CLI::App& app) const {
        for (const auto& command : commands_) {
            if (command.sub->parsed()) return command.run();
        }
        (void)app;
        return default_ ? default_() : 0;
    }

private:
    struct Command {
        CLI::App* sub;
        std::function<int()> run;
    };
    std::vector<Command> commands_;
    std::function<int()> default_;
};

void RegisterChartCommand(CLI::App& app, CommandRegistry& commands);
void RegisterTransitCommand(CLI::App& app, CommandRegistry& commands);
void RegisterDashasCommand(CLI::App& app, CommandRegistry& commands);
void RegisterTripleTransitCommand(CLI::App& app, CommandRegistry& commands);
void RegisterDocumentCommands(CLI::App& app, CommandRegistry& commands);
void RegisterReportCommand(CLI::App& app, CommandRegistry& commands);
void RegisterEphemerisCommands(CLI::App& app, CommandRegistry& commands);
void RegisterMuhurtaCommand(CLI::App& app, CommandRegistry& commands);
void RegisterMatchCommand(CLI::App& app, CommandRegistry& commands);
void RegisterStrengthsCommand(CLI::App& app, CommandRegistry& commands);
void RegisterAyanamshasCommand(CLI::App& app, CommandRegistry& commands);
void RegisterKpCommand(CLI::App& app, CommandRegistry& commands);
void RegisterYogasCommand(CLI::App& app, CommandRegistry& commands);
void RegisterVarshaCommands(CLI::App& app, CommandRegistry& commands);
void RegisterLibraryCommand(CLI::App& app, CommandRegistry& commands);

}  // namespace vantaro::cli
