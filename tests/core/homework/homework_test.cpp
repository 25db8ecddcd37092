// SPDX-License-Identifier: GPL-3.0-or-later
// Problems handed out and answers checked: the answer sheet's forms, the grading against the
// program's own run, and a problem that tells everything but the answer.

#include "core/exercise/exercise_reader.h"
#include "core/homework/answer_check.h"
#include "core/homework/problem_text.h"
#include "core/text/words.h"
#include "exercise_text.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace {

// Фон runs, Сеть preempts it at tick 3, Диск at tick 8 once raised above Фон: ticks 5, 10
// and 13 are removal ticks, when no task acts.
const char* const preemption = R"(title = "Вытеснение"
[[task]]
name = "Фон"
actions = 6
priority = 100
[[task]]
name = "Диск"
actions = 2
priority = 100
[[event]]
tick = 3
action = "add"
name = "Сеть"
actions = 2
priority = 500
[[event]]
tick = 8
action = "edit"
name = "Диск"
priority = 300
)";

// Index i holds tick i + 1, and an empty string marks a removal tick. Фон's six actions fall on
// ticks 1, 2, 6, 7, 11 and 12, around the two of Сеть (3, 4) and the two of Диск (8, 9).
const std::vector<std::string> rightAnswer = {"Фон",  "Фон",  "Сеть", "Сеть", "",    "Фон", "Фон",
                                              "Диск", "Диск", "",     "Фон",  "Фон", ""};

// Numbers the ticks from 1 and writes an empty name as a dash, so that a removal tick is answered
// rather than left out: {"Фон", ""} gives "1 Фон\n2 —\n".
std::string answerOf(const std::vector<std::string>& tasks) {
    std::string text;
    for (std::size_t i = 0; i < tasks.size(); ++i)
        text += std::to_string(i + 1) + " " + (tasks[i].empty() ? "—" : tasks[i]) + "\n";
    return text;
}

using Ticks = std::vector<std::pair<std::uint64_t, std::string>>;

// Plain pairs compare with == in one expectation and keep the order of the sheet, which need not
// be the order of the ticks.
Ticks ticksOf(const AnswerSheet& sheet) {
    Ticks ticks;
    for (const AnsweredTick& tick : sheet.ticks)
        ticks.emplace_back(tick.tick, tick.task);
    return ticks;
}

// The second name holds a space, a comma and a percent sign, so a figure's line cannot be split at
// the first separator: the reader has to match the whole name.
const std::vector<std::string> figureNames = {"Среднее ожидание", "Загрузка процессора, %"};

// Each text must be read whole, and an empty task in the expected pairs means the sheet says that
// nothing ran at that tick.
TEST(AnswerSheet, ReadsEveryWayOfWritingATick) {
    struct Case {
        const char* what;
        const char* text;
        Ticks ticks;
    };
    // Among the journal lines only those telling what a tick did count: "Перед тактом 1" adds no
    // tick, a removal gives an empty task, an unblocking gives the unblocked task, and the
    // statistics after the last tick are passed over.
    const Case cases[] = {
        {"separators",
         "1 A\n2: B\n3,C\n4;D\n5=E\n6 → F\n7 -> G\n8\tH\n",
         {{1, "A"}, {2, "B"}, {3, "C"}, {4, "D"}, {5, "E"}, {6, "F"}, {7, "G"}, {8, "H"}}},
        {"none, in any spelling",
         "1 —\n2 -\n3 –\n4\n5,\n6: «—»\n",
         {{1, ""}, {2, ""}, {3, ""}, {4, ""}, {5, ""}, {6, ""}}},
        {"quoted names keep their spaces",
         "1 «Задача 1»\n2 \"Задача, 2\"\n3 Задача 3\n",
         {{1, "Задача 1"}, {2, "Задача, 2"}, {3, "Задача 3"}}},
        {"a CSV with its header, CR LF and a byte-order mark",
         "\xEF\xBB\xBFтакт,задача\r\n1,A\r\n2,\r\n",
         {{1, "A"}, {2, ""}}},
        {"the program's CSV journal, whose names a spreadsheet could take for formulas",
         "журнал,1,00:00:01,,запись,Такт 1: выполняется «=A» — выбрана (приоритет 5)\r\n"
         "журнал,2,00:00:02,,запись,\"Такт 2: выполняется «+B», осталось действий: 0\"\r\n",
         {{1, "=A"}, {2, "+B"}}},
        {"comments, blank lines and a heading",
         "Ответ Иванова\n# по тактам\n\n2 B\n1 A\n",
         {{2, "B"}, {1, "A"}}},
        {"journal lines as the program prints them",
         "00:00:01  Перед тактом 1: добавлена «A» (действий 2, приоритет 5) (по сценарию)\n"
         "00:00:01  Такт 1: выполняется «A» — выбрана (приоритет 5)\n"
         "Такт 2: выполняется «A», осталось действий: 0\n"
         "Такт 3: «A» завершена и снята\n"
         "Такт 4: все задачи заблокированы — разблокирована «B»\n"
         "Такт 5: выполняется «C» — вытеснила «B» (приоритет 9 > 5)\n"
         "Такт 6: пусто — задач нет\n"
         "Такт 7: D\n"
         "Статистика по задачам\nЗадача  Поступление\nA  1\n",
         {{1, "A"}, {2, "A"}, {3, ""}, {4, "B"}, {5, "C"}, {6, ""}, {7, "D"}}},
        {"a name with » inside",
         "Такт 1: выполняется «a»b» — выбрана (приоритет 1)\n",
         {{1, "a»b"}}},
    };
    for (const Case& c : cases) {
        // The message after the assertion is evaluated only when it fails, so taking the
        // AnswerFault out of the variant there does not throw for a sheet that was read.
        auto reading = readAnswerSheet(c.text, figureNames);
        ASSERT_TRUE(std::holds_alternative<AnswerSheet>(reading))
            << c.what << ": " << describe(std::get<AnswerFault>(reading));
        EXPECT_EQ(ticksOf(std::get<AnswerSheet>(reading)), c.ticks) << c.what;
    }
}

