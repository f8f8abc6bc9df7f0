/*
 * Turns a widget's picture into a clipboard image or an image file. The file name's suffix picks
 * the format among BMP, JPEG, GIF and PNG; GIF goes through giflib in WriteGif and the others
 * through QImageWriter. SaveImageFile builds the whole file in a memory buffer and only then hands
 * the bytes to WriteFileAtomically, and every failure comes back as one message text, empty for
 * success. SaveWithChooser joins the chooser, the suffix added from the chosen filter, an
 * overwrite question and the save.
 */
#include "app/window_image.h"

#include <gif_lib.h>

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QVector>
#include <QWidget>
#include <span>

#include "app/file_services.h"
#include "base/file_access.h"
#include "base/ui/prompt_text.h"

namespace vantaro {
namespace {

// Indexed by the chooser's filter index, in the order of ImageFileFilters().
constexpr const char* kExtensions[] = {"bmp", "jpg", "gif", "png"};

int GifOutput(GifFileType* gif, const GifByteType* bytes, int length) {
    auto* device = static_cast<QIODevice*>(gif->UserData);
    // This is giflib's write callback: the device rides in the file's UserData, and the count of
    // bytes written goes back as the result.
    return static_cast<int>(device->write(reinterpret_cast<const char*>(bytes), length));
}

QString SaveFailure(int code, const QString& reason) {
    // The code is printed in hexadecimal ahead of the reason.
    return QStringLiteral("Save image failed:\n%1 - %2").arg(code, 0, 16).arg(reason);
}

}  // namespace

QString ImageFileFilters() {
    return QStringLiteral("Bitmap image (*.bmp);;JPEG image (*.jpg);;GIF image (*.gif);;PNG image (*.png)");
}

bool ImageFormatOf(const QString& path, ImageFileFormat& format) {
    // The suffix is compared in lower case, so A.PNG counts as PNG; on false, format is left as it
    // was.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("bmp")) {
        format = ImageFileFormat::kBmp;
    } else if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg")) {
        format = ImageFileFormat::kJpeg;
    } else if (suffix == QLatin1String("gif")) {
        format = ImageFileFormat::kGif;
    } else if (suffix == QLatin1String("png")) {
        format = ImageFileFormat::kPng;
    } else {
        return false;
    }
    return true;
}

QString ImageFileName(const QString& path, int filterIndex) {
    ImageFileFormat format;
    // An empty name, or one whose suffix is already a known format, is returned unchanged.
    if (path.isEmpty() || ImageFormatOf(path, format)) return path;
    // Otherwise the filter's extension is appended, with BMP for an index outside 0 to 3: with
    // index 3, chart becomes chart.png, chart. becomes chart.png and chart.txt becomes
    // chart.txt.png.
    const int index = filterIndex >= 0 && filterIndex < 4 ? filterIndex : 0;
    QString name = path;
    if (!name.endsWith(QLatin1Char('.'))) name += QLatin1Char('.');
    return name + QLatin1String(kExtensions[index]);
}

QString WriteGif(const QImage& image, QIODevice& device) {
    // At most 256 colours: the panes use a handful, so the palette is exact.
    const QImage indexed = image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    if (indexed.isNull()) return QStringLiteral("the picture could not be reduced to 256 colours");
    QVector<QRgb> table = indexed.colorTable();
    // giflib's colour maps need a power-of-two size of at least 2: 5 colours step 2, 4, 8, giving
    // an 8-entry map with its last 3 entries unused.
    int mapSize = 2;
    while (mapSize < table.size()) mapSize *= 2;
    QVector<GifColorType> colors(mapSize);
    for (int i = 0; i < table.size(); ++i) {
        colors[i] = GifColorType{static_cast<GifByteType>(qRed(table[i])), static_cast<GifByteType>(qGreen(table[i])),
                                 static_cast<GifByteType>(qBlue(table[i]))};
    }
    int error = 0;
    GifFileType* gif = EGifOpen(&device, GifOutput, &error);
    if (gif == nullptr) return QString::fromLatin1(GifErrorString(error));
    ColorMapObject* map = GifMakeMapObject(mapSize, colors.data());
    // The screen uses 8-bit colour resolution and background index 0; the image takes the screen's
    // map with no interlace. A failure at any step skips the pixel rows.
    bool ok = map != nullptr && EGifPutScreenDesc(gif, indexed.width(), indexed.height(), 8, 0, map) == GIF_OK &&
              EGifPutImageDesc(gif, 0, 0, indexed.width(), indexed.height(), false, nullptr) == GIF_OK;
    QVector<GifPixelType> line(indexed.width());
    for (int y = 0; ok && y < indexed.height(); ++y) {
        const uchar* row = indexed.constScanLine(y);
        // Each row is copied because EGifPutLine takes a non-const buffer.
        std::copy(row, row + indexed.width(), line.begin());
        ok = EGifPutLine(gif, line.data(), indexed.width()) == GIF_OK;
    }
    // The first failure's error is kept, and a close error counts only when everything before it
    // worked; EGifCloseFile is reached on every path once the file is open.
    if (!ok) error = gif->Error;
    int closeError = 0;
    if (EGifCloseFile(gif, &closeError) != GIF_OK && ok) {
        ok = false;
        error = closeError;
    }
    if (map != nullptr) GifFreeMapObject(map);
    if (!ok) return QString::fromLatin1(GifErrorString(error));
    return QString();
}

