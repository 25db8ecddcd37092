// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/journal/statistics_model.h"

#include "core/figures/figure_engines.h"
#include "core/report/report_text.h"
#include "core/report/run_report.h"
#include "core/text/words.h"
#include "ui/common/display_text.h"

#include <QStringList>

namespace {

// Presents the figure engine's results as two Qt table models and as text to copy or save. The
// models cache only their shape, the row count and for tasks whether there is an I/O column, and
// compute values whenever a view asks. TaskStatisticsModel::sync() changes that shape and its
// refresh() announces new values, while RunSummaryModel::refresh() does both. The text functions
// do not use the models: they read the statistics at the moment of the call, so their output can
// be ahead of what a view shows.
QString fromCore(const std::string& text) {
    return QString::fromStdString(text);
}

// A name as typed, whole; every other figure in the catalogue's words.
QString valueText(const FigureValue& value) {
    if (const auto* name = std::get_if<std::string>(&value))
        return textFromCore(*name);
    return fromCore(figureText(value));
}

// The role carries the horizontal and vertical flags combined in one int.
QVariant alignment(FigureAlignment alignment) {
    return QVariant::fromValue<int>(
        (alignment == FigureAlignment::Left ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
}

// Only an ASCII first character is compared, since the cast to char would cut a wider one to its
// low byte: «н», U+043D, would become 0x3D, which is "=", and an ordinary name would get an
// apostrophe.
QString field(const QString& given) {
    // Pasted into a spreadsheet, a name such as "=cmd|…" would run as a formula: guarded as the
    // CSV guards it.
    const bool formula =
        !given.isEmpty() && given.front().unicode() < 0x80 &&
        csvFormulaStarts.find(static_cast<char>(given.front().unicode())) != std::string_view::npos;
    // The apostrophe goes in before the quoting, so that it ends up inside the quotes: =a"b
    // becomes "'=a""b".
    const QString text = formula ? QLatin1Char('\'') + given : given;
    if (!text.contains(QLatin1Char('\t')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// Fields are quoted one by one before joining, so a tab between fields cannot be confused with a
// tab inside a name.
QString line(const QStringList& fields) {
    QStringList quoted;
    for (const QString& text : fields)
        quoted << field(text);
    return quoted.join(QLatin1Char('\t')) + QLatin1Char('\n');
}

} // namespace

// Uses the cached hasIo_, not the statistics' current answer: a view must not see the column count
// change outside a model reset.
const std::vector<FigureColumn>& TaskStatisticsModel::columns() const {
    return programTaskColumns(hasIo_);
}

int TaskStatisticsModel::programColumnCount() const {
    return static_cast<int>(columns().size());
}

// Takes the present shape at once, so a model made in the middle of a run needs no first sync().
// The statistics are held by reference and must outlive the model.
TaskStatisticsModel::TaskStatisticsModel(const RunStatistics& statistics, QObject* parent)
    : QAbstractTableModel(parent), statistics_(statistics), rows_(statistics.rowCount()),
      hasIo_(statistics.hasIo()) {}

// Call this before refresh() when tasks may have been added, as refresh() covers only the rows
// already known.
void TaskStatisticsModel::sync() {
    const int rows = statistics_.rowCount();
    if (rows < rows_ || statistics_.hasIo() != hasIo_) {
        // A new run, or the first task of this one that does I/O, which brings its column.
        beginResetModel();
        rows_ = rows;
        hasIo_ = statistics_.hasIo();
        endResetModel();
    } else if (rows > rows_) {
        // The last row of the range is inclusive: growing from 3 rows to 5 announces rows 3 to 4.
        // The count changes between the begin and end calls, as Qt requires.
        beginInsertRows({}, rows_, rows - 1);
        rows_ = rows;
        endInsertRows();
    }
}

void TaskStatisticsModel::refresh() {
    // Without rows there is no valid index to name in the signal. Only the display role is
    // announced, because the alignment depends on the column and not on the figures.
    if (rows_ > 0)
        emit dataChanged(index(0, 0), index(rows_ - 1, programColumnCount() - 1),
                         {Qt::DisplayRole});
}

// A table has no child rows, so any valid parent gets 0; the same holds for the columns.
int TaskStatisticsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int TaskStatisticsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : programColumnCount();
}

QVariant TaskStatisticsModel::data(const QModelIndex& index, int role) const {
    // Turns away indexes outside the cached shape, which makes the column safe to use as a
    // subscript below.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const auto column = static_cast<std::size_t>(index.column());
    if (role == Qt::TextAlignmentRole)
        return alignment(columns()[column].alignment);
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    // Builds the task's whole row to read one cell. Passing the cached hasIo_ keeps its values in
    // step with columns(), even if the first I/O task has been added since the last sync().
    const QString text = valueText(programTaskRow(statistics_, index.row(), hasIo_)[column]);
    return text.isEmpty() ? fromCore(words::noValue()) : text;
}

QVariant TaskStatisticsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Row headers and sections out of range go to the base class; the range check also protects
    // the subscript below.
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
        section >= programColumnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    return fromCore(words::figure(columns()[static_cast<std::size_t>(section)].id));
}

// Counts the figures right away, so the rows are there before the first refresh().
RunSummaryModel::RunSummaryModel(const RunStatistics& statistics, QObject* parent)
    : QAbstractTableModel(parent), statistics_(statistics),
      rows_(static_cast<int>(programRunFigures(statistics).size())) {}

void RunSummaryModel::refresh() {
    // The figures of a run without an ending: the I/O row comes and goes at most once a run,
    // when the first task with I/O is added and when the record is cleared.
    const auto rows = static_cast<int>(programRunFigures(statistics_).size());
    // The rows after the I/O row's place change their names as well.
    const int firstColumn = rows == rows_ ? 1 : 0;
    // The row is added or removed at the end, wherever the I/O figure stands, and the signal below
    // then renews names and values alike. Going from 8 rows to 9, for example, inserts row 8 and
    // then announces rows 0 to 8 from column 0.
    if (rows > rows_) {
        beginInsertRows({}, rows_, rows - 1);
        rows_ = rows;
        endInsertRows();
    } else if (rows < rows_) {
        beginRemoveRows({}, rows, rows_ - 1);
        rows_ = rows;
        endRemoveRows();
    }
    // Sent after the count is updated, so that the last index is valid. With an unchanged count
    // the names stay, and column 1 alone is announced.
    emit dataChanged(index(0, firstColumn), index(rowCount() - 1, 1), {Qt::DisplayRole});
}

int RunSummaryModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int RunSummaryModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 2;
}

QVariant RunSummaryModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // Names stand on the left and values on the right, whatever the figure.
    if (role == Qt::TextAlignmentRole)
        return alignment(index.column() == 0 ? FigureAlignment::Left : FigureAlignment::Right);
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    // Until the next refresh the rows may be one more or one fewer than the figures.
    const std::vector<Figure> figures = programRunFigures(statistics_);
    if (static_cast<std::size_t>(index.row()) >= figures.size())
        return {};
    const Figure& figure = figures[static_cast<std::size_t>(index.row())];
    return index.column() == 0 ? fromCore(words::figure(figure.id)) : valueText(figure.value);
}

// Column titles only; row headers come from the base class.
QVariant RunSummaryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    return fromCore(section == 0 ? words::figureHeader() : words::valueHeader());
}

