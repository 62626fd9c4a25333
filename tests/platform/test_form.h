#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "platform/application.h"
#include "platform/button.h"
#include "platform/panel.h"

// A small window for testing the layer: two buttons and a stack of two panels.
class TestForm : public platform::TForm {
 public:
  explicit TestForm(platform::TApplication& app) : TForm(app, "TestForm") {}
  void build() override {
    setDesignedBounds(10, 20, 200, 100);
    first = &add<platform::TPanel>("First");
    first->setBounds(100, 10, 50, 40);
    second = &add<platform::TPanel>("Second");
    second->setBounds(100, 10, 50, 40);
    ok = &add<platform::TButton>("Ok");
    ok->setBounds(8, 8, 75, 25);
    ok->OnClick = [this](platform::TControl*) {
      ++okClicks;
      if (onOk) onOk();
    };
    cancel = &add<platform::TButton>("Cancel");
    cancel->setBounds(8, 40, 75, 25);
    cancel->OnClick = [this](platform::TControl*) { ++cancelClicks; };
  }
  platform::TPanel* first = nullptr;
  platform::TPanel* second = nullptr;
  platform::TButton* ok = nullptr;
  platform::TButton* cancel = nullptr;
  int okClicks = 0;
  int cancelClicks = 0;
  std::function<void()> onOk;
};

// An idle handler that runs `steps` one at a time, each when the loop is idle. When none are left,
// a modal form still active is a failure, and it is closed so that the test ends.
inline std::function<bool()> runStepsWhenIdle(platform::TApplication& app,
                                              std::deque<std::function<void()>>& steps) {
  return [&app, &steps] {
    if (steps.empty()) {
      platform::TForm* active = app.activeForm();
      if (active != nullptr && active->isModal()) {
        ADD_FAILURE() << "a modal form is still open when the steps have run out";
        active->Close();
        return true;
      }
      return false;
    }
    auto step = std::move(steps.front());
    steps.pop_front();
    step();
    return true;
  };
}
