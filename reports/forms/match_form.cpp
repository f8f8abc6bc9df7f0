#include "reports/forms/match_form.h"

#include <vector>

namespace vantaro {
namespace {

constexpr int kTitleFont = 280;
constexpr int kTextFont = 220;
constexpr int kNoteFont = 200;
constexpr int kRowPitch = 340;
constexpr int kNotePitch = 290;
// The table's columns: the koota, the groom's and the bride's classes, the
// points and the maximum (right-aligned at their right edges).
constexpr int kKootaX = kMatchFormLeft;
constexpr int kGroomX = 3000;
constexpr int kBrideX = 5600;
constexpr int kPointsRight = 9400;
constexpr int kMaxRight = 10800;
// What a row's text area reaches beyond its texts' room on each side, twips
// (less than half the 100 between two columns' rooms).
constexpr int kRowAreaMargin = 40;

// Draws texts at distances below the top of the page, on a y-up page too.
class FormPage {
public:
    explicit FormPage(DrawingSurface& surface) : surface_(surface), sy_(surface.YAxisUp() ? -1 : 1) {}

    void Font(int height, int weight = kNormalWeight) { surface_.SetFont(FontSpec{"Tahoma", height, weight}); }
    void Text(int x, int down, const std::string& text) { surface_.Text(x, sy_ * down, text); }
    void RightText(int right, int down, const std::string& text) {
        Text(right - surface_.MeasureText(text).width, down, text);
    }
    void Rule(int down) { surface_.Line(kMatchFormLeft, sy_ * down, kMaxRight, sy_ * down); }
    int Width(const std::string& text) const { return surface_.MeasureText(text).width; }
    // A row's text area, for a surface that lays texts out: wider than the
    // row's texts by `margin`, so that a letter whose ink starts just left
    // of its x (or a number's just right of its right edge) is not pushed
    // inside by the text's clearance, and every line starts where asked.
    void BeginRow(int left, int down, int right, int height, int margin = kRowAreaMargin) {
        surface_.BeginTextArea(left - margin, sy_ * down, right + margin, sy_ * (down + height));
    }
    void EndRow() { surface_.EndTextArea(); }

    // `text` broken at blanks into lines no wider than `width` (a word wider
    // than the line is cut by characters).
    std::vector<std::string> Wrap(const std::string& text, int width) const {
        std::vector<std::string> lines;
        std::string line;
        size_t at = 0;
        while (at < text.size()) {
            size_t end = text.find(' ', at);
            if (end == std::string::npos) end = text.size();
            std::string word = text.substr(at, end - at);
            at = end + 1;
            std::string tried = line;
            if (!tried.empty()) tried += ' ';
            tried += word;
            if (Width(tried) <= width) {
                line = tried;
                continue;
            }
            if (!line.empty()) lines.push_back(line);
            line.clear();
            while (Width(word) > width) {
                size_t fit = word.size();
                while (fit > 1 && Width(word.substr(0, fit)) > width) --fit;
                // Never cut inside a UTF-8 sequence.
                while (fit > 1 && (static_cast<unsigned char>(word[fit]) & 0xC0) == 0x80) --fit;
                lines.push_back(word.substr(0, fit));
                word = word.substr(fit);
            }
            line = word;
        }
        if (!line.empty()) lines.push_back(line);
        return lines;
    }

