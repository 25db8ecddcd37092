// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the program remembers its choices (the windows' places, the language) between starts.

inline constexpr const char* programSettingsOrganization = "task-scheduler";
inline constexpr const char* programSettingsApplication = "task-scheduler";
