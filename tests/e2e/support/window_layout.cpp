// Prints where the real windows put every control when they are built for a screen of the given
// pixels per inch, as JSON: the measured height of each window's font, each window's caption,
// corner and client size, and each control's caption, kind, place in its window, visibility, own
// font and natural picture size. The windows are built on the in-memory display, with the same
// fonts and the same code as the program, so the end-to-end tests can compare the screen with it.
//
// Usage: window_layout [PIXELS_PER_INCH]   (96 when left out)
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

#include "about_window/form2.h"
#include "app/window_set.h"
#include "main_window/form1.h"
#include "pictures/image.h"
#include "platform/memory/memory_display.h"
#include "test_point_window/form3.h"
#include "toolkit/button.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"
#include "toolkit/radio_button.h"
#include "toolkit/text/text_renderer.h"

namespace {

std::string kindOf(const toolkit::TControl& control) {
  if (dynamic_cast<const pictures::TImage*>(&control)) return "picture";
  if (dynamic_cast<const toolkit::TLabel*>(&control)) return "label";
  if (dynamic_cast<const toolkit::TRadioButton*>(&control)) return "radio";
  if (dynamic_cast<const toolkit::TButton*>(&control)) return "button";
  if (dynamic_cast<const toolkit::TPanel*>(&control)) return "panel";
  return "other";
}

std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    if (static_cast<unsigned char>(c) < 0x20) {
      out += "\\u00" + std::string(1, "0123456789abcdef"[c >> 4]) + "0123456789abcdef"[c & 15];
      continue;
    }
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

void printControl(const toolkit::TControl& control, bool& first) {
  const platform::Point o = control.originInForm();
  std::cout << (first ? "" : ",\n") << "    {\"name\": " << quoted(control.name())
            << ", \"caption\": " << quoted(control.caption()) << ", \"kind\": \"" << kindOf(control)
            << "\", \"parent\": " << quoted(control.parent() ? control.parent()->name() : "")
            << ", \"left\": " << control.left() << ", \"top\": " << control.top()
            << ", \"width\": " << control.width() << ", \"height\": " << control.height()
            << ", \"form_left\": " << o.x << ", \"form_top\": " << o.y
            << ", \"visible\": " << (control.visible() ? "true" : "false")
            << ", \"own_font_height\": " << (control.parentFont() ? 0 : control.font().height);
  if (const auto* image = dynamic_cast<const pictures::TImage*>(&control)) {
    std::cout << ", \"picture_width\": " << image->Picture().width()
              << ", \"picture_height\": " << image->Picture().height()
              << ", \"transparent\": " << (image->transparent() ? "true" : "false");
  }
  std::cout << "}";
  first = false;
}

void printTree(const toolkit::TWinControl& parent, bool& first) {
  for (const toolkit::TWinControl* child : parent.windowedChildren()) {
    printControl(*child, first);
    printTree(*child, first);
  }
  for (const toolkit::TControl* child : parent.graphicChildren()) printControl(*child, first);
}

void printForm(const toolkit::TForm& form, bool last) {
  std::cout << "  " << quoted(form.name()) << ": {\"caption\": " << quoted(form.caption())
            << ", \"left\": " << form.screenPosition().x << ", \"top\": " << form.screenPosition().y
            << ", \"width\": " << form.clientWidth() << ", \"height\": " << form.clientHeight()
            << ", \"font_height\": " << form.font().height
            << ", \"text_height\": " << toolkit::textHeight(form.font()) << ", \"controls\": [\n";
  bool first = true;
  printTree(form, first);
  std::cout << "]}" << (last ? "\n" : ",\n");
}

}  // namespace

int main(int argc, char** argv) {
  const int ppi = argc > 1 ? std::atoi(argv[1]) : 96;
  if (ppi <= 0) {
    std::cerr << "usage: window_layout [PIXELS_PER_INCH]\n";
    return 2;
  }
  auto display = std::make_unique<platform::MemoryDisplay>();
  display->setPixelsPerInch(ppi);
  // A screen on which the windows scaled by the rule fit at any density.
  display->setScreenSize({16384, 16384});
  toolkit::TApplication app("Corvuline", std::move(display));
  app::createWindows(app);
  std::cout << "{\n";
  printForm(*Form1, false);
  printForm(*Form2, false);
  printForm(*Form3, true);
  std::cout << "}\n";
  return 0;
}
