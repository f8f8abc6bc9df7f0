/*
 * Renders a text report into memory with writeTextReport, then writes it with WriteFileAtomically.
 * An empty file name is replaced by kUntitledReportName. File errors are folded into three report
 * statuses.
 */
#include "document/text_report_file.h"

#include <sstream>
#include <string>

#include "base/file_access.h"

namespace vantaro {

TextReportStatus writeTextReportFile(const TextReportOptions& options, const TextReportDocument& document,
                                     const TextReportContext& context, std::string* reason) {
    const std::string path = options.fileName.empty() ? std::string(kUntitledReportName) : options.fileName;
    std::ostringstream text;
    // The whole report is rendered before the file is touched, so a failed render returns without
    // writing and without setting `reason`.
    const TextReportStatus status = writeTextReport(text, options, document, context);
    if (status != TextReportStatus::kWritten) return status;
    const std::string bytes = text.str();
    const WriteOutcome outcome = WriteFileAtomically(
        path, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    // `reason` receives the detail after every write attempt, even a successful one, in which case
    // it may be empty.
    if (reason != nullptr) *reason = outcome.detail;
    switch (outcome.error) {
        case FileError::kNone: return TextReportStatus::kWritten;
        // Failures to open or create the file map to kNotCreated; size, read and write failures
        // fall through to kWriteFailed.
        case FileError::kCannotOpen:
        case FileError::kRefused: return TextReportStatus::kNotCreated;
        case FileError::kTooLarge:
        case FileError::kReadFailed:
        case FileError::kWriteFailed: break;
    }
    return TextReportStatus::kWriteFailed;
}

}  // namespace vantaro
