#pragma once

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
