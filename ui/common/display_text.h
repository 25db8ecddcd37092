// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Names pass between the window's UTF-16 texts and the scheduler's UTF-8 ones unchanged,
// whatever the user typed or pasted: a leading U+FEFF stays, and a lone surrogate, which
// UTF-8 cannot hold, is kept as the three bytes its code point would take (the way WTF-8
// writes it), so that converting back gives the same surrogate.
//
// Bytes that no text from the window can produce (a stray continuation byte, an overlong or
// cut-off sequence, a code point past U+10FFFF) are shown as U+FFFD, one per byte.

#include <QString>
#include <string>
#include <string_view>

class QFontMetrics;

// A tool tip that shows `text` as it is, on lines of its own: a tool tip would take text
// that looks like markup for markup.
QString plainToolTip(const QString& text);

// The whole text, for everything that reads a name back: the editor, assistive technology.
QString textFromCore(std::string_view utf8);
std::string textToCore(QStringView text);

// What a view draws of a name: its first displayedCharacters characters and an ellipsis
// when it is longer. Only the part that can be seen is laid out, so a huge name costs no
// more to draw than a short one.
inline constexpr qsizetype displayedCharacters = 256;
QString displayText(std::string_view utf8);

// Enough of a name's UTF-8 for its display text: a character takes at most four bytes, and
// the bytes past the shown characters tell that the name goes on.
inline constexpr std::size_t displayedBytes = 4 * displayedCharacters + 4;

// The start of `text` that covers `width` pixels in `metrics`' font with some to spare, for a
// view to lay out instead of the whole; a text that fits comes back whole. Characters are
// measured one by one, which is cheap next to laying them out together.
QString visibleStart(const QString& text, const QFontMetrics& metrics, int width);
