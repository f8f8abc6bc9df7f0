// The Qt drawing layer on the offscreen platform: the font mapping, the
// logical-to-device mapping (both y directions) and the three writers.

#include <gtest/gtest.h>

#include <QFile>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <filesystem>
#include <memory>

#include "display/chart_drawers.h"
#include "display/ui/picture_writer.h"
#include "display/ui/qpainter_surface.h"
#include "tests/display/chart_fixtures.h"
#include "tests/support/gui_environment.h"

namespace vantaro {
namespace {

// Registered during static initialisation, so gtest sets up the GUI environment before the first
// test. The QImage, QPainter and QFontInfo checks below run inside it.
[[maybe_unused]] ::testing::Environment* const kGui = ::testing::AddGlobalTestEnvironment(new testing::GuiEnvironment);

// Creates the shared scratch folder on each call. create_directories does nothing when the folder
// exists, so every call returns the same usable path.
std::filesystem::path TempDir() {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "vantaro_display_ui_tests";
    std::filesystem::create_directories(dir);
    return dir;
}

// The threshold is the midpoint of qGray's 0..255 range. White stays light, while ink and the
// solid core of a stroke count as dark.
bool IsDark(QRgb pixel) { return qGray(pixel) < 128; }

int DarkPixels(const QImage& image) {
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) dark += IsDark(image.pixel(x, y)) ? 1 : 0;
    }
    return dark;
}

TEST(QPainterSurfaceTest, MapsTheProgramsFacesToInstalledOnes) {
    struct Case {
        const char* face;
        const char* installed;
    };
    const Case cases[] = {{"Tahoma", "DejaVu Sans Condensed"},
                          {"Arial", "Liberation Sans"},
                          {"Lucida Console", "DejaVu Sans Mono"},
                          {"WingDings", "DejaVu Sans"}};
    for (const Case& c : cases) {
        EXPECT_EQ(InstalledFace(c.face).toStdString(), c.installed) << c.face;
        // Asks Qt which family it really resolves, so a mapping to a face the machine lacks fails
        // here.
        EXPECT_EQ(QFontInfo(QFont(InstalledFace(c.face))).family().toStdString(), c.installed)
            << c.face << " is installed";
    }
    // For WingDings, the letters J, K and L become the three code points given, one above 16 bits
    // (hence fromUcs4), while the space passes through. Other faces keep their text.
    EXPECT_EQ(FaceText("WingDings", " JKL"), QString::fromUcs4(U" \u263A\U0001F610\u2639"));
    EXPECT_EQ(FaceText("Tahoma", " JKL"), QStringLiteral(" JKL"));
}

TEST(QPainterSurfaceTest, AFontsHeightIsItsCellInLogicalUnits) {
    for (double scale : {1.0, 3.5}) {
        QImage image(400, 400, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        SurfaceMapping mapping;
        mapping.scale = scale;
        QPainterSurface surface(painter, mapping);
        // The extent is in logical units: at scale 1 and at 3.5 the height stays 12, so the device
        // scale never reaches the measurement.
        const TextExtent extent = surface.MeasureText("MoR");
        EXPECT_EQ(extent.height, 12) << scale;
        // Close to the Windows face's width of "MoR" (about 20 units).
        EXPECT_GE(extent.width, 18) << scale;
        EXPECT_LE(extent.width, 22) << scale;
    }
}

TEST(QPainterSurfaceTest, ThePrintedPageKeepsTextUprightBelowItsCorner) {
    // A 1000 x 1000 twip page on 100 x 100 pixels, y up: logical (x, -y)
    // lands on pixel (x / 10, y / 10).
    QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        // FitPage gives a factor of 10 here. Logical y -500 becomes pixel row 50, and the text
        // corner (100, -700) becomes pixel (10, 70).
        QPainterSurface surface(painter, FitPage(LogicalPage{1000, 1000, true}, 100, 100));
        EXPECT_TRUE(surface.YAxisUp());
        surface.Line(0, -500, 1000, -500);
        // A 200-twip font is 20 pixels high at this factor, which gives the cell rows 70 to 90.
        surface.SetFont(FontSpec{"Tahoma", 200, kBoldWeight});
        surface.Text(100, -700, "MMM");
    }
    EXPECT_TRUE(IsDark(image.pixel(50, 50)));
    // Row 30 must stay white, so the line sits on row 50. A y axis left unflipped would put y -500
    // off the image.
    EXPECT_FALSE(IsDark(image.pixel(50, 30)));
    // The text's cell runs from pixel row 70 down to row 90.
    int darkInCell = 0;
    int darkAbove = 0;
    for (int x = 10; x < 40; ++x) {
        for (int y = 70; y < 90; ++y) darkInCell += IsDark(image.pixel(x, y)) ? 1 : 0;
        for (int y = 52; y < 68; ++y) darkAbove += IsDark(image.pixel(x, y)) ? 1 : 0;
    }
    EXPECT_GT(darkInCell, 50);
    // Rows 52 to 67 lie between the line and the text's corner. Ink there would mean the glyphs
    // rose upward from the corner instead of hanging below it.
    EXPECT_EQ(darkAbove, 0);
}

