// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// For a file of the core that keeps words of its own (a policy's title and reasons): marks
// each source text for lupdate, with its context, as the catalogue's files do; the text
// itself is what the core passes on to text::say().

#include "core/text/catalogue.h"

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, source) source
#endif
