/*
 * Builds the main window and opens the zoom view and the two other windows from it. The diagram
 * frames and the cover fill one rectangle and the topic pages share another, so stacking order
 * alone decides what is seen. build() creates the controls back to front, the topic and arrow
 * handlers raise them later, and seenDiagram() reads the order back when Plus is pressed.
 */
#include "main_window/form1.h"

#include <algorithm>
#include <string>

#include "about_window/form2.h"
#include "pictures/embedded_pictures.h"
#include "pictures/zoom_form.h"
#include "settings/settings.h"
#include "test_point_window/form3.h"

TForm1* Form1 = nullptr;

namespace {

constexpr platform::Rect kDiagramArea{176, 8, 449, 449};

std::string numbered(const char* kind, int n) {
  return kind + std::to_string(n);
}

template <class T>
T& place(T& control, const platform::Rect& r) {
  control.setBounds(r.left, r.top, r.width, r.height);
  return control;
}

}  // namespace

TForm1::TForm1(toolkit::TApplication& application) : TForm(application, "Form1") {}

void TForm1::build() {
  setDesignedBounds(designedBounds.left, designedBounds.top, designedBounds.width,
                    designedBounds.height);
  setCaption("   Corvuline by Halvorsk ..::" + std::string(settings::ForumAddress) + "::..");

  Label2 = &add<toolkit::TLabel>("Label2");
  Label2->setBounds(16, 408, 0, 0);
  Label2->setFont({.color = platform::clActiveCaption});
  Label2->setTransparent(true);
  Label2->setCaption("Brenmoor");

  // The frames come before the cover because later children lie in front: the window opens on the
  // cover, not on a diagram.
  buildDiagramFrames();
  buildCover();

  Button1 = &place(add<toolkit::TButton>("Button1"), {8, 432, 75, 25});
  Button1->setCaption("BB5 TP");
  Button1->OnClick = [](toolkit::TControl* sender) { Form1->Button1Click(sender); };

  // Page 1 is added last so that it starts on top of the other two, which occupy the same bounds.
  TopicPage2 = &buildTopicPage("TopicPage2", 2);
  TopicPage3 = &buildTopicPage("TopicPage3", 3);
  TopicPage1 = &buildTopicPage("TopicPage1", 1);

  Button2 = &place(add<toolkit::TButton>("Button2"), {96, 432, 75, 25});
  Button2->setCaption("ABOUT");
  Button2->OnClick = [](toolkit::TControl* sender) { Form1->Button2Click(sender); };
  OnKeyDown = [](const platform::KeyDown& key) { return Form1->FormKeyDown(key); };
}

void TForm1::buildDiagramFrames() {
  for (int n = 1; n <= kTopicCount; ++n) {
    auto& frame = place(add<toolkit::TPanel>(numbered("Panel", n)), kDiagramArea);
    frame.setCaption("Panel1");
    panels_[n - 1] = &frame;
    images_[n - 1] = &pictures::addImage(frame, "Form1", numbered("Image", n), {0, 0, 449, 449});
    images_[n - 1]->setAccessibleName(std::string(kTopics[n - 1].caption));
    images_[n - 1]->OnDblClick = [](toolkit::TControl* sender) { Form1->ImageDblClick(sender); };
  }
}

void TForm1::buildCover() {
  Cover1 = &place(add<toolkit::TPanel>("Cover1"), kDiagramArea);
  Image62 = &pictures::addImage(*Cover1, "Form1", "Image62", {0, 0, 449, 449});
  Label1 = &Cover1->add<toolkit::TLabel>("Label1");
  Label1->setBounds(96, 400, 0, 0);
  Label1->setFont({.height = -19, .color = platform::clMenu});
  Label1->setTransparent(true);
  Label1->setCaption(std::string(settings::ForumAddress));
  Image63 = &pictures::addImage(*Cover1, "Form1", "Image63", {112, 168, 233, 57}, true);
  Image64 = &pictures::addImage(*Cover1, "Form1", "Image64", {80, 232, 305, 49}, true);
  Image65 = &pictures::addImage(*Cover1, "Form1", "Image65", {88, 352, 281, 49}, true);
}

toolkit::TPanel& TForm1::TopicPage(int page) const {
  return page == 1 ? *TopicPage1 : page == 2 ? *TopicPage2 : *TopicPage3;
}

// Walks the children from front to back, passing over buttons and topic pages, until it meets the
// cover or a diagram frame. With Panel18 in front of the cover the frame's index is 17 and
// images_[17] is returned; once an arrow has raised the cover, the result is null although that
// frame still lies behind it.
pictures::TImage* TForm1::seenDiagram() const {
  const auto& frames = windowedChildren();
  for (auto it = frames.rbegin(); it != frames.rend(); ++it) {
    if (*it == Cover1) return nullptr;
    const auto frame = std::find(panels_.begin(), panels_.end(), *it);
    if (frame != panels_.end()) return images_[frame - panels_.begin()];
  }
  return nullptr;
}

void TForm1::ImageDblClick(toolkit::TControl* sender) {
  // The cast relies on the sender being a TImage, which holds because buildDiagramFrames()
  // attaches this handler to images.
  pictures::showZoomView(static_cast<const pictures::TImage&>(*sender), *this);
}

bool TForm1::FormKeyDown(const platform::KeyDown& key) {
  // Plus with Ctrl or Alt is left unhandled; a plain Plus counts as handled even when the cover is
  // up and no view opens.
  if (key.key != platform::Key::Plus || key.modifiers.ctrl || key.modifiers.alt) return false;
  if (pictures::TImage* diagram = seenDiagram()) pictures::showZoomView(*diagram, *this);
  return true;
}

// "BB5 TP": the test-point window, modally.
void TForm1::Button1Click(toolkit::TControl*) {
  Form3->ShowModal();
}

// "ABOUT": the About window, modally.
void TForm1::Button2Click(toolkit::TControl*) {
  Form2->ShowModal();
}
