// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the catalogue's words reach the user in the user's language. Every source text is
// Russian and marked where it is written with QT_TRANSLATE_NOOP(context, text), so that Qt's
// lupdate collects them into .ts files although the core knows nothing of Qt; the program
// installs a translator that looks them up (QCoreApplication::translate). Without one, the
// source text is said.

#include <initializer_list>
#include <string>
#include <string_view>

namespace text {

// Returns the text to show for a source text of a context, in UTF-8; it is called from any
// thread and must not fail.
using Translator = std::string (*)(const char* context, const char* source);

// Before any word is said; nullptr goes back to the source texts.
void installTranslator(Translator translator) noexcept;

std::string say(const char* context, const char* source);
// With %1, %2, … replaced by the arguments, in the translation's order.
std::string say(const char* context, const char* source,
                std::initializer_list<std::string_view> arguments);

} // namespace text
