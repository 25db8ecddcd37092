// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Why the system refused: the catalogue's words for the errors a user meets (no such file,
// no space, the reader gone, …), and for any other the C library's own English words, so
// that the same fault reads the same on every machine, whatever its locale.

#include <string>

namespace words {

std::string systemReason(int code);

} // namespace words
