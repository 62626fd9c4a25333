#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "about_window/form2.h"
#include "main_window/form1.h"
#include "platform/memory/memory_display.h"
#include "test_point_window/form3.h"
#include "toolkit/application.h"
#include "toolkit/message_box.h"

// Runs the real windows headless on the in-memory display: input is posted as the layer's own
// messages (or queued on the display for a window), and what is drawn is read back from each
// form's pixel surface or from what the display was given.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The pixels per inch of the in-memory screen the windows are built for.
  virtual int screenPixelsPerInch() const { return 96; }
  // Sets up the in-memory screen before the windows are built: its density, and a 1024 × 768
  // screen at 96 dpi, as many pixels more as a denser screen of the same size has.
  virtual void setUpScreen(platform::MemoryDisplay& screen) const;

  toolkit::TApplication& app() { return *app_; }
  platform::MemoryDisplay& display() { return *display_; }

  // Errors are only noted in errorBoxes unless this is called: then each shows the real error box
  // too, and the loop waits in it until a step closes it.
  void showRealErrorBoxes() { realErrorBoxes_ = true; }
  // The error box that is up and active, or null.
  toolkit::TMessageForm* errorBox() const;

  // Posts input to a form and handles it; a modal window opened meanwhile runs the script.
  void press(toolkit::TForm& form, platform::Point p, int clicks = 1,
             platform::MouseButton b = platform::MouseButton::Left);
  void release(toolkit::TForm& form, platform::Point p,
               platform::MouseButton b = platform::MouseButton::Left);
  void click(toolkit::TForm& form, platform::Point p);
  void click(const toolkit::TControl& control);
  void key(toolkit::TForm& form, platform::Key k, platform::Modifiers m = {});
  void send(toolkit::TForm& form, const platform::Message& m);
  // Handles everything posted so far and paints.
  void pump();

  // Steps to run one by one, each when the loop is idle, while a modal window is up.
  // A modal window still open when the steps run out is closed and the test fails.
  void whileModal(std::vector<std::function<void()>> steps);

  // The centre of `control` in its form's client coordinates.
  static platform::Point centreOf(const toolkit::TControl& control);
  static platform::Color pixel(const toolkit::TForm& form, int x, int y) {
    return form.surface().pixel(x, y);
  }

  // JPEG pictures decoded since the windows were created.
  std::size_t decodesSinceStart() const;
  // Whether the pixels of `image`'s picture, cut at the control's edges, are what its form shows.
  static bool showsPicture(const pictures::TImage& image);

  // Each error shown, as "caption|text".
  std::vector<std::string> errorBoxes;

 private:
  std::unique_ptr<toolkit::TApplication> app_;
  platform::MemoryDisplay* display_ = nullptr;
  bool realErrorBoxes_ = false;
  std::vector<std::function<void()>> script_;
  std::size_t next_ = 0;
  std::size_t decodesBefore_ = 0;
};
