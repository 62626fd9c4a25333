#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/display.h"
#include "toolkit/canvas.h"
#include "toolkit/contract_names.h"
#include "toolkit/region.h"
#include "toolkit/windowed_control.h"

namespace toolkit {

class TApplication;

constexpr int mrNone = 0;
constexpr int mrCancel = 2;

// A top-level window. Its client area is one pixel surface; the paint pass draws the invalid
// part of it from the face up and hands it to the display.
class TForm : public TWinControl {
 public:
  TForm(TApplication& application, std::string name);
  ~TForm() override;

  TApplication& application() const { return application_; }

  // Builds the controls of the window; called once, after the form's global is assigned.
  virtual void build() {}

  // Stored geometry: top-left corner on the screen and client size.
  void setDesignedBounds(int left, int top, int clientWidth, int clientHeight);
  int clientWidth() const { return width(); }
  int clientHeight() const { return height(); }
  Point screenPosition() const { return {left(), top()}; }
  // The user has moved the window (dragged its title bar): it keeps that place from then on.
  bool movedByUser() const { return movedByUser_; }

  Color color() const { return color_; }
  void setColor(Color c) { color_ = c; }

  // Design density of the stored layout.
  static int pixelsPerInch() { return 96; }
  static int designTextHeight() { return 13; }
  // Scales the layout for a screen of `screenPixelsPerInch` whose window font measures
  // `measuredTextHeight` for "0" (0: measure it).
  void scaleAtLoad(int screenPixelsPerInch, int measuredTextHeight = 0);

  bool showing() const { return visible(); }
  void Show();
  void Hide();
  void Close();
  // Shows the window modally: the other windows take no input until its ModalResult is set or
  // the application terminates. However the loop is left, the window is hidden and the others
  // take input again.
  int ShowModal();
  bool isModal() const { return modal_; }
  // The window a modal showing of this one belongs to, whose windows take no input meanwhile;
  // the main form when none is set.
  TForm* ownerForm() const { return owner_; }
  void setOwnerForm(TForm* owner) { owner_ = owner; }
  int ModalResult() const { return modalResult_; }
  void setModalResult(int result) { modalResult_ = result; }

  TWinControl* activeControl() const { return activeControl_; }
  void setActiveControl(TWinControl* control, FocusReason reason);
  // Gives the focus its place when the window becomes active.
  void activate();
  bool active() const { return active_; }
  void deactivate();

  // Moves the focus to the next (or previous) tab stop of the tab sequence, wrapping around.
  void selectNext(bool forward);
  // Moves the focus among `control`'s siblings in tab order, wrapping around.
  void selectNextSibling(TWinControl* control, bool forward);

  void handleMessage(const Message& message);
  // Keys that the focused control left unused, before the window's own (Tab, arrows among
  // siblings): returns true when it used the key.
  std::function<bool(const KeyDown&)> OnKeyDown;
  // The control holding the mouse loses it: its press ends without a click. Called when the
  // window hides, is disabled or the system takes the mouse away.
  void cancelCapture();

  // Painting.
  void invalidateClientRect(const Rect& r);
  bool needsPaint() const { return !invalid_.empty(); }
  // Takes the invalid rectangles, leaving none.
  std::vector<Rect> takeInvalidRegion() { return invalid_.take(); }
  // The pixels the form draws into: its window's own, held by the display, or pixels of the
  // form's own when it has no window. Empty when the window has no pixels now.
  SurfaceView surface() const;
  // Draws `r` of the client area into `pixels` (the form's surface).
  void paintRect(const SurfaceView& pixels, const Rect& r);
  // Both: draws the invalid part and returns the rectangles drawn. A form whose window has no
  // pixels now draws nothing and stays invalid.
  std::vector<Rect> paintInvalid();
  // A paint pass that ended in an error: `notPainted` waits until retryFailedPaint() makes it
  // invalid again. Returns true for a new failure, false when the pass before failed too.
  bool paintFailed(std::span<const Rect> notPainted);
  void paintSucceeded() { paintFailing_ = false; }
  // Never throws: what cannot be made invalid now for want of memory waits for the next call.
  void retryFailedPaint();
  void paint(Canvas& canvas) override;

  // What the display was last told of the controls seen (TApplication::describeControls).
  const std::vector<AccessibleControl>& describedControls() const { return described_; }
  void setDescribedControls(std::vector<AccessibleControl> c) { described_ = std::move(c); }

  // The display window of this form, once it has one.
  Display::WindowId windowId() const { return windowId_; }
  void setWindowId(Display::WindowId id) { windowId_ = id; }

 protected:
  void scaleBy(int numerator, int denominator) override;
  void captionChanged() override;
  // The client area took `size` (a resizable window): the form has that size and is invalid.
  virtual void resized(Size /*size*/) {}

 private:
  void handleMouseDown(const MouseDown& m);
  void handleMouseUp(const MouseUp& m);
  void handleMouseMove(const MouseMove& m);
  void handleMouseWheel(const MouseWheel& m);
  void handleResized(const Resized& r);
  void handleKey(const KeyDown& k);
  void endModal(const std::vector<TForm*>& disabled, TForm* previous);

  TApplication& application_;
  Color color_;
  TWinControl* activeControl_ = nullptr;
  TControl* capture_ = nullptr;
  TForm* owner_ = nullptr;
  bool active_ = false;
  bool modal_ = false;
  int modalResult_ = mrNone;
  InvalidRegion invalid_;
  mutable PixelSurface ownPixels_;  // made at the first paint of a form without a window
  std::vector<Rect> failedPaint_;   // not painted by a pass that failed
  bool paintFailing_ = false;       // the last paint pass ended in an error
  bool movedByUser_ = false;
  Display::WindowId windowId_ = Display::NoWindow;
  std::vector<AccessibleControl> described_;
};

}  // namespace toolkit
