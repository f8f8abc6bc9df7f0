#pragma once

// A picture of a window (`WindowImage`): the pane or the four panes as they
// are painted now, put on the clipboard as an image or saved as a BMP, JPEG,
// GIF or PNG file.  The picture is grabbed from the widget itself, so a
// covered window, a toolbar docked anywhere and the offscreen platform give
// the same picture.

#include <QImage>
#include <QString>

class QIODevice;
class QWidget;

namespace vantaro {

class Prompter;

enum class ImageFileFormat { kBmp, kJpeg, kGif, kPng };

// The save chooser's filters, in this order: BMP, JPEG, GIF, PNG.
QString ImageFileFilters();

// The file name to save under: a name without one of the four image
// extensions (".bmp", ".jpg", ".jpeg", ".gif", ".png", any case) gets the
// extension of the chosen filter (0 "bmp", 1 "jpg", 2 "gif", 3 "png"); a
// typed image extension wins over the filter.
QString ImageFileName(const QString& path, int filterIndex);

// The format of an image file name by its extension; false when unknown.
bool ImageFormatOf(const QString& path, ImageFileFormat& format);

// Writes `image` as a GIF (8-bit indexed colours) to `device`.  Returns an
// empty string, or what went wrong.
QString WriteGif(const QImage& image, QIODevice& device);

// Saves `image` to `path` in the format of its extension.  The file is
// written beside the old one and replaces it only when complete, so a failed
// save leaves an existing file as it was.  Returns an empty string, or the
// message "Save image failed:\n<code> - <reason>" (code in hexadecimal).
QString SaveImageFile(const QImage& image, const QString& path);

class WindowImage {
public:
    explicit WindowImage(QImage image) : image_(std::move(image)) {}
    // The widget as it paints now.
    static WindowImage Of(QWidget& widget);

    const QImage& Image() const { return image_; }
    // Puts the picture on the clipboard as an image.
    void ToClipboard() const;
    // Asks for a file (the four filters, a question before replacing a
    // file) and saves the picture; a failure is shown.  True when saved.
    bool SaveWithChooser(Prompter& prompts, const QString& folder) const;

private:
    QImage image_;
};

}  // namespace vantaro
