// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/catalogue_translation.h"

#include "core/text/catalogue.h"

#include <QCoreApplication>

void installCatalogueTranslation() {
    text::installTranslator([](const char* context, const char* source) {
        return QCoreApplication::translate(context, source).toStdString();
    });
}
