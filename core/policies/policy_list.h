// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A list of policies as a user types it, on the command line or in the comparison's field:
// names with their parameters split by commas ("rr:3, aging:7, lottery:42"), each checked by
// makePolicy().

#include <string>
#include <string_view>
#include <vector>

struct PolicyList {
    // Trimmed, in the order typed; a name typed twice runs twice.
    std::vector<std::string> names;
    // What is wrong with the first name that makes no policy, in the catalogue's words;
    // empty when every name is right.
    std::string error;
};

PolicyList parsePolicyList(std::string_view text);
