/*
 * Keeps a single ProcessSettings value in an anonymous namespace, so every getter, setter and the
 * mutable reference in the process reach the same copy.
 */
#include "engine/process_settings.h"

namespace vantaro {
namespace {
ProcessSettings gSettings;
}  // namespace

const ProcessSettings& GetProcessSettings() { return gSettings; }
ProcessSettings& MutableProcessSettings() { return gSettings; }
void SetCustomAyanamsha(int arcSeconds) { gSettings.customAyanamsha = arcSeconds; }

void SetParivrittiHora(bool flag) { gSettings.parivrittiHora = flag; }
bool ParivrittiHora() { return gSettings.parivrittiHora; }
void SetIyerDivisionals(bool flag) { gSettings.iyerDivisionals = flag; }
bool IyerDivisionals() { return gSettings.iyerDivisionals; }

// The setting is stored as a day count, and DashaYearKind reads back 1 only for exactly 360.0, so
// any other length gives 2.
void SetDashaYear(int settingValue) { gSettings.dashaYearDays = settingValue == 1 ? 360.0 : 365.25; }
int DashaYearKind() { return gSettings.dashaYearDays == 360.0 ? 1 : 2; }
double DashaYearDays() { return gSettings.dashaYearDays; }

}  // namespace vantaro
