// SPDX-License-Identifier: GPL-3.0-or-later
// The separator of the time column: read from the system's time format for the locale, and
// ":" whenever that format gives no separator of punctuation.

#include "ui/main_window/time_separator.h"

#include <QLocale>
#include <QtTest>

Q_DECLARE_METATYPE(std::optional<QString>)

class TimeSeparatorTest : public QObject {
    Q_OBJECT

private slots:
    void strftimeFormats_data();
    void strftimeFormats();
    void qtFormats_data();
    void qtFormats();
    void systemSeparator();
};

namespace {

const std::optional<QString> noHourAndMinute;

void addColumns() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<std::optional<QString>>("between");
    QTest::addColumn<QString>("separator");
}

void addRow(const char* name, const QString& format, std::optional<QString> between,
            const char* separator) {
    QTest::newRow(name) << format << between << QString::fromUtf8(separator);
}

} // namespace

void TimeSeparatorTest::strftimeFormats_data() {
    addColumns();
    addRow("colons", "%H:%M:%S", ":", ":");
    addRow("dots", "%H.%M.%S", ".", ".");
    addRow("%T", "%T", ":", ":");
    addRow("%R", "%R", ":", ":");
    addRow("12-hour with a day period", "%I:%M:%S %p", ":", ":");
    addRow("blank-padded hour", "%k.%M", ".", ".");
    addRow("flags and a width", "%-H:%02M", ":", ":");
    addRow("alternative digits", "%OH:%OM:%OS", ":", ":");
    addRow("ratio sign", "%H\u2236%M", "\u2236", "\u2236");
    addRow("letter", "%Hh%M", "h", ":");
    addRow("space", "%H %M %S", " ", ":");
    addRow("spaced colon", "%H : %M", " : ", ":");
    addRow("nothing between", "%H%M%S", "", ":");
    addRow("Dzongkha words", "ཆུ་ཚོད%Hཀསར་མ%Mཀསར་ཆ%S", "ཀསར་མ", ":");
    addRow("Japanese words", "%H時%M分%S秒", "時", ":");
    addRow("another field between", "%H:%p:%M", noHourAndMinute, ":");
    addRow("no hour", "%M:%S", noHourAndMinute, ":");
    addRow("percent sign alone", "%", noHourAndMinute, ":");
    addRow("empty", "", noHourAndMinute, ":");
}

void TimeSeparatorTest::strftimeFormats() {
    QFETCH(QString, format);
    QFETCH(std::optional<QString>, between);
    QFETCH(QString, separator);
    const std::optional<QString> found = separatorInStrftimeFormat(format);
    QCOMPARE(found, between);
    QCOMPARE(usableSeparator(found), separator);
}

// Qt's own formats, among them the short formats of fr_CA and dz_BT, which yield a space or
// words between the hour and the minute.
void TimeSeparatorTest::qtFormats_data() {
    addColumns();
    addRow("German", "HH:mm:ss", ":", ":");
    addRow("Finnish", "H.mm.ss", ".", ".");
    addRow("12-hour", "h:mm AP", ":", ":");
    addRow("Korean, day period first", "AP h:mm", ":", ":");
    addRow("Canadian French", "HH 'h' mm", " h ", ":");
    addRow("Dzongkha", "ཆུ་ཚོད་ h སྐར་མ་ mm AP", " སྐར་མ་ ", ":");
    addRow("quoted colon", "HH':'mm", ":", ":");
    addRow("quote doubled", "HH''mm", "'", "'");
    addRow("seconds between", "HH:ss:mm", noHourAndMinute, ":");
    addRow("no minute", "HH", noHourAndMinute, ":");
    addRow("empty", "", noHourAndMinute, ":");
}

void TimeSeparatorTest::qtFormats() {
    QFETCH(QString, format);
    QFETCH(std::optional<QString>, between);
    QFETCH(QString, separator);
    const std::optional<QString> found = separatorInQtFormat(format);
    QCOMPARE(found, between);
    QCOMPARE(usableSeparator(found), separator);
}

// Run with the locale the environment names; a locale the C library lacks leaves Qt's data,
// whose separators for fr_CA and dz_BT are no punctuation.
void TimeSeparatorTest::systemSeparator() {
    const QString expected = qEnvironmentVariable("EXPECTED_TIME_SEPARATOR", QStringLiteral(":"));
    const QString locale = qEnvironmentVariable("LC_ALL");
    if (!locale.isEmpty() && locale != QStringLiteral("C"))
        QCOMPARE(QLocale::system().name(), locale.section(u'.', 0, 0));
    QCOMPARE(systemTimeSeparator(), expected);
}

QTEST_MAIN(TimeSeparatorTest)
#include "time_separator_test.moc"
