#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "app/window_set.h"
#include "platform/memory/memory_display.h"
#include "toolkit/application.h"
#include "toolkit/button.h"
#include "toolkit/label.h"
#include "toolkit/message_box.h"
#include "toolkit/panel.h"
#include "toolkit/radio_button.h"
#include "toolkit/text/text_renderer.h"

namespace {

// A caption's measured width and the room its control gives it, in pixels.
struct Caption {
  std::string text;
  int width = 0;
  int room = 0;
  bool fits() const { return width <= room; }
};

// Where each kind of control draws its caption: a radio button right of its 13-pixel circle and
// a 4-pixel gap, a button and a panel inside their 2-pixel frame, a label (which sizes itself to
// its text) up to the right edge of its window.
int roomFor(const toolkit::TControl& control) {
  if (dynamic_cast<const toolkit::TRadioButton*>(&control)) return control.width() - 17;
  if (dynamic_cast<const toolkit::TLabel*>(&control))
    return control.form()->clientWidth() - control.originInForm().x;
  return control.width() - 4;
}

toolkit::TextFlags flagsFor(const toolkit::TControl& control) {
  if (dynamic_cast<const toolkit::TLabel*>(&control)) return {.expandTabs = true, .prefix = true};
  if (dynamic_cast<const toolkit::TPanel*>(&control)) return {.expandTabs = true, .prefix = false};
  return {.expandTabs = false, .prefix = true};
}

void collect(const toolkit::TWinControl& parent, const std::string& form,
             std::map<std::string, Caption>& out) {
  const auto note = [&](const toolkit::TControl& c) {
    if (c.caption().empty()) return;
    const int width = toolkit::textExtent(c.font(), c.caption(), flagsFor(c)).width;
    out[form + "." + c.name()] = {c.caption(), width, roomFor(c)};
  };
  for (const toolkit::TWinControl* child : parent.windowedChildren()) {
    note(*child);
    collect(*child, form, out);
  }
  for (const toolkit::TControl* child : parent.graphicChildren()) note(*child);
}

// Every caption of the real windows built for a screen of `ppi` pixels per inch.
std::map<std::string, Caption> captionsAt(int ppi) {
  auto display = std::make_unique<platform::MemoryDisplay>();
  display->setPixelsPerInch(ppi);
  // A screen large enough that the windows are scaled by the full ratio.
  display->setScreenSize({3840, 2160});
  toolkit::TApplication app("Corvuline", std::move(display));
  app.drawnErrorBox = toolkit::showErrorMessage;
  app::createWindows(app);
  std::map<std::string, Caption> captions;
  for (const auto& form : app.forms()) collect(*form, form->name(), captions);
  return captions;
}

}  // namespace

TEST(CaptionsAtHighDensity, EveryCaptionThatFitsAtTheDesignedDensityFitsAtHigherOnes) {
  const std::map<std::string, Caption> designed = captionsAt(96);
  ASSERT_GT(designed.size(), 80u);
  for (const auto& [name, caption] : designed) {
    if (caption.text == "6630 Charg OK not ON") {
      EXPECT_FALSE(caption.fits()) << name << " is cut by its designed width";
    }
  }
  for (const int ppi : {120, 144, 192}) {
    const std::map<std::string, Caption> scaled = captionsAt(ppi);
    ASSERT_EQ(scaled.size(), designed.size());
    for (const auto& [name, caption] : designed) {
      const Caption& now = scaled.at(name);
      if (caption.fits()) {
        EXPECT_TRUE(now.fits()) << ppi << " dpi: " << name << " \"" << now.text << "\" is "
                                << now.width << " wide in " << now.room;
      }
    }
  }
}
