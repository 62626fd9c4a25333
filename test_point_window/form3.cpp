/*
 * Builds a window in which the photograph panels and a blank one share the same rectangle, so the
 * topmost panel is the one seen. A model button just raises its panel; the choice is stored
 * nowhere else, and seenPhotograph recovers it from the order of the children when the plus key
 * asks for a zoom view. The handlers reach the window through the global Form3, which must be set
 * before events arrive.
 */
#include "test_point_window/form3.h"

#include <algorithm>
#include <string>

#include "pictures/embedded_pictures.h"
#include "pictures/zoom_form.h"
#include "settings/settings.h"

TForm3* Form3 = nullptr;

namespace {
constexpr platform::Rect kPhotographArea{128, 8, 465, 633};
}

TForm3::TForm3(toolkit::TApplication& application) : TForm(application, "Form3") {}

void TForm3::build() {
  setDesignedBounds(designedBounds.left, designedBounds.top, designedBounds.width,
                    designedBounds.height);
  setCaption("   BB5 Testpoint Special Thank's To ..::" + std::string(settings::TeamAddress) +
             "::..");
  addPhotographFrame(1);
  menutp1 = &add<toolkit::TPanel>("menutp1");
  menutp1->setBounds(8, 8, 113, 601);
  buildModelButtons();
  for (int n = 2; n <= kTestPointCount; ++n) addPhotographFrame(n);
  Button1 = &add<toolkit::TButton>("Button1");
  Button1->setBounds(16, 616, 97, 25);
  Button1->setCaption("EXIT");
  Button1->OnClick = [](toolkit::TControl* sender) { Form3->Button1Click(sender); };
  // Added after the photographs, so it covers them until a model button raises one.
  Panel15 = &add<toolkit::TPanel>("Panel15");
  Panel15->setBounds(kPhotographArea.left, kPhotographArea.top, kPhotographArea.width,
                     kPhotographArea.height);
  OnKeyDown = [](const platform::KeyDown& key) { return Form3->FormKeyDown(key); };
}

toolkit::TPanel& TForm3::addPhotographFrame(int n) {
  auto& frame = add<toolkit::TPanel>("Panel" + std::to_string(n));
  frame.setBounds(kPhotographArea.left, kPhotographArea.top, kPhotographArea.width,
                  kPhotographArea.height);
  // Frames count from 1 and slots from 0: photograph 14 sits in slot 13 of both arrays.
  panels_[n - 1] = &frame;
  images_[n - 1] =
      &pictures::addImage(frame, "Form3", "Image" + std::to_string(n), {0, 0, 465, 633});
  // A screen reader names the photograph by the models of its button.
  for (const TTestPointEntry& entry : kTestPoints)
    if (entry.frame == n) images_[n - 1]->setAccessibleName(std::string(entry.caption));
  images_[n - 1]->OnDblClick = [](toolkit::TControl* sender) { Form3->ImageDblClick(sender); };
  return frame;
}

void TForm3::buildModelButtons() {
  for (const TTestPointEntry& entry : kTestPoints) {
    auto& button = menutp1->add<toolkit::TButton>("Button" + std::to_string(entry.button));
    // Rows are 32 pixels apart: row 14 starts at 8 + 32 * 13 = 424 and ends at 449, inside the
    // column's 601.
    button.setBounds(entry.left(), entry.top(), entry.width(), entry.height());
    button.setCaption(std::string(entry.caption));
    button.setTabOrder(entry.tabOrder);
    // Capturing by reference is sound because entry is an element of the global kTestPoints, not a
    // copy local to the loop.
    button.OnClick = [&entry](toolkit::TControl*) { Form3->ModelButtonClick(entry); };
    // Button numbers start at 2, so Button15 goes to slot 13.
    modelButtons_[entry.button - 2] = &button;
  }
}

void TForm3::ModelButtonClick(const TTestPointEntry& entry) {
  Form3->Panel(entry.frame).BringToFront();
}

void TForm3::Button1Click(toolkit::TControl*) {
  Form3->Close();
}

pictures::TImage* TForm3::seenPhotograph() const {
  const auto& frames = windowedChildren();
  // Goes from the last child, the topmost, downwards; the menu column and the EXIT button match
  // neither test and are passed over.
  for (auto it = frames.rbegin(); it != frames.rend(); ++it) {
    if (*it == Panel15) return nullptr;
    const auto frame = std::find(panels_.begin(), panels_.end(), *it);
    if (frame != panels_.end()) return images_[frame - panels_.begin()];
  }
  return nullptr;
}

void TForm3::ImageDblClick(toolkit::TControl* sender) {
  pictures::showZoomView(static_cast<const pictures::TImage&>(*sender), *this);
}

bool TForm3::FormKeyDown(const platform::KeyDown& key) {
  // Shift is let through. The key counts as handled even while the blank frame is up and there is
  // nothing to zoom.
  if (key.key != platform::Key::Plus || key.modifiers.ctrl || key.modifiers.alt) return false;
  if (pictures::TImage* photograph = seenPhotograph()) pictures::showZoomView(*photograph, *this);
  return true;
}
