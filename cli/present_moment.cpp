#include "cli/present_moment.h"

#include <QDateTime>
#include <QLocale>

namespace vantaro::cli {

PresentMoment ClockMoment() {
    const QDateTime now = QDateTime::currentDateTime();
    PresentMoment moment;
    moment.valid = now.isValid();
    moment.year = now.date().year();
    moment.month = now.date().month();
    moment.day = now.date().day();
    moment.hour = now.time().hour();
    moment.minute = now.time().minute();
    moment.second = now.time().second();
    return moment;
}

std::string LocaleMomentText(const PresentMoment& moment) {
    if (!moment.valid) return std::string();
    const QDateTime dt(QDate(moment.year, moment.month, moment.day),
                       QTime(moment.hour, moment.minute, moment.second));
    return QLocale::system().toString(dt, QLocale::ShortFormat).toStdString();
}

}  // namespace vantaro::cli
