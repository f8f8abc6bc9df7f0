#pragma once

// tilvara-cli render: one view mode of the smaller program as a PNG image,
// an SVG file or a PDF page, drawn exactly as the window draws it (on paper
// with --print, as its printout).

#include <CLI/CLI.hpp>
#include <string>

#include "tilvara/cli/chart_input.h"

namespace tilvara::cli {

struct RenderCommand {
    ChartInput input;
    int mode = 1;
    int lord = 0;
    std::string style = "south";
    bool color = false;
    bool print = false;
    std::string ephemerisStart;  // YYYY-MM-DD; default the present date
    std::string interval = "daily";
    std::string transitAt;  // the transit moment; default --now
    std::string size;       // WIDTHxHEIGHT pixels
    std::string output;
};

// Adds the "render" subcommand filling `command`.
CLI::App* AddRenderCommand(CLI::App& app, RenderCommand& command);

// Runs it; returns the exit status (0 done, 1 file problem, 2 bad usage).
int RunRender(const RenderCommand& command, int argc, char** argv);

}  // namespace tilvara::cli
