// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/program_language.h"

#include "core/text/catalogue.h"
#include "ui/common/catalogue_translation.h"
#include "ui/common/program_settings.h"
#include "ui/common/qt_translations.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTranslator>

namespace {

const QString languageKey = QStringLiteral("language");

// Written only by useLanguage(); speakBeforeApplication() and rememberLanguage() leave it as it
// is, so currentLanguage() tells what the application speaks, not what is stored.
Language loaded = Language::Russian;

QSettings settings() {
    return QSettings(QString::fromLatin1(programSettingsOrganization),
                     QString::fromLatin1(programSettingsApplication));
}

} // namespace

std::optional<Language> languageNamed(const QString& name) {
    if (name == QLatin1String("ru"))
        return Language::Russian;
    if (name == QLatin1String("en"))
        return Language::English;
    return std::nullopt;
}

QString languageName(Language language) {
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("ru");
}

void useLanguage(Language language) {
    static QTranslator english;
    // Taken out whatever the language: asking for English twice then leaves it installed once, and
    // asking for Russian leaves the source texts.
    QCoreApplication::removeTranslator(&english);
    loaded = language;
    if (language != Language::English)
        return;
    // The static translator keeps what it has loaded, so a later switch back to English skips the
    // loading.
    if (english.isEmpty() && !english.load(QStringLiteral(":/translations/task_scheduler_en.qm")))
        qFatal("the English translations are not built into the program");
    QCoreApplication::installTranslator(&english);
}

void speakBeforeApplication(Language language) {
    if (language != Language::English) {
        text::installTranslator(nullptr);
        return;
    }
    // Static, so that the lambda below needs no capture and can use it long after this function
    // has returned.
    static QTranslator english;
    if (english.isEmpty() && !english.load(QStringLiteral(":/translations/task_scheduler_en.qm")))
        qFatal("the English translations are not built into the program");
    text::installTranslator([](const char* context, const char* source) {
        const QString translated = english.translate(context, source);
        // An empty result means that no translation was found; the source text is shown rather
        // than nothing.
        return translated.isEmpty() ? std::string(source) : translated.toStdString();
    });
}

Language currentLanguage() noexcept {
    return loaded;
}

void useWindowLanguage(QCoreApplication& application, Language language) {
    if (language == Language::Russian)
        installQtTranslations(application);
    useLanguage(language);
    installCatalogueTranslation();
}

Language rememberedLanguage() {
    // A missing or unknown value gives nothing in languageNamed(), so both end as Russian.
    return languageNamed(settings().value(languageKey).toString()).value_or(Language::Russian);
}

void rememberLanguage(Language language) {
    QSettings store = settings();
    store.setValue(languageKey, languageName(language));
}
