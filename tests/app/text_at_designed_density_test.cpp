#include <gtest/gtest.h>

#include "tests/support/window_test.h"
#include "toolkit/text/face_store.h"

namespace {

using TextAtTheDesignedDensity = WindowTest;

}  // namespace

// The scalable font's glyphs at the sizes the windows use on a 96-dpi screen are rendered ahead
// of time, so that the start never opens the font nor runs its hinting programs. This runs in a
// program of its own: the face store lives as long as the process.
TEST_F(TextAtTheDesignedDensity, EveryWindowIsDrawnWithoutOpeningTheScalableFont) {
  pump();
  whileModal({[&] { Form3->Close(); }});
  click(*Form1->Button1);
  whileModal({[&] { Form2->Close(); }});
  click(*Form1->Button2);
  EXPECT_TRUE(errorBoxes.empty());
  EXPECT_FALSE(toolkit::FaceStore::instance().scalableFileOpened());
}
