#pragma once

// The main program's settings file: the per-user store of organisation and
// application "Vantaro", group "Settings" (an INI file under the user's
// configuration folder), and the recent-file list beside it.  Every key of
// the table of settings is read as its row's kind; a stored value that does
// not read as its kind counts as absent; what a value means is decided by
// SettingsFromStore.

#include <QSettings>
#include <QString>
#include <QStringList>
#include <memory>

#include "document/settings_values.h"
#include "document/ui/settings_file.h"

namespace vantaro {

inline constexpr int kRecentFileCount = 8;

class SettingsStore {
public:
    SettingsStore();
    // A store in the INI file `iniPath` instead of the user's own (tests).
    explicit SettingsStore(const QString& iniPath);

    // Every key of the group as it is stored.
    StoredSettings ReadStored() const;
    VantaroSettings Read() const { return SettingsFromStore(ReadStored()); }

    // A row's member as stored, by its kind.
    void Write(const SettingRow& row, const VantaroSettings& settings);
    void WriteInt(const char* key, int value);
    void WriteString(const char* key, const std::string& value);
    void WriteBlock(const char* key, const std::vector<uint8_t>& block);
    std::optional<std::vector<uint8_t>> ReadBlock(const char* key) const;
    std::optional<std::string> ReadString(const char* key) const;

    // The recent-file list, newest first, at most kRecentFileCount entries.
    QStringList RecentFiles() const;
    void WriteRecentFiles(const QStringList& files);

    // Writes pending changes.  A failure is kept for TakeNotice.
    void Sync();
    QString FileName() const;

    // What the user should be told about the settings file, once: that it
    // could not be read (kept as "<file>.bad"; the defaults are in use), or
    // that changes cannot be saved.  Empty when there is nothing new.
    QString TakeNotice() { return file_.TakeNotice(); }

private:
    SettingsFile file_;
    QSettings* settings_;  // file_'s store
};

}  // namespace vantaro
