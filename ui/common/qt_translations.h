// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's own texts (file dialogs, a field's context menu, the buttons of message boxes) in the
// program's language, from the translations installed with Qt.

class QCoreApplication;

// Installs the translator on the application; false when the translations are not found,
// and Qt's texts stay English.
bool installQtTranslations(QCoreApplication& application);
