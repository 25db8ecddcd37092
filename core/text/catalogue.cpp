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
    const Translator translator = installed.load(std::memory_order_acquire);
    std::string translated;
    if (translator)
        translated = translator(context, source);
    const std::string_view pattern = translator ? std::string_view(translated) : source;
    std::size_t length = pattern.size();
    for (const std::string_view argument : arguments)
        length += argument.size();
    std::string out;
    out.reserve(length);
    std::size_t copied = 0;
    for (std::size_t at = pattern.find('%');
         at != std::string_view::npos && at + 1 < pattern.size(); at = pattern.find('%', at + 1)) {
        const auto argument = static_cast<std::size_t>(pattern[at + 1] - '1');
        if (argument >= arguments.size() || argument > 8)
            continue;
        out.append(pattern, copied, at - copied);
        out += arguments.begin()[argument];
        copied = at + 2;
        ++at;
    }
    out.append(pattern, copied);
    return out;
}

} // namespace text
