#pragma once

// The four values that every computation of the process shares.  They are set
// in one place each (the chart computation sets the custom ayanamsha at the
// start of every run; the preferences set the others) and read by the engine
// and the chart derivations.

namespace vantaro {

struct ProcessSettings {
    int customAyanamsha = 0;       // arc-seconds at J2000.0, ayanamsha kind 7
    bool parivrittiHora = false;   // hora by the Parivritti scheme
    bool iyerDivisionals = false;  // Iyer's divisional scheme
    double dashaYearDays = 365.25; // length of a dasha year, days
};

// The process-wide values, read-only.
const ProcessSettings& GetProcessSettings();

// Custom ayanamsha, arc-seconds at J2000.0, used by ayanamsha kind 7.
void SetCustomAyanamsha(int arcSeconds);

// Mutable access for the setters of the chart derivations.
ProcessSettings& MutableProcessSettings();

}  // namespace vantaro
