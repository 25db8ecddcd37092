// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/homework_commands.h"

#include "app/console.h"
#include "core/homework/answer_check.h"
#include "core/homework/answer_file.h"
#include "core/homework/problem_text.h"
#include "core/policies/policy_names.h"
#include "core/text/exercise_words.h"
#include "ui/common/system_path.h"
#include "ui/exercise/exercise_file.h"

#include <QCommandLineParser>
#include <optional>
#include <variant>

namespace {

// The one policy asked for, "priority" if none; nothing, said on standard error, for a bad one.
std::optional<std::string> chosenPolicy(const QCommandLineParser& parser) {
    const QStringList names = parser.values(QStringLiteral("policy"));
    if (names.isEmpty())
        return "priority";
    // --run splits such a value into several policies; here one answer belongs to one policy, so
    // both a repeated option and a comma are refused.
    if (names.size() > 1 || names.front().contains(QLatin1Char(','))) {
        // badUsage's exit code is dropped here: the empty result tells the callers to return
        // exitBadUsage themselves.
        badUsage(said(words::command_line::onePolicyHere()));
        return std::nullopt;
    }
    const std::string name = names.front().trimmed().toStdString();
    if (!makePolicy(name)) {
        badUsage(said(
            words::command_line::unknownPolicy(names.front().toStdString(), policyNamesHelp())));
        return std::nullopt;
    }
    return name;
}

// The tick model asked for; nothing, said on standard error, for a name it does not know.
std::optional<TickModel> chosenTickModel(const QCommandLineParser& parser) {
    // Without the option this is the default declared with it, "program", so an absent option
    // needs no case of its own.
    const QString modelName = parser.value(QStringLiteral("tick-model"));
    const std::optional<TickModel> model = tickModelNamed(modelName.toStdString());
    if (!model)
        badUsage(said(words::command_line::badTickModel(modelName.toStdString())));
    return model;
}

std::optional<Exercise> exerciseOf(const QString& path) {
    std::variant<Exercise, QString> reading = readExerciseFile(path);
    if (const auto* message = std::get_if<QString>(&reading)) {
        complain(path + QStringLiteral(": ") + *message);
        return std::nullopt;
    }
    // Moved out, as reading is local and would otherwise be copied whole.
    return std::get<Exercise>(std::move(reading));
}

std::optional<std::string> answerText(const QString& path) {
    // systemPath's form of the name is used for opening the file only; the complaint below shows
    // the path as it was given.
    std::variant<std::string, AnswerFileError> reading =
        readAnswerFile(systemPath(path).toStdString());
    if (const auto* error = std::get_if<AnswerFileError>(&reading)) {
        complain(path + QStringLiteral(": ") + said(error->reason));
        return std::nullopt;
    }
    return std::get<std::string>(std::move(reading));
}

} // namespace

// Every option is checked before the exercise is read, so a command line with both a bad option
// and an unreadable file ends with exitBadUsage, not exitBadFile.
int showProblem(const QCommandLineParser& parser) {
    if (!parser.positionalArguments().isEmpty())
        return badUsage(said(words::command_line::filesAfterCommand(
            "--problem", parser.positionalArguments().join(QLatin1Char(' ')).toStdString())));
    const std::optional<std::string> policy = chosenPolicy(parser);
    if (!policy)
        return exitBadUsage;
    const std::optional<TickModel> model = chosenTickModel(parser);
    if (!model)
        return exitBadUsage;
    const QString format = parser.value(QStringLiteral("format"));
    if (format != QLatin1String("text") && format != QLatin1String("csv"))
        return badUsage(said(words::command_line::badFormat(format.toStdString())));
    const std::optional<Exercise> exercise = exerciseOf(parser.value(QStringLiteral("problem")));
    if (!exercise)
        return exitBadFile;
    writeOut(problemText(*exercise, *policy, *model,
                         format == QLatin1String("csv") ? ReportFormat::Csv : ReportFormat::Text));
    return finishOutput(words::command_line::Output::Problem) ? exitDone : exitBadFile;
}

int checkAnswer(const QCommandLineParser& parser) {
    const QStringList answers = parser.positionalArguments();
    // The exercise is the value of --check itself, so the answer file must be the one positional
    // argument: `--check exercise answers`.
    if (answers.size() != 1)
        return badUsage(said(words::command_line::oneAnswerFile()));
    const std::optional<std::string> policy = chosenPolicy(parser);
    if (!policy)
        return exitBadUsage;
    const std::optional<TickModel> model = chosenTickModel(parser);
    if (!model)
        return exitBadUsage;
    const QString exercisePath = parser.value(QStringLiteral("check"));
    const std::optional<Exercise> exercise = exerciseOf(exercisePath);
    if (!exercise)
        return exitBadFile;
    const std::optional<std::string> text = answerText(answers.front());
    if (!text)
        return exitBadFile;

    // The key takes the same exercise, policy and tick model that explainWrongTicks gets below; a
    // difference between them would explain the answer against another run.
    const AnswerKey key(*exercise, *policy, *model);
    // The sheet is read against the names of the key's figures, which is why the key is made
    // before the answer is parsed, though the answer's text is already loaded.
    std::vector<std::string> figureNames;
    for (const KeyFigure& figure : key.figures())
        figureNames.push_back(figure.name);
    std::variant<AnswerSheet, AnswerFault> reading = readAnswerSheet(*text, figureNames);
    if (const auto* fault = std::get_if<AnswerFault>(&reading)) {
        complain(answers.front() + QStringLiteral(": ") + QString::fromStdString(describe(*fault)));
        return exitBadFile;
    }
    Grade grade = gradeAnswer(key, std::get<AnswerSheet>(reading));
    // Comes between grading and printing: grade is passed on here before gradeText turns it into
    // the output.
    explainWrongTicks(*exercise, *policy, *model, grade);
    writeOut(gradeText(grade, key.ticks()));
    // Lost output outranks the grade: a wrong answer whose report could not be written ends with
    // exitBadFile, so exitWrongAnswer means that the report was written out.
    if (!finishOutput(words::command_line::Output::Check))
        return exitBadFile;
    return grade.allRight() ? exitDone : exitWrongAnswer;
}