// A decimal comma comes out as a point, the digits stay as written ("1.50" keeps its zero), and a
// figure given twice makes two entries in the order of the lines.
TEST(AnswerSheet, ReadsFiguresByTheirNames) {
    auto reading = readAnswerSheet("1 A\nСреднее ожидание: 4,33\nЗагрузка процессора, % 76.9\n"
                                   "итог,,,,Среднее ожидание,1.50\r\n",
                                   figureNames);
    ASSERT_TRUE(std::holds_alternative<AnswerSheet>(reading));
    const AnswerSheet& sheet = std::get<AnswerSheet>(reading);
    // Stops the test here if the count is off, since the lines below index up to 2.
    ASSERT_EQ(sheet.figures.size(), 3U);
    EXPECT_EQ(sheet.figures[0].value, "4.33");
    EXPECT_EQ(sheet.figures[1].name, "Загрузка процессора, %");
    EXPECT_EQ(sheet.figures[1].value, "76.9");
    EXPECT_EQ(sheet.figures[2].value, "1.50");
}

TEST(AnswerSheet, RefusesWhatItCannotRead) {
    struct Case {
        const char* what;
        const char* text;
        int line;
        const char* message;
    };
    const Case cases[] = {
        {"nothing", "", 0, "нет ни одного такта"},
        {"only comments", "# 1 A\n\n", 0, "нет ни одного такта"},
        {"tick 0", "0 A\n", 0, "нет ни одного такта"},
        {"a tick twice", "1 A\n2 B\n1 C\n", 3, "дважды: 1"},
        {"a slip after the ticks", "1 A\nдва B\n", 2, "не понять строку"},
        {"a number glued to a name", "1 A\n2B\n", 2, "не понять строку"},
        {"a figure it does not know", "1 A\nСреднее ожиданее 4.3\n", 2, "не понять строку"},
        {"a tick beyond any number", "1 A\n99999999999999999999999 B\n", 2, "не понять строку"},
    };
    for (const Case& c : cases) {
        auto reading = readAnswerSheet(c.text, figureNames);
        ASSERT_TRUE(std::holds_alternative<AnswerFault>(reading)) << c.what;
        const AnswerFault& fault = std::get<AnswerFault>(reading);
        EXPECT_EQ(fault.line, c.line) << c.what;
        // Only a fragment of the message is looked for, so the wording around it can change
        // without breaking the case.
        EXPECT_NE(describe(fault).find(c.message), std::string::npos)
            << c.what << ": " << describe(fault);
    }
}

