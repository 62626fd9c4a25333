// Runs the real windows on the in-memory display through a file of steps and writes the pixels of
// every shown window at each snapshot, for the web tests to compare with the browser's canvases:
// at a device pixel ratio of 1 a window's canvas holds exactly these pixels.
//
// usage: corvuline-web-reference STEPS OUTPUT_FOLDER
//
// Steps, one a line (blank lines and lines starting with # are skipped):
//   click FORM X Y     a left click at X, Y of FORM's client area (FORM: Form1, Form2, Form3)
//   key FORM KEY       a key pressed in FORM: Tab, ShiftTab, Enter, Space, Left, Right, Up, Down
//   snapshot NAME      writes OUTPUT_FOLDER/NAME.FORM.ppm for each shown form
// Each step runs when the loop that is running (a modal window's among them) has drawn all.

#include <cstdint>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "about_window/form2.h"
#include "app/window_set.h"
#include "main_window/form1.h"
#include "platform/memory/memory_display.h"
#include "test_point_window/form3.h"
#include "toolkit/application.h"
#include "toolkit/message_box.h"

namespace {

using toolkit::TForm;

TForm& formNamed(const std::string& name) {
  if (name == "Form1") return *Form1;
  if (name == "Form2") return *Form2;
  if (name == "Form3") return *Form3;
  throw std::runtime_error("no form " + name);
}

platform::KeyDown keyNamed(const std::string& name) {
  static const std::map<std::string, platform::KeyDown> keys = {
      {"Tab", {platform::Key::Tab, {}}},     {"ShiftTab", {platform::Key::Tab, {.shift = true}}},
      {"Enter", {platform::Key::Enter, {}}}, {"Space", {platform::Key::Space, {}}},
      {"Left", {platform::Key::Left, {}}},   {"Right", {platform::Key::Right, {}}},
      {"Up", {platform::Key::Up, {}}},       {"Down", {platform::Key::Down, {}}},
  };
  const auto k = keys.find(name);
  if (k == keys.end()) throw std::runtime_error("no key " + name);
  return k->second;
}

void writePixels(const TForm& form, const std::string& path) {
  const platform::SurfaceView pixels = form.surface();
  std::ofstream out(path, std::ios::binary);
  out << "P6\n" << form.clientWidth() << ' ' << form.clientHeight() << "\n255\n";
  for (int y = 0; y < form.clientHeight(); ++y)
    for (int x = 0; x < form.clientWidth(); ++x) {
      const std::uint32_t rgb = pixels.pixel(x, y);
      out.put(static_cast<char>(rgb >> 16 & 0xff));
      out.put(static_cast<char>(rgb >> 8 & 0xff));
      out.put(static_cast<char>(rgb & 0xff));
    }
  if (!out) throw std::runtime_error("cannot write " + path);
}

void runStep(toolkit::TApplication& app, const std::string& line, const std::string& folder) {
  std::istringstream words(line);
  std::string verb, a;
  words >> verb >> a;
  if (verb == "click") {
    int x = 0, y = 0;
    if (!(words >> x >> y)) throw std::runtime_error("bad step: " + line);
    app.post(formNamed(a), platform::MouseDown{platform::MouseButton::Left, {x, y}, 1});
    app.post(formNamed(a), platform::MouseUp{platform::MouseButton::Left, {x, y}});
  } else if (verb == "key") {
    std::string k;
    words >> k;
    app.post(formNamed(a), keyNamed(k));
  } else if (verb == "snapshot") {
    for (const char* name : {"Form1", "Form2", "Form3"})
      if (formNamed(name).showing())
        writePixels(formNamed(name), folder + "/" + a + "." + name + ".ppm");
  } else {
    throw std::runtime_error("bad step: " + line);
  }
}

std::vector<std::string> readSteps(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::vector<std::string> steps;
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') steps.push_back(line);
  return steps;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: corvuline-web-reference STEPS OUTPUT_FOLDER\n";
    return 2;
  }
  try {
    const std::vector<std::string> steps = readSteps(argv[1]);
    const std::string folder = argv[2];
    toolkit::TApplication app("Corvuline", std::make_unique<platform::MemoryDisplay>());
    app.drawnErrorBox = toolkit::showErrorMessage;
    std::string error;
    app.messageBox = [&](const std::string& caption, const std::string& text) {
      if (error.empty()) error = caption + ": " + text;
      app.Terminate();
    };
    app::createWindows(app);
    std::size_t next = 0;
    app.onIdle = [&] {
      if (next < steps.size()) {
        runStep(app, steps[next++], folder);
      } else if (app.activeForm() != nullptr && app.activeForm()->isModal()) {
        throw std::runtime_error("the steps end while a modal window is up");
      } else {
        app.Terminate();
      }
      return true;
    };
    app.Run();
    if (!error.empty()) throw std::runtime_error(error);
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "corvuline-web-reference: " << error.what() << '\n';
    return 1;
  }
}
