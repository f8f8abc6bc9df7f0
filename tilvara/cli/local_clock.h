#pragma once

// The computer's local clock, read once by the command-line program and
// handed to the computations as the present moment.

#include "tilvara/small_dashas.h"

namespace tilvara::cli {

// The local date and time now (seconds dropped).
LocalClock ReadLocalClock();

}  // namespace tilvara::cli
