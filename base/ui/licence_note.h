#pragma once

// The licence lines of both programs' About boxes: the copyright, the GNU
// Affero GPL (version 3 or later) with its "no warranty", and where the
// licence text and the complete source are as the package installs them (the
// project has no public address, so the source travels with the programs).

#include <QLabel>
#include <QString>
#include <QWidget>

namespace vantaro {

inline constexpr char kLicenceFile[] = "/usr/share/doc/vantaro/copyright";
inline constexpr char kSourceArchive[] = "/usr/share/doc/vantaro/vantaro-source.tar.xz";

inline QString LicenceNote() {
    return QStringLiteral(
               "Copyright \u00A9 2026 The Vantaro developers.\n"
               "Licensed under the GNU Affero General Public License, version 3 or later. "
               "It comes with no warranty.\n"
               "As the package installs them, the licence text is in\n%1\nand the complete source in\n%2")
        .arg(QString::fromLatin1(kLicenceFile), QString::fromLatin1(kSourceArchive));
}

// The note as a label named "licence", wrapped to a width that keeps it to a
// few lines, each path on a line of its own; its text can be selected, so
// that the paths can be copied.
inline QLabel* MakeLicenceLabel(QWidget* parent) {
    auto* label = new QLabel(LicenceNote(), parent);
    label->setObjectName(QStringLiteral("licence"));
    label->setWordWrap(true);
    label->setMinimumWidth(360);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

}  // namespace vantaro
