// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/journal/journal_model.h"

#include "ui/common/display_text.h"

#include <QTextDocument>

// Entries already in the journal count as rows from the start. The journal is held by reference
// and has to outlive the model.
JournalModel::JournalModel(const RunJournal& journal, QObject* parent)
    : QAbstractListModel(parent), journal_(journal), knownDropped_(journal.droppedEntries()) {
    rows_ = static_cast<int>(journal_.size());
}

void JournalModel::sync() {
    const int size = static_cast<int>(journal_.size());
    // Dropping old entries shifts the index of those that remain, which an insertion at the end
    // cannot express.
    if (journal_.droppedEntries() != knownDropped_) {
        beginResetModel();
        knownDropped_ = journal_.droppedEntries();
        rows_ = size;
        endResetModel();
        return;
    }
    // With 10 known rows and 13 entries, rows 10 to 12 are announced. rows_ changes between begin
    // and end, as Qt requires.
    if (size > rows_) {
        beginInsertRows({}, rows_, size - 1);
        rows_ = size;
        endInsertRows();
    }
}

int JournalModel::rowCount(const QModelIndex& parent) const {
    // A list has no rows below an item, so a valid parent gives 0.
    return parent.isValid() ? 0 : rows_;
}

QVariant JournalModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const auto entry = static_cast<std::size_t>(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return textFromCore(journal_.timeText(entry)) + QStringLiteral("  ") +
               textFromCore(journal_.lineText(entry));
    case Qt::ToolTipRole:
        // Names may hold markup: it is shown as typed.
        return Qt::convertFromPlainText(textFromCore(journal_.lineText(entry)),
                                        Qt::WhiteSpaceNoWrap);
    case TickRole:
        return QVariant::fromValue<qulonglong>(journal_.entry(entry).tick);
    default:
        return {};
    }
}

int JournalModel::rowOfTick(std::uint64_t tick) const noexcept {
    const std::size_t row = journal_.indexOfTick(tick);
    // The comparison with rows_ also turns away entries added since the last sync(), which views
    // do not know yet.
    return row < static_cast<std::size_t>(rows_) ? static_cast<int>(row) : -1;
}

// The row is not checked here; the caller passes one below rowCount().
std::uint64_t JournalModel::tickOfRow(int row) const {
    return journal_.entry(static_cast<std::size_t>(row)).tick;
}
