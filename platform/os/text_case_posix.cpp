#include <locale.h>

#include <climits>
#include <clocale>
#include <cwchar>
#include <cwctype>

#include "platform/os/text_case.h"

namespace platform {
namespace {

bool isAscii(std::string_view text) {
  for (const char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

std::string lowerCaseAscii(std::string_view text) {
  std::string lowered(text);
  for (char& c : lowered)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lowered;
}

// The lower case of UTF-8 `text` under `utf8`, a locale whose character set is UTF-8; the
// conversions run with it as this thread's locale and the thread's own is put back after.
std::string lowerCaseIn(locale_t utf8, std::string_view text) {
  const locale_t previous = uselocale(utf8);
  std::string lowered;
  lowered.reserve(text.size());
  std::mbstate_t in{};
  std::size_t pos = 0;
  while (pos < text.size()) {
    wchar_t code = 0;
    const std::size_t used = std::mbrtowc(&code, text.data() + pos, text.size() - pos, &in);
    if (used == static_cast<std::size_t>(-1) || used == static_cast<std::size_t>(-2) || used == 0) {
      lowered += text[pos++];  // not a character: the byte as it was
      in = std::mbstate_t{};
      continue;
    }
    char bytes[MB_LEN_MAX];
    std::mbstate_t out{};
    const std::size_t written =
        std::wcrtomb(bytes, static_cast<wchar_t>(std::towlower(code)), &out);
    if (written == static_cast<std::size_t>(-1))
      lowered.append(text.data() + pos, used);
    else
      lowered.append(bytes, written);
    pos += used;
  }
  uselocale(previous);
  return lowered;
}

}  // namespace

std::string lowerCase(std::string_view text) {
  if (isAscii(text)) return lowerCaseAscii(text);
  // C.UTF-8 carries the whole Unicode character set with its simple case mappings and belongs
  // to no language, so the result is the same for every user (a Turkish user's "I" still gives
  // "i"). Systems without it lower only the ASCII letters.
  const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
  if (utf8 == static_cast<locale_t>(0)) return lowerCaseAscii(text);
  std::string lowered = lowerCaseIn(utf8, text);
  freelocale(utf8);
  return lowered;
}

}  // namespace platform
