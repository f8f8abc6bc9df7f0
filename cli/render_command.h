#pragma once

// vantaro-cli render: a chart picture as PNG, SVG or PDF.

#include <CLI/CLI.hpp>

#include "cli/commands.h"

namespace vantaro::cli {

void RegisterRenderCommand(CLI::App& app, CommandRegistry& commands);

}  // namespace vantaro::cli
