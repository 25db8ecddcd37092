// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lets the catalogue's words (core/text/catalogue.h) go through Qt's translation system: once
// installed, each is looked up by its context and Russian source text among the translators
// the application has loaded (QCoreApplication::installTranslator). A translator installed or
// removed later, by whoever, makes the catalogue look its words up again.

void installCatalogueTranslation();
