// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/report/report_name.h"

#include <QFileInfo>

// Goes by the last suffix alone, in any letter case: "run.PDF" passes, "run.pdf.txt" does not.
bool isReportName(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("pdf") || suffix == QLatin1String("svg") ||
           suffix == QLatin1String("html") || suffix == QLatin1String("png");
}
