// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// File names as the system spells them. A name on the command line need not be UTF-8: a
// byte that is not part of a UTF-8 character comes into the program's text as the lone
// surrogate U+DC80 + byte and goes back to the system as that byte, so that such a file
// still opens. Everything else is UTF-8 both ways.

#include <QByteArray>
#include <QString>

QString textFromSystem(QByteArrayView bytes);
QByteArray systemPath(const QString& text);
