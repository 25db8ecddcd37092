// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// The program's interface is Russian.
const QString language = QStringLiteral("ru");

} // namespace

bool installQtTranslations(QCoreApplication& application) {
    // The application is its parent and deletes it at the end; the failure branch below deletes it
    // at once.
    auto* translator = new QTranslator(&application);
    translator->setObjectName(QStringLiteral("qtTranslator"));
    // Qt's translations lie in Qt's own directory, not in the program's resources, so they can be
    // absent.
    if (!translator->load(QStringLiteral("qtbase_") + language,
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
