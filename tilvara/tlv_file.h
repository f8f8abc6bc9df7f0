#pragma once

// The smaller program's chart files (".tlv", magic "TLVR"; the thirteen
// fields are laid out in document/tlv_codec.h, which both programs share):
// the fields of a chart, the checks a chart of this program must pass, and
// saving and loading through the one atomic writer.

#include <string>
#include <string_view>

#include "document/tlv_codec.h"
#include "tilvara/small_chart.h"

namespace tilvara {

// The fields a chart is written with: the nutation comes from the main
// engine's 1980 IAU series at the chart's centuries.
vantaro::TlvChart TlvFieldsOf(const SmallChart& chart);

// Reads the thirteen fields from `bytes`.  On failure returns false with a
// message naming the field that is short or out of range; `out` is then left
// as it was.  Besides each field's own range, the date must lie in the years
// 1700..2300 and the local clock time (universal time - zone + daylight
// saving, to the nearest minute) within one day, 0:00..23:59.  Bytes after
// field 13 are ignored.
bool DecodeTlv(std::string_view bytes, vantaro::TlvChart& out, std::string& error);

// Writes the chart to `path` through a temporary file in the same folder that
// replaces the target only once it is complete, so an existing file is never
// left half-written.  Returns false with a message on failure, and also,
// writing nothing, for a chart whose values the reader would refuse.
bool SaveTlvFile(const std::string& path, const SmallChart& chart, std::string& error);

// Reads a chart file into `chart` and recomputes it.  On failure returns
// false with a message and leaves `chart` unchanged.
bool LoadTlvFile(const std::string& path, SmallChart& chart, std::string& error);

// The birth data of decoded fields put into a chart record (not computed).
// The centuries are those of the date and universal time (SmallCenturies);
// the stored field 10 is not used, as the main program does not use it.
SmallChart ChartFromTlv(const vantaro::TlvChart& fields);

}  // namespace tilvara
