// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comparison/comparison_view.h"

#include "core/policies/policy_list.h"
#include "core/policies/policy_names.h"
#include "core/text/words.h"
#include "ui/comparison/comparison_strips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <new>

namespace {

// Lets the user pick policies, runs the same tasks under each and shows the outcomes as strips and
// a table. The typed line holds the choice: a clicked box rewrites its text, and policiesTyped
// parses it back into typedPolicies_ and the boxes. compare() snapshots the exercise, settings and
// policies, then queues runNext(), which handles one policy per timer event and requeues itself
// until pending_ is empty; showComparison() then fills the strips and the table and emits
// compared(). A queued step carries the generation_ it was made under and does nothing once that
// has moved on.
QString listText(const std::vector<std::string>& names) {
    QStringList texts;
    for (const std::string& name : names)
        texts << QString::fromStdString(name);
    return texts.join(QStringLiteral(", "));
}

// The item has no owner until the caller hands it to QTableWidget::setItem, which takes it over.
// Leaving out Qt::ItemIsEditable keeps the cell read-only while its text can still be selected.
QTableWidgetItem* cell(const QString& text, bool number) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    if (number)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

} // namespace

// Either source may be empty: without an exercise source the choice of what to compare has a
// single entry, and without a task source compare() works on an empty Exercise.
ComparisonView::ComparisonView(Source tasks, Source exercise, QWidget* parent)
    : QWidget(parent), tasks_(std::move(tasks)), loadedExercise_(std::move(exercise)) {
    setObjectName(QStringLiteral("ComparisonView"));

    // Any list of policies with their parameters, checked as it is typed, as the command
    // line's --policy is.
    auto* policiesLabel = new QLabel(tr("Политики:"), this);
    policies_ = new QLineEdit(listText(comparedPolicies()), this);
    policies_->setObjectName(QStringLiteral("txtPolicies"));
    policies_->setAccessibleName(tr("Политики для сравнения"));
    policies_->setToolTip(tr("Политики через запятую, с параметрами: %1")
                              .arg(QString::fromStdString(policyNamesHelp())));
    policiesLabel->setBuddy(policies_);
    policyError_ = new QLabel(this);
    policyError_->setObjectName(QStringLiteral("lbPolicyError"));
    policyError_->setTextFormat(Qt::PlainText);
    policyError_->setWordWrap(true);
    policyError_->hide();
    auto* typed = new QHBoxLayout;
    typed->addWidget(policiesLabel);
    typed->addWidget(policies_, 1);

    // The usual set as a quick choice, in two rows, so that the boxes do not set the
    // window's least width; each box adds its name to the list or takes it out.
    auto* choices = new QGridLayout;
    // Rounds up, so an odd count puts the extra box in the first row: 7 names give 4 per row, laid
    // out as 4 and 3. An empty list gives 0, but then the loop that divides by it has no turns.
    const int perRow = static_cast<int>(comparedPolicies().size() + 1) / 2;
    int index = 0;
    for (const std::string& name : comparedPolicies()) {
        auto* box = new QCheckBox(QString::fromStdString(name), this);
        box->setObjectName(QStringLiteral("chkPolicy_") + QString::fromStdString(name));
        box->setToolTip(QString::fromStdString(policyTitle(name)));
        choices->addWidget(box, index / perRow, index % perRow);
        ++index;
        policyBoxes_.push_back(box);
        // Listens to clicked, which setChecked does not emit, so policiesTyped can set the boxes
        // without coming back here. The handler leaves typedPolicies_ alone and edits a copy; the
        // new text reaches it through textChanged. Unchecking takes out every repeat of the name.
        connect(box, &QCheckBox::clicked, this, [this, name](bool checked) {
            std::vector<std::string> names = typedPolicies_;
            if (checked)
                names.push_back(name);
            else
                names.erase(std::remove(names.begin(), names.end(), name), names.end());
            policies_->setText(listText(names));
        });
    }
    // The boxes keep their own width; the room left over goes after them.
    choices->setColumnStretch(perRow, 1);

    what_ = new QComboBox(this);
    what_->setObjectName(QStringLiteral("cmbComparedTasks"));
    what_->addItem(tr("Текущие задачи"));
    what_->setAccessibleName(tr("Что сравнивать"));
    if (loadedExercise_) {
        what_->addItem(tr("Упражнение с начала, с событиями"));
        // A loaded exercise is what the class compares.
        const Exercise loaded = loadedExercise_();
        if (!loaded.tasks.empty() || !loaded.events.empty())
            what_->setCurrentIndex(1);
        what_->setToolTip(
            tr("Текущие задачи — задачи списка с их нынешними значениями, без событий.\n"
               "Упражнение — задачи загруженного упражнения с начала и все его события."));
    }

    tickModel_ = new QComboBox(this);
    tickModel_->setObjectName(QStringLiteral("cmbTickModel"));
    tickModel_->addItem(tr("Такты программы"), int(TickModel::Program));
    tickModel_->addItem(tr("Такты учебника"), int(TickModel::Textbook));
    tickModel_->setToolTip(
        tr("Такты программы: задача снимается на такте после последнего действия.\n"
           "Такты учебника: задача уходит в такте последнего действия, время от 0."));
    tickModel_->setAccessibleName(tr("Счёт тактов"));

    compareButton_ = new QPushButton(tr("Сравнить"), this);
    compareButton_->setObjectName(QStringLiteral("btnCompare"));
    compareButton_->setToolTip(tr("Выполнить текущие задачи при каждой отмеченной политике"));

    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("progressComparison"));
    progress_->setTextVisible(true);
    progress_->setFormat(tr("%v из %m политик"));
    progress_->hide();

    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("lbComparison"));

    auto* controls = new QHBoxLayout;
    controls->addWidget(what_);
    controls->addWidget(tickModel_);
    controls->addWidget(compareButton_);
    controls->addWidget(progress_, 1);
    controls->addWidget(summary_, 1);

    // Made without a parent because setWidget below gives the strips to the scroll area, which
    // then owns them.
    strips_ = new ComparisonStrips;
    stripsArea_ = new QScrollArea(this);
    stripsArea_->setObjectName(QStringLiteral("scrollStrips"));
    stripsArea_->setWidget(strips_);
    // The strips keep the size they give themselves, so zooming in makes them wider than the
    // viewport and brings scrolling instead of being squeezed to fit.
    stripsArea_->setWidgetResizable(false);
    connect(strips_, &ComparisonStrips::tickSelected, this,
            [this](std::uint64_t, const QRect& area) {
                // ensureVisible takes a point and margins around it, so the centre with half the
                // width and height brings the whole area into view: a cell 8 pixels wide asks for
                // 5 on each side.
                stripsArea_->ensureVisible(area.center().x(), area.center().y(),
                                           area.width() / 2 + 1, area.height() / 2);
            });

    table_ = new QTableWidget(this);
    table_->setObjectName(QStringLiteral("tblComparison"));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    table_->setAccessibleName(tr("Таблица сравнения политик"));

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(stripsArea_);
    splitter->addWidget(table_);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);
    // Half and half to begin with, whatever the table would like.
    splitter->setSizes({1 << 20, 1 << 20});

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(typed);
    layout->addWidget(policyError_);
    layout->addLayout(choices);
    layout->addLayout(controls);
    layout->addWidget(splitter, 1);

    connect(compareButton_, &QPushButton::clicked, this, &ComparisonView::compare);
    connect(policies_, &QLineEdit::textChanged, this, &ComparisonView::policiesTyped);
    connect(policies_, &QLineEdit::returnPressed, this, [this] {
        // Enter bypasses the button, so it has to respect the disabled state that a wrong list
        // puts it in.
        if (compareButton_->isEnabled())
            compare();
    });
    // Setting the initial text came before textChanged was connected, so the first parse is made
    // by hand. It has to come last, as it uses the error label, the button and the boxes.
    policiesTyped(policies_->text());
}

