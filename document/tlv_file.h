#pragma once

// The smaller program's chart files (".tlv", laid out in
// document/tlv_codec.h) as the main program imports them: one file, or every
// file of a folder converted into the main program's chart files.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "chart/birth_data.h"
#include "document/file_status.h"
#include "document/tlv_codec.h"

namespace vantaro {

// Parses fields 1 to 13; `fileName` names the file in the message when the
// content is short.
FileResult<TlvChart> ParseTlvChart(std::span<const uint8_t> bytes, const std::string& fileName);

// Reads fields 1 to 13 of a ".tlv" file.
FileResult<TlvChart> ReadTlvChart(const std::string& path);

// The main program's birth data of a ".tlv" chart:
//   name = first name + " " + last name; place as stored;
//   local hours G = field 6 - field 7 + field 8, taken to the nearest whole
//   minute (the file keeps minutes as fractions of an hour, which a double
//   cannot hold exactly); hour and minute from it, second 0;
//   zone Z = field 7 in minutes (nearest whole minute) - 60 * field 8;
//   zoneHours = Z / 60, zoneMinutes = Z % 60 (both truncating toward zero),
//   zoneOffset = Z, zoneName empty; longitude and latitude in arc-minutes
//   (nearest whole arc-minute); the date is CalendarDate of field 9; notes
//   empty.  Fails, naming `fileName`, when a value is not a number or lies
//   outside the ranges of a birth chart.
FileResult<BirthData> BirthDataFromTlv(const TlvChart& chart, const std::string& fileName);

// ReadTlvChart and BirthDataFromTlv together: the import of one ".tlv" file.
FileResult<BirthData> ImportTlvFile(const std::string& path);

// Whether `bytes` begin with the smaller program's mark, the string "TLVR"
// (the main program's chart files begin with "VTOS").
bool StartsWithTlvMark(std::span<const uint8_t> bytes);

// Whether the file at `path` is the smaller program's: its name ends in
// ".tlv" (any letter case) or its content begins with the mark.  A file
// that cannot be read is not.
bool IsTlvFile(const std::string& path);

// Converts one ".tlv" file into a chart file of the main program, version 3,
// with dashaStart, second, positions and speeds 0 and notes and zoneName
// empty; nothing is computed (the chart is computed when the file is
// opened).  An existing output file is replaced atomically; when the input
// cannot be read, no output is written.
FileStatus ConvertTlvFile(const std::string& tlvPath, const std::string& vtoPath);

// The batch conversion of a folder.
struct TlvBatchResult {
    FileStatus status;     // the messages to show, in order; empty when none
    int found = 0;         // ".tlv" files in the source folder
    int converted = 0;     // chart files written
    int writeErrors = 0;   // chart files that could not be written
    int refused = 0;       // chart files not written: a symbolic link or a special file has their name
    int notOpened = 0;     // ".tlv" files that could not be opened (skipped silently)
    int unreadable = 0;    // ".tlv" files that opened but were short or corrupt
    bool stopped = false;  // the stop flag ended the loop early
};

// Converts every ".tlv" file (the extension in any letter case) of
// `sourceFolder` into "<targetFolder>/<name without its last four
// characters>.vto", in the order of the file names, replacing existing files.
//   - An empty source folder gives "No Tilvara Folder Selected"; a source
//     folder with no ".tlv" file ends without a message; an empty target
//     folder gives "No Destination Folder".
//   - `progress(done, total)` is called with 0 once the files are counted,
//     then after each file written.
//   - `stopRequested()` is asked before each file (the caller lets its window
//     messages through there); true ends the loop.
//   - A source file that cannot be opened, or is not a regular file (a pipe,
//     a device), is skipped without a message.
//   - When any output could not be written, "Error writing files".  A source
//     file that opens but is short or corrupt writes nothing; such files are
//     listed in one message, after "Error writing files".
//   - A name in the target folder held by a symbolic link or by anything but
//     a regular file is never written through: the chart is refused and the
//     names are listed in one message, last.
//   - Temporary files that ended runs left in the target folder are removed
//     first.
// Either callback may be empty.
TlvBatchResult ConvertTlvFolder(const std::string& sourceFolder, const std::string& targetFolder,
                                const std::function<void(int done, int total)>& progress,
                                const std::function<bool()>& stopRequested);

}  // namespace vantaro
