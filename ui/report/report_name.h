// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Whether a report goes to a file of this name as a drawn document: .pdf, .svg, .html or .png.
bool isReportName(const QString& path);
