// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shows the journal of a run to a view, one line per entry: the time text, then the line
// ("Такт 12: выполняется «Сеть» — …"). The text is made when a view asks for a row, so the
// model holds nothing per entry; sync() tells views of the entries added since.

#include "core/record/run_journal.h"

#include <QAbstractListModel>
#include <cstdint>

class JournalModel final : public QAbstractListModel {
    Q_OBJECT

public:
    // The tick an entry carries (a user action carries the tick to come).
    static constexpr int TickRole = Qt::UserRole;

    explicit JournalModel(const RunJournal& journal, QObject* parent = nullptr);

    // New entries become rows at the end; dropped old entries reset the model.
    void sync();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // The row of a tick's own entry, -1 if it is not kept.
    int rowOfTick(std::uint64_t tick) const noexcept;
    std::uint64_t tickOfRow(int row) const;

private:
    const RunJournal& journal_;
    int rows_ = 0;
    std::uint64_t knownDropped_ = 0;
};
