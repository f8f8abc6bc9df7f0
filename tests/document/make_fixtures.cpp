// Writes the valid fixture files of the document tests, which also seed the
// fuzz targets, with the program's own writers:
//   document_make_fixtures <folder>     (normally tests/data/document/valid)
// The fixtures test checks that the committed files read back as expected.

#include <cstdio>
#include <filesystem>
#include <string>

#include "base/text_encoding.h"
#include "document/handheld_db.h"
#include "document/quick_chart.h"
#include "document/tlv_file.h"
#include "document/vto_file.h"
#include "fixture_charts.h"
#include "test_support.h"

int main(int argc, char** argv) {
    using namespace vantaro;
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path root = argv[1];
    for (const char* kind : {"vto", "tlv", "qck", "pdb"}) std::filesystem::create_directories(root / kind);

    test_files::WriteFile((root / "vto/sample.vto").string(), SerializeVtoChart(fixtures::SampleVto()));
    test_files::WriteFile((root / "vto/long_notes.vto").string(), SerializeVtoChart(fixtures::LongNotesVto()));
    test_files::WriteFile((root / "tlv/pune.tlv").string(), SerializeTlvChart(fixtures::PuneTlv()));
    test_files::WriteFile((root / "tlv/prasna.tlv").string(), SerializeTlvChart(fixtures::PrasnaTlv()));
    std::string qck;
    for (const BirthData& b : fixtures::QuickBirths()) qck += Utf8ToCp1252(FormatQuickRecord(b)) + "\r\n";
    test_files::WriteFile((root / "qck/charts.qck").string(), qck);
    test_files::WriteFile((root / "pdb/RoventaDB_pdb.pdb").string(),
                          SerializeHandheldDatabase(fixtures::HandheldCharts()));
    return 0;
}
