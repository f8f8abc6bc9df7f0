#include "reports/forms/kp_page.h"

#include <algorithm>
#include <string>
#include <vector>

#include "casting/compute_chart.h"
#include "chart/names.h"
#include "display/chart_drawers.h"
#include "display/drawer_support.h"
#include "engine/chart_engine.h"
#include "reports/blocks/block_support.h"
#include "reports/blocks/report_blocks.h"
#include "reports/kp_text.h"

namespace vantaro {

using blocks::BlockPage;

namespace {

// Arc-minutes of a KP point, truncated.
int32_t ArcMinutes(const KpPoint& p) {
    return static_cast<int32_t>(p.thirds / static_cast<double>(kKpThirdsPerArcSecond * 60)) % kCircleArcMinutes;
}

// The planets placed by their Placidus houses: each keeps its degree and
// minute within its sign and is drawn in the sign that counts house n from
// cusp 1's sign, so that the house styles show the Placidus houses and the
// sign styles the houses' signs.  Entry 0 is cusp 1.
PositionSet PlacidusPositionSet(const ReportDocument& doc, const KpChart& kp) {
    PositionSet set;
    const int32_t ascendant = ArcMinutes(kp.cusps[0]);
    const int ascSign = ascendant / 1800;
    set.positions[0] = ascendant;
    for (int b = 1; b < kBodyCount; ++b) {
        const int sign = (ascSign + kp.house[static_cast<size_t>(b)] - 1) % 12;
        set.positions[static_cast<size_t>(b)] = sign * 1800 + ArcMinutes(kp.bodies[static_cast<size_t>(b)]) % 1800;
        set.speeds[static_cast<size_t>(b)] = doc.chart.speeds[static_cast<size_t>(b)];
    }
    set.order = SortBodies(set.positions);
    set.houseCounts = HouseOccupancy(set.positions);
    set.language = doc.chart.language;
    return set;
}

std::string PositionText(const KpPoint& p, int language) {
    return SignAbbrev3(p.lords.sign, language) + " " + KpPositionText(p);
}


std::vector<std::string> LordCells(const KpLords& lords, int language) {
    return {BodyAbbrev2(lords.signLord, language), BodyAbbrev2(lords.starLord, language),
            BodyAbbrev2(lords.subLord, language), BodyAbbrev2(lords.subSubLord, language)};
}

std::vector<std::vector<std::string>> CuspRows(const KpChart& kp, int language) {
    std::vector<std::vector<std::string>> rows{{"Cusp", "Position", "Sign", "Star", "Sub", "S-sub"}};
    for (int h = 0; h < 12; ++h) {
        const KpPoint& c = kp.cusps[static_cast<size_t>(h)];
        std::vector<std::string> row{std::to_string(h + 1), PositionText(c, language)};
        for (std::string& cell : LordCells(c.lords, language)) row.push_back(std::move(cell));
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<std::vector<std::string>> PlanetRows(const KpChart& kp, int language) {
    std::vector<std::vector<std::string>> rows{{"Planet", "Position", "Sign", "Star", "Sub", "S-sub", "House"}};
    for (int b = 1; b < kBodyCount; ++b) {
        const KpPoint& p = kp.bodies[static_cast<size_t>(b)];
        std::vector<std::string> row{BodyAbbrev3(b, language), PositionText(p, language)};
        for (std::string& cell : LordCells(p.lords, language)) row.push_back(std::move(cell));
        row.push_back(std::to_string(kp.house[static_cast<size_t>(b)]));
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<std::vector<std::string>> SignificatorRows(const KpChart& kp, int language) {
    std::vector<std::vector<std::string>> rows{{"House", "a", "b", "c", "d"}};
    for (int h = 0; h < 12; ++h) {
        const KpSignificators& s = kp.significators[static_cast<size_t>(h)];
        rows.push_back({std::to_string(h + 1), KpBodyList(s.a, language), KpBodyList(s.b, language),
                        KpBodyList(s.c, language), KpBodyList(s.d, language)});
    }
    return rows;
}

std::string MomentText(const ReportDocument& doc, const BirthData& m) {
    return DocumentDateTime(doc, CivilDate{m.month, m.day, m.year}, m.hour, m.minute, m.second);
}

}  // namespace

KpPicture ComputeKpPicture(const ReportDocument& doc) {
    KpPicture kp;
    kp.status = ComputeKp(doc.chart, doc.chart, doc.kpHorary, kp.chart);
    if (doc.present.valid) {
        kp.rulingMoment = KpPresentAtChart(doc.chart, doc.present);
        kp.rulingKnown = ComputeRulingPlanets(kp.rulingMoment, doc.chart, kp.ruling);
    }
    return kp;
}

int DrawKpBlock(DrawingSurface& surface, const ReportDocument& doc, const KpPicture& kp, int x, int down, int width,
                int chartSide) {
    const blocks::ColorScope colorScope(surface);
    const BlockPage page(surface);
    const int language = doc.chart.language;
    const int pitch = page.h() + page.U(3);
    if (kp.status != KpStatus::kDone) {
        blocks::PlainText(page, doc, x, down, KpStatusMessage(kp.status, doc.chart.latitude));
        return down + pitch;
    }
    const auto cusps = CuspRows(kp.chart, language);
    const auto planets = PlanetRows(kp.chart, language);
    const auto significators = SignificatorRows(kp.chart, language);
    const int gap = page.U(12);

    // The chart (as tall as the cusp table unless a side is given), the
    // cusp table beside it.
    const int tableHeight = 13 * pitch + page.U(2);
    const int side = std::min(chartSide > 0 ? chartSide : tableHeight,
                              width - blocks::RuledTableWidth(page, cusps) - gap);
    // Degrees alone on the screen's small chart, as the chart pane shows
    // them; degrees and minutes on paper.
    ChartDrawers drawers(doc.display);
    ChartDrawer& drawer = drawers.ForStyle(doc.chartStyle);
    if (page.Printer()) {
        drawer.DrawPositionsWithMinutes(surface, ChartBox{x, down, side, side}, PlacidusPositionSet(doc, kp.chart));
    } else {
        drawer.DrawPositions(surface, ChartBox{x, down, side, side}, PlacidusPositionSet(doc, kp.chart));
    }
    const int cuspBottom = blocks::DrawRuledTable(page, doc, x + side + gap, down, cusps);

    // The planets and the ruling planets below the chart, the significators
    // beside them.
    const int lower = std::max(down + side, cuspBottom) + page.U(8);
    const int planetBottom = blocks::DrawRuledTable(page, doc, x, lower, planets);
    // Long lists of significators take a smaller font (down to 60%) rather
    // than run off the page.
    const int room = width - blocks::RuledTableWidth(page, planets) - gap;
    const int natural = blocks::RuledTableWidth(page, significators);
    const FontSpec font = surface.GetFont();
    if (natural > room) {
        const int height = std::max(font.height * 6 / 10, font.height * room / natural);
        surface.SetFont(FontSpec{font.face, height, font.weight});
    }
    const BlockPage sigPage(surface);
    const int sigX = x + width - blocks::RuledTableWidth(sigPage, significators);
    // The title stands in the room the chart leaves below the cusp table,
    // else above the table.
    int sigTop = lower;
    if (lower - pitch < cuspBottom + page.U(4)) sigTop += pitch;
    blocks::PlainText(page, doc, sigX, sigTop - pitch, "Significators");
    const int sigBottom = blocks::DrawRuledTable(sigPage, doc, sigX, sigTop, significators);
    surface.SetFont(font);
    int y = planetBottom + page.U(6);
    if (kp.rulingKnown) {
        blocks::PlainText(page, doc, x, y, "Ruling planets at " + MomentText(doc, kp.rulingMoment));
        y += pitch;
        const KpRulingPlanets& r = kp.ruling;
        blocks::PlainText(page, doc, x, y,
                          "Day " + BodyAbbrev2(r.dayLord, language) + "   Asc " + BodyAbbrev2(r.ascSignLord, language) +
                              " " + BodyAbbrev2(r.ascStarLord, language) + "   Moon " +
                              BodyAbbrev2(r.moonSignLord, language) + " " + BodyAbbrev2(r.moonStarLord, language));
        y += pitch;
    }
    return std::max(y, sigBottom);
}

void DrawKpPage(DrawingSurface& surface, const ReportDocument& doc) {
    const KpPicture kp = ComputeKpPicture(doc);
    {
        const BlockPage page(surface);
        std::string title = "KP  Placidus  " + doc.chart.name;
        if (doc.kpHorary != 0) title += "  horary " + std::to_string(doc.kpHorary);
        blocks::PlainText(page, doc, 20, 2, title);
    }
    const FontSpec font = surface.GetFont();
    surface.SetFont(FontSpec{font.face, 10, font.weight});
    const BlockPage page(surface);
    DrawKpBlock(surface, doc, kp, 20, 20, kMainViewWidth - 20 - 4, 200);
    surface.SetFont(font);
}

void DrawKpForm(DrawingSurface& surface, const ReportDocument& doc) {
    const KpPicture kp = ComputeKpPicture(doc);
    const int b = DrawHeading(surface, doc, 720, 720);
    const BlockPage page(surface);
    std::string title = "Krishnamurti Paddhati: Placidus houses";
    if (doc.kpHorary != 0) title += ", horary number " + std::to_string(doc.kpHorary);
    blocks::PlainText(page, doc, 720, b + 360, title);
    DrawKpBlock(surface, doc, kp, 720, b + 360 + page.h() + 360, kPrintPageWidth - 2 * 720, 5760);
}

}  // namespace vantaro