TEST(QPainterSurfaceTest, FillsRectanglesAndPointsInTheirColour) {
    QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        SurfaceMapping mapping;
        mapping.scale = 2.0;
        QPainterSurface surface(painter, mapping);
        surface.FillRectangle(10, 10, 20, 15, Rgb{240, 0, 0});
        surface.Point(40, 40, Rgb{0, 0, 240});
    }
    EXPECT_EQ(QColor(image.pixel(30, 25)), QColor(240, 0, 0));
    // At scale 2 the left edge at logical x 10 falls on pixel 20, so pixel 19 stays white.
    EXPECT_EQ(QColor(image.pixel(19, 25)), QColor(Qt::white));
    // A point is one logical unit: two pixels at this scale.
    EXPECT_EQ(QColor(image.pixel(81, 81)), QColor(0, 0, 240));
    EXPECT_EQ(QColor(image.pixel(83, 81)), QColor(Qt::white));
}

TEST(PictureWriterTest, WritesPngSvgAndPdf) {
    const ChartRecord chart = testing::CrowdedCancerChart();
    const auto paint = [&](DrawingSurface& surface) {
        ChartDrawers drawers{ChartDisplay{}};
        drawers.ForStyle(kSouthStyle).DrawNatal(surface, ChartBox{20, 20, 320, 320}, chart);
    };
    const LogicalPage page{360, 360, false};
    struct Case {
        const char* file;
        const char* start;
    };
    const Case cases[] = {{"chart.png", "\x89PNG"}, {"chart.svg", "<?xml"}, {"chart.pdf", "%PDF"}};
    for (const Case& c : cases) {
        const std::filesystem::path path = TempDir() / c.file;
        // Removing the file first keeps a file from an earlier run from passing the signature
        // check.
        std::filesystem::remove(path);
        // An empty message means success. The picture is 320 x 240 pixels, while the page is 360
        // by 360 logical units.
        EXPECT_EQ(WritePicture(path.string(), 320, 240, page, paint), "") << c.file;
        QFile file(QString::fromStdString(path.string()));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.file;
        EXPECT_TRUE(file.read(8).startsWith(c.start)) << c.file;
    }
    const QImage png(QString::fromStdString((TempDir() / "chart.png").string()));
    EXPECT_EQ(png.size(), QSize(320, 240));
    EXPECT_GT(DarkPixels(png), 500);
    // A black or fully transparent corner would count as dark, so this checks that a light
    // background was painted.
    EXPECT_FALSE(IsDark(png.pixel(0, 0)));
}

TEST(PictureWriterTest, ReportsWhatItCannotWrite) {
    const auto paint = [](DrawingSurface& surface) { surface.Line(0, 0, 10, 10); };
    const LogicalPage page{100, 100, false};
    const std::string missingDir = (TempDir() / "no such folder" / "chart.png").string();
    struct Case {
        const char* name;
        std::string path;
        int width;
    };
    const Case cases[] = {
        {"unknown extension", (TempDir() / "chart.bmp").string(), 100},
        {"missing folder", missingDir, 100},
        {"missing folder, SVG", (TempDir() / "no such folder" / "chart.svg").string(), 100},
        {"missing folder, PDF", (TempDir() / "no such folder" / "chart.pdf").string(), 100},
        {"no area", (TempDir() / "empty.png").string(), 0},
    };
    // Every case must fail with a message that names the path and leave no file behind, including
    // the zero-width picture.
    for (const Case& c : cases) {
        const std::string message = WritePicture(c.path, c.width, 100, page, paint);
        EXPECT_NE(message, "") << c.name;
        EXPECT_NE(message.find(c.path), std::string::npos) << c.name << ": " << message;
        EXPECT_FALSE(std::filesystem::exists(c.path)) << c.name;
    }
}

}  // namespace
}  // namespace vantaro
