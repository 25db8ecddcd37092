// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/catalogue.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <unordered_map>

namespace text {

namespace {

std::atomic<Translator> installed{nullptr};
// Counts the changes of language: a thread's phrases of an older one are forgotten.
std::atomic<std::uint64_t> language{0};

// Compares addresses, not characters. Both strings must therefore stay in place and unchanged
// while cached, as literals do; equal text at two addresses makes two entries.
struct PhraseKey {
    const char* context;
    const char* source;
    bool operator==(const PhraseKey&) const = default;
};

struct PhraseKeyHash {
    std::size_t operator()(const PhraseKey& key) const noexcept {
        const std::size_t context = std::hash<const char*>()(key.context);
        return std::hash<const char*>()(key.source) ^
               (context + 0x9e3779b97f4a7c15 + (context << 6) + (context >> 2));
    }
};

// The phrases this thread has looked up, in the language and through the translator they
// were looked up with. The last few found are remembered by their source's address, so that
// the phrases of a journal's line are found without hashing.
struct Phrases {
    struct Recent {
        PhraseKey key{nullptr, nullptr};
        // Points into a value of the map, which rehashing does not move; only erasing or clearing
        // ends it.
        const std::string* text = nullptr;
    };
    static constexpr std::size_t recentCount = 64;

    std::uint64_t language = 0;
    Translator translator = nullptr;
    std::unordered_map<PhraseKey, std::string, PhraseKeyHash> said;
    std::array<Recent, recentCount> recent{};

    // Sources within the same 8 bytes share a slot, and the later one replaces the earlier.
    // Address 0x1008 gives 513, so slot 1.
    Recent& recentOf(const PhraseKey& key) noexcept {
        return recent[(reinterpret_cast<std::uintptr_t>(key.source) >> 3) % recentCount];
    }
    void forget() noexcept {
        said.clear();
        recent.fill({});
    }
};

thread_local Phrases phrases;

} // namespace

void installTranslator(Translator translator) noexcept {
    // Stored before the count goes up, so a thread that sees the new count also finds the new
    // translator.
    installed.store(translator, std::memory_order_release);
    forgetTranslations();
}

void forgetTranslations() noexcept {
    language.fetch_add(1, std::memory_order_acq_rel);
}

// The view lasts until this thread's cache is next forgotten, so callers that keep the text must
// copy it, as say does.
std::string_view phrase(const char* context, const char* source) {
    const Translator translator = installed.load(std::memory_order_acquire);
    if (!translator)
        return source;
    const std::uint64_t now = language.load(std::memory_order_acquire);
    Phrases& known = phrases;
    // The count alone is not enough: a thread may load the old translator just before a change and
    // the new count just after. The next call then sees a different translator and clears what was
    // cached in between.
    if (known.language != now || known.translator != translator) {
        known.forget();
        known.language = now;
        known.translator = translator;
    }
    const PhraseKey key{context, source};
    Phrases::Recent& recent = known.recentOf(key);
    if (recent.key == key)
        return *recent.text;
    const auto [found, added] = known.said.try_emplace(key);
    if (added) {
        try {
            found->second = translator(context, source);
        } catch (...) {
            // try_emplace has already put in an empty string; left there, it would pass for the
            // translation on later calls.
            known.said.erase(found);
            throw;
        }
    }
    recent = {key, &found->second};
    return found->second;
}

std::string say(const char* context, const char* source) {
    return std::string(phrase(context, source));
}

std::string say(const char* context, const char* source,
                std::initializer_list<std::string_view> arguments) {
    std::string out;
    sayInto(out, context, source, arguments);
    return out;
}

void sayInto(std::string& out, const char* context, const char* source,
             std::initializer_list<std::string_view> arguments) {
    const std::string_view pattern = phrase(context, source);
    // An upper bound while each argument is used at most once; repeated ones may make the string
    // grow again.
    std::size_t length = out.size() + pattern.size();
    for (const std::string_view argument : arguments)
        length += argument.size();
    out.reserve(length);
    std::size_t copied = 0;
    for (std::size_t at = pattern.find('%');
         at != std::string_view::npos && at + 1 < pattern.size(); at = pattern.find('%', at + 1)) {
        // "%1" gives index 0. A character below '1' goes negative and wraps to a huge index, which
        // the next check rejects; such a "%" stays in the text as it is.
        const auto argument = static_cast<std::size_t>(pattern[at + 1] - '1');
        if (argument >= arguments.size() || argument > 8)
            continue;
        out.append(pattern, copied, at - copied);
        out += arguments.begin()[argument];
        // Skips the marker's two characters. With "%2: %1" and arguments a and b, the result is
        // "b: a". Only the pattern is searched, so a "%1" inside an argument is not replaced.
        copied = at + 2;
        ++at;
    }
    out.append(pattern, copied);
}

} // namespace text
