// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/system_path.h"

#include <QFile>

namespace {

// Added to a byte from 0x80 to 0xFF it gives a lone low surrogate: byte 0xE9 becomes U+DCE9.
constexpr char16_t escapedByte = 0xDC00;

// The length of the UTF-8 character that starts at `at`, 0 when the bytes there are none.
qsizetype utf8Length(QByteArrayView bytes, qsizetype at, char32_t& codePoint) {
    const auto byte = [&](qsizetype i) {
        return static_cast<unsigned char>(bytes[at + i]);
    };
    const unsigned char lead = byte(0);
    qsizetype length = 0;
    char32_t lowest = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, codePoint = lead & 0x1F, lowest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, codePoint = lead & 0x0F, lowest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, codePoint = lead & 0x07, lowest = 0x10000;
    } else {
        return 0;
    }
    // A character cut off by the end of the input counts as none.
    if (at + length > bytes.size())
        return 0;
    for (qsizetype i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        codePoint = (codePoint << 6) | (byte(i) & 0x3F);
    }
    // `lowest` refuses overlong forms: E0 80 80 decodes to 0, below 0x800. ED A0 80 decodes to
    // U+D800, a surrogate, which UTF-8 does not allow.
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    return codePoint < lowest || codePoint > 0x10FFFF || surrogate ? 0 : length;
}

} // namespace

QString textFromSystem(QByteArrayView bytes) {
    QString text;
    text.reserve(bytes.size());
    for (qsizetype at = 0; at < bytes.size();) {
        char32_t codePoint = 0;
        const qsizetype length = utf8Length(bytes, at, codePoint);
        if (length == 0) {
            text += QChar(escapedByte + static_cast<unsigned char>(bytes[at]));
            // Only one byte is escaped before decoding starts again: C3 41 becomes U+DCC3 and then
            // "A".
            ++at;
            continue;
        }
        text += QString::fromUcs4(&codePoint, 1);
        at += length;
    }
    return text;
}

QByteArray systemPath(const QString& text) {
    QByteArray path;
    qsizetype plainFrom = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        // A low surrogate after a high one is half of an ordinary character: U+1F480 is D83D DC80,
        // and its second unit must not turn into byte 0x80.
        const bool pairedLow = i > 0 && text[i - 1].isHighSurrogate();
        if (unit < escapedByte + 0x80 || unit > escapedByte + 0xFF || pairedLow)
            continue;
        // The ordinary text since the last escaped byte is encoded as one piece, so surrogate
        // pairs stay whole.
        path += QFile::encodeName(text.mid(plainFrom, i - plainFrom));
        path += static_cast<char>(unit - escapedByte);
        plainFrom = i + 1;
    }
    return path + QFile::encodeName(text.mid(plainFrom));
}