// Empty or blank text skips the parser and counts as a valid list of no policies, so the button
// stays enabled and compare() can explain that nothing was chosen.
void ComparisonView::policiesTyped(const QString& text) {
    // Nothing typed is no policy, which «Сравнить» says.
    PolicyList list;
    if (!text.trimmed().isEmpty())
        list = parsePolicyList(text.toStdString());
    const bool valid = list.error.empty();
    policyError_->setText(QString::fromStdString(list.error));
    policyError_->setVisible(!valid);
    compareButton_->setEnabled(valid);
    // A wrong list leaves typedPolicies_ at the last right one, so it never holds names from a
    // half-typed line.
    if (valid)
        typedPolicies_ = std::move(list.names);
    for (QCheckBox* box : policyBoxes_) {
        // A list being typed leaves the boxes as they were, until it is right again.
        box->setEnabled(valid);
        if (valid)
            box->setChecked(std::find(typedPolicies_.begin(), typedPolicies_.end(),
                                      box->text().toStdString()) != typedPolicies_.end());
    }
}

std::vector<std::string> ComparisonView::chosenPolicies() const {
    return typedPolicies_;
}

void ComparisonView::compare() {
    // Makes any step still queued from an earlier comparison stale before the members it would
    // read are replaced below.
    ++generation_;
    const bool wholeExercise = what_->currentIndex() == 1 && loadedExercise_;
    // The source is asked once per comparison and the result kept, so all policies run on the same
    // exercise even if the task list changes between steps.
    exercise_ = wholeExercise ? loadedExercise_() : tasks_ ? tasks_() : Exercise{};
    const bool nothingLoaded = wholeExercise && exercise_.tasks.empty() && exercise_.events.empty();
    // An exercise with neither tasks nor events falls back to the current tasks, and notice_ tells
    // the user so in front of the summary.
    if (nothingLoaded)
        exercise_ = tasks_ ? tasks_() : Exercise{};
    settings_ = {static_cast<TickModel>(tickModel_->currentData().toInt()), {}};
    pending_ = chosenPolicies();
    // Kept apart because pending_ shrinks with each step; it serves as the range of the bar and
    // lets showComparison tell that no policy was chosen.
    total_ = pending_.size();
    comparison_ = {};
    elapsed_.start();
    progress_->setRange(0, static_cast<int>(total_));
    progress_->setValue(0);
    progress_->hide();
    summary_->clear();
    notice_ = nothingLoaded ? tr("Упражнение не загружено — сравниваются текущие "
                                 "задачи. ")
                            : QString();
    // runNext() takes the front of pending_ and so must not be queued for an empty list. Showing
    // the empty comparison clears the previous strips and table and gives the reason.
    if (pending_.empty()) {
        showComparison(comparison_);
        return;
    }
    // Each policy's run in an event of its own, so that the window stays alive meanwhile.
    QTimer::singleShot(0, this, [this, generation = generation_] {
        if (generation == generation_)
            runNext();
    });
}

