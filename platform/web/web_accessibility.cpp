#include "platform/web/web_accessibility.h"

#include <emscripten.h>

// The module's own JavaScript goes through Emscripten's optimiser, whose parser predates optional
// chaining: plain tests here.
// clang-format off
EM_JS(void, corvuline_mirror_begin, (int window), {
  if (globalThis.corvulineAccessibility) globalThis.corvulineAccessibility.begin(window);
});
EM_JS(void, corvuline_mirror_add, (unsigned id, const char* role, const char* name, int x, int y,
                                   int width, int height, int group, int states), {
  if (globalThis.corvulineAccessibility)
    globalThis.corvulineAccessibility.add(id, UTF8ToString(role), UTF8ToString(name), x, y, width,
                                          height, group, (states & 1) !== 0, (states & 2) !== 0,
                                          (states & 4) !== 0, (states & 8) !== 0);
});
EM_JS(void, corvuline_mirror_end, (), {
  if (globalThis.corvulineAccessibility) globalThis.corvulineAccessibility.end();
});
// clang-format on

namespace platform {
namespace {

// The element's role in the page (ARIA).
const char* pageRole(AccessibleRole role) {
  switch (role) {
    case AccessibleRole::Button:
      return "button";
    case AccessibleRole::RadioButton:
      return "radio";
    case AccessibleRole::Picture:
      return "img";
    case AccessibleRole::Text:
      break;
  }
  return "text";
}

// Checked, focused, enabled and a stop of Tab, one bit each, as the page reads them.
int statesOf(const AccessibleControl& c) {
  return (c.checked ? 1 : 0) | (c.focused ? 2 : 0) | (c.enabled ? 4 : 0) | (c.tabStop ? 8 : 0);
}

}  // namespace

void mirrorControlsInPage(std::uintptr_t window, std::span<const AccessibleControl> controls) {
  corvuline_mirror_begin(static_cast<int>(window));
  for (const AccessibleControl& c : controls)
    corvuline_mirror_add(c.id, pageRole(c.role), c.name.c_str(), c.rect.left, c.rect.top,
                         c.rect.width, c.rect.height, c.group, statesOf(c));
  corvuline_mirror_end();
}

}  // namespace platform
