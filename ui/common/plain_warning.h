// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

// A warning whose text and detail are shown as they are, never as markup: both may quote a
// path or a file's own text.
void warnPlainly(QWidget* parent, const QString& title, const QString& text, const QString& detail);
