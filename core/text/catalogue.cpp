// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/catalogue.h"

#include <atomic>

namespace text {

namespace {

std::atomic<Translator> installed{nullptr};

} // namespace

void installTranslator(Translator translator) noexcept {
    installed.store(translator, std::memory_order_release);
}

std::string say(const char* context, const char* source) {
    const Translator translator = installed.load(std::memory_order_acquire);
    return translator ? translator(context, source) : std::string(source);
}

std::string say(const char* context, const char* source,
                std::initializer_list<std::string_view> arguments) {
    const std::string pattern = say(context, source);
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        const auto argument = static_cast<std::size_t>(next - '1');
        if (pattern[i] == '%' && next >= '1' && next <= '9' && argument < arguments.size()) {
            out += arguments.begin()[argument];
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

} // namespace text
