#include "document/ui/settings_file.h"

#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace vantaro {
namespace {

QString Shown(const QString& path) { return QDir::toNativeSeparators(path); }

// A settings file is text: lines of keys and values.  Qt's reader takes
// much binary junk without a complaint (as keys nobody asks for), so a
// control character other than a line break or a tab also marks a file that
// is not a settings file.  Letters of any code page pass.
bool HoldsBinaryData(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    constexpr qint64 kEnough = 1 << 20;  // a settings file is a few kilobytes
    const QByteArray bytes = file.read(kEnough);
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if ((u < 0x20 && c != '\n' && c != '\r' && c != '\t') || u == 0x7F) return true;
    }
    return false;
}

// A store that reads as empty and never writes: for a file that could not be
// read and could not be set aside, which must stay as it is.
bool ReadNothing(QIODevice&, QSettings::SettingsMap& map) {
    map.clear();
    return true;
}
bool WriteNothing(QIODevice&, const QSettings::SettingsMap&) { return false; }

std::unique_ptr<QSettings> UntouchableStore(const QString& path) {
    static const QSettings::Format kFormat = QSettings::registerFormat(QStringLiteral("unread"), ReadNothing,
                                                                       WriteNothing);
    return std::make_unique<QSettings>(path, kFormat);
}

}  // namespace

QString SettingsFile::UserFile(QSettings::Format format, const QString& org, const QString& app) {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') + org +
           QLatin1Char('/') + app + (format == QSettings::IniFormat ? QStringLiteral(".ini") : QStringLiteral(".conf"));
}

SettingsFile::SettingsFile(const std::function<std::unique_ptr<QSettings>()>& open, const QString& filePath) {
    struct stat info {};
    const QByteArray native = QFile::encodeName(filePath);
    if (::stat(native.constData(), &info) == 0 && !S_ISREG(info.st_mode)) {
        // A store beside it that is never there: nothing is read, and the
        // write of any change fails without touching the name.
        settings_ = UntouchableStore(filePath + QStringLiteral(".not-a-file/settings"));
        pending_ = QStringLiteral(
                       "The settings file \"%1\" is not a regular file, so it was not read. The default "
                       "settings are in use, and changes to them will not be kept.")
                       .arg(Shown(filePath));
        writeProblemNoted_ = true;
        return;
    }
    settings_ = open();
    if (settings_->status() == QSettings::FormatError || HoldsBinaryData(settings_->fileName())) {
        const QString path = settings_->fileName();
        const QString bad = path + QStringLiteral(".bad");
        // Closed first, so that nothing of the unreadable file is written back.
        settings_.reset();
        if (QFileInfo(bad).isFile()) QFile::remove(bad);
        if (QFile::rename(path, bad)) {
            badCopy_ = bad;
            settings_ = open();
            pending_ = QStringLiteral(
                           "The settings file \"%1\" could not be read. It was kept as \"%2\", and the "
                           "default settings are in use.")
                           .arg(Shown(path), Shown(bad));
        } else {
            // It cannot be set aside: go on with the defaults and leave the
            // file as it is.
            settings_ = UntouchableStore(path);
            pending_ = QStringLiteral(
                           "The settings file \"%1\" could not be read, and it could not be set aside. "
                           "The default settings are in use, and changes to them will not be kept.")
                           .arg(Shown(path));
            writeProblemNoted_ = true;
            return;
        }
    }
    // Whether the settings can be saved is known only by saving them:
    // QSettings::isWritable() says no for a file it then writes in place.
}

void SettingsFile::Sync() {
    settings_->sync();
    if (settings_->status() == QSettings::AccessError) {
        NoteWriteProblem(QStringLiteral("The settings could not be saved in \"%1\" (the file or its folder "
                                        "cannot be written). Changes to the settings will not be kept.")
                             .arg(Shown(settings_->fileName())));
    }
}

void SettingsFile::NoteWriteProblem(const QString& text) {
    if (writeProblemNoted_) return;
    writeProblemNoted_ = true;
    pending_ = pending_.isEmpty() ? text : pending_ + QStringLiteral("\n\n") + text;
}

QString SettingsFile::TakeNotice() {
    QString notice;
    notice.swap(pending_);
    return notice;
}

}  // namespace vantaro
