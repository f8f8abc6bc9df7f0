#include "cli/date_format.h"

#include <QDate>
#include <QLocale>
#include <cstdio>


namespace vantaro::cli {

DateFormatter MakeDateFormatter(const std::string& mode) {
    if (mode == "iso") {
        return [](const CivilDate& d) {
            char buffer[24];
            std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", d.year, d.month, d.day);
            return std::string(buffer);
        };
    }
    if (mode == "locale") {
        return [](const CivilDate& d) {
            return QLocale::system().toString(QDate(d.year, d.month, d.day), QLocale::ShortFormat).toStdString();
        };
    }
    return {};
}

}  // namespace vantaro::cli
