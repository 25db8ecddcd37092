// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/case_fold.h"

#include <memory>
#include <unicode/ucasemap.h>

namespace {

struct CaseMapCloser {
    void operator()(UCaseMap* map) const { ucasemap_close(map); }
};

UCaseMap* caseMap() {
    // Opened on the first call and then shared; initialising a local static is thread-safe.
    static const std::unique_ptr<UCaseMap, CaseMapCloser> map = [] {
        UErrorCode status = U_ZERO_ERROR;
        // The root locale: folding must not depend on the user's language settings.
        return std::unique_ptr<UCaseMap, CaseMapCloser>(
            ucasemap_open("", U_FOLD_CASE_DEFAULT, &status));
    }();
    return map.get();
}

} // namespace

std::string foldCase(std::string_view utf8) {
    if (utf8.empty())
        return {};
    std::string folded(utf8.size(), '\0');
    for (;;) {
        // Reset on each pass, since ICU does nothing when handed a status that already holds an
        // error.
        UErrorCode status = U_ZERO_ERROR;
        const auto length =
            ucasemap_utf8FoldCase(caseMap(), folded.data(), static_cast<int32_t>(folded.size()),
                                  utf8.data(), static_cast<int32_t>(utf8.size()), &status);
        // Folding can lengthen text: "ΐ" takes 2 bytes but folds to 6. ICU reports the length it
        // needs, so the second pass fits.
        if (status == U_BUFFER_OVERFLOW_ERROR) {
            folded.resize(static_cast<std::size_t>(length));
            continue;
        }
        if (U_FAILURE(status))
            return std::string(utf8); // unfoldable input still compares byte for byte
        // Cuts the unused tail: "ẞ" takes 3 bytes and folds to the 2 of "ss".
        folded.resize(static_cast<std::size_t>(length));
        return folded;
    }
}
