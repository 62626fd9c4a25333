#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/accessible_control.h"
#include "platform/geometry.h"
#include "platform/messages.h"
#include "toolkit/canvas.h"
#include "toolkit/contract_names.h"
#include "toolkit/press_tracker.h"
#include "toolkit/text/font.h"

namespace toolkit {

class TWinControl;
class TForm;

using TNotifyEvent = std::function<void(class TControl* sender)>;

// Anything placed on a form: a position in its parent, a font, visibility, a click event.
class TControl {
 public:
  explicit TControl(std::string name);
  virtual ~TControl();
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;

  const std::string& name() const { return name_; }
  // A number of its own, given when the control is made and never given to another in this run:
  // the control's identity to a screen reader.
  std::uint32_t serial() const { return serial_; }
  TWinControl* parent() const { return parent_; }
  TForm* form() const;

  const Rect& bounds() const { return bounds_; }
  void setBounds(int left, int top, int width, int height);
  int left() const { return bounds_.left; }
  int top() const { return bounds_.top; }
  int width() const { return bounds_.width; }
  int height() const { return bounds_.height; }
  Rect clientRect() const { return {0, 0, bounds_.width, bounds_.height}; }

  bool visible() const { return visible_; }
  void setVisible(bool visible);
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }

  const Font& font() const { return font_; }
  void setFont(const Font& font);
  bool parentFont() const { return parentFont_; }

  const std::string& caption() const { return caption_; }
  void setCaption(std::string caption);

  TNotifyEvent OnClick;
  // The second press of a double click with the left button (a double tap).
  TNotifyEvent OnDblClick;

  // This control's top-left corner in its form's client coordinates.
  Point originInForm() const;
  // Marks `local` (this control's coordinates) for the next paint pass.
  void invalidateRect(const Rect& local);
  void invalidate() { invalidateRect(clientRect()); }

  virtual bool isWindowed() const { return false; }
  // True when painting fills the whole rectangle, so that what lies beneath is hidden.
  virtual bool isOpaque() const { return false; }
  virtual void paint(Canvas& canvas) = 0;

  // Mouse input, in this control's own coordinates.
  virtual bool wantsCapture() const { return false; }
  virtual void mouseDown(const MouseDown&) {}
  virtual void mouseUp(const MouseUp&) {}
  // The pointer moved while this control holds the mouse (wantsCapture).
  virtual void mouseMove(const MouseMove&) {}
  // The wheel turned over this control.
  virtual void mouseWheel(const MouseWheel&) {}
  // The capture this control held ends without a release: a press ends without a click.
  virtual void captureLost() {}

  // Runs the click event.
  virtual void click();

  // What a screen reader is told of this control (seen_controls.h); none by default.
  virtual std::optional<AccessibleRole> accessibleRole() const { return std::nullopt; }
  virtual bool accessibleChecked() const { return false; }
  // The name given, else the caption.
  const std::string& accessibleName() const;
  void setAccessibleName(std::string name) { accessibleName_ = std::move(name); }

  // Scales position, size and own font by numerator / denominator (rounded).
  virtual void scaleBy(int numerator, int denominator);

 protected:
  virtual void fontChanged() {}
  virtual void captionChanged() {}

 private:
  friend class TWinControl;
  std::string name_;
  std::uint32_t serial_;
  TWinControl* parent_ = nullptr;
  Rect bounds_;
  bool visible_ = true;
  bool enabled_ = true;
  Font font_;
  bool parentFont_ = true;
  std::string caption_;
  std::string accessibleName_;
};

// A control drawn on its parent's surface: no window, no focus.
class TGraphicControl : public TControl {
 public:
  using TControl::TControl;

  // The left button clicks when it is pressed and released over the control; the second
  // press of a double click clicks nothing.
  bool wantsCapture() const override { return true; }
  void mouseDown(const MouseDown& m) override;
  void mouseUp(const MouseUp& m) override;
  void captureLost() override { press_.cancel(); }

 private:
  PressTracker press_;
};

}  // namespace toolkit
