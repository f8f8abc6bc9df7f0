#pragma once

// The "Atlas" button of the birth-data dialogs: a place looked up in the
// program's atlas files or in the world atlas, behind an interface that a
// test answers instead of the atlas dialogs.

#include <QString>
#include <memory>
#include <optional>
#include <string>

#include "atlas/chart_data_values.h"
#include "atlas/world_atlas.h"
#include "atlas/zone_resolution.h"

class QWidget;

namespace vantaro {

class Prompter;

struct PlaceRequest {
    QString placeText;     // the typed place, the search text
    bool hasDate = false;  // false: the default location, resolved at the present moment
    int year = 0, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

struct PlaceAnswer {
    std::string place;                         // UTF-8, fitted to the place field
    int longitude = 0;                         // arc-minutes, west positive
    int latitude = 0;                          // arc-minutes, north positive
    int zone = 0;                              // minutes, west positive
    std::string zoneName;                      // trailing blanks removed
    std::string atlasFile;                     // the atlas file the user ended in (own atlas)
    std::string zoneId;                        // IANA id (world atlas, or an atlas line's tenth field)
    std::optional<ZoneResolution> resolution;  // world atlas: how the zone was found
};

class PlaceLookup {
public:
    virtual ~PlaceLookup() = default;
    // Opens the atlas the context names; nothing when cancelled.
    virtual std::optional<PlaceAnswer> LookUp(QWidget* parent, const PlaceRequest& request,
                                              const AtlasContext& context) = 0;
};

// The program's lookup: the atlas dialog for the atlas files, the world
// atlas dialog for the world atlas.
class DialogPlaceLookup : public PlaceLookup {
public:
    explicit DialogPlaceLookup(Prompter& prompter) : prompter_(prompter) {}
    std::optional<PlaceAnswer> LookUp(QWidget* parent, const PlaceRequest& request,
                                      const AtlasContext& context) override;

private:
    Prompter& prompter_;
};

// The world place list, loaded at first use and kept for the life of the
// program; nothing (and the reason) when it cannot be read.
std::shared_ptr<const WorldAtlas> SharedWorldAtlas(const std::string& path, std::string* problem);

// The path of the place list: the context's, else the program data's.
std::string PlaceListPathOf(const AtlasContext& context);

// The zone of a world-atlas place at the request's moment (the present
// moment when it has no date), asking about a repeated hour and telling
// about a skipped one.
ZoneResolution ResolveForRequest(Prompter& prompter, const WorldPlace& place, const PlaceRequest& request);

// A world-atlas place and its zone as the dialogs take them (ChartPlaceOf).
PlaceAnswer AnswerOf(const WorldPlace& place, const ZoneResolution& zone);

}  // namespace vantaro
