#include "reports/forms/dasha_system_form.h"

#include <algorithm>
#include <optional>
#include <string>

#include "chart/dasha_systems.h"
#include "chart/names.h"
#include "display/drawer_support.h"
#include "reports/blocks/block_support.h"
#include "reports/blocks/report_blocks.h"

namespace vantaro {

using blocks::BlockPage;

namespace {

constexpr int kLeft = 1000;
constexpr int kColumnStep = 2800;
constexpr int kColumns = 4;
constexpr int kRowHeight = 200;
constexpr int kFontHeight = 160;
constexpr int kLowest = 15000;
// Where the dates stand in a row, from the row's left.
constexpr int kDateOffset = 1100;

// Rows flowing down the page in columns; a row below the lowest line starts
// the next column, and rows past the last column are left out.
class Flow {
public:
    Flow(DrawingSurface& surface, const ReportDocument& doc, int top)
        : surface_(surface), doc_(doc), top_(top), y_(top) {}

    bool Full() const { return column_ >= kColumns; }
    void Blank() {
        if (y_ != top_) Advance();
    }
    void Row(const std::string& lords, const std::string& date) {
        if (Full()) return;
        const int x = kLeft + column_ * kColumnStep;
        const BlockPage page(surface_);
        blocks::PlainText(page, doc_, x, y_, lords);
        if (!date.empty()) blocks::PlainText(page, doc_, x + kDateOffset, y_, date);
        Advance();
    }

private:
    void Advance() {
        y_ += kRowHeight;
        if (y_ + kRowHeight > kLowest) {
            ++column_;
            y_ = top_;
        }
    }

    DrawingSurface& surface_;
    const ReportDocument& doc_;
    int top_;
    int y_;
    int column_ = 0;
};

}  // namespace

void drawDashaSystemForm(DrawingSurface& surface, const ReportDocument& doc, int systemCode) {
    if (systemCode < 0 || systemCode >= kDashaSystemCount) return;
    const auto system = static_cast<DashaSystem>(systemCode);
    const DashaSystemInfo& info = DashaSystemOf(system);
    const ChartRecord& chart = doc.chart;
    const int language = chart.language;
    const auto date = [&](double day) { return DocumentDate(doc, CivilDateOfDateValue(day - kDateValueEpoch)); };

    const int b = DrawHeading(surface, doc, kLeft, 720);
    const BlockPage page(surface);
    blocks::PlainText(page, doc, kLeft, b + 360, std::string(info.label) + " Dasha periods");
    const DashaApplicability applicable = DashaSystemApplicability(system, chart);
    FontSpec font = surface.GetFont();
    font.height = kFontHeight;
    font.weight = kNormalWeight;
    surface.SetFont(font);
    blocks::PlainText(BlockPage(surface), doc, kLeft, b + 640,
                      std::string(applicable.applicable ? "Applicable: " : "Not applicable: ") + applicable.reason);

    // The periods' own names where the system has them (the Yoginis).
    std::string names;
    if (info.kind == DashaSystemKind::kNakshatra) {
        for (int place = 0; place < DashaSystemLordCount(system); ++place) {
            const int lord = DashaSystemLord(system, place);
            const std::string name = DashaPeriodName(system, lord);
            if (name == DashaLordName(system, lord)) break;
            names += (names.empty() ? "" : ", ") + name + " " + BodyAbbrev2(lord, language);
        }
    }
    if (!names.empty()) blocks::PlainText(BlockPage(surface), doc, kLeft, b + 840, names);

    Flow flow(surface, doc, b + 1200);
    const double now = doc.todayDateValue + kDateValueEpoch;
    const DashaPeriodList periods = SystemDashaPeriods(system, chart, 3);
    if (periods.empty()) {
        flow.Row("No periods for this chart", "");
        return;
    }
    // The present period to the third level: its antardasha, then the
    // pratyantardashas of that antardasha.
    std::optional<SystemDashaPeriod> presentAntar;
    for (const SystemDashaPeriod& p : periods) {
        if (p.level == 2 && p.start <= now && now < p.end) presentAntar = p;
    }
    if (presentAntar) {
        flow.Row("Present period", "");
        flow.Row(DashaLordsAbbrev(system, *presentAntar, language), date(presentAntar->start));
        for (const SystemDashaPeriod& p : periods) {
            if (p.level != 3 || p.start < presentAntar->start || p.end > presentAntar->end) continue;
            flow.Row((p.start <= now && now < p.end ? "> " : "  ") + DashaLordsAbbrev(system, p, language),
                     date(p.start));
        }
        flow.Blank();
    }
    // Levels 1 and 2 from the mahadasha of the birth, each mahadasha with
    // its start and its antardashas; the next mahadasha's start is its end.
    for (const SystemDashaPeriod& p : periods) {
        if (p.level == 3 || p.end <= chart.dayNumber || flow.Full()) continue;
        if (p.level == 1) {
            flow.Blank();
            flow.Row(DashaLordsAbbrev(system, p, language), date(p.start));
        } else {
            flow.Row("  " + DashaLordsAbbrev(system, p, language), date(p.start));
        }
    }
}

}  // namespace vantaro
