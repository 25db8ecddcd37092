// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window/time_separator.h"

#include <QLocale>
#include <algorithm>
#include <langinfo.h>
#include <locale.h>

namespace {

bool isHourConversion(QChar c) {
    // 24-hour and 12-hour, zero- or blank-padded.
    return c == u'H' || c == u'I' || c == u'k' || c == u'l';
}

} // namespace

std::optional<QString> separatorInStrftimeFormat(QStringView format) {
    // Reads "%", the flags, a width and the E or O modifier, and the conversion character.
    qsizetype hourEnd = -1;
    for (qsizetype i = 0; i < format.size(); ++i) {
        if (format[i] != u'%')
            continue;
        const qsizetype start = i++;
        while (i < format.size() && QStringView(u"_-0^#").contains(format[i]))
            ++i;
        while (i < format.size() && format[i].isDigit())
            ++i;
        if (i < format.size() && (format[i] == u'E' || format[i] == u'O'))
            ++i;
        if (i >= format.size())
            break;
        const QChar conversion = format[i];
        if (conversion == u'T' || conversion == u'R')
            return QStringLiteral(":");
        if (isHourConversion(conversion)) {
            hourEnd = i + 1;
        } else if (conversion == u'M' && hourEnd >= 0) {
            return format.mid(hourEnd, start - hourEnd).toString();
        } else if (conversion != u'%') {
            // Anything else between the hour and the minute is no separator.
            hourEnd = -1;
        }
    }
    return std::nullopt;
}

std::optional<QString> separatorInQtFormat(QStringView format) {
    // Letters that name no field are text as written, as Qt reads them.
    qsizetype hourEnd = -1;
    QString between;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == u'\'') {
            // Quoted text; two quotes stand for one.
            const qsizetype close = format.indexOf(u'\'', i + 1);
            const qsizetype end = close < 0 ? format.size() : close;
            if (hourEnd >= 0)
                between += end == i + 1 ? QStringLiteral("'") : format.mid(i + 1, end - i - 1);
            i = end;
        } else if (c == u'h' || c == u'H') {
            while (i + 1 < format.size() && format[i + 1] == c)
                ++i;
            hourEnd = i + 1;
            between.clear();
        } else if (c == u'm' && hourEnd >= 0) {
            return between;
        } else if (QStringView(u"aAtsz").contains(c)) {
            // Another field between the hour and the minute.
            hourEnd = -1;
        } else if (hourEnd >= 0) {
            between += c;
        }
    }
    return std::nullopt;
}

QString usableSeparator(const std::optional<QString>& separator) {
    const auto isMark = [](QChar c) {
        return c.isPunct() || c.isSymbol();
    };
    if (separator && !separator->isEmpty() &&
        std::all_of(separator->begin(), separator->end(), isMark))
        return *separator;
    return QStringLiteral(":");
}

QString systemTimeSeparator() {
    std::optional<QString> separator;
    // The LC_TIME locale the environment names, whatever the program's own locale is.
    if (const locale_t timeLocale = newlocale(LC_TIME_MASK, "", static_cast<locale_t>(0))) {
        const QString format = QString::fromLocal8Bit(nl_langinfo_l(T_FMT, timeLocale));
        freelocale(timeLocale);
        separator = separatorInStrftimeFormat(format);
    }
    if (!separator)
        separator = separatorInQtFormat(QLocale::system().timeFormat(QLocale::ShortFormat));
    return usableSeparator(separator);
}
