// The About window of a build whose texts are awkward for C++ (tests/about_window/CMakeLists.txt):
// each label shows exactly the bytes given to CMake.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "about_window/form2.h"
#include "platform/memory/memory_display.h"
#include "toolkit/application.h"

namespace {

std::string fromHex(std::string_view hex) {
  std::string bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    bytes.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  return bytes;
}

TEST(AboutWindowSettingsTest, LabelsShowTheBuildTimeTextsByteForByte) {
  // Forum address, team address, credited team, then the six names.
  const char* const expected[] = AWKWARD_TEXTS_HEX;
  struct Shown {
    int label;
    const char* hex;
  };
  const Shown shown[] = {{3, expected[0]}, {11, expected[1]}, {10, expected[2]},
                         {2, expected[3]}, {4, expected[4]},  {5, expected[5]},
                         {6, expected[6]}, {7, expected[7]},  {8, expected[8]}};

  toolkit::TApplication application("Corvuline", std::make_unique<platform::MemoryDisplay>());
  application.CreateForm(Form2);
  for (const Shown& s : shown) {
    const std::string text = fromHex(s.hex);
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(Form2->Label(s.label).caption(), text) << "Label" << s.label;
  }
}

}  // namespace