// Needs a non-empty pending_. The policy leaves the queue before it runs, so after the last one
// comparing() is already false when compared() is emitted.
void ComparisonView::runNext() {
    const std::string policy = pending_.front();
    pending_.erase(pending_.begin());
    // Task names are collected while no outcome is stored yet: if the first policy gives none, the
    // next one is asked for them, and once an outcome exists they are not gathered again.
    std::vector<std::string>* names =
        comparison_.outcomes.empty() ? &comparison_.taskNames : nullptr;
    try {
        // A policy without an outcome gets no strip or row, but still counts as done in the
        // progress.
        if (std::optional<PolicyOutcome> outcome =
                runUnderPolicy(exercise_, policy, settings_, names))
            comparison_.outcomes.push_back(std::move(*outcome));
    } catch (const std::bad_alloc&) {
        // The comparison shown before stays; this one is given up whole.
        pending_.clear();
        // Releases the outcomes gathered so far and the exercise. showComparison() is not reached
        // on this path, so compared() is not emitted either.
        comparison_ = {};
        exercise_ = {};
        progress_->hide();
        summary_->setText(tr("Не хватило памяти: сравнение не выполнено."));
        return;
    }

    // With 4 policies, 3 are pending after the first run, which gives 1 done.
    const auto done = static_cast<int>(total_ - pending_.size());
    progress_->setValue(done);
    if (!pending_.empty()) {
        // Time counts from compare() and is looked at between policies, so one long run cannot
        // bring the bar up midway, and a comparison of a single policy never shows it.
        if (elapsed_.elapsed() > progressDelay_)
            progress_->show();
        QTimer::singleShot(0, this, [this, generation = generation_] {
            if (generation == generation_)
                runNext();
        });
        return;
    }
    progress_->hide();
    showComparison(comparison_);
}

