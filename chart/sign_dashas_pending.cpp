// Stand-in for the sign-based dashas until their computation joins the tree:
// both lists are empty.
#include "chart/sign_dashas.h"

namespace vantaro {

std::vector<SignDashaPeriod> CharaDashaPeriods(const ChartRecord&, int, double) { return {}; }
std::vector<SignDashaPeriod> NarayanaDashaPeriods(const ChartRecord&, int, double) { return {}; }

}  // namespace vantaro
