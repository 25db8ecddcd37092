// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader learns of the reasons list: a list whose items are its lines, each
// read as it is shown, the chosen one selected. The items are made when asked for, so a
// journal of millions of lines costs nothing until a reader walks it.

// Lets assistive technology see every JournalView so; once, before the first is shown.
void installJournalViewAccessibility();
