#pragma once

#include "protocol/model/GmClientModel.h"

#include <optional>
#include <string>
#include <string_view>

/// What the server leaves out is empty.
using PromotionButtons = GmClientModel::SBrassikData;

/// Reads the promotion server's answer: a JSON array, perhaps with stray bytes after it. One of any other shape is
/// logged, and gives none.
std::optional<PromotionButtons> parsePromotion(std::string_view answer);

/// Turns each "u" with four hexadecimal digits into its character; two in a row may be a surrogate pair.
std::string unicodeDecode(std::string_view text);
