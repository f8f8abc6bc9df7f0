#pragma once

// The natural (permanent) relations of the seven planets, as the classical
// texts give them: the strengths of a chart and the matching of two charts
// read them from this one table.

namespace vantaro {

// Natural relation of planet `to` as seen by planet `from` (bodies 1 Sun ..
// 7 Saturn): 1 friend, 0 neutral, -1 enemy.
int NaturalRelation(int from, int to);

}  // namespace vantaro
