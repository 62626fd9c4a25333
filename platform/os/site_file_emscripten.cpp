#include <emscripten.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/os/embedded_blob.h"
#include "platform/os/site_file.h"

namespace {

// clang-format off
// Has the page write the file's runs to their places from `destination` as they arrive
// (`pieces`: `count` pairs of offset and length, in the file's order): reading it now, or once
// the page is idle.
EM_JS(void, corvuline_read_site_file, (const char* name, unsigned char* destination,
                                       const std::uint32_t* pieces, int count, bool now), {
  const places = [];
  for (let i = 0; i < count; ++i)
    places.push([HEAPU32[(pieces >> 2) + 2 * i], HEAPU32[(pieces >> 2) + 2 * i + 1]]);
  const put = (bytes, at) => HEAPU8.set(bytes, destination + at);
  globalThis.corvulineSiteFiles.receive(UTF8ToString(name), places, put, now);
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

// A file of the site being read into a block of memory, and where in the file each of its runs
// ends.
struct KeptFile {
  std::string name;
  struct Run {
    std::size_t memoryBegin, memoryEnd, fileEnd;
  };
  std::vector<Run> runs;
  double arrived = 0;

  // How many of the file's bytes must have arrived for memory [begin, end) to be whole.
  double bytesFor(std::size_t begin, std::size_t end) const {
    double needed = 0;
    for (const Run& run : runs)
      if (run.memoryBegin < end && begin < run.memoryEnd)
        needed = std::max(needed, static_cast<double>(run.fileEnd));
    return needed;
  }
};

struct KeptBlock {
  std::unique_ptr<unsigned char[]> memory;
  std::size_t size = 0;
  std::vector<KeptFile> files;
};

std::vector<KeptBlock>& keptBlocks() {
  static std::vector<KeptBlock> blocks;
  return blocks;
}

// The files that could not be read: the page receives each file once, so asking again (a caller
// that tries once more after the error) gets the same error.
std::vector<std::string>& unreadableFiles() {
  static std::vector<std::string> names;
  return names;
}

bool unreadable(const char* name) {
  const auto& names = unreadableFiles();
  return std::find(names.begin(), names.end(), name) != names.end();
}

[[noreturn]] void cannotRead(const std::string& name) {
  throw std::runtime_error("Cannot read " + name + ", a file of this program's site");
}

KeptFile keep(const platform::SiteFile& file, unsigned char* memory, bool now) {
  KeptFile kept{file.name, {}, 0};
  std::size_t fileEnd = 0;
  for (const platform::SitePiece& piece : file.pieces) {
    fileEnd += piece.length;
    kept.runs.push_back({piece.offset, std::size_t{piece.offset} + piece.length, fileEnd});
  }
  static_assert(sizeof(platform::SitePiece) == 2 * sizeof(std::uint32_t));
  corvuline_read_site_file(file.name, memory,
                           reinterpret_cast<const std::uint32_t*>(file.pieces.data()),
                           static_cast<int>(file.pieces.size()), now);
  return kept;
}

// Waits until the file's first `count` bytes have arrived; false when they cannot.
bool awaitBytes(KeptFile& file, double count) {
  if (file.arrived >= count) return true;
  file.arrived = corvuline_site_file_arrived(file.name.c_str());
  if (file.arrived >= 0 && file.arrived < count)
    file.arrived = corvuline_await_site_file(file.name.c_str(), count);
  return file.arrived >= count;
}

}  // namespace

namespace platform {

std::span<const unsigned char> siteFiles(std::size_t memorySize, std::span<const SiteFile> files) {
  KeptBlock block;
  block.memory.reset(new unsigned char[memorySize]);
  block.size = memorySize;
  for (const SiteFile& file : files) {
    // The first file is read at once and waited for; the others follow once the program, which
    // goes on with the first, leaves the page idle.
    const bool first = block.files.empty();
    if (first && unreadable(file.name)) cannotRead(file.name);
    block.files.push_back(keep(file, block.memory.get(), first));
    KeptFile& kept = block.files.back();
    if (first && !awaitBytes(kept, kept.runs.empty() ? 0 : kept.runs.back().fileEnd)) {
      unreadableFiles().push_back(kept.name);
      cannotRead(kept.name);
    }
  }
  keptBlocks().push_back(std::move(block));
  const KeptBlock& kept = keptBlocks().back();
  return {kept.memory.get(), kept.size};
}

void awaitEmbeddedBytes(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) return;
  for (KeptBlock& block : keptBlocks()) {
    const auto* base = reinterpret_cast<const std::uint8_t*>(block.memory.get());
    if (bytes.data() < base || bytes.data() >= base + block.size) continue;
    const auto begin = static_cast<std::size_t>(bytes.data() - base);
    const std::size_t end = begin + bytes.size();
    for (KeptFile& file : block.files)
      if (!awaitBytes(file, file.bytesFor(begin, end))) cannotRead(file.name);
    return;
  }
}

}  // namespace platform