QString SaveImageFile(const QImage& image, const QString& path) {
    ImageFileFormat format;
    if (!ImageFormatOf(path, format)) {
        return SaveFailure(QFileDevice::OpenError, QStringLiteral("the name must end in .bmp, .jpg, .gif or .png"));
    }
    if (image.isNull()) return SaveFailure(QFileDevice::WriteError, QStringLiteral("there is no picture"));
    // The picture is made whole in memory and handed to the atomic writer.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) return SaveFailure(QFileDevice::WriteError, buffer.errorString());
    QString problem;
    switch (format) {
        case ImageFileFormat::kGif: problem = WriteGif(image, buffer); break;
        case ImageFileFormat::kBmp:
        case ImageFileFormat::kJpeg:
        case ImageFileFormat::kPng: {
            // Indexed by the enum value, so the order has to follow ImageFileFormat's; the GIF
            // entry is not reached in this branch.
            const char* names[] = {"BMP", "JPEG", "GIF", "PNG"};
            QImageWriter writer(&buffer, names[static_cast<int>(format)]);
            // JPEG: the panes are line drawings, so keep the edges sharp.
            if (format == ImageFileFormat::kJpeg) writer.setQuality(95);
            if (!writer.write(image)) problem = writer.errorString();
            break;
        }
    }
    buffer.close();
    if (!problem.isEmpty()) return SaveFailure(QFileDevice::WriteError, problem);
    // Only a fully encoded picture reaches the disk, so a failed encoding returns before the file
    // is touched.
    const WriteOutcome outcome = WriteFileAtomically(
        QFile::encodeName(path).toStdString(),
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                 static_cast<size_t>(bytes.size())));
    if (outcome.error != FileError::kNone) {
        // Only a failure to open maps to OpenError; every other file error is reported as
        // WriteError.
        const int code = outcome.error == FileError::kCannotOpen ? QFileDevice::OpenError : QFileDevice::WriteError;
        return SaveFailure(code, QString::fromStdString(FileErrorProblem(outcome.error, outcome.detail)));
    }
    return QString();
}

WindowImage WindowImage::Of(QWidget& widget) {
    // update() asks for a repaint, and grab() then renders the widget and its children into the
    // picture.
    widget.update();
    return WindowImage(widget.grab().toImage());
}

void WindowImage::ToClipboard() const { QGuiApplication::clipboard()->setImage(image_); }

bool WindowImage::SaveWithChooser(Prompter& prompts, const QString& folder) const {
    FileChoice choice;
    choice.filters = ImageFileFilters().toStdString();
    choice.preset = folder.toStdString();
    choice.confirmOverwrite = true;
    const SaveTarget target = prompts.ChooseFileToSave(choice);
    const QString chosen = QString::fromStdString(target.path);
    if (chosen.isEmpty()) return false;
    const QString path = ImageFileName(chosen, target.filterIndex);
    // A name that gained its extension here may name a file the chooser did
    // not ask about.
    if (path != chosen && QFileInfo::exists(path) &&
        !AskYesNo(
            prompts,
            QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(QDir::toNativeSeparators(path)))) {
        return false;
    }
    // A failed save is shown to the user and reported as false, just like a cancel.
    const QString failure = SaveImageFile(image_, path);
    if (!failure.isEmpty()) {
        Warn(prompts, failure);
        return false;
    }
    return true;
}

}  // namespace vantaro
