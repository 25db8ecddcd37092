// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The catalogue's words of the journal: each line of a run's journal and each reason a policy
// gives for its choice, as whole phrases with their arguments, so that a translation can put
// the arguments where its language wants them. Names come quoted already (quotedName).

#include <cstdint>
#include <string>
#include <string_view>

namespace words::journal {

// The words of a journal's line are appended to `out`, which no argument views: a journal of
// a million lines is written into a few buffers, not into a string per phrase.

std::string quotedName(std::string_view name);
void quotedName(std::string& out, std::string_view name);

// A line about the tick, or about a user's action before it.
std::string tickLine(std::uint64_t tick, std::string_view what);
void tickLine(std::string& out, std::uint64_t tick, std::string_view what);
void beforeTickLine(std::string& out, std::uint64_t tick, std::string_view what);
void scripted(std::string& out, std::string_view line);
void runOver(std::string& out);

void ran(std::string& out, std::string_view name, std::uint64_t actionsLeft);
void chosen(std::string& out, std::string_view name, std::string_view why);
void unblocked(std::string& out, std::string_view name);
void finished(std::string& out, std::string_view name);
void zeroPriority(std::string& out, std::string_view name, std::string_view priority);
// Removed at the tick that chose it, for `why` (below); after the fall-back unblocked it.
void removedAtSelection(std::string& out, std::string_view name, bool unblocked,
                        std::string_view why);
std::string priorityAtSelection(std::string_view priority);
std::string noActionsAtSelection();
void emptyList(std::string& out);
void idleInterrupted(std::string& out, std::string_view name);
void idleRemoved(std::string& out, std::string_view name);
void added(std::string& out, std::string_view name, std::int64_t actions,
           std::string_view priority);
void interrupted(std::string& out, std::string_view name);
// `changes` is the list of changed values, empty for none.
void edited(std::string& out, std::string_view name, std::string_view changes);
std::string changeList(std::string_view list, std::string_view change);
std::string nameChange(std::string_view before, std::string_view after);
std::string priorityChange(std::int64_t before, std::int64_t after);
std::string actionsChange(std::int64_t before, std::int64_t after);
std::string blockedChange(bool before, bool after);
void removed(std::string& out, std::string_view name);
void noTaskToRemove(std::string& out, std::string_view name);
void noTaskToEdit(std::string& out, std::string_view name);
void nothingToInterrupt(std::string& out);

// I/O bursts: an action line whose action started an I/O; the tick the current task's turn
// ends because it went; a tick with every task able to run away on I/O; an I/O that ended
// by itself; an `unblock` that ended an I/O or an interrupt, or found nothing to unblock.
void startsIo(std::string& out, std::string_view line);
void idleInIo(std::string& out, std::string_view name);
void awaitingIo(std::string& out);
void ioDone(std::string& out, std::string_view name);
void releasedFromIo(std::string& out, std::string_view name);
void releasedFromInterrupt(std::string& out, std::string_view name);
void noTaskToUnblock(std::string& out, std::string_view name);
void nothingToUnblock(std::string& out, std::string_view name);

// Why a policy chose a task; `over` is the quoted name of the task it took over from.
std::string chosenForPriority(std::int64_t priority);
std::string tookOverForPriority(std::string_view over, std::int64_t priority);
std::string tookOverForHigherPriority(std::string_view over, std::int64_t own, std::int64_t other);
std::string chosenAgainForBlocked(std::int64_t priority, std::string_view blocked,
                                  std::int64_t blockedPriority);
std::string tookOverForBlocked(std::string_view over, std::int64_t priority,
                               std::string_view blocked, std::int64_t blockedPriority);
std::string chosenAgainForAwayOnIo(std::int64_t priority, std::string_view away,
                                   std::int64_t awayPriority);
std::string tookOverForAwayOnIo(std::string_view over, std::int64_t priority, std::string_view away,
                                std::int64_t awayPriority);
std::string fallback();
std::string chosenFirstCome();
std::string tookOverFirstCome(std::string_view over);
std::string chosenForFewestActions(std::int64_t actions);
std::string tookOverForFewestActions(std::string_view over, std::int64_t actions);
std::string tookOverForFewerLeft(std::string_view over, std::int64_t own, std::int64_t other);
std::string quantumUsedUp(std::string_view over, std::string_view quantum);
// Stride: the pass the task ran at and its stride; taking over, the running task's pass.
std::string chosenForLowestPass(std::uint64_t pass, std::uint64_t stride);
std::string tookOverForLowerPass(std::string_view over, std::uint64_t pass, std::uint64_t other,
                                 std::uint64_t stride);
// Lottery: the ticket drawn of the total, and the tickets the task holds.
std::string chosenByDraw(std::uint64_t ticket, std::uint64_t total, std::uint64_t tickets);
// The running task drew one of its own tickets again.
std::string chosenAgainByDraw(std::uint64_t ticket, std::uint64_t total, std::uint64_t tickets);
std::string tookOverByDraw(std::string_view over, std::uint64_t ticket, std::uint64_t total,
                           std::uint64_t tickets);
// An aged priority: its base, and what waiting added to it.
std::string agedPriority(std::int64_t base, std::int64_t gain);
std::string chosenForAged(std::string_view aged);
std::string tookOverForAged(std::string_view over, std::string_view aged);
std::string tookOverForAgedAgainst(std::string_view over, std::string_view aged,
                                   std::int64_t other);

} // namespace words::journal