// Takes one table for both parts, so the task rows and the summary come from the same reading of
// the statistics. No ending is passed, so the figures are those of a run without one.
QString statisticsText(const RunStatistics& statistics) {
    const FigureTable table = programFigureTable(statistics);
    QString text;
    QStringList fields;
    for (const FigureColumn& column : table.taskColumns)
        fields << fromCore(words::figure(column.id));
    text += line(fields);
    for (const std::vector<FigureValue>& row : table.taskRows) {
        fields.clear();
        for (const FigureValue& value : row)
            fields << valueText(value);
        text += line(fields);
    }
    // The empty line keeps the two tables apart when pasted, as they differ in their number of
    // columns.
    text += QLatin1Char('\n');
    text += line({fromCore(words::figureHeader()), fromCore(words::valueHeader())});
    for (const Figure& figure : table.run)
        text += line({fromCore(words::figure(figure.id)), valueText(figure.value)});
    return text;
}

namespace {

// Each call makes a fresh report, so newEntries() does not depend on an earlier export. The three
// parts are appended in the order they stand in the output: header, journal, figures.
std::string runReport(ReportFormat format, const RunJournal& journal,
                      const RunStatistics& statistics, const std::string& title,
                      std::optional<RunEnding> ending) {
    RunReport report(format, title);
    std::string out = report.header();
    out += report.newEntries(journal);
    out += report.statistics(programFigureTable(statistics, ending), TickModel::Program);
    return out;
}

} // namespace

std::string runReportText(const RunJournal& journal, const RunStatistics& statistics,
                          const std::string& title) {
    // A report in columns carries no ending, unlike the CSV, whose caller supplies one if there is
    // any.
    return runReport(ReportFormat::Text, journal, statistics, title, std::nullopt);
}

std::string statisticsCsv(const RunJournal& journal, const RunStatistics& statistics,
                          const std::string& title, std::optional<RunEnding> ending) {
    return runReport(ReportFormat::Csv, journal, statistics, title, ending);
}
