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

// Hora by the Parivritti scheme (each half-sign to the next sign from Aries)
// instead of the Sun/Moon halves.  Off by default.
void SetParivrittiHora(bool flag);
bool ParivrittiHora();

// Iyer's rules for the Ekadasamsha (D11) and the Shodasamsha (D16).  Off by
// default.
void SetIyerDivisionals(bool flag);
bool IyerDivisionals();

// Dasha year length from its setting value: 1 selects 360-day years, any
// other value 365.25-day years.
void SetDashaYear(int settingValue);
// 1 for 360-day years, 2 for 365.25-day years.
int DashaYearKind();
// Length of one dasha year, days: 360 or 365.25.
double DashaYearDays();

}  // namespace vantaro
