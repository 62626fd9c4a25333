/*
 * Builds the application on an in-memory display, opens its main window and drives it with posted
 * messages. SetUp hooks up the error and idle callbacks before it creates the windows, and the
 * input helpers all end in send, which pumps the loop so that a test can check the result at once.
 * Steps stored by whileModal run from the idle callback, so a click that opens a modal window
 * comes back only after the steps have closed it.
 */
#include "tests/support/window_test.h"

#include <algorithm>

#include "app/window_set.h"
#include "pictures/jpeg_image.h"
#include "toolkit/message_box.h"

void WindowTest::SetUp() {
  auto display = std::make_unique<platform::MemoryDisplay>();
  // The application takes ownership of the display below, so keep a plain pointer for the tests;
  // it is valid until TearDown destroys the application.
  display_ = display.get();
  setUpScreen(*display_);
  display_->mirrorControls(true);
  app_ = std::make_unique<toolkit::TApplication>("Corvuline", std::move(display));
  app_->drawnErrorBox = toolkit::showErrorMessage;
  app_->messageBox = [this](const std::string& caption, const std::string& text) {
    errorBoxes.push_back(caption + "|" + text);
    if (realErrorBoxes_) app_->showErrorBox(caption, text);
  };
  app_->onIdle = [this] {
    if (next_ < script_.size()) {
      // next_ moves on before the step runs, so a step that starts a nested loop continues with
      // the following step there instead of running itself again.
      script_[next_++]();
      return true;
    }
    if (app_->activeForm() != nullptr && app_->activeForm()->isModal()) {
      // ADD_FAILURE records the failure without leaving the callback, so Close still runs and the
      // modal loop can end.
      ADD_FAILURE() << "a modal window is still open when the steps have run out";
      app_->activeForm()->Close();
      return true;
    }
    return false;
  };
  // Taken before the windows are created, so a picture decoded while they are being built counts
  // too.
  decodesBefore_ = pictures::jpegDecodeCount();
  app::createWindows(*app_);
  Form1->Show();
  app_->activateForm(*Form1);
  pump();
}

void WindowTest::setUpScreen(platform::MemoryDisplay& screen) const {
  const int ppi = screenPixelsPerInch();
  screen.setPixelsPerInch(ppi);
  // At 144 pixels per inch, 1024 × 768 becomes 1536 × 1152.
  screen.setScreenSize(
      {platform::scaleRounded(1024, ppi, 96), platform::scaleRounded(768, ppi, 96)});
}

void WindowTest::TearDown() {
  app_.reset();
}

toolkit::TMessageForm* WindowTest::errorBox() const {
  return dynamic_cast<toolkit::TMessageForm*>(app_->activeForm());
}

void WindowTest::send(toolkit::TForm& form, const platform::Message& m) {
  app_->post(form, m);
  pump();
}

void WindowTest::pump() {
  app_->processMessages();
}

void WindowTest::press(toolkit::TForm& form, platform::Point p, int clicks,
                       platform::MouseButton b) {
  send(form, platform::MouseDown{b, p, clicks});
}

void WindowTest::release(toolkit::TForm& form, platform::Point p, platform::MouseButton b) {
  send(form, platform::MouseUp{b, p});
}

void WindowTest::click(toolkit::TForm& form, platform::Point p) {
  press(form, p);
  release(form, p);
}

void WindowTest::click(const toolkit::TControl& control) {
  click(*control.form(), centreOf(control));
}

void WindowTest::key(toolkit::TForm& form, platform::Key k, platform::Modifiers m) {
  send(form, platform::KeyDown{k, m});
}

void WindowTest::whileModal(std::vector<std::function<void()>> steps) {
  script_ = std::move(steps);
  next_ = 0;
}

platform::Point WindowTest::centreOf(const toolkit::TControl& control) {
  const platform::Point o = control.originInForm();
  return {o.x + control.width() / 2, o.y + control.height() / 2};
}

std::size_t WindowTest::decodesSinceStart() const {
  return pictures::jpegDecodeCount() - decodesBefore_;
}

bool WindowTest::showsPicture(const pictures::TImage& image) {
  pictures::TGraphic* graphic = image.Picture().graphic();
  if (graphic == nullptr) return false;
  // The part of the picture that the control shows: its natural size, cut at the control's edges.
  const int width = std::min(image.width(), graphic->width());
  const int height = std::min(image.height(), graphic->height());
  platform::PixelSurface reference(width, height, 0);
  toolkit::Canvas canvas(reference);
  graphic->draw(canvas, 0, 0);
  const platform::Point o = image.originInForm();
  const toolkit::TForm& form = *image.form();
  // Pixels beyond the client area are not compared, which also keeps the reads from the form
  // inside its surface.
  for (int y = 0; y < height && o.y + y < form.clientHeight(); ++y)
    for (int x = 0; x < width && o.x + x < form.clientWidth(); ++x)
      if (form.surface().pixel(o.x + x, o.y + y) != reference.pixel(x, y)) return false;
  return true;
}
