#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "toolkit/application.h"
#include "toolkit/button.h"
#include "toolkit/panel.h"

// A small window for testing the layer: two buttons and a stack of two panels.
class TestForm : public toolkit::TForm {
 public:
  explicit TestForm(toolkit::TApplication& app) : TForm(app, "TestForm") {}
  void build() override {
    setDesignedBounds(10, 20, 200, 100);
    first = &add<toolkit::TPanel>("First");
    first->setBounds(100, 10, 50, 40);
    second = &add<toolkit::TPanel>("Second");
    second->setBounds(100, 10, 50, 40);
    ok = &add<toolkit::TButton>("Ok");
    ok->setBounds(8, 8, 75, 25);
    ok->OnClick = [this](toolkit::TControl*) {
      ++okClicks;
      if (onOk) onOk();
    };
    cancel = &add<toolkit::TButton>("Cancel");
    cancel->setBounds(8, 40, 75, 25);
    cancel->OnClick = [this](toolkit::TControl*) { ++cancelClicks; };
  }
  toolkit::TPanel* first = nullptr;
  toolkit::TPanel* second = nullptr;
  toolkit::TButton* ok = nullptr;
  toolkit::TButton* cancel = nullptr;
  int okClicks = 0;
  int cancelClicks = 0;
  std::function<void()> onOk;
};

// An idle handler that runs `steps` one at a time, each when the loop is idle. When none are left,
// a modal form still active is a failure, and it is closed so that the test ends.
inline std::function<bool()> runStepsWhenIdle(toolkit::TApplication& app,
                                              std::deque<std::function<void()>>& steps) {
  return [&app, &steps] {
    if (steps.empty()) {
      toolkit::TForm* active = app.activeForm();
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
