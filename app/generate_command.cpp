// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/generate_command.h"

#include "app/console.h"
#include "core/exercise/exercise_generator.h"
#include "core/policies/policy_names.h"
#include "ui/exercise/exercise_file.h"

#include <QCommandLineParser>
#include <QRandomGenerator>
#include <limits>
#include <optional>

namespace {

// Digits alone, within [0, limit].
std::optional<std::uint64_t> wholeNumber(const QString& text, std::uint64_t limit) {
    bool ok = false;
    const std::uint64_t value = text.toULongLong(&ok);
    // An overflowing number clears ok. The first character must itself be a digit, which refuses
    // "+5" and " 5" even where the conversion would accept them. The empty test has to come before
    // front().
    if (!ok || text.isEmpty() || !text.front().isDigit() || value > limit)
        return std::nullopt;
    return value;
}

struct Range {
    std::uint64_t low = 0;
    std::uint64_t high = 0;
};

// "MIN-MAX", or a single number for both.
std::optional<Range> rangeOf(const QString& text, std::uint64_t limit) {
    // "3-7" splits into two ends. "5" stays one piece, so front and back are the same and both
    // ends become 5. "-5" gives an empty first end, which wholeNumber refuses, and "1-2-3" has too
    // many pieces.
    const QStringList ends = text.split(QLatin1Char('-'));
    if (ends.size() > 2)
        return std::nullopt;
    const std::optional<std::uint64_t> low = wholeNumber(ends.front(), limit);
    const std::optional<std::uint64_t> high = wholeNumber(ends.back(), limit);
    if (!low || !high)
        return std::nullopt;
    // The ends are not compared here: "7-3" comes out as low 7, high 3.
    return Range{*low, *high};
}

QString notANumber(const char* option, const QString& text) {
    return said(words::command_line::notANumber(option, text.toStdString()));
}

QString notARange(const char* option, const QString& text) {
    return said(words::command_line::notARange(option, text.toStdString()));
}

} // namespace

// Fills the options one by one, stopping at the first bad one with exitBadUsage, then has the
// whole set judged by generatorOptionsFault. Nothing is generated or written until all of that has
// passed.
int generate(const QCommandLineParser& parser) {
    if (!parser.positionalArguments().isEmpty())
        return badUsage(said(words::command_line::generateReadsNoFiles(
            parser.positionalArguments().join(QLatin1Char(' ')).toStdString())));
    GeneratorOptions options;
    // Out of range in the generator's own terms, but within the types it fills.
    constexpr std::uint64_t anyCount = std::numeric_limits<std::int32_t>::max();
    // These limits keep the narrowing casts below lossless: a priority of 40000 is refused here,
    // where a cast to 16 bits would turn it into -25536.
    constexpr std::uint64_t anyPriority = std::numeric_limits<std::int16_t>::max();
    // A given seed may be any 64-bit value, 0 included. One drawn at random lies between 1 and
    // 999999999, since the upper bound of bounded is exclusive.
    if (parser.isSet(QStringLiteral("seed"))) {
        const QString text = parser.value(QStringLiteral("seed"));
        const std::optional<std::uint64_t> seed =
            wholeNumber(text, std::numeric_limits<std::uint64_t>::max());
        if (!seed)
            return badUsage(notANumber("--seed", text));
        options.seed = *seed;
    } else {
        // Shown in the file's header, so the exercise can be made again.
        options.seed = QRandomGenerator::system()->bounded(quint64{1}, quint64{1000000000});
    }
    // Pairs an option's spelling with the field it fills, so that one loop serves both counts. The
    // pointers lead into options, which outlives the loop.
    struct Count {
        const char* option;
        std::int32_t* value;
    };
    for (const Count count :
         {Count{"--tasks", &options.tasks}, Count{"--interrupts", &options.interrupts}}) {
        // Skips the two dashes: the parser knows "tasks", while the complaint shows "--tasks".
        const QString name = QString::fromLatin1(count.option + 2);
        // An option not given leaves the field at the default GeneratorOptions set.
        if (!parser.isSet(name))
            continue;
        const QString text = parser.value(name);
        const std::optional<std::uint64_t> value = wholeNumber(text, anyCount);
        if (!value)
            return badUsage(notANumber(count.option, text));
        *count.value = static_cast<std::int32_t>(*value);
    }
    if (parser.isSet(QStringLiteral("arrivals"))) {
        const QString text = parser.value(QStringLiteral("arrivals"));
        const std::optional<std::uint64_t> value =
            wholeNumber(text, std::numeric_limits<std::uint64_t>::max());
        if (!value)
            return badUsage(notANumber("--arrivals", text));
        options.arrivals = *value;
    }
    if (parser.isSet(QStringLiteral("actions"))) {
        const QString text = parser.value(QStringLiteral("actions"));
        const std::optional<Range> range = rangeOf(text, anyCount);
        if (!range)
            return badUsage(notARange("--actions", text));
        options.minActions = static_cast<std::int32_t>(range->low);
        options.maxActions = static_cast<std::int32_t>(range->high);
    }
    if (parser.isSet(QStringLiteral("priorities"))) {
        const QString text = parser.value(QStringLiteral("priorities"));
        const std::optional<Range> range = rangeOf(text, anyPriority);
        if (!range)
            return badUsage(notARange("--priorities", text));
        options.minPriority = static_cast<std::int16_t>(range->low);
        options.maxPriority = static_cast<std::int16_t>(range->high);
    }
    if (parser.isSet(QStringLiteral("policy"))) {
        const QStringList policies = parser.values(QStringLiteral("policy"));
        // Only repetition is caught here; a list such as "a,b" goes on to makePolicy as a single
        // name.
        if (policies.size() > 1)
            return badUsage(said(words::command_line::onePolicyToGenerate()));
        options.policy = policies.front().trimmed().toStdString();
        // The policy made is dropped at once; only whether the name yields one matters. The lookup
        // uses the trimmed name, the complaint the text as typed.
        if (!makePolicy(options.policy))
            return badUsage(said(words::command_line::unknownPolicy(policies.front().toStdString(),
                                                                    policyNamesHelp())));
    }
    // Runs after every option is in place, so it sees the given values and the defaults together.
    if (const std::optional<std::string> fault = generatorOptionsFault(options))
        return badUsage(QString::fromStdString(*fault));

    const QString path = parser.value(QStringLiteral("output"));
    // The path is also empty when --output is absent, so isSet is what tells a missing option from
    // an empty name.
    if (parser.isSet(QStringLiteral("output")) && path.isEmpty())
        return badUsage(said(words::command_line::emptyFileName("--output")));
    const std::string text = generatedExerciseText(options);
    if (parser.isSet(QStringLiteral("output"))) {
        if (const std::optional<QString> reason = saveExerciseText(path, text)) {
            complain(path + QStringLiteral(": ") + *reason);
            return exitBadFile;
        }
        return exitDone;
    }
    // The result can be ignored: a failed write is remembered, and finishOutput reports it and
    // decides the exit code.
    writeOut(text);
    return finishOutput(words::command_line::Output::Exercise) ? exitDone : exitBadFile;
}
