// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/exercise/random_exercise_dialog.h"

#include "core/homework/homework_words.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpressionValidator>
#include <QSpinBox>

namespace {

// A window of a few hundred tasks is already more than a lesson reads.
constexpr int maxWindowTasks = 1000;
// The longest a run can wait for its last arrival, in the window.
constexpr int maxWindowArrival = 100000;

// The boxes arrive without a parent. The layout gives them to the returned widget, which the form
// then takes over in turn.
QWidget* rangeOf(QSpinBox* low, QSpinBox* high) {
    auto* range = new QWidget;
    auto* layout = new QHBoxLayout(range);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(low);
    layout->addWidget(new QLabel(QStringLiteral("—")));
    layout->addWidget(high);
    return range;
}

} // namespace

// The upper bound is excluded, so seeds run from 1 to 999999999: nine digits at most, and never 0.
std::uint64_t freshSeed() {
    // Short enough to read aloud and type back.
    return QRandomGenerator::system()->bounded(quint64{1}, quint64{1000000000});
}

RandomExerciseDialog::RandomExerciseDialog(std::uint64_t seed, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("randomExerciseDialog"));
    setWindowTitle(tr("Случайное упражнение"));
    // The boxes start from the generator's own defaults, so a change there shows here without an
    // edit.
    const GeneratorOptions defaults;

    seed_ = new QLineEdit(QString::number(seed));
    seed_->setObjectName(QStringLiteral("seedEdit"));
    // Twenty digits are enough for the largest 64-bit number, 18446744073709551615, but also let
    // through 99999999999999999999, which does not fit. options() catches that case, and the empty
    // field, when it converts the text.
    seed_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,20}")), seed_));
    auto* another = new QPushButton(tr("Другое"));
    another->setObjectName(QStringLiteral("anotherSeedButton"));
    // Buttons in a dialog are auto-default unless told otherwise, and Enter could then draw a new
    // seed instead of confirming the dialog.
    another->setAutoDefault(false);
    // Setting the text emits textChanged, which runs update(), so the command shown follows the
    // new seed.
    connect(another, &QPushButton::clicked, this,
            [this] { seed_->setText(QString::number(freshSeed())); });
    auto* seedRow = new QWidget;
    auto* seedLayout = new QHBoxLayout(seedRow);
    seedLayout->setContentsMargins(0, 0, 0, 0);
    seedLayout->addWidget(seed_, 1);
    seedLayout->addWidget(another);

    tasks_ = addSpin("tasksSpin", 1, maxWindowTasks, defaults.tasks);
    // The two ends of a range are not tied to each other: 8 can be entered as the least and 3 as
    // the most. The combination is judged in update(), by generatorOptionsFault().
    minActions_ = addSpin("minActionsSpin", 1, maxActions, defaults.minActions);
    maxActions_ = addSpin("maxActionsSpin", 1, maxActions, defaults.maxActions);
    minPriority_ = addSpin("minPrioritySpin", 0, maxPriority, defaults.minPriority);
    maxPriority_ = addSpin("maxPrioritySpin", 0, maxPriority, defaults.maxPriority);
    arrivals_ = addSpin("arrivalsSpin", 0, maxWindowArrival, 0);
    interrupts_ = addSpin("interruptsSpin", 0, maxGeneratedInterrupts, 0);

    command_ = new QLabel;
    command_->setObjectName(QStringLiteral("commandLabel"));
    command_->setTextFormat(Qt::PlainText);
    command_->setWordWrap(true);
    command_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons_->setObjectName(QStringLiteral("randomExerciseButtons"));
    // Only the caption changes; the button keeps its accept role and still emits accepted().
    buttons_->button(QDialogButtonBox::Ok)->setText(tr("Открыть"));
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(tr("Зерно:"), seedRow);
    form->addRow(tr("Задач:"), tasks_);
    form->addRow(tr("Действий, от и до:"), rangeOf(minActions_, maxActions_));
    form->addRow(tr("Приоритеты, от и до:"), rangeOf(minPriority_, maxPriority_));
    form->addRow(tr("Поступление до момента:"), arrivals_);
    form->addRow(tr("Прерываний:"), interrupts_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(command_);
    layout->addWidget(buttons_);

    seed_->setAccessibleName(tr("Зерно"));
    connect(seed_, &QLineEdit::textChanged, this, &RandomExerciseDialog::update);
    // Nothing has been edited yet, so no signal has run this: it fills the label and sets the OK
    // button for the starting values. It must come after the label and the buttons are made.
    update();
}

QSpinBox* RandomExerciseDialog::addSpin(const char* name, int minimum, int maximum, int value) {
    auto* spin = new QSpinBox;
    spin->setObjectName(QString::fromLatin1(name));
    spin->setRange(minimum, maximum);
    spin->setValue(value);
    // Connected after the range and value are set. update() reads every field, and while the
    // constructor is still making boxes the later ones do not exist yet.
    connect(spin, &QSpinBox::valueChanged, this, &RandomExerciseDialog::update);
    return spin;
}

// Converts the fields without judging them; whether the values go together is checked in update().
std::optional<GeneratorOptions> RandomExerciseDialog::options() const {
    bool ok = false;
    // The conversion fails on an empty field and on a number above 64 bits.
    const std::uint64_t seed = seed_->text().toULongLong(&ok);
    if (!ok)
        return std::nullopt;
    GeneratorOptions options;
    options.seed = seed;
    options.tasks = tasks_->value();
    options.minActions = minActions_->value();
    options.maxActions = maxActions_->value();
    // The box's range, 0 to maxPriority, is what keeps this narrowing from changing the value.
    options.minPriority = static_cast<std::int16_t>(minPriority_->value());
    options.maxPriority = static_cast<std::int16_t>(maxPriority_->value());
    options.arrivals = static_cast<std::uint64_t>(arrivals_->value());
    options.interrupts = interrupts_->value();
    return options;
}

// Hides QWidget::update(): within this class the name means checking the fields, not asking for a
// repaint. One label serves both outcomes, showing the fault if there is one and otherwise the
// command that makes the same exercise.
void RandomExerciseDialog::update() {
    const std::optional<GeneratorOptions> chosen = options();
    std::optional<std::string> fault;
    if (!chosen)
        fault = homework_words::badSeed();
    else
        fault = generatorOptionsFault(*chosen);
    // *chosen is read only when there is no fault, and a missing value has already set one above.
    command_->setText(QString::fromStdString(fault ? *fault : generatorCommand(*chosen)));
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(!fault);
}
