// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The separator between hours and minutes in the time column, as the system's own time
// format for the user's locale writes it.

#include <QString>
#include <QStringView>
#include <optional>

// The text between the hour and the minute in a strftime format ("%H:%M:%S" gives ":");
// nothing when the format has no hour followed by a minute.
std::optional<QString> separatorInStrftimeFormat(QStringView format);
// The same for a Qt time format ("HH:mm:ss" gives ":"), quoted text taken as written.
std::optional<QString> separatorInQtFormat(QStringView format);

// A separator is taken only if it is made of punctuation or symbols; a space, a letter
// or an empty text gives ":", so that hours, minutes and seconds never run together or
// read as words.
QString usableSeparator(const std::optional<QString>& separator);

// From the C library's time format of the LC_TIME locale (nl_langinfo(T_FMT)); from
// Qt's locale data for the system locale if that format names no hour and minute.
QString systemTimeSeparator();
