/*
 * Turns a paint callback into PNG, SVG or PDF bytes in memory and only then hands them to
 * WriteFileAtomically through WriteWholeFile, so a failure while painting leaves the file on disk
 * untouched. Each path fills a white ground, fits the logical page with FitPage, raises the
 * hairline to a minimum and draws through PaintLaidOut. WritePaperPdf and WritePdfPages build PDFs
 * on real paper, possibly of several pages. PaperOfLocale and SystemPaper choose that paper from
 * the environment. Errors come back as strings, and an empty string means success.
 */
#include "display/ui/picture_writer.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QLocale>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <span>

#include "base/file_access.h"

namespace vantaro {
namespace {

constexpr int kScreenDpi = 96;
// PDF device resolution, so one 96-dpi screen pixel is 12.5 dots.
constexpr int kPdfDpi = 1200;

// A hairline of about a 500th of the picture's short side, never below one
// device pixel: thin at 320 pixels, still clearly visible at 1200.
constexpr double kHairlineFraction = 1.0 / 500.0;

std::string Describe(const std::string& path, const char* what) { return "cannot write " + path + ": " + what; }

// Returns false if the painter cannot begin or end on the device. The white fill covers the whole
// device, so the margins left by centring are white too. minHairline can only raise FitPage's pen
// width, never lower it.
bool Paint(QPaintDevice& device, double width, double height, double minHairline, const LogicalPage& page,
           const std::function<void(DrawingSurface&)>& paint) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    painter.fillRect(QRectF(0, 0, width, height), Qt::white);
    SurfaceMapping mapping = FitPage(page, width, height);
    mapping.hairline = std::max(mapping.hairline, minHairline);
    PaintLaidOut(painter, mapping, page.width, page.height, paint);
    return painter.end();
}

}  // namespace

PictureFormat PictureFormatOf(const std::string& path) {
    const QString suffix = QFileInfo(QString::fromStdString(path)).suffix().toLower();
    if (suffix == "png") return PictureFormat::kPng;
    if (suffix == "svg") return PictureFormat::kSvg;
    if (suffix == "pdf") return PictureFormat::kPdf;
    return PictureFormat::kUnknown;
}

// Page sizes below 1 count as 1, so the scale never divides by zero. E.g. a 1000×500 page on an
// 800×800 device gives scale min(0.8, 1.6) = 0.8. The page then spans 800×400, with originX 0,
// originY 200 and hairline max(1, 800/500) = 1.6.
SurfaceMapping FitPage(const LogicalPage& page, double deviceWidth, double deviceHeight) {
    SurfaceMapping mapping;
    mapping.yAxisUp = page.yAxisUp;
    const double pageWidth = std::max(1, page.width);
    const double pageHeight = std::max(1, page.height);
    mapping.scale = std::min(deviceWidth / pageWidth, deviceHeight / pageHeight);
    mapping.originX = (deviceWidth - pageWidth * mapping.scale) / 2;
    // On a y-up page the top edge is y = 0 and the page lies below it.
    mapping.originY = (deviceHeight - pageHeight * mapping.scale) / 2;
    mapping.hairline = std::max(1.0, std::min(deviceWidth, deviceHeight) * kHairlineFraction);
    return mapping;
}

// The span views the byte array's storage for the duration of the call. Any error other than kNone
// is turned into text, together with its detail, by FileErrorProblem.
std::string WriteWholeFile(const std::string& path, const QByteArray& bytes, LinkRule links) {
    AtomicWrite how;
    how.links = links;
    const WriteOutcome outcome = WriteFileAtomically(
        path,
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                 static_cast<size_t>(bytes.size())),
        how);
    if (outcome.error == FileError::kNone) return std::string();
    return FileErrorProblem(outcome.error, outcome.detail);
}

