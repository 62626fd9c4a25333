#include "tests/platform/conformance/sdl_driver.h"

#include <SDL.h>

#include <cstdlib>

#include "platform/sdl/sdl_display.h"

namespace conformance {

namespace {

SDL_Keycode keycodeOf(platform::Key key) {
  switch (key) {
    case platform::Key::Tab:
      return SDLK_TAB;
    case platform::Key::Enter:
      return SDLK_RETURN;
    case platform::Key::Space:
      return SDLK_SPACE;
    case platform::Key::Escape:
      return SDLK_ESCAPE;
    case platform::Key::Left:
      return SDLK_LEFT;
    case platform::Key::Right:
      return SDLK_RIGHT;
    case platform::Key::Up:
      return SDLK_UP;
    case platform::Key::Down:
      return SDLK_DOWN;
    case platform::Key::F4:
      return SDLK_F4;
    case platform::Key::Plus:
      return SDLK_KP_PLUS;
    case platform::Key::Minus:
      return SDLK_MINUS;
    case platform::Key::Zero:
      return SDLK_0;
    case platform::Key::Other:
      break;
  }
  return SDLK_a;
}

Uint32 sdlIdOf(WindowId window) {
  return static_cast<Uint32>(window);
}

// SDL's video driver "dummy" has no windowing system under it: the events SDL would make of the
// system's are pushed onto SDL's queue, as SDL itself does. A pushed event carries everything
// SDL would have worked out (the modifiers, whether a key repeats, the click count).
class SdlDriver : public DisplayDriver {
 public:
  std::unique_ptr<Display> open() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    return platform::openSdlDisplay("Conformance");
  }
  void holdKey(WindowId window, platform::Key key) override {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = sdlIdOf(window);
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = keycodeOf(key);
    for (int i = 0; i < 4; ++i) {
      e.key.repeat = i > 0 ? 1 : 0;
      SDL_PushEvent(&e);
    }
    e.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    e.key.repeat = 0;
    SDL_PushEvent(&e);
  }
  void press(WindowId window, platform::Point point) override {
    pushButton(SDL_MOUSEBUTTONDOWN, window, point);
    held_ = true;
  }
  void release(WindowId window, platform::Point point) override {
    pushButton(SDL_MOUSEBUTTONUP, window, point);
    held_ = false;
  }
  std::string turnWheel(WindowId window, platform::Point point, bool up) override {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.windowID = sdlIdOf(window);
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    e.wheel.y = up ? 1 : -1;
    e.wheel.preciseY = up ? 1.0f : -1.0f;
    e.wheel.mouseX = point.x;
    e.wheel.mouseY = point.y;
    SDL_PushEvent(&e);
    return {};
  }
  // SDL reports every motion over the window, with the buttons held in its state.
  std::string movePointer(WindowId window, platform::Point point) override {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = sdlIdOf(window);
    e.motion.state = held_ ? SDL_BUTTON_LMASK : 0;
    e.motion.x = point.x;
    e.motion.y = point.y;
    SDL_PushEvent(&e);
    return {};
  }
  // The dummy driver takes any size at once and reports it as a window manager would.
  std::string resizeWindow(WindowId window, platform::Size size) override {
    SDL_SetWindowSize(SDL_GetWindowFromID(sdlIdOf(window)), size.width, size.height);
    return {};
  }
  std::string takeMouseAway(WindowId window) override {
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST, window);
    return {};
  }
  std::string expose(WindowId window) override {
    pushWindowEvent(SDL_WINDOWEVENT_EXPOSED, window);
    return {};
  }
  std::string singlePressesRefusal() const override {
    return "SDL counts double clicks itself (SDL_MouseButtonEvent::clicks)";
  }

 private:
  static void pushButton(Uint32 type, WindowId window, platform::Point point) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = sdlIdOf(window);
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = point.x;
    e.button.y = point.y;
    SDL_PushEvent(&e);
  }
  static void pushWindowEvent(Uint8 event, WindowId window) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    e.window.windowID = sdlIdOf(window);
    SDL_PushEvent(&e);
  }

  bool held_ = false;
};

}  // namespace

std::unique_ptr<DisplayDriver> makeSdlDriver() {
  return std::make_unique<SdlDriver>();
}

}  // namespace conformance
