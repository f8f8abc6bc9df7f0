#pragma once

// The sentences that describe a planet's Systems Approach analysis, shared by
// the text report ("Sytems Approach Analysis") and the SA lines of the main
// view and the printed forms.  Planets are body indices 1..9.

#include <string>

#include "chart/chart_record.h"

namespace vantaro {

// The two texts word the analysis a little differently, as they always have:
// - a planet in a malefic house but in its own mooltrikona sign (placement 2)
//   is "Bad Placement" in the report and "Good Placement" on the page;
// - the report's "Conjunct or Aspected by FM:" list leaves out the Rahu-Ketu
//   pair, follows each malefic by a blank and closes with ", "; the page's
//   list follows each malefic by its closeness percent " %d%%, ".
enum class SaTextForm { kReport, kPage };

// One chart's analysis as the sentences read it: the positions, the SA record,
// the house affliction masks and the aspect matrix of the same chart (natal or
// transit).
struct SaAnalysisView {
    const BodyArray& positions;
    const SaRecord& record;
    const HouseAfflictionMasks& masks;
    const AspectMatrix& aspects;
};

// The first sentence after the planet's name: the placement, then combustion,
// debilitation, infancy, old age, a weak dispositor and (the Moon only) its
// brightness, each followed by ", " ("Bright," closes the Moon's).
std::string SaPlacementSentence(const SaRecord& record, int planet, SaTextForm form);

// The second sentence: the house MEPs a functional malefic afflicts, the
// functional malefics closely conjoining or aspecting the planet, and the
// afflicted-MEP text; empty when there is nothing to say.  Abbreviations in
// the chart's `language`.
std::string SaAfflictionSentence(const SaAnalysisView& chart, int planet, int language, SaTextForm form);

// The text of an AfflictedMep code: empty for none, "Affliction Error" for a
// value that is no code.
std::string AfflictedMepText(int code);

// " %d%%, ": how close body `from` is to the exact conjunction or aspect on
// body `to` (InfluencePercent of their positions).
std::string SaClosenessText(const BodyArray& positions, int from, int to);

// True when an aspect-matrix cell (a conjunction's orb, or the forward
// separation in whole degrees) lies within one degree of the exact angle:
// |((cell + 5) mod 30) - 5| <= 1.  The filter of the
// "Conjunct or Aspected by FM:" list.
bool IsCloseAspectCell(int cell);

}  // namespace vantaro
