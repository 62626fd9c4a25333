#include <emscripten.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/os/embedded_blob.h"
#include "platform/os/site_file.h"

namespace {

// clang-format off
// Starts writing the file's runs to their places from `destination` as they arrive (`pieces`:
// `count` pairs of offset and length, in the file's order) and waits for its first `firstPart`
// bytes; how many bytes have arrived, or -1 when the file cannot be read or does not fit.
EM_ASYNC_JS(double, corvuline_receive_site_file, (const char* name, unsigned char* destination,
                                                  const std::uint32_t* pieces, int count,
                                                  double firstPart), {
  const places = [];
  for (let i = 0; i < count; ++i)
    places.push([HEAPU32[(pieces >> 2) + 2 * i], HEAPU32[(pieces >> 2) + 2 * i + 1]]);
  let index = 0;
  let within = 0;
  const write = (piece) => {
    for (let from = 0; from < piece.byteLength;) {
      if (index >= places.length) throw new Error('longer than the program expects');
      const [at, length] = places[index];
      const n = Math.min(length - within, piece.byteLength - from);
      HEAPU8.set(piece.subarray(from, from + n), destination + at + within);
      from += n;
      within += n;
      if (within === length) {
        ++index;
        within = 0;
      }
    }
  };
  try {
    return await globalThis.corvulineSiteFiles.receive(UTF8ToString(name), write, firstPart);
  } catch (error) {
    console.error(UTF8ToString(name) + ': ' + error.message);
    return -1;
  }
});

// How many bytes of the file have arrived, or -1 when it failed.
EM_JS(double, corvuline_site_file_arrived, (const char* name), {
  return globalThis.corvulineSiteFiles.arrived(UTF8ToString(name));
});

// Waits until `count` bytes of the file have arrived; how many have, or -1 when it failed.
EM_ASYNC_JS(double, corvuline_await_site_file, (const char* name, double count), {
  try {
    return await globalThis.corvulineSiteFiles.until(UTF8ToString(name), count);
  } catch (error) {
    console.error(UTF8ToString(name) + ': ' + error.message);
    return -1;
  }
});
// clang-format on

// A site file read into memory, and where in the file each of its runs ends.
struct KeptFile {
  std::string name;
  std::unique_ptr<unsigned char[]> memory;
  std::size_t size = 0;
  struct Run {
    std::size_t memoryBegin, memoryEnd, fileEnd;
  };
  std::vector<Run> runs;
  double arrived = 0;
};

std::vector<KeptFile>& keptFiles() {
  static std::vector<KeptFile> files;
  return files;
}

[[noreturn]] void cannotRead(const std::string& name) {
  throw std::runtime_error("Cannot read " + name + ", a file of this program's site");
}

}  // namespace

namespace platform {

std::span<const unsigned char> siteFile(const std::string& name, std::size_t memorySize,
                                        std::span<const SitePiece> pieces, std::size_t firstPart) {
  for (const KeptFile& file : keptFiles())
    if (file.name == name) return {file.memory.get(), file.size};
  KeptFile file;
  file.name = name;
  file.memory.reset(new unsigned char[memorySize]);
  file.size = memorySize;
  std::size_t fileEnd = 0;
  for (const SitePiece& piece : pieces) {
    fileEnd += piece.length;
    file.runs.push_back({piece.offset, std::size_t{piece.offset} + piece.length, fileEnd});
  }
  static_assert(sizeof(SitePiece) == 2 * sizeof(std::uint32_t));
  file.arrived = corvuline_receive_site_file(
      name.c_str(), file.memory.get(), reinterpret_cast<const std::uint32_t*>(pieces.data()),
      static_cast<int>(pieces.size()), static_cast<double>(firstPart));
  if (file.arrived < static_cast<double>(firstPart)) cannotRead(name);
  keptFiles().push_back(std::move(file));
  const KeptFile& kept = keptFiles().back();
  return {kept.memory.get(), kept.size};
}

void awaitEmbeddedBytes(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) return;
  for (KeptFile& file : keptFiles()) {
    const auto* base = reinterpret_cast<const std::uint8_t*>(file.memory.get());
    if (bytes.data() < base || bytes.data() >= base + file.size) continue;
    const auto begin = static_cast<std::size_t>(bytes.data() - base);
    const std::size_t end = begin + bytes.size();
    double needed = 0;
    for (const KeptFile::Run& run : file.runs)
      if (run.memoryBegin < end && begin < run.memoryEnd)
        needed = std::max(needed, static_cast<double>(run.fileEnd));
    if (file.arrived >= needed) return;
    file.arrived = corvuline_site_file_arrived(file.name.c_str());
    if (file.arrived >= 0 && file.arrived < needed)
      file.arrived = corvuline_await_site_file(file.name.c_str(), needed);
    if (file.arrived < needed) cannotRead(file.name);
    return;
  }
}

}  // namespace platform