// The inner block ends the painter and destroys the writer before the buffer is closed and its
// bytes are handed on. Every early return skips the file write, so an existing file stays as it
// was.
std::string WritePdfPages(const std::string& path, const QPageLayout& layout, int dotsPerInch, const QString& title,
                          const std::function<bool(QPainter&, QPdfWriter&)>& paint, LinkRule links) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) return "no memory for the document";
    {
        QPdfWriter pdf(&buffer);
        pdf.setPageLayout(layout);
        pdf.setResolution(dotsPerInch);
        pdf.setTitle(title);
        QPainter painter;
        if (!painter.begin(&pdf)) return "the document could not be started";
        const bool painted = paint(painter, pdf);
        if (!painter.end() || !painted) return "the pages could not be drawn";
    }
    buffer.close();
    return WriteWholeFile(path, bytes, links);
}

// The territory is the run of letters after the first underscore, upper-cased, stopping at '.',
// '@' or any other non-letter. 'fr_ca.UTF-8' gives CA and so Letter, 'de_DE@euro' gives DE and so
// A4, and 'en_' gives nullopt.
std::optional<Paper> PaperOfLocale(const std::string& localeName) {
    // language[_TERRITORY][.codeset][@modifier]
    const size_t underscore = localeName.find('_');
    if (underscore == std::string::npos) return std::nullopt;
    std::string territory;
    for (size_t i = underscore + 1; i < localeName.size() && std::isalpha(static_cast<unsigned char>(localeName[i]));
         ++i) {
        territory += static_cast<char>(std::toupper(static_cast<unsigned char>(localeName[i])));
    }
    if (territory.empty()) return std::nullopt;
    if (territory == "US" || territory == "CA") return Paper::kLetter;
    return Paper::kA4;
}

// The first variable that is set and non-empty decides alone. If it names no territory, the loop
// stops without consulting the next one and the system locale decides: LC_ALL=C with
// LANG=en_US.UTF-8 falls to the system locale, not to Letter.
Paper SystemPaper() {
    // The C library's order: LC_ALL overrides the category, which overrides LANG.
    for (const char* name : {"LC_ALL", "LC_PAPER", "LANG"}) {
        const char* value = std::getenv(name);
        if (value == nullptr || *value == '\0') continue;
        if (const std::optional<Paper> paper = PaperOfLocale(value)) return *paper;
        break;
    }
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? Paper::kLetter : Paper::kA4;
}

QPageSize PageSizeOf(Paper paper) { return QPageSize(paper == Paper::kLetter ? QPageSize::Letter : QPageSize::A4); }

