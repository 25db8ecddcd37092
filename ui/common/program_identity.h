// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the desktop knows the program: the icon that task bars and window lists show, and
// the name of its desktop entry, which lets them match the window with its menu entry.
// The icon is built into the program, so it shows also when the program is not installed.

// The program's name on the desktop, in reverse-DNS form: its desktop entry, icon, metadata
// and file type are named after it. The underscore keeps it from being anyone's domain.
inline constexpr const char* programId = "ru.task_scheduler.TaskScheduler";

// Call once the application object exists, before the window is created.
void identifyProgram();
