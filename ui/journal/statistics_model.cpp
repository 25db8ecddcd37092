// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/journal/statistics_model.h"

#include "ui/common/display_text.h"

#include <QStringList>
#include <array>

namespace {

QString number(std::uint64_t value) {
    return QString::number(value);
}

QString number(const std::optional<std::uint64_t>& value) {
    return value ? QString::number(*value) : QString();
}

QString endReasonText(const TaskFigures& figures) {
    if (!figures.endReason)
        return QStringLiteral("в списке");
    switch (*figures.endReason) {
    case RemovalReason::Finished:
        return QStringLiteral("завершена");
    case RemovalReason::NoActions:
        return QStringLiteral("действий нет");
    case RemovalReason::ZeroPriority:
        return QStringLiteral("приоритет 0");
    case RemovalReason::ByUser:
        return QStringLiteral("снята пользователем");
    }
    return {};
}

const std::array<QString, TaskStatisticsModel::ColumnCount> taskHeaders = {
    QStringLiteral("Задача"),    QStringLiteral("Поступление"), QStringLiteral("Первый запуск"),
    QStringLiteral("Окончание"), QStringLiteral("Итог"),        QStringLiteral("Действия"),
    QStringLiteral("Ожидание"),  QStringLiteral("Блокировка"),  QStringLiteral("Оборот"),
    QStringLiteral("Отклик"),    QStringLiteral("Вытеснения"),
};

const std::array<QString, 10> summaryNames = {
    QStringLiteral("Тактов"),
    QStringLiteral("Тактов с действием"),
    QStringLiteral("Простоев"),
    QStringLiteral("Тактов снятия"),
    QStringLiteral("Загрузка процессора, %"),
    QStringLiteral("Переключений контекста"),
    QStringLiteral("Завершённых задач"),
    QStringLiteral("Среднее ожидание"),
    QStringLiteral("Средний оборот"),
    QStringLiteral("Средний отклик"),
};

QString field(const QString& text, QChar separator) {
    if (!text.contains(separator) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString line(const QStringList& fields, QChar separator) {
    QStringList quoted;
    for (const QString& text : fields)
        quoted << field(text, separator);
    return quoted.join(separator) + QLatin1Char('\n');
}

} // namespace

TaskStatisticsModel::TaskStatisticsModel(const RunStatistics& statistics, QObject* parent)
    : QAbstractTableModel(parent), statistics_(statistics), rows_(statistics.rowCount()) {}

void TaskStatisticsModel::sync() {
    const int rows = statistics_.rowCount();
    if (rows < rows_) {
        // A new run.
        beginResetModel();
        rows_ = rows;
        endResetModel();
    } else if (rows > rows_) {
        beginInsertRows({}, rows_, rows - 1);
        rows_ = rows;
        endInsertRows();
    }
}

void TaskStatisticsModel::refresh() {
    if (rows_ > 0)
        emit dataChanged(index(0, 0), index(rows_ - 1, ColumnCount - 1), {Qt::DisplayRole});
}

int TaskStatisticsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int TaskStatisticsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TaskStatisticsModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    if (role == Qt::TextAlignmentRole) {
        const bool text = index.column() == NameColumn || index.column() == EndReasonColumn;
        return QVariant::fromValue<int>((text ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    }
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    const QString text = cell(statistics_, index.row(), index.column());
    return text.isEmpty() ? QStringLiteral("—") : text;
}

QVariant TaskStatisticsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
        section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    return header(section);
}

QString TaskStatisticsModel::cell(const RunStatistics& statistics, int row, int column) {
    const TaskFigures figures = statistics.figures(row);
    switch (column) {
    case NameColumn:
        return textFromCore(statistics.name(row));
    case ArrivalColumn:
        return number(figures.arrival);
    case FirstRunColumn:
        return number(figures.firstRun);
    case EndColumn:
        return number(figures.end);
    case EndReasonColumn:
        return endReasonText(figures);
    case ActionsColumn:
        return number(figures.actions);
    case WaitingColumn:
        return number(figures.waiting);
    case BlockedColumn:
        return number(figures.blocked);
    case TurnaroundColumn:
        return number(figures.turnaround());
    case ResponseColumn:
        return number(figures.response());
    case PreemptedColumn:
        return number(figures.preempted);
    default:
        return {};
    }
}

QString TaskStatisticsModel::header(int column) {
    return column >= 0 && column < ColumnCount ? taskHeaders[static_cast<std::size_t>(column)]
                                               : QString();
}

RunSummaryModel::RunSummaryModel(const RunStatistics& statistics, QObject* parent)
    : QAbstractTableModel(parent), statistics_(statistics) {}

void RunSummaryModel::refresh() {
    emit dataChanged(index(0, 1), index(figureCount() - 1, 1), {Qt::DisplayRole});
}

int RunSummaryModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : figureCount();
}

int RunSummaryModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 2;
}

QVariant RunSummaryModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue<int>((index.column() == 0 ? Qt::AlignLeft : Qt::AlignRight) |
                                        Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    return index.column() == 0 ? figureName(index.row()) : figureValue(statistics_, index.row());
}

QVariant RunSummaryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    return section == 0 ? QStringLiteral("Показатель") : QStringLiteral("Значение");
}

int RunSummaryModel::figureCount() {
    return static_cast<int>(summaryNames.size());
}

QString RunSummaryModel::figureName(int row) {
    return row >= 0 && row < figureCount() ? summaryNames[static_cast<std::size_t>(row)]
                                           : QString();
}

QString RunSummaryModel::figureValue(const RunStatistics& statistics, int row) {
    const RunFigures run = statistics.run();
    switch (row) {
    case 0:
        return number(run.ticks);
    case 1:
        return number(run.actionTicks);
    case 2:
        return number(run.idleTicks);
    case 3:
        return number(run.removalTicks);
    case 4:
        return QString::number(run.cpuUse, 'f', 1);
    case 5:
        return number(run.contextSwitches);
    case 6:
        return number(run.finishedTasks);
    case 7:
        return QString::number(run.averageWaiting, 'f', 2);
    case 8:
        return QString::number(run.averageTurnaround, 'f', 2);
    case 9:
        return QString::number(run.averageResponse, 'f', 2);
    default:
        return {};
    }
}

QString statisticsText(const RunStatistics& statistics, QChar separator) {
    QString text;
    QStringList fields;
    for (int column = 0; column < TaskStatisticsModel::ColumnCount; ++column)
        fields << TaskStatisticsModel::header(column);
    text += line(fields, separator);
    for (int row = 0; row < statistics.rowCount(); ++row) {
        fields.clear();
        for (int column = 0; column < TaskStatisticsModel::ColumnCount; ++column)
            fields << TaskStatisticsModel::cell(statistics, row, column);
        text += line(fields, separator);
    }
    text += QLatin1Char('\n');
    text += line({QStringLiteral("Показатель"), QStringLiteral("Значение")}, separator);
    for (int row = 0; row < RunSummaryModel::figureCount(); ++row)
        text +=
            line({RunSummaryModel::figureName(row), RunSummaryModel::figureValue(statistics, row)},
                 separator);
    return text;
}
