#include <emscripten.h>

#include <map>
#include <memory>
#include <stdexcept>

#include "platform/os/site_file.h"

namespace {

// Copies the file into `destination` as its pieces arrive, writing no further than `size` bytes;
// its whole length once it has arrived, or -1 when it could not be read or is longer than `size`.
// clang-format off
EM_ASYNC_JS(double, corvuline_receive_site_file, (const char* name, unsigned char* destination,
                                                  double size), {
  try {
    return await globalThis.corvulineSiteFiles.receive(UTF8ToString(name), (piece, offset) => {
      if (offset + piece.byteLength > size) throw new Error('longer than the program expects');
      HEAPU8.set(piece, destination + offset);
    });
  } catch (error) {
    console.error(UTF8ToString(name) + ': ' + error.message);
    return -1;
  }
});
// clang-format on

}  // namespace

namespace platform {

std::span<const unsigned char> siteFile(const std::string& name, std::size_t expectedSize) {
  static std::map<std::string, std::unique_ptr<unsigned char[]>> kept;
  if (const auto found = kept.find(name); found != kept.end())
    return {found->second.get(), expectedSize};
  std::unique_ptr<unsigned char[]> bytes(new unsigned char[expectedSize]);
  const double size =
      corvuline_receive_site_file(name.c_str(), bytes.get(), static_cast<double>(expectedSize));
  if (size != static_cast<double>(expectedSize))
    throw std::runtime_error("Cannot read " + name + ", a file of this program's site");
  const std::span<const unsigned char> result(bytes.get(), expectedSize);
  kept[name] = std::move(bytes);
  return result;
}

}  // namespace platform
