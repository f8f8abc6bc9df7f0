#pragma once

// Writes a drawing to a PNG image, an SVG file or a PDF page.  The drawing
// is made on a logical page, which is scaled by one factor for both axes
// onto the picture and centred in it, on a white ground.  Works without a
// display (the offscreen platform), once a QGuiApplication exists.

#include <QByteArray>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "base/file_access.h"
#include "display/surface/drawing_surface.h"
#include "display/ui/qpainter_surface.h"

class QPainter;
class QPdfWriter;

namespace vantaro {

// A logical page: its size in logical units and the direction of its y
// axis.  On a y-up page (twips) the page spans y = 0 down to -height.
struct LogicalPage {
    int width = 0;
    int height = 0;
    bool yAxisUp = false;
};

enum class PictureFormat {
    kUnknown,
    kPng,
    kSvg,
    kPdf,
};

// The format named by a file's extension (".png", ".svg", ".pdf", any case).
PictureFormat PictureFormatOf(const std::string& path);

// The mapping that fits a page into a device area of the given size, centred,
// with a thin pen that grows with the picture.
SurfaceMapping FitPage(const LogicalPage& page, double deviceWidth, double deviceHeight);

// Paints `paint` on the page and writes the picture of widthPx x heightPx
// pixels (SVG and PDF: that size at 96 pixels to the inch) to `path`, in the
// format of its extension.  Returns an empty string when the file was
// written, else a message naming the file and the failure.
std::string WritePicture(const std::string& path, int widthPx, int heightPx, const LogicalPage& page,
                         const std::function<void(DrawingSurface&)>& paint);

// The paper of a printed page written as a PDF file.
enum class Paper {
    kLetter,  // US Letter, 8.5 x 11 inches (612 x 792 points)
    kA4,      // ISO A4, 210 x 297 mm (595 x 842 points)
};

// The paper a locale prints on, as the C library's paper category and the
// printers of a desktop choose it: Letter in the United States and Canada,
// A4 everywhere else.  `localeName` is a POSIX or Qt locale name
// ("en_US.UTF-8", "fr_CA", "de_DE@euro"); a name without a territory ("C",
// "POSIX", "en") gives nullopt.
std::optional<Paper> PaperOfLocale(const std::string& localeName);

// The paper of this session's locale: the first of LC_ALL, LC_PAPER and LANG
// that is set, else the system locale's measurement system (US customary
// units: Letter; metric: A4).
Paper SystemPaper();

QPageSize PageSizeOf(Paper paper);

// Writes `pageCount` pages of one logical page each as a PDF of real paper:
// every page is the paper's size and the drawing is scaled by one factor to
// fit its printable area (the whole sheet: the drawings keep their own
// margins), centred.  `paint` draws page `index` (0-based).  Returns an
// empty string when the file was written, else a message naming the file and
// the failure.
std::string WritePaperPdf(const std::string& path, Paper paper, const LogicalPage& page, int pageCount,
                          const QString& title, const std::function<void(DrawingSurface&, int)>& paint);

// As WritePicture, except that a PDF is one page of real paper (see
// WritePaperPdf) instead of a page of widthPx x heightPx at 96 pixels to the
// inch.  For the printed pages: the forms, the printed calendar and the
// printed graphical ephemeris.
std::string WritePaperPicture(const std::string& path, int widthPx, int heightPx, Paper paper, const LogicalPage& page,
                              const std::function<void(DrawingSurface&)>& paint);

// Hands a file's whole content, made in memory by a Qt writer (image, SVG,
// PDF), to the one atomic writer, so that a failed write leaves the file that
// was there as it was.  Returns an empty string when the file was written,
// else the reason in words ("it cannot be opened or created (Permission
// denied)").
std::string WriteWholeFile(const std::string& path, const QByteArray& bytes, LinkRule links = LinkRule::kFollow);

// Printing to a PDF file: the pages are painted on a PDF writer in memory of
// the given page layout and resolution and the file is then written through
// the atomic writer, so that a failed print leaves an existing file as it
// was.  `paint` draws with the painter (the writer is there for new pages)
// and returns false when painting failed.  Returns an empty string when the
// file was written, else the reason in words.
std::string WritePdfPages(const std::string& path, const QPageLayout& layout, int dotsPerInch, const QString& title,
                          const std::function<bool(QPainter&, QPdfWriter&)>& paint, LinkRule links = LinkRule::kFollow);

}  // namespace vantaro
