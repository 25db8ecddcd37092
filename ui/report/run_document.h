// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A run as one printable document, for `--report` and the journal's «Отчёт…»: the title and
// description, the tasks, the timeline in strips of ticks, the reasons tick by tick and the
// statistics; written as PDF (A4 pages, fonts embedded), SVG, HTML or PNG by the file's suffix.
// Drawing needs a QGuiApplication.

#include "core/exercise/exercise.h"
#include "core/record/run_record.h"

#include <QByteArray>
#include <QString>
#include <string>
#include <string_view>

// As HTML; `statistics` is the printed report's text of the figures.
QString runDocument(const Exercise& exercise, std::string_view policy, const RunRecord& record,
                    const std::string& statistics);

// .pdf, .svg, .html or .png.
bool isReportName(const QString& path);

// The document in the form its file's suffix names.
QByteArray renderedDocument(const QString& html, const QString& path);
