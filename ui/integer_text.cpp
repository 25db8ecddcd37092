/*
 * Gives an empty result for every text, without reading it.
 */
#include "integer_text.h"

std::optional<std::int32_t> parseIntegerText(std::string_view) { return std::nullopt; }
