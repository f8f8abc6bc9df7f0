#pragma once

// The help page "Yogas" written from the yoga table itself: what the page,
// the form, the report and the command show, the conventions every rule
// applies, every rule with the planets it lists and its source, and the
// readings chosen where the texts differ.  The build writes it into the help
// folder, so the page and the program can never disagree.

#include <string>

namespace vantaro {

// The whole page as UTF-8 HTML.
std::string YogaHelpPage();

// `text` with &, <, > and " written as HTML entities.
std::string HtmlEscaped(const std::string& text);

}  // namespace vantaro
