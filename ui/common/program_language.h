// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language the program speaks: Russian unless English is asked for, by `--language en`
// or by the journal's «Вид» → «Язык», which the program remembers for its next start. The
// system's locale never chooses it, so the same command prints the same bytes everywhere.
// English comes from the translations built into the program (translations/*.ts).

#include <QString>
#include <optional>

class QCoreApplication;

enum class Language { Russian, English };

// "ru" or "en"; nothing for any other name.
std::optional<Language> languageNamed(const QString& name);
QString languageName(Language language);

// Loads the language's translations into the application, which must exist; Russian, the
// language of the sources, needs none.
void useLanguage(Language language);
// The language last loaded by useLanguage(); Russian before.
Language currentLanguage() noexcept;

// Everything the windows say in the language: the program's own words, the catalogue's, and
// Qt's own texts (file dialogs, context menus, buttons), which are English unless Qt's
// Russian translations are loaded, and so are loaded only for Russian. Once per application,
// before the first window.
void useWindowLanguage(QCoreApplication& application, Language language);

// Before any application exists, for the command line's own words: the catalogue's words
// come from the language's translations, looked up directly.
void speakBeforeApplication(Language language);

// The choice the journal's menu remembers; Russian until one is made.
Language rememberedLanguage();
void rememberLanguage(Language language);
