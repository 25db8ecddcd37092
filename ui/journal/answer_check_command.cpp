// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/journal/answer_check_command.h"

#include "core/homework/answer_check.h"
#include "core/homework/answer_file.h"
#include "ui/common/system_path.h"
#include "ui/journal/timeline_widget.h"
#include "ui/simulation/simulation.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <algorithm>
#include <variant>

namespace {

// The window's words for the command.
constexpr const char* commandText = QT_TRANSLATE_NOOP("AnswerCheckCommand", "Проверить ответ…");
// These strings are marked for extraction under the context "AnswerCheckCommand"; the translation
// is looked up later by tr(), whose context is the class name, so the two have to stay equal.
constexpr const char* commandHint = QT_TRANSLATE_NOOP(
    "AnswerCheckCommand", "Сверить ответ ученика (строки «такт задача») с загруженным упражнением");
constexpr const char* dialogTitle = QT_TRANSLATE_NOOP("AnswerCheckCommand", "Проверка ответа");
constexpr const char* noExercise = QT_TRANSLATE_NOOP(
    "AnswerCheckCommand", "Ответ сверяется с упражнением: сначала откройте его (Ctrl+O) или "
                          "сделайте случайное.");
constexpr const char* unreadable =
    QT_TRANSLATE_NOOP("AnswerCheckCommand", "Не удалось прочитать ответ «%1».");
constexpr const char* answerFilter =
    QT_TRANSLATE_NOOP("AnswerCheckCommand", "Ответы (*.txt *.csv);;Все файлы (*)");

// A message box holds the start of a long verdict; the command line prints all of it.
constexpr int shownLines = 40;

QString firstLines(const QString& text) {
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (lines.size() <= shownLines)
        return lines.join(QLatin1Char('\n'));
    return lines.mid(0, shownLines).join(QLatin1Char('\n')) + QStringLiteral("\n…\n") +
           lines.mid(lines.size() - 3).join(QLatin1Char('\n'));
}

// Every tick the timeline shows, right or wrong; a tick left out is wrong.
TickVerdicts marksOf(const Grade& grade, std::uint64_t shownTicks) {
    // Ticks are numbered from 1 and added in rising order, so the hint at the end of the map fits
    // every insertion.
    TickVerdicts marks;
    for (std::uint64_t tick = 1; tick <= shownTicks; ++tick)
        marks.emplace_hint(marks.end(), tick, true);
    for (const TickVerdict& wrong : grade.wrongTicks) {
        // A wrong entry covers the ticks from tick to last, both included. The second bound stops
        // marks[tick] from adding ticks past the shown ones: with 10 shown, an entry for 8 to 12
        // marks 8, 9 and 10.
        for (std::uint64_t tick = wrong.tick; tick <= wrong.last && tick <= shownTicks; ++tick)
            marks[tick] = false;
    }
    return marks;
}

} // namespace

// The window is the parent of both the command and its action, so it deletes them. The simulation
// and the timeline are held by reference and have to outlive the command.
AnswerCheckCommand::AnswerCheckCommand(const Simulation& simulation, TimelineWidget& timeline,
                                       QWidget& window)
    : QObject(&window), simulation_(simulation), timeline_(timeline), window_(window) {
    setObjectName(QStringLiteral("answerCheckCommand"));
    action_ = new QAction(tr(commandText), &window);
    action_->setObjectName(QStringLiteral("actionCheckAnswer"));
    action_->setToolTip(tr(commandHint));
    connect(action_, &QAction::triggered, this, &AnswerCheckCommand::chooseAndCheck);
}

void AnswerCheckCommand::chooseAndCheck() {
    // An empty path means the dialog was cancelled, and nothing is then reported.
    const QString path =
        QFileDialog::getOpenFileName(&window_, tr(dialogTitle), QString(), tr(answerFilter));
    if (!path.isEmpty())
        checkFile(path);
}

void AnswerCheckCommand::checkFile(const QString& path) {
    const Exercise& exercise = simulation_.runner().loaded();
    // An exercise with events but no tasks still counts as loaded; both lists have to be empty for
    // the check to stop here.
    if (exercise.tasks.empty() && exercise.events.empty()) {
        say(tr(noExercise), {}, true);
        return;
    }
    const QString name = QFileInfo(path).fileName();
    // The variant holds either the file's text or the error, so std::get below is reached only
    // after the error case has returned.
    std::variant<std::string, AnswerFileError> text =
        readAnswerFile(systemPath(path).toStdString());
    if (const auto* error = std::get_if<AnswerFileError>(&text)) {
        say(tr(unreadable).arg(name), QString::fromStdString(error->reason), true);
        return;
    }

    // The window schedules by the program's own rule.
    const AnswerKey key(exercise, "priority");
    // The sheet is read against the names of the key's own figures, so the key has to be built
    // before the answer is parsed.
    std::vector<std::string> figureNames;
    for (const KeyFigure& figure : key.figures())
        figureNames.push_back(figure.name);
    const auto reading = readAnswerSheet(std::get<std::string>(text), figureNames);
    if (const auto* fault = std::get_if<AnswerFault>(&reading)) {
        say(tr(unreadable).arg(name), QString::fromStdString(describe(*fault)), true);
        return;
    }
    // The grade is not const because explainWrongTicks() works on it in place. It has to run
    // before gradeText(), so that the text is made from the explained grade.
    Grade grade = gradeAnswer(key, std::get<AnswerSheet>(reading));
    explainWrongTicks(exercise, "priority", TickModel::Program, grade);
    const QString verdict = QString::fromStdString(gradeText(grade, key.ticks()));
    // The whole key is graded, but marks stop at the shorter of the key and the run so far: with a
    // key of 50 ticks and 20 ticks run, ticks 1 to 20 are marked.
    timeline_.setTickVerdicts(
        marksOf(grade, std::min(key.ticks(), simulation_.scheduler().tickCount())));
    // The first wrong tick of the run, where the student can read the reason.
    for (const TickVerdict& wrong : grade.wrongTicks) {
        // Entries that start beyond the run so far cannot be selected and are passed over. If none
        // starts within it, the timeline's selection stays as it was.
        if (wrong.tick <= simulation_.scheduler().tickCount()) {
            timeline_.selectTick(wrong.tick);
            break;
        }
    }
    // The verdict's last line with text becomes the headline, and the shortened whole goes below
    // it. With no such line the verdict itself is used, since constLast() needs a list that is not
    // empty.
    const QStringList lines = verdict.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    say(lines.isEmpty() ? verdict : lines.constLast(), firstLines(verdict), !grade.allRight());
}

// The box lives on the stack and exec() waits until the user closes it, so the caller goes on only
// after that.
void AnswerCheckCommand::say(const QString& text, const QString& details, bool warning) {
    QMessageBox box(warning ? QMessageBox::Warning : QMessageBox::Information, tr(dialogTitle),
                    text, QMessageBox::Ok, &window_);
    box.setInformativeText(details);
    // Names in the answer are shown as written, never as markup; the detail's label takes the
    // format only once it exists.
    box.setTextFormat(Qt::PlainText);
    for (auto* label : box.findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);
    box.exec();
}
