// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/display_text.h"

#include <QFontMetrics>
#include <QTextDocument>
#include <limits>

namespace {

constexpr char16_t replacement = 0xFFFD;
constexpr char16_t ellipsis = 0x2026;

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Reads one character at `at`, surrogate code points included; an ill-formed sequence
// gives U+FFFD and consumes its first byte only.
char32_t decodeOne(std::string_view utf8, std::size_t& at) {
    const auto byte = [&](std::size_t i) {
        return static_cast<unsigned char>(utf8[i]);
    };
    const unsigned char lead = byte(at);
    int length = 0;
    char32_t code = 0;
    char32_t lowest = 0;
    if (lead < 0x80) {
        ++at;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        code = lead & 0x1F;
        lowest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        code = lead & 0x0F;
        lowest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        code = lead & 0x07;
        lowest = 0x10000;
    } else {
        ++at;
        return replacement;
    }
    if (utf8.size() - at < static_cast<std::size_t>(length)) {
        ++at;
        return replacement;
    }
    for (int i = 1; i < length; ++i) {
        if (!isContinuation(byte(at + i))) {
            ++at;
            return replacement;
        }
        code = code << 6 | (byte(at + i) & 0x3F);
    }
    if (code < lowest || code > 0x10FFFF) {
        ++at;
        return replacement;
    }
    at += static_cast<std::size_t>(length);
    return code;
}

void append(QString& text, char32_t code) {
    if (code < 0x10000) {
        text.append(QChar(static_cast<char16_t>(code)));
    } else {
        const char32_t offset = code - 0x10000;
        text.append(QChar(static_cast<char16_t>(0xD800 + (offset >> 10))));
        text.append(QChar(static_cast<char16_t>(0xDC00 + (offset & 0x3FF))));
    }
}

// Decodes at most `limit` characters; `complete` tells whether that was the whole text.
QString decode(std::string_view utf8, qsizetype limit, bool& complete) {
    QString text;
    // A character takes at most two UTF-16 units, and never more units than bytes.
    const auto bytes = static_cast<qsizetype>(utf8.size());
    text.reserve(limit < bytes / 2 ? 2 * limit + 1 : bytes + 1);
    std::size_t at = 0;
    for (qsizetype characters = 0; at < utf8.size() && characters < limit; ++characters)
        append(text, decodeOne(utf8, at));
    complete = at == utf8.size();
    return text;
}

// Whether the bytes hold a surrogate code point, which only a lone surrogate from the window
// gives and Qt's decoder would replace.
bool holdsSurrogate(std::string_view utf8) {
    for (std::size_t at = utf8.find('\xED'); at != std::string_view::npos;
         at = utf8.find('\xED', at + 1)) {
        if (at + 1 < utf8.size() && static_cast<unsigned char>(utf8[at + 1]) >= 0xA0)
            return true;
    }
    return false;
}

bool holdsLoneSurrogate(QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            return true;
    }
    return false;
}

} // namespace

QString textFromCore(std::string_view utf8) {
    if (!holdsSurrogate(utf8)) {
        // Qt's decoder, which is quicker and replaces bad bytes the same way, drops the
        // byte-order mark the text starts with.
        QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
        if (utf8.starts_with("\xEF\xBB\xBF"))
            text.prepend(QChar(0xFEFF));
        return text;
    }
    bool complete = false;
    return decode(utf8, std::numeric_limits<qsizetype>::max(), complete);
}

std::string textToCore(QStringView text) {
    if (!holdsLoneSurrogate(text))
        return text.toUtf8().toStdString();
    std::string utf8;
    utf8.reserve(static_cast<std::size_t>(text.size()));
    const auto put = [&utf8](unsigned code) {
        utf8.push_back(static_cast<char>(code));
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t code = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            code = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        if (code < 0x80) {
            put(code);
        } else if (code < 0x800) {
            put(0xC0 | code >> 6);
            put(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            // A lone surrogate lands here too, as the three bytes of its code point.
            put(0xE0 | code >> 12);
            put(0x80 | (code >> 6 & 0x3F));
            put(0x80 | (code & 0x3F));
        } else {
            put(0xF0 | code >> 18);
            put(0x80 | (code >> 12 & 0x3F));
            put(0x80 | (code >> 6 & 0x3F));
            put(0x80 | (code & 0x3F));
        }
    }
    return utf8;
}

QString displayText(std::string_view utf8) {
    bool complete = false;
    QString text = decode(utf8, displayedCharacters, complete);
    if (!complete)
        text.append(QChar(ellipsis));
    return text;
}

QString visibleStart(const QString& text, const QFontMetrics& metrics, int width) {
    // Characters laid out together can run narrower than measured alone (kerning, ligatures,
    // joined scripts); a quarter more and a few characters cover that.
    const int enough = width + width / 4 + 4 * metrics.averageCharWidth();
    int covered = 0;
    for (qsizetype end = 0; end < text.size();) {
        const bool pair = text.at(end).isHighSurrogate() && end + 1 < text.size() &&
                          text.at(end + 1).isLowSurrogate();
        covered += pair ? metrics.horizontalAdvance(text.mid(end, 2))
                        : metrics.horizontalAdvance(text.at(end));
        end += pair ? 2 : 1;
        if (covered > enough && end < text.size())
            return text.left(end);
    }
    return text;
}

QString plainToolTip(const QString& text) {
    return Qt::convertFromPlainText(text, Qt::WhiteSpaceNoWrap);
}
