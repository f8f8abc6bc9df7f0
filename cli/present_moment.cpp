#include "cli/present_moment.h"

#include <QDateTime>
#include <QLocale>

#include "document/ui/date_text.h"

namespace vantaro::cli {

PresentMoment ClockMoment() { return LocalClockMoment(); }

std::string LocaleMomentText(const PresentMoment& moment) {
    if (!moment.valid) return std::string();
    const QDateTime dt(QDate(moment.year, moment.month, moment.day),
                       QTime(moment.hour, moment.minute, moment.second));
    return QLocale::system().toString(dt, QLocale::ShortFormat).toStdString();
}

}  // namespace vantaro::cli
