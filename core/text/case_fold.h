// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Unicode case folding of UTF-8 text, independent of the process locale.

#include <string>
#include <string_view>

std::string foldCase(std::string_view utf8);
