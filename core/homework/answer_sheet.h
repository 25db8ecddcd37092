// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A student's answer to an exercise, read from plain text or CSV: a line per tick, the tick's
// number and the name of the task that acted in it, «—» (or "-", or nothing) for none; and,
// if the student worked them out, figures of the run by their printed names. Lines may be
// written as "3 A", "3: A", "3,A", "3 → A", "Такт 3: A"; a header line, blank lines and
// lines from '#' on are passed over. The program's own printed run, as text or CSV, is an
// answer too: its tick lines give the task that acted, its summary the figures.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct AnsweredTick {
    std::uint64_t tick = 0;
    // Empty for none.
    std::string task;
    // From 1.
    int line = 0;
};

struct AnsweredFigure {
    std::string name;
    std::string value;
    int line = 0;
};

struct AnswerSheet {
    // In the order of the file; no tick twice.
    std::vector<AnsweredTick> ticks;
    std::vector<AnsweredFigure> figures;
};

struct AnswerFault {
    // From 1; 0 for the file as a whole.
    int line = 0;
    // In Russian.
    std::string message;
};

// "строка 4: …", or the message alone for the whole file.
std::string describe(const AnswerFault& fault);

// `figureNames` are the names a figure line may start with. An answer with no tick at all,
// a tick given twice or a line that is none of the above is refused.
std::variant<AnswerSheet, AnswerFault> readAnswerSheet(std::string_view text,
                                                       const std::vector<std::string>& figureNames);
