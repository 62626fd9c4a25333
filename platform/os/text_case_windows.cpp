#include <windows.h>

#include <string>

#include "platform/os/text_case.h"

namespace platform {
namespace {

std::wstring utf16(std::string_view text) {
  const int length =
      MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
  return wide;
}

std::string utf8(std::wstring_view text) {
  const int bytes = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                        nullptr, 0, nullptr, nullptr);
  std::string narrow(static_cast<std::size_t>(bytes), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), narrow.data(), bytes,
                      nullptr, nullptr);
  return narrow;
}

}  // namespace

// Windows' own lower case of the UTF-16 text: without LCMAP_LINGUISTIC_CASING it follows the
// file system's rules, which are the same for every language.
std::string lowerCase(std::string_view text) {
  std::wstring wide = utf16(text);
  CharLowerBuffW(wide.data(), static_cast<DWORD>(wide.size()));
  return utf8(wide);
}

}  // namespace platform
