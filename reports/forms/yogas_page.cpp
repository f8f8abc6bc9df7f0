#include "reports/forms/yogas_page.h"

#include <algorithm>
#include <string>
#include <vector>

#include "display/drawer_support.h"
#include "reports/blocks/block_support.h"
#include "reports/blocks/report_blocks.h"

namespace vantaro {

using blocks::BlockPage;

namespace {

// One line of the laid-out list: where it stands relative to the block's
// top-left corner, in which weight and colour.
struct PlacedLine {
    int x = 0;
    int down = 0;
    std::string text;
    bool bold = false;
    bool grey = false;
};

struct Layout {
    std::vector<PlacedLine> lines;
    int height = 0;
};

// Measures texts in one face at one height, normal or bold.
class Measure {
public:
    Measure(DrawingSurface& surface, FontSpec font) : surface_(surface), font_(std::move(font)) {}

    int Width(const std::string& text, bool bold) {
        Select(bold);
        return surface_.MeasureText(text).width;
    }
    void Select(bool bold) {
        FontSpec font = font_;
        font.weight = bold ? kBoldWeight : kNormalWeight;
        surface_.SetFont(font);
    }

private:
    DrawingSurface& surface_;
    FontSpec font_;
};

// `text` broken at blanks into lines, the first no wider than `first`, the
// others no wider than `rest` (a word wider than a line stands alone on it,
// cut by characters, never inside a UTF-8 sequence).
std::vector<std::string> Wrap(Measure& m, const std::string& text, int first, int rest) {
    std::vector<std::string> lines;
    std::string line;
    auto room = [&] { return lines.empty() ? first : rest; };
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find(' ', at);
        if (end == std::string::npos) end = text.size();
        std::string word = text.substr(at, end - at);
        at = end + 1;
        std::string tried = line;
        if (!tried.empty()) tried += ' ';
        tried += word;
        if (m.Width(tried, false) <= room()) {
            line = tried;
            continue;
        }
        if (!line.empty() || room() < rest) lines.push_back(line);
        line.clear();
        while (m.Width(word, false) > room() && word.size() > 1) {
            size_t fit = word.size() - 1;
            while (fit > 1 && m.Width(word.substr(0, fit), false) > room()) --fit;
            while (fit > 1 && (static_cast<unsigned char>(word[fit]) & 0xC0) == 0x80) --fit;
            lines.push_back(word.substr(0, fit));
            word = word.substr(fit);
        }
        line = word;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

// The list at font height `height` in a column `width` wide.  A present yoga
// is a bold line (name, planets, houses) and its rule below it, indented; an
// absent one its bold name and its rule after it on the same line, in grey,
// or only its name when `absentRules` is false.
Layout LayOut(DrawingSurface& surface, const std::array<YogaResult, kYogaCount>& results, int height, int width,
              bool absentRules, bool printer) {
    FontSpec font = surface.GetFont();
    font.height = height;
    Measure m(surface, font);
    // On paper the font's own leading is ample; on the screen two units more.
    const int pitch = printer ? height + height / 8 : height + std::max(2, height / 6);
    const int gap = height / 3;
    const int indent = height;
    Layout out;
    int down = 0;
    auto add = [&](int x, const std::string& text, bool bold, bool grey) {
        out.lines.push_back({x, down, text, bold, grey});
        down += pitch;
    };
    for (const YogaResult& r : results) {
        if (!r.present) continue;
        const std::string head = std::string(r.row->name) + " \xe2\x80\x94 " + PlanetListText(r.planets) + "; house" +
                                 (HousesOf(r.houses).size() > 1 ? "s " : " ") + HouseListText(r.houses);
        for (const std::string& line : Wrap(m, head, width, width - indent)) {
            add(0, line, true, false);
        }
        for (const std::string& line : Wrap(m, r.row->rule, width - indent, width - indent)) {
            add(indent, line, false, false);
        }
        down += gap;
    }
    const int presentCount = static_cast<int>(out.lines.size());
    bool anyAbsent = false;
    for (const YogaResult& r : results) anyAbsent = anyAbsent || !r.present;
    if (!anyAbsent) {
        out.height = std::max(0, down - gap);
        return out;
    }
    if (presentCount > 0) down += gap;
    add(0, "Absent", true, true);
    if (absentRules) {
        for (const YogaResult& r : results) {
            if (r.present) continue;
            const std::string name = std::string(r.row->name) + ":";
            const int nameWidth = m.Width(name + " ", true);
            std::vector<std::string> rule = Wrap(m, r.row->rule, width - indent - nameWidth, width - indent);
            out.lines.push_back({indent, down, name, true, true});
            if (!rule.empty() && !rule[0].empty())
                out.lines.push_back({indent + nameWidth, down, rule[0], false, true});
            down += pitch;
            for (size_t i = 1; i < rule.size(); ++i) add(indent, rule[i], false, true);
        }
    } else {
        std::string names;
        for (const YogaResult& r : results) {
            if (!r.present) names += (names.empty() ? "" : ", ") + std::string(r.row->name);
        }
        for (const std::string& line : Wrap(m, names, width - indent, width - indent)) add(indent, line, false, true);
    }
    out.height = down - pitch + height;
    return out;
}

}  // namespace

int DrawYogaBlock(DrawingSurface& surface, const ReportDocument& doc, const std::array<YogaResult, kYogaCount>& results,
                  int left, int top, int right, int bottom, int fontHeight) {
    const drawing::FontScope fontScope(surface);
    const blocks::ColorScope colorScope(surface);
    const BlockPage page(surface);
    const int width = right - left;
    const int room = bottom - top;
    const int floor = std::max(1, fontHeight * 3 / 5);
    // The largest font at which everything fits; then the largest at which
    // the absent yogas fit by name; else the floor, cut at the bottom.
    Layout layout;
    int height = floor;
    bool fits = false;
    for (bool absentRules : {true, false}) {
        for (int tried = fontHeight; tried >= floor && !fits; --tried) {
            layout = LayOut(surface, results, tried, width, absentRules, page.Printer());
            fits = layout.height <= room;
            height = tried;
        }
        if (fits) break;
    }
    FontSpec font = surface.GetFont();
    font.height = height;
    int last = top;
    for (const PlacedLine& line : layout.lines) {
        if (line.down + height > room) break;
        font.weight = line.bold ? kBoldWeight : kNormalWeight;
        surface.SetFont(font);
        surface.SetTextColor(line.grey ? kAbsentYogaColor : blocks::PlainColor(doc));
        page.Text(left + line.x, top + line.down, line.text);
        last = top + line.down + height;
    }
    return last;
}

void DrawYogasPage(DrawingSurface& surface, const ReportDocument& doc) {
    const auto results = JudgeYogas(doc.chart.positionSeconds);
    int present = 0;
    for (const YogaResult& r : results) present += r.present ? 1 : 0;
    const BlockPage page(surface);
    blocks::PlainText(page, doc, 20, 2,
                      "Yogas  " + doc.chart.name + "  (" + std::to_string(present) + " of " +
                          std::to_string(kYogaCount) + " present)");
    const int top = 2 + page.h() + page.U(6);
    DrawYogaBlock(surface, doc, results, 20, top, kMainViewWidth - 12, kMainViewHeight - 4, page.h());
}

void DrawYogasForm(DrawingSurface& surface, const ReportDocument& doc) {
    const auto results = JudgeYogas(doc.chart.positionSeconds);
    const int b = DrawHeading(surface, doc, 720, 720);
    const BlockPage page(surface);
    blocks::PlainText(page, doc, 720, b + 240, "Yogas and Doshas");
    const int top = b + 240 + page.h() + 240;
    DrawYogaBlock(surface, doc, results, 720, top, kPrintPageWidth - 720, kPrintPageHeight - 720, 200);
}

}  // namespace vantaro
