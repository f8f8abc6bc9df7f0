#pragma once

// The text report ("Chart as Text") written to a file through the atomic
// writer: the report is made whole in memory first, so a failed write never
// leaves a cut report in place of the file that was there.

#include <string>

#include "reports/text_report.h"

namespace vantaro {

// Creates (or replaces) the file options.fileName ("Untitled.txt" when it is
// empty) with the report.  kNotCreated when the file cannot be created or
// stands for something other than a file; kWriteFailed when the write fails,
// the old file then being left as it was.  `reason`, when given, receives
// the system's description of a failed write ("Permission denied").
TextReportStatus writeTextReportFile(const TextReportOptions& options, const TextReportDocument& document,
                                     const TextReportContext& context, std::string* reason = nullptr);

}  // namespace vantaro
