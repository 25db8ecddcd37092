// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/policy_list_words.h"

#include "core/text/catalogue.h"

// Marks a source text for lupdate; the text itself is what the core passes on.
#define QT_TRANSLATE_NOOP(context, source) source

namespace words {

// Words the two refusals of a typed policy list, an empty name and an unknown one, by passing a
// marked phrase and its arguments to text::say() in the "PolicyList" context.
std::string emptyPolicyName(std::string_view known) {
    return text::say("PolicyList", QT_TRANSLATE_NOOP("PolicyList", "пустое имя политики; есть %1"),
                     {known});
}

std::string unknownPolicy(std::string_view name, std::string_view known,
                          std::uint64_t largestParameter, std::size_t mostLevels) {
    const std::string largest = std::to_string(largestParameter);
    const std::string levels = std::to_string(mostLevels);
    // The order of the arguments is the numbering of the places, and %3 is used twice, as the
    // upper end of both the Q, K, A range and the S range. The end of SEED, the largest
    // std::uint64_t, is written into the phrase itself.
    return text::say("PolicyList",
                     QT_TRANSLATE_NOOP("PolicyList",
                                       "нет политики «%1»; есть %2 (Q, K и A — целые от 1 до %3, "
                                       "S — от 0 до %3, уровней не больше %4, SEED — целое от 0 "
                                       "до 18446744073709551615)"),
                     {name, known, largest, levels});
}

} // namespace words
