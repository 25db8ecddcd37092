// SPDX-License-Identifier: GPL-3.0-or-later
// Names between the window's UTF-16 and the scheduler's UTF-8: every text the window can hold
// goes there and back unchanged, bytes no window text gives are shown as U+FFFD, and views
// draw at most the first few hundred characters of a name.

#include "ui/common/display_text.h"

#include <QFontMetrics>
#include <QtTest>

namespace {

// Runs the text conversions over tables of rows, which each test fetches from its _data slot. The
// first pair of slots encodes and decodes whole texts, the second feeds raw bytes straight to the
// decoders, and the last two check how much of a long text displayText and visibleStart keep. The
// helpers bytes and view carry explicit lengths between Qt's and the standard string types, so a
// NUL counts as data.
QByteArray bytes(const std::string& text) {
    return QByteArray::fromStdString(text);
}

// Borrows the array's memory without copying, so the array must outlive the view.
std::string_view view(const QByteArray& utf8) {
    return {utf8.constData(), static_cast<std::size_t>(utf8.size())};
}

} // namespace

class DisplayTextTest : public QObject {
    Q_OBJECT

private slots:
    void windowTextsGoThereAndBack_data();
    void windowTextsGoThereAndBack();
    void bytesNoWindowTextGivesAreShownAsReplacements_data();
    void bytesNoWindowTextGivesAreShownAsReplacements();
    void viewsDrawTheStartOfALongName_data();
    void viewsDrawTheStartOfALongName();
    void viewsLayOutOnlyWhatTheirRoomShows_data();
    void viewsLayOutOnlyWhatTheirRoomShows();
};

void DisplayTextTest::windowTextsGoThereAndBack_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("utf8");
    // Together these units are U+1F600. The rows below also use them apart or in reverse, where
    // each must survive as its own three bytes.
    const QChar high(0xD83D);
    const QChar low(0xDE00);
    QTest::newRow("empty") << QString() << QByteArray();
    QTest::newRow("ASCII") << QStringLiteral("Task 1") << QByteArray("Task 1");
    QTest::newRow("Cyrillic") << QStringLiteral("Отчёт") << QByteArray("Отчёт");
    QTest::newRow("pair outside the basic plane") << QStringLiteral("😀") << QByteArray("😀");
    // The length 3 is needed: from the pointer alone the array would end at the NUL and hold one
    // byte.
    QTest::newRow("NUL inside") << QStringLiteral("a\0b") << QByteArray("a\0b", 3);
    // The literal is split because a hex escape takes in every hex digit after it, and a, b and c
    // are hex digits.
    QTest::newRow("leading byte-order mark")
        << QStringLiteral("\uFEFFabc") << QByteArray("\xEF\xBB\xBF") + "abc";
    QTest::newRow("byte-order mark alone")
        << QStringLiteral("\uFEFF") << QByteArray("\xEF\xBB\xBF");
    QTest::newRow("two byte-order marks")
        << QStringLiteral("\uFEFF\uFEFF") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF");
    // 0xD83D is 1101 100000 111101 in bits, which the three-byte pattern turns into ED A0 BD.
    QTest::newRow("lone high surrogate at the end")
        << (QStringLiteral("a") + high) << QByteArray("a\xED\xA0\xBD");
    QTest::newRow("lone low surrogate at the start")
        << (QString(low) + QStringLiteral("a")) << QByteArray("\xED\xB8\x80") + "a";
    QTest::newRow("high surrogate before a letter")
        << (QString(high) + QStringLiteral("b")) << QByteArray("\xED\xA0\xBD") + "b";
    QTest::newRow("surrogates in reverse order")
        << (QString(low) + high) << QByteArray("\xED\xB8\x80\xED\xA0\xBD");
    QTest::newRow("highest code point")
        << QString::fromUcs4(U"\U0010FFFF", 1) << QByteArray("\xF4\x8F\xBF\xBF");
}

void DisplayTextTest::windowTextsGoThereAndBack() {
    QFETCH(QString, text);
    QFETCH(QByteArray, utf8);
    // The encoding is compared with fixed bytes, since two mistakes that cancel out would pass a
    // round trip alone.
    QCOMPARE(bytes(textToCore(text)), utf8);
    QCOMPARE(textFromCore(view(utf8)), text);
    QCOMPARE(displayText(view(utf8)), text);
}