// Besides its argument this reads settings_, exercise_, total_ and notice_, so compare() has to
// set them first. The strips must have the new comparison before tickWidthToFit is asked, since
// the fit depends on the longest run.
void ComparisonView::showComparison(const Comparison& comparison) {
    strips_->setComparison(comparison);
    // A new comparison starts with its longest run across the area; zoom from there.
    strips_->setTickWidth(strips_->tickWidthToFit(stripsArea_->viewport()->width()));

    // Taken from the settings the comparison ran with, as the user may have changed the combo box
    // since.
    const bool textbook = settings_.model == TickModel::Textbook;
    // The policy, the figures every outcome has alike, then each task's end.
    QStringList headers = {QString::fromStdString(words::policyHeader())};
    // The first outcome gives the headings for all rows, so each outcome must list the same
    // figures in the same order or its values land under the wrong heading.
    const std::size_t figureCount =
        comparison.outcomes.empty() ? 0 : comparison.outcomes.front().figures.size();
    if (!comparison.outcomes.empty()) {
        for (const Figure& figure : comparison.outcomes.front().figures)
            headers << QString::fromStdString(words::figure(figure.id));
    }
    // Column 0 is the policy and the figures follow: with 5 figures in columns 1 to 5, the tasks
    // start at column 6.
    const int firstTaskColumn = 1 + static_cast<int>(figureCount);
    for (const std::string& name : comparison.taskNames)
        headers << QString::fromStdString(name);
    table_->clear();
    // The columns must exist before the labels are set, because setHorizontalHeaderLabels labels
    // just the columns present.
    table_->setColumnCount(static_cast<int>(headers.size()));
    table_->setHorizontalHeaderLabels(headers);
    table_->setRowCount(static_cast<int>(comparison.outcomes.size()));
    const QString noValue = QString::fromStdString(words::noValue());
    for (int row = 0; row < table_->rowCount(); ++row) {
        const PolicyOutcome& outcome = comparison.outcomes[std::size_t(row)];
        auto* policy = cell(QString::fromStdString(outcome.policy), false);
        policy->setToolTip(QString::fromStdString(policyTitle(outcome.policy)));
        table_->setItem(row, 0, policy);
        for (std::size_t figure = 0; figure < outcome.figures.size(); ++figure)
            table_->setItem(
                row, 1 + int(figure),
                cell(QString::fromStdString(figureText(outcome.figures[figure].value)), true));
        for (std::size_t task = 0; task < outcome.endTicks.size(); ++task) {
            // An end tick is optional; a task without one shows the no-value text, so it cannot be
            // mistaken for an end at 0.
            const auto& end = outcome.endTicks[task];
            table_->setItem(row, firstTaskColumn + int(task),
                            cell(end ? QString::number(*end) : noValue, true));
        }
    }
    // The task columns wear their strip colour, so the table and the strips read together.
    for (std::size_t task = 0; task < comparison.taskNames.size(); ++task) {
        // The task's index picks the colour, so the order of taskNames has to match the order of
        // endTicks and of the strips' tasks.
        if (QTableWidgetItem* header = table_->horizontalHeaderItem(firstTaskColumn + int(task)))
            header->setIcon([&] {
                QPixmap swatch(12, 12);
                swatch.fill(taskColour(task));
                return QIcon(swatch);
            }());
    }
    table_->resizeColumnsToContents();
    // An empty comparison says why it is empty.
    if (total_ == 0)
        summary_->setText(tr("Нечего сравнивать: не выбрана ни одна политика"));
    else if (exercise_.tasks.empty() && exercise_.events.empty())
        summary_->setText(notice_ + tr("Нечего сравнивать: в списке нет задач — "
                                       "добавьте задачи или откройте упражнение"));
    else
        summary_->setText(notice_ + (textbook ? tr("По задачам — время завершения (от 0)")
                                              : tr("По задачам — такт, на котором задача снята")));
    // Comes last, so that listeners find the strips, table and summary filled in; an empty
    // comparison emits it too.
    emit compared();
}
