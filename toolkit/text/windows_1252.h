#pragma once

#include <cstdint>
#include <optional>

#include "toolkit/contract_names.h"

namespace toolkit {

// The Windows-1252 byte for a Unicode code point, or nothing when that code page lacks it.
std::optional<std::uint8_t> toWindows1252(char32_t code);

}  // namespace toolkit
