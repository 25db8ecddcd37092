// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/command_line_words.h"

#include "core/text/catalogue.h"

#include <utility>

// Marks a source text for lupdate; the text itself is what the core passes on.
#define QT_TRANSLATE_NOOP(context, source) source

namespace words::command_line {

namespace {

// Turns a command-line topic or complaint into one finished string in the user's language. The
// functions hold Russian source literals and pass them through two helpers: help() for the "Help"
// context, without arguments, and usage() for the "CommandLine" context, with values for %1 and
// %2. Both end in text::say, which knows a phrase by the addresses of its literals, so text built
// at run time must not be passed as a source. Nothing here judges the command line: the caller
// picks the complaint and owns the string it gets. The translator has to be installed before the
// first call.
std::string help(const char* source) {
    return text::say("Help", source);
}

// The context named here must match the one in the QT_TRANSLATE_NOOP around the source. The macro
// drops its context and only lupdate reads it, so a text marked "Help" but said through usage()
// would be looked up where no translation was collected. The arguments are views, and the result
// is a string of its own, so they need to live only until the call returns.
std::string usage(const char* source, std::initializer_list<std::string_view> arguments = {}) {
    return text::say("CommandLine", source, arguments);
}

} // namespace

// One source text with the line break inside it, so a translation has to bring its own \n.
// Translations are found by the source text: rewording it leaves the old entry in the .ts files
// unmatched until they are updated.
std::string programHelp() {
    return help(QT_TRANSLATE_NOOP("Help", "Планировщик заданий: учебная модель вытесняющего "
                                          "планирования по приоритетам.\nБез --run открывает окно "
                                          "и в нём файл упражнения, если он указан."));
}

// `option` is the long name without its dashes: "run" finds its text, "--run" does not.
std::string optionHelp(std::string_view option) {
    // The macro leaves just the literal, which is why the table can be constexpr; it holds
    // sources, not translations, so a change of language needs no rebuilding here. Defaults and
    // limits such as (5) or (1-8) are plain words in these texts. Nothing ties them to the code
    // that applies them, so a changed default has to be changed here and in the translations too.
    static constexpr std::pair<std::string_view, const char*> helps[] = {
        {"help", QT_TRANSLATE_NOOP("Help", "Показать эту справку.")},
        {"version", QT_TRANSLATE_NOOP("Help", "Показать версию программы.")},
        {"run",
         QT_TRANSLATE_NOOP(
             "Help", "Выполнить упражнение из файла без окна и вывести журнал и статистику.")},
        {"problem",
         QT_TRANSLATE_NOOP("Help", "Вывести условие упражнения без ответа: задачи, их "
                                   "поступление, события, политику и что найти (с --format "
                                   "csv — таблицей).")},
        {"check",
         QT_TRANSLATE_NOOP("Help", "Проверить ответ ученика: --check ФАЙЛ ОТВЕТ, где в ответе "
                                   "строки «такт задача» (или «—») и, если нужно, показатели; "
                                   "подходит и вывод --run. Код выхода 0 — всё верно, 3 — есть "
                                   "ошибки, 1 — файл не прочесть.")},
        {"report",
         QT_TRANSLATE_NOOP("Help", "С --run: записать один документ для печати — PDF (страницы "
                                   "A4), SVG, HTML или PNG по расширению файла: задачи, "
                                   "диаграмма, причины и статистика.")},
        {"ticks", QT_TRANSLATE_NOOP("Help", "Выполнить не больше N тактов.")},
        {"format", QT_TRANSLATE_NOOP("Help", "Вид вывода: text (столбцы, по умолчанию) или csv.")},
        {"policy",
         QT_TRANSLATE_NOOP("Help", "Политика планирования: priority (правило программы, по "
                                   "умолчанию), priority-np, fcfs, sjf, srtf, rr:Q (квант Q "
                                   "тактов), aging:K (+1 к приоритету за K тактов ожидания), "
                                   "stride (доли по билетам = приоритету), lottery:SEED (жребий "
                                   "по билетам с зерном SEED), mlfq:Q1,Q2,…[/allot=A][/boost=S] "
                                   "(многоуровневая очередь: кванты уровней сверху вниз, A "
                                   "квантов на уровень, подъём всех наверх каждые S тактов). С "
                                   "--compare — список через запятую.")},
        {"compare", QT_TRANSLATE_NOOP(
                        "Help", "Выполнить упражнение при каждой политике (rr при квантах 1, "
                                "2, 4; aging при K = 5, stride, mlfq:1,2,4) и вывести одну таблицу "
                                "сравнения.")},
        {"tick-model",
         QT_TRANSLATE_NOOP("Help", "Счёт тактов: program (как в программе: такт снятия после "
                                   "последнего действия, по умолчанию) или textbook (как в "
                                   "учебниках: без такта снятия, время от 0).")},
        {"generate",
         QT_TRANSLATE_NOOP("Help", "Вывести случайное упражнение: то же зерно и те же "
                                   "параметры дают тот же файл. Параметры: --seed, --tasks, "
                                   "--actions, --priorities, --arrivals, --interrupts, "
                                   "--policy, --output.")},
        {"seed", QT_TRANSLATE_NOOP("Help", "С --generate: зерно случайной последовательности (по "
                                           "умолчанию новое, его видно в заголовке файла).")},
        {"tasks", QT_TRANSLATE_NOOP("Help", "С --generate: число задач (5).")},
        {"actions",
         QT_TRANSLATE_NOOP("Help", "С --generate: число действий задачи, от и до (1-8).")},
        {"priorities",
         QT_TRANSLATE_NOOP("Help", "С --generate: приоритеты задач, от и до (1-10).")},
        {"arrivals",
         QT_TRANSLATE_NOOP("Help",
                           "С --generate: задачи поступают в моменты от 0 до T (0: все сразу).")},
        {"interrupts",
         QT_TRANSLATE_NOOP("Help", "С --generate: число прерываний выполняемой задачи (0).")},
        {"output",
         QT_TRANSLATE_NOOP("Help", "С --generate: записать упражнение в файл, а не выводить.")},
        {"language",
         QT_TRANSLATE_NOOP("Help", "Язык программы: ru (по умолчанию) или en; без него окно "
                                   "говорит на языке, выбранном в журнале (Вид → Язык).")},
        {"journal",
         QT_TRANSLATE_NOOP("Help", "Открыть окно с журналом выполнения рядом с главным окном.")},
    };
    // A linear scan comparing the names by content; with some twenty entries read for a help page,
    // order and speed do not matter. Only the matching text is translated.
    for (const auto& [name, source] : helps) {
        if (name == option)
            return help(source);
    }
    // An option missing from the table gets an empty string and no error, so a new option needs an
    // entry here to be explained.
    return {};
}

// Maps a placeholder to the word shown for an option's value. The three keys are internal names
// and are not shown themselves: "range" becomes "МИН-МАКС".
std::string valueName(std::string_view value) {
    if (value == "file")
        return help(QT_TRANSLATE_NOOP("Help", "файл"));
    if (value == "policy")
        return help(QT_TRANSLATE_NOOP("Help", "имя[:число]"));
    if (value == "range")
        return help(QT_TRANSLATE_NOOP("Help", "МИН-МАКС"));
    // Other placeholders are shown as they are, untranslated: "N" stays "N".
    return std::string(value);
}

// The same context and text as valueName("file"), so lupdate collects one entry and one
// translation serves both places.
std::string fileArgument() {
    return help(QT_TRANSLATE_NOOP("Help", "файл"));
}

std::string fileArgumentHelp() {
    return help(QT_TRANSLATE_NOOP("Help", "Файл упражнения (.toml), открыть в окне."));
}

// The brackets belong to the source text, which makes this a phrase apart from "файл" with a
// translation of its own.
std::string fileArgumentSyntax() {
    return help(QT_TRANSLATE_NOOP("Help", "[файл]"));
}

// The program's name is written into the phrase, so renaming the executable means changing this
// text and its translations.
std::string seeHelp() {
    return usage(QT_TRANSLATE_NOOP("CommandLine", "Справка: task-scheduler --help"));
}

// This and the next two complaints name their options inside the literal. Moving an option from
// one group to another means editing the sentence as well as the check that leads to it.
std::string policyOptionsWithoutRun() {
    return usage(QT_TRANSLATE_NOOP(
        "CommandLine", "--policy, --compare и --tick-model нужны только вместе с --run"));
}

std::string generateOptionsAlone() {
    return usage(QT_TRANSLATE_NOOP("CommandLine",
                                   "--seed, --tasks, --actions, --priorities, --arrivals, "
                                   "--interrupts и --output нужны только вместе с --generate"));
}

std::string reportOptionsWithoutRun() {
    return usage(QT_TRANSLATE_NOOP("CommandLine",
                                   "--ticks, --format и --report нужны только вместе с --run"));
}

std::string journalWithoutWindow() {
    return usage(QT_TRANSLATE_NOOP("CommandLine", "--journal открывает окно, а с --run окна нет"));
}

// `names` goes in as one argument, already joined by the caller if there are several. The commands
// that open no window are listed in the text itself.
std::string toolkitOptionsWithoutWindow(std::string_view names) {
    return usage(QT_TRANSLATE_NOOP("CommandLine",
                                   "%1: параметры окна Qt, а с --run, --generate, --problem и "
                                   "--check окна нет"),
                 {names});
}

// %1 stands twice in the phrase and takes the same argument both times: with "--check" and
// "a.toml" it reads "с --check файл указывают только после --check: a.toml".
std::string filesAfterCommand(std::string_view command, std::string_view files) {
    return usage(QT_TRANSLATE_NOOP("CommandLine", "с %1 файл указывают только после %1: %2"),
                 {command, files});
}

std::string oneRunAtATime() {
    return usage(
        QT_TRANSLATE_NOOP("CommandLine", "--run: выполняется только одно упражнение за раз"));
}

std::string emptyFileName(std::string_view option) {
    return usage(QT_TRANSLATE_NOOP("CommandLine", "%1: пустое имя файла"), {option});
}

// The refused text is repeated as it was given, without being parsed: "-5" ends the phrase with "а
// не «-5»".
std::string badTicks(std::string_view text) {
    return usage(
        QT_TRANSLATE_NOOP("CommandLine", "--ticks: нужно целое число тактов от 0, а не «%1»"),
        {text});
}

// The accepted values are part of this phrase, as they are in badTickModel and badLanguage. A new
// value has to be added to the sentence too.
std::string badFormat(std::string_view text) {
    return usage(QT_TRANSLATE_NOOP("CommandLine", "--format: text или csv, а не «%1»"), {text});
}

std::string badTickModel(std::string_view text) {
    return usage(QT_TRANSLATE_NOOP("CommandLine", "--tick-model: program или textbook, а не «%1»"),
                 {text});
}

std::string badLanguage(std::string_view text) {
    return usage(QT_TRANSLATE_NOOP("CommandLine", "--language: ru или en, а не «%1»"), {text});
}

// Unlike the complaints above, the list of accepted names comes from the caller in `known`, so a
// new policy needs no change to this phrase.
std::string unknownPolicy(std::string_view name, std::string_view known) {
    return usage(QT_TRANSLATE_NOOP("CommandLine", "--policy: нет политики «%1»; есть %2"),
                 {name, known});
}

// This and the next two differ only in the circumstance. Each is a whole sentence rather than a
// shared stem with a part added, because a translation may need another word order.
std::string onePolicyWithoutCompare() {
    return usage(QT_TRANSLATE_NOOP("CommandLine", "--policy: без --compare — одна политика"));
}

std::string onePolicyHere() {
    return usage(QT_TRANSLATE_NOOP("CommandLine", "--policy: здесь — одна политика"));
}

std::string onePolicyToGenerate() {
    return usage(QT_TRANSLATE_NOOP("CommandLine", "--policy: с --generate — одна политика"));
}

// The extensions named here repeat those in the help of "report"; the two texts have to be kept in
// step by hand.
std::string badReportName(std::string_view text) {
    return usage(
        QT_TRANSLATE_NOOP("CommandLine", "--report: файл .pdf, .svg, .html или .png, а не «%1»"),
        {text});
}

std::string oneWindowFile() {
    return usage(
        QT_TRANSLATE_NOOP("CommandLine", "в окне открывается только один файл упражнения"));
}

std::string oneAnswerFile() {
    return usage(QT_TRANSLATE_NOOP("CommandLine", "--check ФАЙЛ ОТВЕТ: нужен один файл ответа"));
}

// The limit is spelled out in words and not passed in, so it must be changed together with the
// check that enforces it.
std::string answerTooLarge() {
    return usage(QT_TRANSLATE_NOOP("CommandLine", "ответ больше 64 МиБ"));
}

std::string generateReadsNoFiles(std::string_view files) {
    return usage(QT_TRANSLATE_NOOP("CommandLine", "--generate не читает файлов: %1"), {files});
}

// The option comes first and the refused text second. Both are string views, so the compiler does
// not notice a swap: ("--seed", "x") gives "--seed: нужно целое число от 0, а не «x»".
std::string notANumber(std::string_view option, std::string_view text) {
    return usage(QT_TRANSLATE_NOOP("CommandLine", "%1: нужно целое число от 0, а не «%2»"),
                 {option, text});
}

std::string notARange(std::string_view option, std::string_view text) {
    return usage(QT_TRANSLATE_NOOP("CommandLine",
                                   "%1: нужны два целых числа через дефис (МИН-МАКС), а не «%2»"),
                 {option, text});
}

// Every kind of output has its own full phrase, so the noun can take the case its language needs;
// `reason` is put in as the caller worded it.
std::string outputFailed(Output output, std::string_view reason) {
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // out a new Output value.
    switch (output) {
    case Output::Help:
        return usage(QT_TRANSLATE_NOOP("CommandLine", "не удалось вывести справку: %1"), {reason});
    case Output::Version:
        return usage(QT_TRANSLATE_NOOP("CommandLine", "не удалось вывести версию: %1"), {reason});
    case Output::Journal:
        return usage(QT_TRANSLATE_NOOP("CommandLine", "не удалось вывести журнал: %1"), {reason});
    case Output::Comparison:
        return usage(QT_TRANSLATE_NOOP("CommandLine", "не удалось вывести таблицу сравнения: %1"),
                     {reason});
    case Output::Problem:
        return usage(QT_TRANSLATE_NOOP("CommandLine", "не удалось вывести условие: %1"), {reason});
    case Output::Check:
        return usage(QT_TRANSLATE_NOOP("CommandLine", "не удалось вывести проверку: %1"), {reason});
    // Exercise leaves the switch for the return below it, which also gives the function a result
    // for a value outside the enumerators. A new enumerator without a case would therefore be
    // reported as a failed exercise.
    case Output::Exercise:
        break;
    }
    return usage(QT_TRANSLATE_NOOP("CommandLine", "не удалось вывести упражнение: %1"), {reason});
}

// The program is %1 and the reason %2; a translation may put them in the other order, since the
// numbers and not the positions bind them.
std::string windowProgramFailed(std::string_view program, std::string_view reason) {
    return usage(QT_TRANSLATE_NOOP("CommandLine", "не удалось запустить окно программы %1: %2"),
                 {program, reason});
}

std::string outOfMemory() {
    return usage(QT_TRANSLATE_NOOP("CommandLine", "не хватило памяти"));
}

} // namespace words::command_line
