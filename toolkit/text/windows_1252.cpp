/*
 * Maps code points to Windows-1252 bytes, directly where both agree and otherwise through a small
 * table.
 */
#include "toolkit/text/windows_1252.h"

#include <array>
#include <utility>

namespace toolkit {
namespace {

// The characters of bytes 0x80 to 0x9F, where Windows-1252 differs from Latin-1.
constexpr std::array<std::pair<char32_t, std::uint8_t>, 27> kSpecialBytes{{
    {U'\u20AC', 0x80}, {U'\u201A', 0x82}, {U'\u0192', 0x83}, {U'\u201E', 0x84}, {U'\u2026', 0x85},
    {U'\u2020', 0x86}, {U'\u2021', 0x87}, {U'\u02C6', 0x88}, {U'\u2030', 0x89}, {U'\u0160', 0x8A},
    {U'\u2039', 0x8B}, {U'\u0152', 0x8C}, {U'\u017D', 0x8E}, {U'\u2018', 0x91}, {U'\u2019', 0x92},
    {U'\u201C', 0x93}, {U'\u201D', 0x94}, {U'\u2022', 0x95}, {U'\u2013', 0x96}, {U'\u2014', 0x97},
    {U'\u02DC', 0x98}, {U'\u2122', 0x99}, {U'\u0161', 0x9A}, {U'\u203A', 0x9B}, {U'\u0153', 0x9C},
    {U'\u017E', 0x9E}, {U'\u0178', 0x9F},
}};

}  // namespace

std::optional<std::uint8_t> toWindows1252(char32_t code) {
  // Code points 0x80 to 0x9F are left to the table, which lists none of them, so U+0081 gives
  // nothing, while U+20AC gives byte 0x80. The range check also makes the narrowing cast lossless.
  if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<std::uint8_t>(code);
  for (const auto& [unicode, byte] : kSpecialBytes)
    if (unicode == code) return byte;
  return std::nullopt;
}

}  // namespace toolkit
