/*
 * Walks a JPEG file marker by marker and records its structure without decoding picture data.
 * readJpegLayout finds each segment, makes sure its stated length fits in the file and passes the
 * contents to readSegment, which keeps the fields of interest. The first break found is described
 * in damage, which ends the walk; whatever was read before it stays in the layout.
 */
#include "asset_check/asset_jpeg_layout.h"

#include <string_view>

namespace asset_check {
namespace {

constexpr int kStartOfImage = 0xD8, kEndOfImage = 0xD9, kStartOfScan = 0xDA;
constexpr int kRestartInterval = 0xDD, kApp0 = 0xE0;

using Bytes = std::span<const std::uint8_t>;

// The high byte comes first: 0x01 0xC5 gives 453. The caller must make sure that both bytes exist.
int bigEndian16(Bytes b, std::size_t at) {
  return (b[at] << 8) | b[at + 1];
}

bool isFrameMarker(int marker) {
  // 0xC4, 0xC8 and 0xCC lie in the range but don't begin a frame; 0xC4, for one, carries Huffman
  // tables.
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

bool isStandalone(int marker) {
  // These markers have no length field, so taking the next two bytes as one would throw the walk
  // off.
  return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
}

void readFrame(Bytes segment, JpegLayout& layout) {
  if (segment.size() < 6) {
    layout.damage = "its frame header is cut short";
    return;
  }
  layout.precision = segment[0];
  layout.height = bigEndian16(segment, 1);
  layout.width = bigEndian16(segment, 3);
  const std::size_t count = segment[5];
  // Each component takes three bytes after the first six, so three components need 15.
  if (segment.size() < 6 + 3 * count) {
    layout.damage = "its frame header is cut short";
    return;
  }
  // A second frame header replaces the components of the first instead of adding to them.
  layout.components.clear();
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t* c = segment.data() + 6 + 3 * i;
    // One byte holds both factors, horizontal in the high half: 0x21 means 2 across and 1 down.
    layout.components.push_back({c[0], c[1] >> 4, c[1] & 15});
  }
}

void readSegment(int marker, Bytes segment, JpegLayout& layout) {
  if (isFrameMarker(marker)) {
    layout.frameMarkers.push_back(marker);
    readFrame(segment, layout);
  } else if (marker == kApp0 && segment.size() >= 5) {
    // The length 5 is given outright so that the zero byte after the name is compared too. A later
    // APP0 segment can't clear a match already found.
    layout.jfif = layout.jfif || std::string_view(reinterpret_cast<const char*>(segment.data()),
                                                  5) == std::string_view("JFIF\0", 5);
  } else if (marker == kRestartInterval && segment.size() >= 2) {
    layout.restartInterval = bigEndian16(segment, 0);
  } else if (marker == kStartOfScan) {
    ++layout.scans;
  }
}

// The offset of the marker that ends the scan data starting at `at`, or the file's size.
std::size_t endOfScanData(Bytes file, std::size_t at) {
  // Inside scan data, 0xFF 0x00 is an escaped data byte, 0xFF 0xFF is fill and restart markers
  // belong to the scan, so none of them ends it.
  for (; at + 1 < file.size(); ++at)
    if (file[at] == 0xFF && file[at + 1] != 0 && !isStandalone(file[at + 1]) &&
        file[at + 1] != 0xFF)
      return at;
  return file.size();
}

}  // namespace

JpegLayout readJpegLayout(Bytes file) {
  JpegLayout layout;
  layout.startOfImage = file.size() >= 2 && file[0] == 0xFF && file[1] == kStartOfImage;
  std::size_t at = 2;
  while (layout.startOfImage && layout.damage.empty()) {
    if (at >= file.size()) {
      layout.damage = "it ends without an end-of-image marker";
      break;
    }
    if (file[at] != 0xFF) {
      layout.damage =
          "a stray byte stands at offset " + std::to_string(at) + " where a marker belongs";
      break;
    }
    while (at < file.size() && file[at] == 0xFF) ++at;  // fill bytes
    // Goes back to the loop's head, where the same test reports the missing end marker.
    if (at >= file.size()) continue;
    const int marker = file[at++];
    if (marker == kEndOfImage) {
      layout.endOfImage = true;
      break;
    }
    if (isStandalone(marker)) continue;
    // The first test must stay first, as it guarantees the two length bytes that the others read.
    // The length counts itself, so less than 2 is impossible.
    if (at + 2 > file.size() || bigEndian16(file, at) < 2 ||
        at + bigEndian16(file, at) > file.size()) {
      layout.damage = "the segment at offset " + std::to_string(at - 2) + " runs past the end";
      break;
    }
    const std::size_t length = bigEndian16(file, at);
    // A length of 17 leaves 15 bytes of contents, just enough for a frame header with three
    // components.
    readSegment(marker, file.subspan(at + 2, length - 2), layout);
    at += length;
    // Scan data has no length of its own, so its end is found by searching for the next marker.
    if (marker == kStartOfScan) at = endOfScanData(file, at);
  }
  return layout;
}

}  // namespace asset_check
