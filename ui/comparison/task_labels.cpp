// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comparison/task_labels.h"

#include <QSet>
#include <algorithm>
#include <cmath>

namespace {

// Gives tasks labels short enough for a narrow cell and picks black or white text for a
// background. A label is the shortest start of the name, up to this many characters, that no other
// name shares; tasks left over get their number.
constexpr qsizetype longestLabel = 3;

QString start(const QString& name, qsizetype length) {
    return name.trimmed().left(length);
}

// Ignores case, so names differing just in case share every start and end up numbered.
bool sharedStart(const std::vector<QString>& names, std::size_t index, qsizetype length) {
    const QString own = start(names[index], length).toCaseFolded();
    for (std::size_t other = 0; other < names.size(); ++other) {
        if (other != index && start(names[other], length).toCaseFolded() == own)
            return true;
    }
    return false;
}

double channel(double value) {
    value /= 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

// The weights add up to 1, so the result runs from 0 for black to 1 for white.
double luminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * channel(rgb.red()) + 0.7152 * channel(rgb.green()) +
           0.0722 * channel(rgb.blue());
}

} // namespace

std::vector<QString> shortTaskLabels(const std::vector<QString>& names) {
    std::vector<QString> labels(names.size());
    for (std::size_t index = 0; index < names.size(); ++index) {
        // "Disk", "Data" and "Mail" become "Di", "Da" and "M". A name that runs out of characters
        // stops early and is numbered.
        for (qsizetype length = 1; length <= longestLabel && labels[index].isEmpty(); ++length) {
            const QString label = start(names[index], length);
            if (label.isEmpty() || label.size() < length)
                break;
            if (!sharedStart(names, index, length))
                labels[index] = label;
        }
    }
    // The rest by number, kept apart from the labels already given.
    QSet<QString> taken;
    for (const QString& label : labels)
        taken.insert(label.toCaseFolded());
    for (std::size_t index = 0; index < names.size(); ++index) {
        if (!labels[index].isEmpty())
            continue;
        QString label = QString::number(index + 1);
        // For "2", "A", "A" the second task finds "2" taken and becomes "2'".
        while (taken.contains(label.toCaseFolded()))
            label += QLatin1Char('\'');
        taken.insert(label.toCaseFolded());
        labels[index] = label;
    }
    return labels;
}

double contrastRatio(const QColor& first, const QColor& second) {
    const double a = luminance(first);
    const double b = luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor readableTextColour(const QColor& background) {
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return contrastRatio(background, black) >= contrastRatio(background, white) ? black : white;
}
