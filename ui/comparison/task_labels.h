// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a strip names the task that ran in a cell too narrow for its name: a short label,
// distinct from every other task's, and a text colour that reads on the task's colour.

#include <QColor>
#include <QString>
#include <vector>

// Of each name, the shortest start (up to three characters) that no other name begins with,
// letter case ignored; a name that has none, such as one given twice, is labelled by its
// number from 1. Every label differs from every other.
std::vector<QString> shortTaskLabels(const std::vector<QString>& names);

// Black or white, whichever has the larger contrast with `background` (as the WCAG
// measure it, from the colours' relative luminance).
QColor readableTextColour(const QColor& background);
// The WCAG contrast ratio of two colours, from 1 to 21.
double contrastRatio(const QColor& first, const QColor& second);
