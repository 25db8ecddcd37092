// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A run as one printable document, for `--report` and the journal's «Отчёт…»: the title and
// description, the tasks, the journal's own timeline drawn in pieces a page wide, the reasons
// tick by tick, the statistics and, when asked, the comparison of policies; written as PDF (A4
// pages, fonts embedded), SVG, HTML or PNG by the file's suffix. Drawing needs a
// QGuiApplication.

#include "core/exercise/exercise.h"
#include "core/record/run_record.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct ReportContents {
    const Exercise& exercise;
    std::string_view policy;
    const RunRecord& record;
    // The statistics as the printed report's text gives them.
    std::string statistics;
    // The comparison of policies as its text table; empty when not asked for.
    std::string comparison;
};

// The document's text, which names its pictures by `src`, and the pictures.
struct RunDocument {
    QString html;
    std::vector<std::pair<QString, QImage>> pictures;
};

RunDocument runDocument(const ReportContents& contents);

// The document in the form its file's suffix names; an HTML file carries its pictures within.
QByteArray renderedDocument(const RunDocument& document, const QString& path);
