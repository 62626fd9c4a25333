#pragma once

#include "toolkit/contract_names.h"
#include "toolkit/press_tracker.h"
#include "toolkit/windowed_control.h"

namespace toolkit {

// A radio button: marking it unmarks the other radio buttons of the same parent. Only a
// marked radio button is a tab stop. The click event runs when it turns from unmarked to marked.
class TRadioButton : public TWinControl {
 public:
  using TWinControl::TWinControl;

  bool checked() const { return checked_; }
  // Marks this radio button; does nothing when it is marked already.
  void setChecked();

  void paint(Canvas& canvas) override;
  bool wantsCapture() const override { return true; }
  void mouseDown(const MouseDown& m) override;
  void mouseUp(const MouseUp& m) override;
  void captureLost() override { press_.cancel(); }
  bool keyDown(const KeyDown& k) override;
  std::optional<AccessibleRole> accessibleRole() const override {
    return AccessibleRole::RadioButton;
  }
  bool accessibleChecked() const override { return checked_; }
  // Gaining the focus from the keyboard or the program marks the radio button, as the
  // platform's radio buttons do; a mouse press that moves the focus marks nothing until its
  // release.
  void focusChanged(bool gained, FocusReason reason) override;

 private:
  void unmark();
  bool checked_ = false;
  PressTracker press_;
};

}  // namespace toolkit