TEST(AnswerCheck, RightAnswerIsAllRight) {
    // The key comes from running the exercise under the named policy, so the expected ticks are
    // checked against a real run before anything is graded by them.
    const AnswerKey key(exerciseOf(preemption), "priority");
    // Must hold before the loop, which indexes rightAnswer by the key's own number of ticks.
    ASSERT_EQ(key.ticks(), rightAnswer.size());
    for (std::uint64_t tick = 1; tick <= key.ticks(); ++tick)
        EXPECT_EQ(key.actedAt(tick), rightAnswer[tick - 1]) << tick;
    const std::string queued = words::figure(FigureId::AverageQueued);
    // 4.33 is 13 / 3: up to their last actions at ticks 12, 9 and 4, Фон waits 12 - 6 = 6, Диск 9
    // - 2 = 7, and Сеть, there from time 2, waits 2 - 2 = 0.
    auto sheet = readAnswerSheet(answerOf(rightAnswer) + queued + " 4.33\n", {queued});
    const Grade grade = gradeAnswer(key, std::get<AnswerSheet>(sheet));
    EXPECT_TRUE(grade.allRight());
    EXPECT_EQ(grade.rightTicks, 13U);
    EXPECT_EQ(grade.figuresAnswered, 1U);
    EXPECT_EQ(gradeText(grade, key.ticks()), "Верно тактов: 13 из 13\nВерно показателей: 1 из 1\n"
                                             "Всё верно.\n");
}

// One sheet mixes the kinds of mistake: a wrong task, a task on a removal tick, missing ticks, a
// tick past the end and a wrong figure. The whole report is compared, so its order and wording are
// fixed here too.
TEST(AnswerCheck, WrongTicksSayWhatRanAndWhy) {
    const AnswerKey key(exerciseOf(preemption), "priority");
    std::vector<std::string> answer = rightAnswer;
    // Equal priority never preempts, and a removal tick acts for no task.
    answer[2] = "Фон";
    // Index 4 is tick 5, when Сеть is removed.
    answer[4] = "Фон";
    // Leaves ticks 11 to 13 unanswered. Of the ten that remain two are wrong, hence 8 right ticks
    // below.
    answer.resize(10);
    const std::string queued = words::figure(FigureId::AverageQueued);
    const std::string turnaround = words::figure(FigureId::AverageTurnaround);
    // Ticks 20 and 21 lie past the end at 13: the one naming a task is reported, the dash is not.
    // The waiting time is slightly off, while 7.67 is right: (12 + 9 + 2) / 3.
    std::string text =
        answerOf(answer) + "20 Фон\n21 —\n" + queued + " 4,30\n" + turnaround + " 7.67\n";
    auto sheet = readAnswerSheet(text, {queued, turnaround});
    ASSERT_TRUE(std::holds_alternative<AnswerSheet>(sheet));
    Grade grade = gradeAnswer(key, std::get<AnswerSheet>(sheet));
    EXPECT_FALSE(grade.allRight());
    EXPECT_EQ(grade.rightTicks, 8U);
    // Adds the reasons to the grade already made, so it has to come before gradeText; the
    // exercise, policy and tick model must be those of the key.
    explainWrongTicks(exerciseOf(preemption), "priority", TickModel::Program, grade);
    // Neighbouring unanswered ticks are joined into one range, and the figure typed as 4,30 is
    // shown with a point.
    EXPECT_EQ(gradeText(grade, key.ticks()),
              "Такт 3: в ответе «Фон», верно «Сеть»: выполняется «Сеть» — вытеснила «Фон» "
              "(приоритет 500 > 100)\n"
              "    у «Фон» приоритет ниже: 100 < 500\n"
              "Такт 5: в ответе «Фон», верно —: «Сеть» завершена и снята\n"
              "    на этом такте ни одна задача не выполняет действие: такт уходит на снятие "
              "задачи\n"
              "Такты 11–13: нет ответа\n"
              "Такт 20: в ответе «Фон», а выполнение кончилось на такте 13\n" +
                  queued +
                  ": в ответе 4.30, верно 4.33\n"
                  "Верно тактов: 8 из 13\n"
                  "Верно показателей: 1 из 2\n"
                  "Есть ошибки.\n");
}

