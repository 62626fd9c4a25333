#pragma once

#include "toolkit/contract_names.h"
#include "toolkit/press_tracker.h"
#include "toolkit/windowed_control.h"

namespace toolkit {

// A push button: clicked by a press and release over it, by Space, or by Enter without
// Shift, Ctrl or Alt while it has the focus; a key held down clicks once, its repeats click
// nothing. While focused it wears the heavy default frame.
class TButton : public TWinControl {
 public:
  explicit TButton(std::string name);

  bool pressed() const { return press_.pressed(); }

  void paint(Canvas& canvas) override;
  bool wantsCapture() const override { return true; }
  void mouseDown(const MouseDown& m) override;
  void mouseUp(const MouseUp& m) override;
  void captureLost() override;
  bool keyDown(const KeyDown& k) override;
  std::optional<AccessibleRole> accessibleRole() const override { return AccessibleRole::Button; }

 private:
  PressTracker press_;
};

}  // namespace toolkit
