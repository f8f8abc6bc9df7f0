/*
 * Joins a status's messages with line feeds and builds the two user messages naming a file's kind,
 * path and problem, with a period appended: "Cannot read the CSV file "a.csv": it holds no chart
 * line."
 */
#include "document/file_status.h"

namespace vantaro {

std::string FileStatus::Text() const {
    std::string text;
    for (const auto& m : messages) {
        if (!text.empty()) text += '\n';
        text += m;
    }
    return text;
}

std::string CannotReadMessage(std::string_view kind, std::string_view path, std::string_view problem) {
    return "Cannot read the " + std::string(kind) + " \"" + std::string(path) + "\": " + std::string(problem) + ".";
}

std::string CannotSaveMessage(std::string_view kind, std::string_view path, std::string_view problem) {
    return "Cannot save the " + std::string(kind) + " \"" + std::string(path) + "\": " + std::string(problem) + ".";
}

}  // namespace vantaro
