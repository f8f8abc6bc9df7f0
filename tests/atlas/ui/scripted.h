#pragma once

// Answers for the atlas dialogs' place lookups, scripted by a test (their
// prompts go to the scripted prompter).

#include <QStringList>
#include <optional>

#include "atlas/ui/place_lookup.h"
#include "tests/support/scripted_prompter.h"

namespace vantaro::testing {

class ScriptedLookup : public PlaceLookup {
public:
    std::optional<PlaceAnswer> LookUp(QWidget*, const PlaceRequest& request, const AtlasContext&) override {
        requests.push_back(request);
        return answer;
    }
    std::optional<PlaceAnswer> answer;
    std::vector<PlaceRequest> requests;
};

}  // namespace vantaro::testing
