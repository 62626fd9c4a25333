#pragma once

#include <memory>
#include <vector>

#include "toolkit/contract_names.h"
#include "toolkit/control.h"

namespace toolkit {

// How the keyboard focus came to move: by a key (Tab, arrows), by a mouse press, or by the
// program itself (a window becoming active).
enum class FocusReason { Keyboard, Mouse, Program };

// A control with a window of its own: it holds children, stacks above graphic controls, and can
// take the keyboard focus.
class TWinControl : public TControl {
 public:
  using TControl::TControl;
  ~TWinControl() override;

  // Creates a child owned by this control and appends it to its windowed or graphic list.
  template <class T, class... Args>
  T& add(Args&&... args) {
    auto child = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *child;
    adopt(std::move(child));
    return ref;
  }

  bool isWindowed() const override { return true; }
  bool isOpaque() const override { return true; }

  // Children, bottom first.
  const std::vector<TWinControl*>& windowedChildren() const { return windowed_; }
  const std::vector<TControl*>& graphicChildren() const { return graphic_; }
  // Windowed children in keyboard order.
  const std::vector<TWinControl*>& tabOrderList() const { return tabOrder_; }

  int tabOrder() const { return tabOrder_index_; }
  void setTabOrder(int order);
  bool tabStop() const { return tabStop_; }
  void setTabStop(bool on) { tabStop_ = on; }

  // Puts this control above all its windowed siblings and marks it for repainting.
  void BringToFront();

  // Whether the focus may rest here: this control and every parent are visible and enabled.
  bool canFocus() const;
  bool focused() const;
  void setFocus(FocusReason reason);

  // Keys that reach the focused control; returns true when it used the key.
  virtual bool keyDown(const KeyDown&) { return false; }
  // Called when this control gains (true) or loses (false) the focus.
  virtual void focusChanged(bool /*gained*/, FocusReason /*reason*/) { invalidate(); }

  // The windowed child or graphic child under `p` (this control's coordinates), else this.
  TControl* controlAt(Point p);

  // Paints this control and its children onto `canvas` (whose origin is this control's corner).
  void paintTree(Canvas& canvas);

  void scaleBy(int numerator, int denominator) override;

  // Whether the windowed child at `index` lies wholly under an opaque later sibling, and whether
  // an opaque windowed child covers `area` (this control's coordinates): what is not seen.
  bool coveredByLaterSibling(std::size_t index) const;
  bool childCovers(const Rect& area) const;

  // The tab sequence below this control: each child in tab order followed by its own sequence.
  void appendTabSequence(std::vector<TWinControl*>& out) const;

 protected:
  void fontChanged() override;
  void scaleChildren(int numerator, int denominator);

 private:
  void adopt(std::unique_ptr<TControl> child);
  // The index of the last graphic child that covers `area` with opaque pixels, or the count of
  // graphic children when none does.
  std::size_t coveringGraphic(const Rect& area) const;
  void paintOwnLayer(Canvas& canvas);

  std::vector<std::unique_ptr<TControl>> owned_;  // creation order
  std::vector<TWinControl*> windowed_;
  std::vector<TControl*> graphic_;
  std::vector<TWinControl*> tabOrder_;
  int tabOrder_index_ = -1;
  bool tabStop_ = false;
};

}  // namespace toolkit
