#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace asset_check {

struct JpegComponent {
  int id = 0;
  int horizontalSampling = 0;
  int verticalSampling = 0;
};

// The marker structure of a JPEG file, as far as it can be read.
struct JpegLayout {
  bool startOfImage = false;      // the file begins with the start-of-image marker
  bool jfif = false;              // an APP0 segment named "JFIF"
  std::vector<int> frameMarkers;  // the SOFn markers met, such as 0xC0
  int precision = 0;
  int width = 0;
  int height = 0;
  std::vector<JpegComponent> components;
  int scans = 0;
  int restartInterval = 0;  // 0: none
  bool endOfImage = false;  // the end-of-image marker was reached
  std::string damage;       // what breaks the structure, empty when nothing does
};

// Walks the segments from the start-of-image marker to the end-of-image marker, stepping over
// scan data. Reads nothing outside `file`, whatever its bytes claim.
JpegLayout readJpegLayout(std::span<const std::uint8_t> file);

}  // namespace asset_check
