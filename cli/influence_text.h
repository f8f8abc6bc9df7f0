#pragma once

#include <ostream>

#include "chart/chart_record.h"

namespace vantaro::cli {

// The transit influence table in readable form: the three sections, a row
// per planet with its entries as the table shows them (label, percent, face
// as a word), then the average face or "No Significant Events".
void PrintInfluenceTable(std::ostream& out, const ChartRecord& chart);

// "pleased", "neutral", "displeased" for face codes 1..3; "" otherwise.
const char* FaceWord(int face);

}  // namespace vantaro::cli
