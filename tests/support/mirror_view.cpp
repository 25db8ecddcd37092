// SPDX-License-Identifier: GPL-3.0-or-later
#include "mirror_view.h"

#include "table_rows.h"

namespace {

// Keeps its own copy of a task list's texts and a status table's rows, edits it only when an
// observer call says so, and notes the calls that do not fit. Appends, insertions and removals
// come in pairs: the first call passes through announce, which stores it in pending_, the second
// through finish, which compares it with pending_ and clears that before the copy is edited.
// Faults only gather as text, so a bad call does not stop the run, and faults() adds a comparison
// with the sources.
std::string range(int first, int last) {
    return std::to_string(first) + ".." + std::to_string(last);
}

} // namespace

// The copies are read before the view registers, so the first call finds them at the state it
// builds on.
MirrorView::MirrorView(const TaskList& list, const StatusTable& table)
    : list_(list), table_(table), texts_(listTexts(list)), rows_(tableRows(table)) {
    list_.addObserver(*this);
    table_.addObserver(*this);
}

// Both sources are held by reference and used here, so they must outlive the view.
MirrorView::~MirrorView() {
    table_.removeObserver(*this);
    list_.removeObserver(*this);
}

std::string MirrorView::faults() const {
    std::string found = faults_.str();
    if (changePending())
        found += "a change was announced but never finished; ";
    if (listTexts(list_) != texts_)
        found += "the list view is out of date; ";
    if (tableRows(table_) != rows_)
        found += "the table view is out of date; ";
    return found;
}

void MirrorView::fault(const std::string& what) {
    faults_ << what << "; ";
}

// A bad announcement still replaces the pending one, so the next completion is matched with the
// latest.
void MirrorView::announce(Kind kind, int first, int last, bool valid) {
    if (changePending() || !valid)
        fault("bad announcement " + range(first, last));
    pending_ = {kind, first, last};
}

// Without an announcement the kind is still None, so the comparison fails. Clearing even after a
// mismatch keeps one fault from spoiling the next pair.
void MirrorView::finish(Kind kind, int first, int last, bool valid) {
    if (pending_ != Pending{kind, first, last} || !valid)
        fault("unmatched completion " + range(first, last));
    pending_ = {};
}

void MirrorView::entryAboutToBeAppended(int position) {
    announce(Kind::Append, position, position, position == list_.count());
}

void MirrorView::entryAppended(int position) {
    finish(Kind::Append, position, position, list_.count() == position + 1);
    // finish only notes a fault, so the position is checked again before the copy is touched.
    if (position >= 0 && position <= static_cast<int>(texts_.size()) && position < list_.count())
        texts_.emplace(texts_.begin() + position, list_.textAt(position));
}

void MirrorView::entryAboutToBeRemoved(int position) {
    announce(Kind::RemoveEntry, position, position, position >= 0 && position < list_.count());
}

void MirrorView::entryRemoved(int position) {
    // The copy still holds the entry here, so the source must count one less.
    finish(Kind::RemoveEntry, position, position,
           list_.count() == static_cast<int>(texts_.size()) - 1);
    if (position >= 0 && position < static_cast<int>(texts_.size()))
        texts_.erase(texts_.begin() + position);
}

void MirrorView::rowsAboutToBeInserted(int first, int last) {
    announce(Kind::Insert, first, last, first >= 0 && first <= table_.rowCount() && first <= last);
}

void MirrorView::rowsInserted(int first, int last) {
    // With 3 rows in the copy, inserting 3..4 must leave the table with 3 + 4 - 3 + 1 = 5.
    finish(Kind::Insert, first, last,
           table_.rowCount() == static_cast<int>(rows_.size()) + last - first + 1);
    // Going upwards, each row lands at its final index, because the rows before it are already in
    // place.
    for (int r = first; r >= 0 && r <= last && r <= static_cast<int>(rows_.size()); ++r)
        rows_.insert(rows_.begin() + r, rowOf(table_, r));
}

void MirrorView::rowsAboutToBeRemoved(int first, int last) {
    announce(Kind::RemoveRows, first, last,
             first >= 1 && first <= last && last < table_.rowCount());
}

void MirrorView::rowsRemoved(int first, int last) {
    finish(Kind::RemoveRows, first, last,
           table_.rowCount() == static_cast<int>(rows_.size()) - (last - first + 1));
    if (first >= 0 && first <= last && last < static_cast<int>(rows_.size()))
        rows_.erase(rows_.begin() + first, rows_.begin() + last + 1);
}

// A change of contents has no announcement, so it must not fall between the two calls of another
// change. A rejected call leaves the copy as it was.
void MirrorView::rowsChanged(int first, int last) {
    if (changePending() || first < 0 || first > last || last >= table_.rowCount() ||
        last >= static_cast<int>(rows_.size())) {
        fault("rows changed " + range(first, last));
        return;
    }
    for (int r = first; r <= last; ++r)
        rows_[static_cast<std::size_t>(r)] = rowOf(table_, r);
}
