// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the catalogue's words reach the user in the user's language. Every source text is
// Russian and marked where it is written with QT_TRANSLATE_NOOP(context, text), so that Qt's
// lupdate collects them into .ts files although the core knows nothing of Qt; the program
// installs a translator that looks them up (QCoreApplication::translate). Without one, the
// source text is said.
//
// A phrase is looked up once per language and thread, then said from memory: a journal of a
// million lines asks for the same few phrases millions of times. Its context and source are
// string literals, and their addresses name the phrase.

#include <initializer_list>
#include <string>
#include <string_view>

namespace text {

// Returns the text to show for a source text of a context, in UTF-8; it is called from any
// thread and must not fail. Its answers are kept until the translator is replaced or
// forgetTranslations() is called.
using Translator = std::string (*)(const char* context, const char* source);

// Before any word is said; nullptr goes back to the source texts. Forgets the phrases looked
// up so far.
void installTranslator(Translator translator) noexcept;
// The installed translator's answers may have changed (another language's translations were
// loaded behind it): every thread looks its phrases up again.
void forgetTranslations() noexcept;

// The phrase in the user's language, valid until the next phrase this thread looks up after
// a change of language.
std::string_view phrase(const char* context, const char* source);

std::string say(const char* context, const char* source);
// With %1, %2, … replaced by the arguments, in the translation's order.
std::string say(const char* context, const char* source,
                std::initializer_list<std::string_view> arguments);
// The same, appended to `out`; no argument may view `out` itself.
void sayInto(std::string& out, const char* context, const char* source,
             std::initializer_list<std::string_view> arguments);

} // namespace text
