#pragma once

// The settings file of either program, watched for the two faults that would
// otherwise pass in silence:
//   - a file that cannot be read (binary junk, a section never closed): its
//     values are lost, and the next save would replace it.  It is moved aside to
//     "<file>.bad" so that nothing is destroyed, and the program goes on with
//     the default settings;
//   - a store that cannot be written (a read-only folder, a full disk):
//     changes would silently not be kept.
//   - a name that is not a regular file (a pipe, a device): opening it could
//     wait for ever before any window shows.  It is not opened at all; the
//     program goes on with the default settings and keeps no changes.
// Each fault gives one notice for the user, once.

#include <QSettings>
#include <QString>
#include <functional>
#include <memory>

namespace vantaro {

class SettingsFile {
public:
    // Opens the store with `open`, which reads the file `path`; `open` is
    // called again after a file that could not be read was moved aside, to
    // start from an empty store, and not at all when `path` names something
    // other than a regular file.
    SettingsFile(const std::function<std::unique_ptr<QSettings>()>& open, const QString& path);

    // The file QSettings reads for the user scope of organisation `org` and
    // application `app` in `format` (NativeFormat or IniFormat) on Linux:
    // "<configuration folder>/org/app.conf" or ".ini".
    static QString UserFile(QSettings::Format format, const QString& org, const QString& app);

    QSettings& Settings() { return *settings_; }
    const QSettings& Settings() const { return *settings_; }

    // Writes pending changes; a failure is noted for TakeNotice.
    void Sync();

    // What the user should be told now, or an empty text: why the file
    // could not be read (at start-up), or that changes are not being kept
    // (after the first save that failed).
    // Each is given once; asking again gives an empty text.
    QString TakeNotice();

    // The file's copy kept after it could not be read; empty when none.
    const QString& BadCopy() const { return badCopy_; }

private:
    void NoteWriteProblem(const QString& text);

    std::unique_ptr<QSettings> settings_;
    QString badCopy_;
    QString pending_;
    bool writeProblemNoted_ = false;
};

}  // namespace vantaro
