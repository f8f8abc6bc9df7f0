/*
 * Formats dates and times with the system locale's short formats, after passing the date pattern
 * through FourDigitYearPattern and adding seconds to the time pattern. LocaleMomentText unpacks a
 * PresentMoment and gives an empty string when it is not valid.
 */
#include "entry/ui/locale_date_text.h"

#include <QDateTime>
#include <QLocale>

#include "entry/date_text.h"

namespace vantaro {

QString FourDigitYearFormat(const QString& format) {
    return QString::fromStdString(FourDigitYearPattern(format.toStdString()));
}

namespace {

// The locale's short time format with seconds after the minutes.
QString TimeWithSeconds(QString format) {
    if (format.contains(QStringLiteral("ss"))) return format;
    // Seconds go right after the first "mm", e.g. "h:mm AP" becomes "h:mm:ss AP"; a format with no
    // "mm" comes back unchanged.
    const qsizetype minutes = format.indexOf(QStringLiteral("mm"));
    if (minutes >= 0) format.insert(minutes + 2, QStringLiteral(":ss"));
    return format;
}

}  // namespace

std::string LocaleDateText(const CivilDate& date) {
    const QLocale locale = QLocale::system();
    return locale
        .toString(QDate(date.year, date.month, date.day), FourDigitYearFormat(locale.dateFormat(QLocale::ShortFormat)))
        .toStdString();
}

std::string LocaleDateTimeText(const CivilDate& date, int hour, int minute, int second) {
    const QLocale locale = QLocale::system();
    const QDateTime moment(QDate(date.year, date.month, date.day), QTime(hour, minute, second));
    return locale
        .toString(moment, FourDigitYearFormat(locale.dateFormat(QLocale::ShortFormat)) + QLatin1Char(' ') +
                              TimeWithSeconds(locale.timeFormat(QLocale::ShortFormat)))
        .toStdString();
}

std::string LocaleMomentText(const PresentMoment& moment) {
    if (!moment.valid) return std::string();
    // CivilDate is built month, day, year, the same order the other braced CivilDate values in
    // this code use.
    return LocaleDateTimeText(CivilDate{moment.month, moment.day, moment.year}, moment.hour, moment.minute,
                              moment.second);
}

}  // namespace vantaro
