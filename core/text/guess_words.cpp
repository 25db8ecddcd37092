// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/guess_words.h"

#include "core/text/catalogue.h"
#include "core/text/journal_words.h"
#include "core/text/words.h"

#include <type_traits>
#include <variant>

// Marks a source text for lupdate; the text itself is what the core passes on.
#define QT_TRANSLATE_NOOP(context, source) source

namespace words::guess {

namespace {

// Turns the outcome of a guessed tick into Russian sentences taken from the catalogue. verdictText
// is the widest path: it begins with verdictLine, adds the explanation from whyNot when the
// verdict carries one, and ends with the journal's line. whyNot picks its sentence by the type
// held in the miss and hands two cases on to idleWhy and leftWhy, whose texts are finished
// sentences or clauses. The functions share no state. QT_TRANSLATE_NOOP drops its context
// argument, so the "Guesses" written in the macro and the "Guesses" passed on here have to be kept
// equal by hand.
std::string say(const char* source, std::initializer_list<std::string_view> arguments = {}) {
    return text::say("Guesses", source, arguments);
}

// Takes a signed value, so a priority of -3 prints as "-3". Tick numbers are unsigned and go to
// std::to_string directly.
std::string number(std::int64_t value) {
    return std::to_string(value);
}

// Gives a clause without a capital or a full stop, because whyNot sets it after a colon in its
// NoActionAtAll sentence.
std::string idleWhy(IdleReason reason) {
    switch (reason) {
    case IdleReason::EmptyList:
        return say(QT_TRANSLATE_NOOP("Guesses", "задач нет"));
    case IdleReason::NegativePriorities:
        return say(QT_TRANSLATE_NOOP("Guesses", "у всех задач приоритет ниже 0"));
    case IdleReason::RemovalTick:
        return say(QT_TRANSLATE_NOOP("Guesses", "такт уходит на снятие задачи"));
    case IdleReason::CurrentRemoved:
        return say(QT_TRANSLATE_NOOP("Guesses", "выполнявшаяся задача снята, и такт уходит на "
                                                "конец её очереди"));
    case IdleReason::CurrentBlocked:
        return say(QT_TRANSLATE_NOOP("Guesses", "выполнявшаяся задача прервана, и такт уходит "
                                                "на конец её очереди"));
    case IdleReason::CurrentInIo:
        return say(QT_TRANSLATE_NOOP("Guesses", "выполнявшаяся задача ушла на ввод-вывод, и такт "
                                                "уходит на конец её очереди"));
    case IdleReason::AwaitingIo:
        return say(QT_TRANSLATE_NOOP("Guesses", "готовых задач нет: все ждут конца ввода-вывода "
                                                "или заблокированы"));
    }
    // Reached when the value matches no case above. The empty result would leave whyNot's sentence
    // ending at its colon, so a new IdleReason needs its own case. Having no default lets a
    // compiler warn about an enumerator that was left out.
    return {};
}

// Explains a guess whose task left the list on the very tick guessed. The name goes in as given,
// so it must already be quoted; whyNot passes its own quoted argument through.
std::string leftWhy(std::string_view name, RemovalReason reason) {
    switch (reason) {
    case RemovalReason::Finished:
        return say(QT_TRANSLATE_NOOP("Guesses", "%1 выполнила все действия: этот такт снимает "
                                                "её, без действия"),
                   {name});
    case RemovalReason::NoActions:
        return say(QT_TRANSLATE_NOOP("Guesses", "%1 выбрана без действий и снята на этом такте"),
                   {name});
    case RemovalReason::ZeroPriority:
        return say(QT_TRANSLATE_NOOP("Guesses", "%1 выбрана с приоритетом 0 и снята на этом такте"),
                   {name});
    // A removal by the user has no wording of its own here. It breaks out to the general sentence
    // below, which also serves a value outside the enumeration.
    case RemovalReason::ByUser:
        break;
    }
    // The source text is the same as in whyNot's Gone branch, so both share one catalogue entry.
    // Rewording one without the other splits them into two.
    return say(QT_TRANSLATE_NOOP("Guesses", "%1 уже снята"), {name});
}

} // namespace

// This is a whole catalogue entry and carries no quotation marks, which keeps it distinct from a
// task that happens to have the same word as its name.
std::string nobody() {
    return say(QT_TRANSLATE_NOOP("Guesses", "никто"));
}

// An empty name stands for "no task" in a verdict, both as the guess and as the one that acted.
// Testing it before quoting matters, since quoting an empty name would print «».
std::string taskOrNobody(std::string_view name) {
    return name.empty() ? nobody() : words::journal::quotedName(name);
}

// Trusts verdict.right and does not compare the two names itself. With tick 5, right set and "A"
// as the one that acted, it gives "Такт 5: верно — «A»". The strings made inside the braces live
// until the return statement ends, which is long enough for the views that the argument list
// holds.
std::string verdictLine(const GuessVerdict& verdict) {
    const std::string tick = std::to_string(verdict.tick);
    if (verdict.right)
        return say(QT_TRANSLATE_NOOP("Guesses", "Такт %1: верно — %2"),
                   {tick, taskOrNobody(verdict.acted)});
    // Both names go through taskOrNobody, because either side may be empty: a guess of nobody on a
    // tick where a task acted, or a task guessed on an idle tick.
    return say(QT_TRANSLATE_NOOP("Guesses", "Такт %1: неверно — предсказано %2, а действие "
                                            "выполнила %3"),
               {tick, taskOrNobody(verdict.guessed), taskOrNobody(verdict.acted)});
}

// The guessed name is inserted as it stands, so the caller quotes it first, as verdictText does.
// The parameter miss shares its name with the namespace of the alternatives; miss::Blocked still
// compiles because a name before :: is looked up only among namespaces and types.
std::string whyNot(std::string_view guessed, const GuessMiss& miss) {
    // The visitor is a generic lambda, compiled once for each alternative of the variant. Its
    // return type is spelled out as std::string, which std::visit needs to be the same for all of
    // them.
    return std::visit(
        [&](const auto& why) -> std::string {
            using Why = std::decay_t<decltype(why)>;
            // The chain must be if constexpr: the alternatives carry different fields, and a plain
            // if would try to compile why.tick or why.reason for types that lack them. The decay
            // strips the const reference so that the types compare equal. An alternative without a
            // branch falls to the last else and gets the general sentence about the policy, with
            // no compile error to point it out, so add a branch along with a new type.
            if constexpr (std::is_same_v<Why, miss::SomeTaskActed>)
                return say(QT_TRANSLATE_NOOP("Guesses", "такт не пустой: есть задача, которая "
                                                        "может выполнить действие"));
            else if constexpr (std::is_same_v<Why, miss::NotArrived>)
                return say(QT_TRANSLATE_NOOP("Guesses", "%1 ещё не поступила: она появится перед "
                                                        "тактом %2"),
                           {guessed, std::to_string(why.tick)});
            else if constexpr (std::is_same_v<Why, miss::Gone>)
                return say(QT_TRANSLATE_NOOP("Guesses", "%1 уже снята"), {guessed});
            else if constexpr (std::is_same_v<Why, miss::Blocked>)
                return say(QT_TRANSLATE_NOOP("Guesses", "%1 заблокирована"), {guessed});
            else if constexpr (std::is_same_v<Why, miss::LeftAtThisTick>)
                return leftWhy(guessed, why.reason);
            else if constexpr (std::is_same_v<Why, miss::NegativePriority>)
                return say(QT_TRANSLATE_NOOP("Guesses", "у %1 приоритет %2, ниже 0: такую задачу "
                                                        "не выбирают"),
                           {guessed, number(why.priority)});
            else if constexpr (std::is_same_v<Why, miss::NoActionAtAll>)
                return say(QT_TRANSLATE_NOOP("Guesses", "на этом такте ни одна задача не "
                                                        "выполняет действие: %1"),
                           {idleWhy(why.reason)});
            else if constexpr (std::is_same_v<Why, miss::LowerPriority>)
                return say(QT_TRANSLATE_NOOP("Guesses", "у %1 приоритет ниже: %2 < %3"),
                           {guessed, number(why.own), number(why.chosen)});
            else if constexpr (std::is_same_v<Why, miss::LowerInList>)
                return say(QT_TRANSLATE_NOOP("Guesses", "%1 равна выбранной задаче, но стоит ниже "
                                                        "в списке"),
                           {guessed});
            else if constexpr (std::is_same_v<Why, miss::LaterInQueue>)
                return say(QT_TRANSLATE_NOOP("Guesses", "%1 дальше в очереди"), {guessed});
            else if constexpr (std::is_same_v<Why, miss::MoreActions>)
                return say(QT_TRANSLATE_NOOP("Guesses", "у %1 осталось больше действий: %2 > %3"),
                           {guessed, number(why.own), number(why.chosen)});
            else if constexpr (std::is_same_v<Why, miss::OwnQuantumUsedUp>)
                return say(QT_TRANSLATE_NOOP("Guesses", "у %1 истёк квант (%2)"),
                           {guessed, tickCount(why.quantum)});
            else if constexpr (std::is_same_v<Why, miss::NotAboveRunning>)
                return say(QT_TRANSLATE_NOOP("Guesses", "приоритет %1 (%2) не выше, чем у "
                                                        "выполняемой задачи (%3): вытесняет только "
                                                        "более высокий"),
                           {guessed, number(why.own), number(why.running)});
            else if constexpr (std::is_same_v<Why, miss::RunningKeepsTurn>)
                return say(QT_TRANSLATE_NOOP("Guesses", "выполняемая задача не вытесняется: %1 "
                                                        "ждёт конца её очереди"),
                           {guessed});
            else if constexpr (std::is_same_v<Why, miss::QuantumNotUsedUp>)
                return say(QT_TRANSLATE_NOOP("Guesses", "квант выполняемой задачи ещё не истёк: %1 "
                                                        "ждёт"),
                           {guessed});
            else if constexpr (std::is_same_v<Why, miss::NotFewerThanRunning>)
                return say(QT_TRANSLATE_NOOP("Guesses", "у %1 осталось действий не меньше, чем у "
                                                        "выполняемой задачи: %2 ≥ %3"),
                           {guessed, number(why.own), number(why.running)});
            else
                return say(QT_TRANSLATE_NOOP("Guesses", "политика выбрала другую задачу, не %1"),
                           {guessed});
        },
        miss);
}

// Puts line breaks between the parts and none after the last, so a verdict without a reason and
// with an empty tickLine is exactly verdictLine's text.
std::string verdictText(const GuessVerdict& verdict, std::string_view tickLine) {
    std::string text = verdictLine(verdict);
    // The test is on the stored reason and not on verdict.right, so a wrong verdict without a
    // reason simply has no second line.
    if (verdict.why) {
        text += '\n';
        // Uses quotedName rather than taskOrNobody. A guess of nobody would be quoted as «», but
        // the SomeTaskActed sentence has no place for a name and so does not show it.
        text += whyNot(words::journal::quotedName(verdict.guessed), *verdict.why);
    }
    if (!tickLine.empty()) {
        text += '\n';
        text += tickLine;
    }
    return text;
}

std::string prompt(std::uint64_t tick) {
    return say(QT_TRANSLATE_NOOP("Guesses", "Кто выполнит действие на такте %1? Выберите строку "
                                            "диаграммы (↑/↓ или первые буквы имени) или «никто»"),
               {std::to_string(tick)});
}

// Unlike verdictLine, this neither quotes the guess nor replaces an empty one. The caller passes
// wording that is ready to show, such as the result of taskOrNobody.
std::string chosen(std::uint64_t tick, std::string_view guessed) {
    return say(QT_TRANSLATE_NOOP("Guesses", "Такт %1: предсказано %2; шаг — F10 или Enter"),
               {std::to_string(tick), guessed});
}

std::string guessRequired(std::uint64_t tick) {
    return say(QT_TRANSLATE_NOOP("Guesses", "Сначала предсказание: кто выполнит действие на "
                                            "такте %1?"),
               {std::to_string(tick)});
}

// A firstWrong of 0 means that no guess was wrong, so ticks have to be numbered from 1 here.
// score(3, 5, 4) ends with "верно 3 из 5; первая ошибка — такт 4", while score(5, 5, 0) stops
// after the count. The counts are printed as given and not checked against each other.
std::string score(std::size_t right, std::size_t predicted, std::uint64_t firstWrong) {
    if (firstWrong == 0)
        return say(QT_TRANSLATE_NOOP("Guesses", "Предсказания: верно %1 из %2"),
                   {std::to_string(right), std::to_string(predicted)});
    return say(QT_TRANSLATE_NOOP("Guesses", "Предсказания: верно %1 из %2; первая ошибка — "
                                            "такт %3"),
               {std::to_string(right), std::to_string(predicted), std::to_string(firstWrong)});
}

// The two answers are separate whole entries, so a translation need not build the negative from
// the positive.
std::string markText(bool right) {
    return right ? say(QT_TRANSLATE_NOOP("Guesses", "предсказание верно"))
                 : say(QT_TRANSLATE_NOOP("Guesses", "предсказание неверно"));
}

} // namespace words::guess
