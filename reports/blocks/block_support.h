#pragma once

// Helpers of the drawing blocks: the page direction and the unit of a block,
// printf-style formatting, coloured texts, and the scope that puts the text
// colour back.  Internal to the blocks and the forms.

#include <string>
#include <string_view>
#include <vector>

#include "chart/dasha_window.h"
#include "display/surface/drawing_surface.h"
#include "reports/blocks/report_document.h"
#include "reports/text_format.h"

namespace vantaro::blocks {

using ::vantaro::Format;

// x mod m in 0..m-1, also for negative x.
int Mod(int x, int m);

// The nakshatra name without its padding blanks.
std::string NakshatraText(int nakshatra);

// The geometry of one block on its surface.  Blocks take and return
// distances below the top of the page as positive numbers; on the printed
// page (y up) they draw at the negated y.  h is the height of the font
// current when the block starts, u = h / 12, and k*u lengths are truncated.
class BlockPage {
public:
    explicit BlockPage(DrawingSurface& surface);
    BlockPage(DrawingSurface& surface, int fontHeight);

    DrawingSurface& surface() const { return surface_; }
    bool Printer() const { return sy_ < 0; }
    int h() const { return h_; }
    double u() const { return u_; }
    // trunc(k * u)
    int U(double k) const;
    // The surface y of a distance below the top of the page.
    int Y(int down) const { return sy_ * down; }

    void Text(int x, int down, std::string_view text) const;
    void Line(int x1, int down1, int x2, int down2) const;
    void Rect(int left, int top, int right, int bottom) const;
    int Width(std::string_view text) const;

private:
    DrawingSurface& surface_;
    int sy_;
    int h_;
    double u_;
};

// The font of the texts of a ruled grid and where they stand in a row: the
// largest font, at most the surface's and down to 60% of it, at which the
// ink of every one of `texts` fits between the row's lines with `room`
// units above and below it, and the distance below the row's top line at
// which a text's top stands so that their ink is centred in the row.
struct RowFit {
    int fontHeight = 0;
    int offset = 0;
};
RowFit FitRows(DrawingSurface& surface, const std::vector<std::string>& texts, int rowHeight, int room);

// Selects the font of texts stacked `pitch` apart (the rows of a table, the
// lines of a block): on the screen a font below the pitch whose descenders
// keep two units clear of the capitals and ascenders of the next row; on
// paper the pitch itself (the font's own leading is ample there).
void SelectStackedFont(DrawingSurface& surface, const BlockPage& page, int pitch);

// Restores the text colour when it goes out of scope.
class ColorScope {
public:
    explicit ColorScope(DrawingSurface& surface) : surface_(surface), saved_(surface.GetTextColor()) {}
    ~ColorScope() { surface_.SetTextColor(saved_); }
    ColorScope(const ColorScope&) = delete;
    ColorScope& operator=(const ColorScope&) = delete;

private:
    DrawingSurface& surface_;
    Rgb saved_;
};

// The plain text colour (status 0).
Rgb PlainColor(const ReportDocument& doc);

// The colour of a Systems Approach status when the colour flag is on, else
// the plain colour; statuses outside 0..4 are plain.
Rgb StatusColor(const ReportDocument& doc, bool colorFlag, int status);

// Draws a text in the colour of a status (when the flag is on) and sets the
// plain colour again.  Returns the x where the text ends.
int StatusText(const BlockPage& page, const ReportDocument& doc, bool colorFlag, int status, int x, int down,
               std::string_view text);

// Draws a text in the plain colour.  Returns the x where the text ends.
int PlainText(const BlockPage& page, const ReportDocument& doc, int x, int down, std::string_view text);

// A ruled table: a header row, a rule under it and rows of texts, each
// column as wide as its widest text with a pad on either side, in a frame.
using TableRows = std::vector<std::vector<std::string>>;
std::vector<int> RuledTableColumns(const BlockPage& page, const TableRows& rows);
int RuledTableWidth(const BlockPage& page, const TableRows& rows);
int RuledTableHeight(const BlockPage& page, const TableRows& rows);
// Draws the table with its top left at (x, down); returns the distance below
// the top of the page of its bottom.
int DrawRuledTable(const BlockPage& page, const ReportDocument& doc, int x, int down, const TableRows& rows);

// The lords of a dasha row at (x, down): one plain text "Ve/Su/Mo  ", or with
// the colour flag each lord in the colour of its body's status, at offsets
// 0, 16 and 40 (u), the later ones written "/ Su".
void DrawDashaLords(const BlockPage& page, const ReportDocument& doc, int x, int down, const DashaPeriod& period);

}  // namespace vantaro::blocks
