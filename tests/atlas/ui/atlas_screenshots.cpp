// Renders the atlas dialogs to PNG files for a person to look at: the chart
// data dialog, the world atlas after a search for "Bombay" and "Lemberg",
// Zurich in the summer of 1990 with its zone "CEST", the repeated-hour
// question, the atlas dialog, the default location, the atlas type and the
// folder dialog.
//   atlas_screenshots OUTPUT_FOLDER -platform offscreen

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>

#include "atlas/tz/zone_resolver.h"
#include "atlas/ui/atlas_dialog.h"
#include "atlas/ui/atlas_type_dialog.h"
#include "atlas/ui/chart_data_dialog.h"
#include "atlas/ui/default_location_dialog.h"
#include "atlas/ui/world_atlas_dialog.h"
#include "base/prompter.h"

namespace {

// The Chart Data values as a world-atlas answer fills them.
void TakeWorldAtlasAnswer(vantaro::ChartDataValues& filled, const vantaro::PlaceAnswer& a) {
    using namespace vantaro;
    // Copies the chosen place, coordinates and zone into the chart's location. The zone note is
    // built from the answer's resolution, which is dereferenced without a check, so the answer
    // must carry one.
    filled.location.place = a.place;
    SetLongitude(filled.location, a.longitude);
    SetLatitude(filled.location, a.latitude);
    SetZone(filled.location, a.zone);
    filled.location.zoneName = a.zoneName;
    filled.location.zoneId = a.zoneId;
    filled.zoneNote = ResolutionSummary(*a.resolution);
}

// The pictures are taken before any question could be asked: every prompt
// is answered No or cancelled.
class NoPrompts : public vantaro::Prompter {
public:
    void Message(vantaro::Tone, const std::string&, const std::string&) override {}
    // Every question is answered No, so no dialog waits on a person while its picture is taken.
    vantaro::Answer Ask(const vantaro::Question&) override { return vantaro::Answer::kNo; }
    // An empty name or value stands for a cancelled chooser; the same holds for the save, folder
    // and colour choosers below.
    std::string ChooseFileToOpen(const vantaro::FileChoice&) override { return {}; }
    vantaro::SaveTarget ChooseFileToSave(const vantaro::FileChoice&) override { return {}; }
    std::string ChooseFolder(const std::string&, const std::string&) override { return {}; }
    std::optional<vantaro::RgbColor> ChooseColor(const vantaro::RgbColor&) override { return std::nullopt; }
};

// Every lookup finds no place, so the chart and default-location dialogs show only the values they
// were given.
class NoLookup : public vantaro::PlaceLookup {
public:
    std::optional<vantaro::PlaceAnswer> LookUp(QWidget*, const vantaro::PlaceRequest&,
                                               const vantaro::AtlasContext&) override {
        return std::nullopt;
    }
};

// Sizes the widget to its layout's preferred size, shows it and lets pending events run so it is
// laid out and painted before it is grabbed. It then writes FOLDER/NAME.png and hides the widget
// again.
void Save(QWidget& w, const QString& folder, const char* name) {
    w.adjustSize();
    w.show();
    QApplication::processEvents();
    w.grab().save(folder + "/" + name + ".png");
    w.hide();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName("Vantaro");
    // QApplication removes the Qt options it recognises, such as -platform offscreen, from argv,
    // so argv[1] is the output folder. Without a folder argument the pictures go to the current
    // directory.
    const QString out = argc > 1 ? QString(argv[1]) : QString(".");
    // Creates the folder and any missing parents; without it every PNG save would fail.
    QDir().mkpath(out);
    using namespace vantaro;
    NoPrompts prompter;
    NoLookup lookup;

    ChartDataValues v;
    v.name = "Sample";
    v.year = 1947;
    v.month = 8;
    v.day = 15;
    v.hourMode24 = false;
    const std::string path = VANTARO_PLACE_LIST;
    std::string problem;
    // The atlas is dereferenced without a check, so the place list must load; a failure is written
    // into problem.
    const auto world = SharedWorldAtlas(path, &problem);
    PlaceRequest request;
    request.placeText = "Bombay";
    request.hasDate = true;
    request.year = 1947;
    request.month = 8;
    request.day = 15;
    {
        WorldAtlasDialog dialog(*world, request, prompter);
        Save(dialog, out, "world_atlas_bombay");
        // Accepting takes the dialog's current choice, and answer() is dereferenced, so the search
        // for Bombay must have found a place.
        dialog.accept();
        ChartDataValues filled = v;
        TakeWorldAtlasAnswer(filled, *dialog.answer());
        AtlasContext context;
        context.useWorldAtlas = true;
        ChartDataDialog chart(filled, context, lookup, prompter);
        Save(chart, out, "chart_data");
    }
    {
        // A zone the list does not name: Zurich in the summer of 1990 keeps "CEST".
        PlaceRequest zurich = request;
        zurich.placeText = "Zurich";
        zurich.year = 1990;
        zurich.month = 7;
        zurich.day = 15;
        zurich.hour = 12;
        WorldAtlasDialog dialog(*world, zurich, prompter);
        // Only the picture shows Lemberg's matches; the request still describes Zurich on 15 July
        // 1990 at noon.
        dialog.searchEdit()->setText("Lemberg");
        Save(dialog, out, "world_atlas_lemberg");
        // The help's picture: New York in war time.
        PlaceRequest newYork = request;
        newYork.placeText = "New York";
        newYork.year = 1943;
        newYork.month = 7;
        newYork.day = 9;
        newYork.hour = 9;
        newYork.minute = 5;
        WorldAtlasDialog war(*world, newYork, prompter);
        Save(war, out, "world_atlas_new_york_1943");
        // The search is set back to Zurich before accepting, so the answer taken is Zurich's and
        // not Lemberg's.
        dialog.searchEdit()->setText("Zurich");
        dialog.accept();
        ChartDataValues filled = v;
        // The date is overwritten because v still holds 15 August 1947, and the chart must match
        // the Zurich request.
        filled.year = 1990;
        filled.month = 7;
        filled.day = 15;
        filled.hour = 12;
        TakeWorldAtlasAnswer(filled, *dialog.answer());
        AtlasContext context;
        context.useWorldAtlas = true;
        ChartDataDialog chart(filled, context, lookup, prompter);
        Save(chart, out, "chart_data_zurich_1990");
    }
    {
        // On 7 November 2021 New York's clocks fell back from 02:00 to 01:00, so 01:30 happened
        // twice; that resolution feeds the warning shown.
        const ZoneResolution r = ResolveZone("America/New_York", 2021, 11, 7, 1, 30, 0, 266400);
        QMessageBox box(
            QMessageBox::Question, "Vantaro",
            QString::fromStdString(ResolutionWarning(r, "01:30")) + "\n\nTake the second occurrence instead?",
            QMessageBox::Yes | QMessageBox::No);
        Save(box, out, "repeated_hour");
    }
    {
        QDir().mkpath(out + "/atlas");
        // QFile::copy does not overwrite an existing file, so an old copy is removed first.
        QFile::remove(out + "/atlas/Atlas.vta");
        // The atlas file is taken from the same folder as the place list by swapping the file name
        // in its path.
        QFile::copy(QString(VANTARO_PLACE_LIST).replace("places.tsv.gz", "Atlas.vta"), out + "/atlas/Atlas.vta");
        AtlasDialog dialog((out + "/atlas").toStdString(), "Atlas.vta", "San", prompter);
        // Opened before the picture, so the dialog shows the copied atlas.
        dialog.Open();
        Save(dialog, out, "atlas");
    }
    {
        DefaultLocationValues d;
        d.location.place = "London, England";
        d.location.zoneId = "Europe/London";
        DefaultLocationDialog dialog(d, {}, lookup, prompter);
        Save(dialog, out, "default_location");
    }
    {
        AtlasTypeDialog type(true);
        Save(type, out, "atlas_type");
        AtlasFolderDialog folder("/usr/share/vantaro", prompter);
        Save(folder, out, "atlas_folder");
    }
    return 0;
}