void DisplayTextTest::bytesNoWindowTextGivesAreShownAsReplacements_data() {
    QTest::addColumn<QByteArray>("utf8");
    QTest::addColumn<QString>("shown");
    const QString r(QChar(0xFFFD));
    QTest::newRow("stray continuation byte") << QByteArray("a\x80") + "b"
                                             << "a" + r + "b";
    // Each byte of a broken sequence gets its own U+FFFD: E2 82 lacks its third byte and gives
    // two, not one.
    QTest::newRow("sequence cut off at the end") << QByteArray("a\xE2\x82") << "a" + r + r;
    QTest::newRow("sequence cut off by a letter") << QByteArray("\xE2\x82") + "a" << r + r + "a";
    QTest::newRow("overlong slash") << QByteArray("\xC0\xAF") << r + r;
    QTest::newRow("overlong NUL in three bytes") << QByteArray("\xE0\x80\x80") << r + r + r;
    // F4 8F BF BF is the highest valid sequence, so a second byte of 90 makes all four bytes
    // invalid.
    QTest::newRow("past U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << r + r + r + r;
    QTest::newRow("no lead byte can start with F8") << QByteArray("\xF8z") << r + "z";
    QTest::newRow("valid text goes on after a bad byte")
        << QByteArray("\xFFОк") << r + QStringLiteral("Ок");
    // Beside a lone surrogate, which Qt's own decoder would not keep.
    QTest::newRow("bad byte after a lone surrogate")
        << QByteArray("\xED\xA0\x80\x80") << QString(QChar(0xD800)) + r;
    QTest::newRow("cut-off sequence before a lone surrogate")
        << QByteArray("\xE2\x82\xED\xB0\x80") << r + r + QChar(0xDC00);
}

void DisplayTextTest::bytesNoWindowTextGivesAreShownAsReplacements() {
    QFETCH(QByteArray, utf8);
    QFETCH(QString, shown);
    QCOMPARE(textFromCore(view(utf8)), shown);
    QCOMPARE(displayText(view(utf8)), shown);
}

void DisplayTextTest::viewsDrawTheStartOfALongName_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("drawn");
    const QString ellipsis(QChar(0x2026));
    // This makes 700 characters; displayedCharacters must stay below that, or the row that is one
    // character longer would not exceed the limit.
    const QString letters = QStringLiteral("Задача ").repeated(100);
    const QString emoji = QStringLiteral("😀").repeated(displayedCharacters + 1);
    QTest::newRow("short") << QStringLiteral("Отчёт") << QStringLiteral("Отчёт");
    QTest::newRow("as long as is drawn")
        << letters.left(displayedCharacters) << letters.left(displayedCharacters);
    QTest::newRow("one character longer")
        << letters.left(displayedCharacters + 1) << letters.left(displayedCharacters) + ellipsis;
    // Each emoji takes two UTF-16 units, so the cut falls after 2 * displayedCharacters units.
    QTest::newRow("pairs are counted as one character and never cut")
        << emoji << emoji.left(2 * displayedCharacters) + ellipsis;
    QTest::newRow("1 MiB") << QStringLiteral("x").repeated(1 << 20)
                           << QStringLiteral("x").repeated(displayedCharacters) + ellipsis;
}

void DisplayTextTest::viewsDrawTheStartOfALongName() {
    QFETCH(QString, text);
    QFETCH(QString, drawn);
    const std::string utf8 = textToCore(text);
    QCOMPARE(displayText(utf8), drawn);
    // Every other reader gets the whole text.
    QVERIFY(textFromCore(utf8) == text);
}

void DisplayTextTest::viewsLayOutOnlyWhatTheirRoomShows_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::newRow("fits") << QStringLiteral("Отчёт") << 200;
    QTest::newRow("a little wider than the room") << QStringLiteral("Задача ").repeated(6) << 150;
    // A text wider than twice the room plus 100 pixels, here 2 * 64 + 100 = 228, must also come
    // back shorter.
    QTest::newRow("far wider than the room") << QStringLiteral("Задача ").repeated(100) << 64;
    QTest::newRow("narrow letters") << QStringLiteral("il.").repeated(100) << 217;
    QTest::newRow("pairs outside the basic plane") << QStringLiteral("😀").repeated(100) << 64;
    // With width 0 any start is wide enough, so this row rests on the check that the result is not
    // empty.
    QTest::newRow("no room") << QStringLiteral("Задача") << 0;
}

// What a view lays out is the start of its text and, laid out, at least as wide as the room
// (or all of the text).
void DisplayTextTest::viewsLayOutOnlyWhatTheirRoomShows() {
    QFETCH(QString, text);
    QFETCH(int, width);
    const QFontMetrics metrics(QFont(QStringLiteral("Liberation Sans"), 8));
    const QString start = visibleStart(text, metrics, width);
    QVERIFY(text.startsWith(start));
    QVERIFY(start == text || metrics.horizontalAdvance(start) >= width);
    // Ending on a high surrogate would mean the cut had split a pair.
    QVERIFY(!start.isEmpty() && !start.back().isHighSurrogate());
    // Not much more than the room takes: a long text is cut.
    if (metrics.horizontalAdvance(text) > 2 * width + 100)
        QVERIFY(start.size() < text.size());
}

// QFont and QFontMetrics need a GUI application object, which QTEST_GUILESS_MAIN would not create.
QTEST_MAIN(DisplayTextTest)
#include "display_text_test.moc"