// As a textbook counts: no removal ticks, so the run is three ticks shorter, and its figures
// are the textbook's.
TEST(AnswerCheck, TextbookTicksHaveAKeyOfTheirOwn) {
    const AnswerKey key(exerciseOf(preemption), "priority", TickModel::Textbook);
    // Ten ticks, one for each of the 6 + 2 + 2 actions. The edit still comes at tick 8, so Фон
    // gets three ticks in a row before Диск preempts it.
    const std::vector<std::string> acted = {"Фон", "Фон", "Сеть", "Сеть", "Фон",
                                            "Фон", "Фон", "Диск", "Диск", "Фон"};
    ASSERT_EQ(key.ticks(), acted.size());
    for (std::uint64_t tick = 1; tick <= key.ticks(); ++tick)
        EXPECT_EQ(key.actedAt(tick), acted[tick - 1]) << tick;
    const AnswerKey program(exerciseOf(preemption), "priority");
    const std::string turnaround = words::figure(FigureId::AverageTurnaround);
    // Looks the figure up by name. Were it absent from both keys, both calls would give "none" and
    // the comparison below would fail rather than pass unnoticed.
    const auto valueOf = [&](const AnswerKey& of) {
        for (const KeyFigure& figure : of.figures()) {
            if (figure.name == turnaround)
                return figure.value;
        }
        return std::string("none");
    };
    // Фон now ends at tick 10 instead of 12, so the average is (10 + 9 + 2) / 3 = 7 against 7.67.
    EXPECT_NE(valueOf(key), valueOf(program));

    // A tick a textbook gives to Фон is wrong as the program's removal tick, and says so.
    auto sheet = readAnswerSheet(answerOf(rightAnswer), {});
    // The program's right answer is graded by the textbook key. Ticks 1 to 4 agree, and tick 5 is
    // the first to differ: a dash where the textbook runs Фон.
    Grade grade = gradeAnswer(key, std::get<AnswerSheet>(sheet));
    explainWrongTicks(exerciseOf(preemption), "priority", TickModel::Textbook, grade);
    ASSERT_FALSE(grade.wrongTicks.empty());
    EXPECT_EQ(grade.wrongTicks.front().tick, 5U);
    EXPECT_EQ(grade.wrongTicks.front().whyNot,
              "такт не пустой: есть задача, которая может выполнить действие");
}

TEST(ProblemText, TellsTheProblemWithoutTheAnswer) {
    const Exercise exercise = exerciseOf(preemption);
    const std::string text = problemText(exercise, "rr:2", TickModel::Program, ReportFormat::Text);
    // The table rows are matched with their padding, so these parts check the column alignment as
    // well as the values.
    for (const char* part : {"Упражнение: Вытеснение\n", "Политика: rr:2 (", "Счёт тактов: program",
                             "Задача  Поступление  Действий  Приоритет  Заблокирована\n",
                             "Фон     0            6         100        нет\n",
                             // Added before tick 3: there from time 2.
                             "Сеть    2            2         500        нет\n",
                             "3     добавить «Сеть» (действий 2, приоритет 500)\n",
                             "8     изменить «Диск»: приоритет 300\n", "Найдите:"}) {
        EXPECT_NE(text.find(part), std::string::npos) << part << "\nin:\n" << text;
    }
    // These words belong to journal lines, which would give the answer away.
    EXPECT_EQ(text.find("выполняется"), std::string::npos) << text;
    EXPECT_EQ(text.find("Такт 1"), std::string::npos) << text;

    Exercise awkward = exercise;
    // A comma, quotes and a line break in one name: everything that could split a CSV row.
    awkward.tasks[0].name = "a,\"b\"\nc";
    const std::string csv = problemText(awkward, "fcfs", TickModel::Textbook, ReportFormat::Csv);
    // The field is quoted, its inner quotes are doubled and the line break becomes a space. The
    // line ends on both sides make the match cover a whole row.
    EXPECT_NE(csv.find("\r\nзадача,\"a,\"\"b\"\" c\",0,6,100,нет\r\n"), std::string::npos) << csv;
    EXPECT_NE(csv.find("\r\nсчёт тактов,textbook,,,,\r\n"), std::string::npos) << csv;
    // The first LF must be the one of the first CR LF, so no bare LF comes before it.
    EXPECT_EQ(csv.find('\n'), csv.find("\r\n") + 1);
}

// One very long name does not pad every other line of the table to its width.
TEST(ProblemText, LongNameWidensOnlyItsOwnLine) {
    Exercise exercise = exerciseOf(preemption);
    // Фон is renamed because no event mentions it, so the long name is needed in only one row.
    exercise.tasks[0].name.assign(100000, 'x');
    const std::string text =
        problemText(exercise, "priority", TickModel::Program, ReportFormat::Text);
    // The name takes 100000 characters once; padding even one other row to that width would go far
    // past the 2000 left for the rest.
    EXPECT_LT(text.size(), 100000U + 2000U);
    EXPECT_NE(text.find(exercise.tasks[0].name + "  0  "), std::string::npos);
    // A short name is still padded, but to a limited width, so the ordinary rows stay aligned with
    // each other.
    EXPECT_NE(text.find("\nСеть                                      2 "), std::string::npos)
        << text.substr(text.size() - 1000);
}

} // namespace