    // Wrapped lines from `x` to the right margin, `pitch` apart; returns the
    // distance below the top after the last.
    int Paragraph(int x, int down, const std::string& text, int pitch) {
        for (const std::string& line : Wrap(text, kMatchFormRight - x)) {
            // The layout counts a text's ink a 40th wider than measured, half
            // of it on the left: a long line's area reaches that much further.
            BeginRow(x, down, kMatchFormRight, pitch, kRowAreaMargin + Width(line) / 80);
            Text(x, down, line);
            EndRow();
            down += pitch;
        }
        return down;
    }

private:
    DrawingSurface& surface_;
    int sy_;
};

}  // namespace

int DrawMatchForm(DrawingSurface& surface, const MatchFormData& data) {
    const FontSpec savedFont = surface.GetFont();
    const Pen savedPen = surface.GetPen();
    const Rgb savedColor = surface.GetTextColor();
    surface.SetPen(Pen{PenStyle::kSolid, 10, kBlack});
    surface.SetTextColor(kBlack);
    FormPage page(surface);
    const MatchResult& m = data.match;

    int down = kMatchFormTop;
    page.Font(kTitleFont, kBoldWeight);
    down = page.Paragraph(kMatchFormLeft, down, "Compatibility (Ashtakoota)", 380);
    page.Font(kTextFont);
    down = page.Paragraph(kMatchFormLeft, down, "Groom: " + data.groomName + ", Moon " + MoonText(m.groomMoon),
                          kRowPitch);
    down = page.Paragraph(kMatchFormLeft, down, "Bride: " + data.brideName + ", Moon " + MoonText(m.brideMoon),
                          kRowPitch);
    if (!data.settingsLine.empty()) {
        page.Font(kNoteFont);
        down = page.Paragraph(kMatchFormLeft, down, data.settingsLine, kNotePitch);
        page.Font(kTextFont);
    }
    down += 200;

    // The table.
    auto row = [&](const std::string& koota, const std::string& groom, const std::string& bride,
                   const std::string& points, const std::string& max) {
        page.BeginRow(kKootaX, down, kGroomX - 100, kRowPitch);
        page.Text(kKootaX, down, koota);
        page.EndRow();
        page.BeginRow(kGroomX, down, kBrideX - 100, kRowPitch);
        page.Text(kGroomX, down, groom);
        page.EndRow();
        page.BeginRow(kBrideX, down, kPointsRight - 1100, kRowPitch);
        page.Text(kBrideX, down, bride);
        page.EndRow();
        page.BeginRow(kPointsRight - 1000, down, kPointsRight, kRowPitch);
        page.RightText(kPointsRight, down, points);
        page.EndRow();
        page.BeginRow(kMaxRight - 1000, down, kMaxRight, kRowPitch);
        page.RightText(kMaxRight, down, max);
        page.EndRow();
        down += kRowPitch;
    };
    page.Font(kTextFont, kBoldWeight);
    row("Koota", "Groom", "Bride", "Points", "Max");
    page.Rule(down + 20);
    down += 60;
    page.Font(kTextFont);
    for (const KootaScore& k : m.ashtakoota.kootas) {
        row(k.name, k.groom, k.bride, PointsText(k.points), PointsText(k.max));
    }
    page.Rule(down + 20);
    down += 60;
    page.Font(kTextFont, kBoldWeight);
    row("Total", "", "", PointsText(m.ashtakoota.total), PointsText(kAshtakootaMax));
    down += 200;

    if (!m.ashtakoota.notes.empty()) {
        page.Font(kTextFont, kBoldWeight);
        down = page.Paragraph(kMatchFormLeft, down, "Notes (not applied to the points)", kRowPitch);
        page.Font(kNoteFont);
        for (const std::string& note : m.ashtakoota.notes)
            down = page.Paragraph(kMatchFormLeft + 240, down, note, kNotePitch);
        down += 200;
    }

    page.Font(kTextFont, kBoldWeight);
    down = page.Paragraph(kMatchFormLeft, down, "Manglik (Kuja) dosha", kRowPitch);
    page.Font(kTextFont);
    down = page.Paragraph(kMatchFormLeft + 240, down,
                          std::string("Groom: ") + (m.first.manglik ? "Manglik" : "not Manglik") +
                              "    Bride: " + (m.second.manglik ? "Manglik" : "not Manglik"),
                          kRowPitch);
    page.Font(kNoteFont);
    for (const std::string& note : m.manglikNotes) down = page.Paragraph(kMatchFormLeft + 240, down, note, kNotePitch);

    surface.SetFont(savedFont);
    surface.SetPen(savedPen);
    surface.SetTextColor(savedColor);
    return down;
}

}  // namespace vantaro
