// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the desktop knows the program: the icon that task bars and window lists show, and
// the name of its desktop entry, which lets them match the window with its menu entry.
// The icon is built into the program, so it shows also when the program is not installed.

// Call once the application object exists, before the window is created.
void identifyProgram();