std::string WritePaperPdf(const std::string& path, Paper paper, const LogicalPage& page, int pageCount,
                          const QString& title, const std::function<void(DrawingSurface&, int)>& paint) {
    // Zero margins make the printable area the whole sheet.
    const QPageLayout layout(PageSizeOf(paper), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
    const std::string problem = WritePdfPages(path, layout, kPdfDpi, title, [&](QPainter& painter, QPdfWriter& pdf) {
        // The printable area in device dots; the sheet's top-left corner is (0, 0).
        const QRect printable = pdf.pageLayout().paintRectPixels(kPdfDpi);
        const double screenPixel = static_cast<double>(kPdfDpi) / kScreenDpi;
        for (int index = 0; index < pageCount; ++index) {
            // A new page is opened only between pages; a pageCount of zero or less paints nothing.
            if (index > 0 && !pdf.newPage()) return false;
            painter.fillRect(printable, Qt::white);
            SurfaceMapping mapping = FitPage(page, printable.width(), printable.height());
            // FitPage centres within the printable area, and this offset moves the result into
            // sheet coordinates.
            mapping.originX += printable.x();
            mapping.originY += printable.y();
            // Hairlines are at least 12.5 dots, one screen pixel at 1200 dpi.
            mapping.hairline = std::max(mapping.hairline, screenPixel);
            PaintLaidOut(painter, mapping, page.width, page.height,
                         [&](DrawingSurface& surface) { paint(surface, index); });
        }
        return true;
    });
    // WritePdfPages returns the bare reason, so the file name is added here.
    return problem.empty() ? std::string() : "cannot write " + path + ": " + problem;
}

std::string WritePaperPicture(const std::string& path, int widthPx, int heightPx, Paper paper, const LogicalPage& page,
                              const std::function<void(DrawingSurface&)>& paint) {
    // Paths that are not PDF, including unknown extensions, go to WritePicture, which reports an
    // unknown format itself. For a PDF, widthPx and heightPx are not used.
    if (PictureFormatOf(path) != PictureFormat::kPdf) return WritePicture(path, widthPx, heightPx, page, paint);
    return WritePaperPdf(path, paper, page, 1, QStringLiteral("Vantaro chart"),
                         [&](DrawingSurface& surface, int) { paint(surface); });
}

std::string WritePicture(const std::string& path, int widthPx, int heightPx, const LogicalPage& page,
                         const std::function<void(DrawingSurface&)>& paint) {
    // Both sizes must be positive before any buffer or image is made.
    if (widthPx <= 0 || heightPx <= 0) return Describe(path, "the picture has no area");
    // The picture is made whole in memory and only then replaces the file.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) return Describe(path, "no memory for the picture");
    switch (PictureFormatOf(path)) {
        case PictureFormat::kPng: {
            // A null image means Qt could not allocate one of that size.
            QImage image(widthPx, heightPx, QImage::Format_ARGB32_Premultiplied);
            if (image.isNull()) return Describe(path, "the image is too large");
            image.fill(Qt::white);
            if (!Paint(image, widthPx, heightPx, 1.0, page, paint)) {
                return Describe(path, "drawing failed");
            }
            if (!image.save(&buffer, "PNG")) return Describe(path, "the PNG file could not be made");
            break;
        }
        case PictureFormat::kSvg: {
            QSvgGenerator svg;
            svg.setOutputDevice(&buffer);
            svg.setSize(QSize(widthPx, heightPx));
            svg.setViewBox(QRect(0, 0, widthPx, heightPx));
            svg.setResolution(kScreenDpi);
            svg.setTitle(QStringLiteral("Vantaro chart"));
            // An SVG that produced no bytes counts as a failure even when painting succeeded.
            if (!Paint(svg, widthPx, heightPx, 1.0, page, paint) || bytes.isEmpty()) {
                return Describe(path, "the SVG file could not be made");
            }
            break;
        }
        case PictureFormat::kPdf: {
            QPdfWriter pdf(&buffer);
            pdf.setResolution(kPdfDpi);
            pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
            // The page in points is 72/96 of the pixel size: 960×720 pixels become 720×540 points.
            // ExactMatch keeps that size rather than a nearby standard paper.
            pdf.setPageSize(QPageSize(QSizeF(widthPx * 72.0 / kScreenDpi, heightPx * 72.0 / kScreenDpi),
                                      QPageSize::Point, QString(), QPageSize::ExactMatch));
            pdf.setTitle(QStringLiteral("Vantaro chart"));
            // The device size in dots at 1200 dpi: a 960-pixel width gives about 12000 dots.
            const double deviceWidth = pdf.width();
            const double deviceHeight = pdf.height();
            // At least a screen pixel's width, so hairlines do not vanish in print.
            const double screenPixel = static_cast<double>(kPdfDpi) / kScreenDpi;
            if (!Paint(pdf, deviceWidth, deviceHeight, screenPixel, page, paint) || bytes.isEmpty()) {
                return Describe(path, "the PDF file could not be made");
            }
            break;
        }
        case PictureFormat::kUnknown: return Describe(path, "the name must end in .png, .svg or .pdf");
    }
    buffer.close();
    // Uses the default link rule, kFollow.
    const std::string problem = WriteWholeFile(path, bytes);
    if (!problem.empty()) return "cannot write " + path + ": " + problem;
    return std::string();
}

}  // namespace vantaro
