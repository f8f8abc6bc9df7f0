/*
 * SettingsStore keeps the program's settings in a QSettings store owned by a SettingsFile: the
 * user's native file, or a given INI file. Chart values live under the "Settings/" group, and
 * recent files live under "Recent File List/" as File1, File2 and so on. ReadStored walks
 * kSettingsTable and keeps only the rows whose stored value has the kind the row expects, so a
 * missing or mistyped key is simply absent from the result. Writes only change the store; nothing
 * reaches the disk until Sync.
 */
#include "document/ui/settings_store.h"

#include <QByteArray>
#include <QVariant>

namespace vantaro {
namespace {

constexpr const char* kGroup = "Settings/";
constexpr const char* kRecentGroup = "Recent File List/";

QString KeyPath(const char* group, const char* key) { return QString::fromLatin1(group) + QString::fromUtf8(key); }

}  // namespace

// settings_ points at the store that file_ holds, so it stays valid only while file_ keeps that
// store.
SettingsStore::SettingsStore()
    : file_(
          [] {
              // UserFile builds the path QSettings uses for this organisation and application, so
              // SettingsFile checks the same file this store opens.
              return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                                 QStringLiteral("Vantaro"), QStringLiteral("Vantaro"));
          },
          SettingsFile::UserFile(QSettings::NativeFormat, QStringLiteral("Vantaro"), QStringLiteral("Vantaro"))),
      settings_(&file_.Settings()) {}

SettingsStore::SettingsStore(const QString& iniPath)
    : file_([iniPath] { return std::make_unique<QSettings>(iniPath, QSettings::IniFormat); }, iniPath),
      settings_(&file_.Settings()) {}

StoredSettings SettingsStore::ReadStored() const {
    // A value counts as a number only after trimming: " 12 " gives 12, while "12a" or an empty
    // text gives nothing, and that row is left out.
    auto integer = [this](const char* key) -> std::optional<int> {
        const QVariant value = settings_->value(KeyPath(kGroup, key));
        if (!value.isValid()) return std::nullopt;
        if (value.typeId() == QMetaType::QByteArray) return std::nullopt;  // a byte block is no number
        bool ok = false;
        const int number = value.toString().trimmed().toInt(&ok);
        if (!ok) return std::nullopt;
        return number;
    };
    StoredSettings s;
    // Each row found goes into the map of its kind, keyed by the row's key; rows not found are
    // absent from s.
    for (const SettingRow& row : kSettingsTable) {
        switch (row.kind) {
            case SettingKind::kInteger:
                if (const auto number = integer(row.key)) s.integers.emplace(row.key, *number);
                break;
            case SettingKind::kString:
                if (auto text = ReadString(row.key)) s.strings.emplace(row.key, std::move(*text));
                break;
            case SettingKind::kBlock:
                if (auto block = ReadBlock(row.key)) s.blocks.emplace(row.key, std::move(*block));
                break;
        }
    }
    return s;
}

std::optional<std::vector<uint8_t>> SettingsStore::ReadBlock(const char* key) const {
    const QVariant value = settings_->value(KeyPath(kGroup, key));
    // A block is taken only when QSettings hands back a byte array; a text under the key is not
    // read as bytes.
    if (!value.isValid() || value.typeId() != QMetaType::QByteArray) return std::nullopt;
    const QByteArray bytes = value.toByteArray();
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

std::optional<std::string> SettingsStore::ReadString(const char* key) const {
    const QVariant value = settings_->value(KeyPath(kGroup, key));
    if (!value.isValid() || value.typeId() == QMetaType::QByteArray) return std::nullopt;
    // A text with commas comes back from the INI file as a list.
    if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(QLatin1Char(',')).toStdString();
    return value.toString().toStdString();
}

void SettingsStore::Write(const SettingRow& row, const VantaroSettings& settings) {
    // The row's member gives the value as a variant, and the type it holds picks the writer:
    // int32_t, text, or else a byte block.
    const SettingValue value = row.member.stored(settings);
    if (const auto* number = std::get_if<int32_t>(&value)) {
        WriteInt(row.key, *number);
    } else if (const auto* text = std::get_if<std::string>(&value)) {
        WriteString(row.key, *text);
    } else {
        WriteBlock(row.key, std::get<std::vector<uint8_t>>(value));
    }
}

void SettingsStore::WriteInt(const char* key, int value) { settings_->setValue(KeyPath(kGroup, key), value); }

void SettingsStore::WriteString(const char* key, const std::string& value) {
    settings_->setValue(KeyPath(kGroup, key), QString::fromStdString(value));
}

void SettingsStore::WriteBlock(const char* key, const std::vector<uint8_t>& block) {
    settings_->setValue(KeyPath(kGroup, key),
                        QByteArray(reinterpret_cast<const char*>(block.data()), static_cast<qsizetype>(block.size())));
}

QStringList SettingsStore::RecentFiles() const {
    QStringList files;
    // Keys File1 through File kRecentFileCount are read in order, and empty entries and repeats
    // are skipped, so each file keeps its first place.
    for (int i = 1; i <= kRecentFileCount; ++i) {
        const QString file = settings_->value(KeyPath(kRecentGroup, "File") + QString::number(i)).toString();
        if (!file.isEmpty() && !files.contains(file)) files.append(file);
    }
    return files;
}

void SettingsStore::WriteRecentFiles(const QStringList& files) {
    for (int i = 1; i <= kRecentFileCount; ++i) {
        const QString key = KeyPath(kRecentGroup, "File") + QString::number(i);
        if (i <= files.size()) {
            settings_->setValue(key, files[i - 1]);
        } else {
            // Keys past the end of the list are removed, so a shorter list leaves no older names
            // behind.
            settings_->remove(key);
        }
    }
}

// Syncing through SettingsFile lets a failed write be noted for its one-time notice.
void SettingsStore::Sync() { file_.Sync(); }

QString SettingsStore::FileName() const { return settings_->fileName(); }

}  // namespace vantaro
