#pragma once

// The PDF file a Print command proposes: the chart's name in the folder of
// the last file printed to (or `fallbackFolder` before any), never a fixed
// "print.pdf" that a second chart would overwrite.

#include <QChar>
#include <QDir>
#include <QFileInfo>
#include <QString>

namespace vantaro {

// `chartName` as a file name: folder separators and control characters
// become "_"; an empty name is "Untitled".
inline QString PrintFileBaseName(const QString& chartName) {
    QString name = chartName.trimmed().isEmpty() ? QStringLiteral("Untitled") : chartName;
    for (QChar& ch : name) {
        if (ch == QLatin1Char('/') || ch == QLatin1Char('\\') || ch.category() == QChar::Other_Control) {
            ch = QLatin1Char('_');
        }
    }
    return name;
}

// "<folder of lastFile or fallbackFolder>/<chart name>.pdf".
inline QString ProposedPrintFile(const QString& lastFile, const QString& fallbackFolder, const QString& chartName) {
    const QString folder = lastFile.isEmpty() ? fallbackFolder : QFileInfo(lastFile).absolutePath();
    return QDir(folder).filePath(PrintFileBaseName(chartName) + QStringLiteral(".pdf"));
}

}  // namespace vantaro
