#include "platform/utf8.h"

#include <cstdint>

namespace platform {
namespace {

struct LeadByte {
  int continuationBytes = 0;  // -1: not a valid lead byte
  char32_t initialBits = 0;
  std::uint8_t secondMin = 0x80;  // the range allowed for the first continuation byte, which
  std::uint8_t secondMax = 0xBF;  // rules out overlong forms, surrogates and values > U+10FFFF
};

LeadByte classify(std::uint8_t b) {
  if (b < 0x80) return {0, b};
  if (b < 0xC2) return {-1};
  if (b < 0xE0) return {1, b & 0x1Fu};
  if (b == 0xE0) return {2, 0, 0xA0, 0xBF};
  if (b == 0xED) return {2, b & 0x0Fu, 0x80, 0x9F};
  if (b < 0xF0) return {2, b & 0x0Fu};
  if (b == 0xF0) return {3, 0, 0x90, 0xBF};
  if (b < 0xF4) return {3, b & 0x07u};
  if (b == 0xF4) return {3, 4, 0x80, 0x8F};
  return {-1};
}

bool isContinuation(std::uint8_t b, std::uint8_t min, std::uint8_t max) {
  return b >= min && b <= max;
}

// Decodes the sequence at `pos` and moves `pos` past it (past its maximal subpart if invalid).
char32_t decodeOne(std::string_view text, std::size_t& pos) {
  const LeadByte lead = classify(static_cast<std::uint8_t>(text[pos++]));
  if (lead.continuationBytes < 0) return replacementCharacter;
  char32_t code = lead.initialBits;
  for (int i = 0; i < lead.continuationBytes; ++i) {
    const std::uint8_t min = i == 0 ? lead.secondMin : 0x80;
    const std::uint8_t max = i == 0 ? lead.secondMax : 0xBF;
    if (pos >= text.size() || !isContinuation(static_cast<std::uint8_t>(text[pos]), min, max))
      return replacementCharacter;
    code = (code << 6) | (static_cast<std::uint8_t>(text[pos++]) & 0x3Fu);
  }
  return code;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
  std::u32string codes;
  codes.reserve(text.size());
  std::size_t pos = 0;
  while (pos < text.size()) codes.push_back(decodeOne(text, pos));
  return codes;
}

}  // namespace platform
