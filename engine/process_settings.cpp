#include "engine/process_settings.h"

namespace vantaro {
namespace {
ProcessSettings gSettings;
}  // namespace

const ProcessSettings& GetProcessSettings() { return gSettings; }
ProcessSettings& MutableProcessSettings() { return gSettings; }
void SetCustomAyanamsha(int arcSeconds) { gSettings.customAyanamsha = arcSeconds; }

}  // namespace vantaro
