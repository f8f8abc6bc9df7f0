#pragma once

// Answers for the atlas dialogs' prompts and place lookups, scripted by a
// test.

#include <QStringList>
#include <optional>

#include "atlas/ui/atlas_prompter.h"
#include "atlas/ui/place_lookup.h"

namespace vantaro::testing {

class ScriptedPrompter : public AtlasPrompter {
public:
    void Inform(QWidget*, const QString& text) override { informed << text; }
    bool Ask(QWidget*, const QString& text) override {
        asked << text;
        return answerYes;
    }
    QString ChooseFolder(QWidget*, const QString&, const QString&) override { return folder; }

    QStringList informed;
    QStringList asked;
    bool answerYes = false;
    QString folder;
};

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
