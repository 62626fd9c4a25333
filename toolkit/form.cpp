/*
 * Runs a top-level window from the messages handed to it. handleMessage() sorts them: mouse input
 * goes to the control in capture_ or the one under the pointer, keys go to activeControl_ first
 * and then to the form's own navigation. Changes mark rectangles in invalid_, which paintInvalid()
 * takes and draws; those of a failed pass wait in failedPaint_. ShowModal() runs a message loop of
 * its own until modalResult_ leaves mrNone, so closing a modal form only sets that result, and
 * endModal() hides the form afterwards.
 */
#include "toolkit/form.h"

#include <algorithm>
#include <new>
#include <utility>
#include <variant>

#include "toolkit/application.h"
#include "toolkit/scope_exit.h"
#include "toolkit/text/text_renderer.h"

namespace toolkit {

namespace {
// Gathers the call operators of several lambdas in one object, so std::visit picks the lambda by
// the message's type; a message type that no lambda accepts fails to compile.
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;
}  // namespace

TForm::TForm(TApplication& application, std::string name)
    : TWinControl(std::move(name)), application_(application), color_(clBtnFace) {
  // Starts hidden, so that the first Show() sees a change and tells the application.
  setVisible(false);
}

TForm::~TForm() = default;

void TForm::setDesignedBounds(int left, int top, int clientWidth, int clientHeight) {
  setBounds(left, top, clientWidth, clientHeight);
  invalidate();
}

// The density changes only the font; the layout then follows the height of the text in that font.
// With a measured 16 against 13, a client width of 260 becomes 320.
void TForm::scaleAtLoad(int screenPixelsPerInch, int measuredTextHeight) {
  const Font designed = font();
  if (screenPixelsPerInch != pixelsPerInch()) {
    Font f = font();
    f.height = scaleRounded(f.height, screenPixelsPerInch, pixelsPerInch());
    setFont(f);
  }
  const int measured = measuredTextHeight > 0 ? measuredTextHeight : textHeight(font());
  // At 13 the stored layout stands, but a font set above for the density stays.
  if (measured == designTextHeight()) return;
  // The window grows by the measured text height, and so may the width of its text.
  setFont(enlargedWithWindow(designed, font().height, measured, designTextHeight()));
  scaleBy(measured, designTextHeight());
}

void TForm::scaleBy(int numerator, int denominator) {
  scaleChildren(numerator, denominator);
  setDesignedBounds(left(), top(), scaleRounded(width(), numerator, denominator),
                    scaleRounded(height(), numerator, denominator));
}

void TForm::captionChanged() {
  application_.formCaptionChanged(*this);
}

void TForm::Show() {
  if (!visible()) {
    setVisible(true);
    invalidate();
    application_.formShown(*this);
  }
}

// activeControl_ is left alone, so activate() keeps the focus where it was when the form is shown
// again.
void TForm::Hide() {
  if (!visible()) return;
  setVisible(false);
  cancelCapture();
  deactivate();
  application_.formHidden(*this);
}

// A modal form must not merely hide here: ShowModal() waits for a result, and its loop would go on
// running behind a hidden window.
void TForm::Close() {
  if (modal_) {
    modalResult_ = mrCancel;
  } else if (application_.mainForm() == this) {
    application_.postQuit();
  } else {
    Hide();
  }
}

int TForm::ShowModal() {
  const std::vector<TForm*> disabled = application_.disableFormsExcept(*this);
  TForm* previous = application_.activeForm();
  // Set up before modal_ and Show(), so an exception from there on also enables the other forms
  // again. The result to return is copied before this runs.
  const ScopeExit endShowing([&] { endModal(disabled, previous); });
  modal_ = true;
  modalResult_ = mrNone;
  Show();
  application_.activateForm(*this);
  while (modalResult_ == mrNone) {
    application_.handleMessage();
    // Termination overrides a result that the same message has set.
    if (application_.terminated()) modalResult_ = mrCancel;
  }
  return modalResult_;
}

void TForm::endModal(const std::vector<TForm*>& disabled, TForm* previous) {
  // Nothing asks to keep the window open; closing it hides it.
  Hide();
  modal_ = false;
  for (TForm* f : disabled) f->setEnabled(true);
  // The form active before may have been hidden meanwhile and is then not activated. It and the
  // forms in `disabled` are held by pointer, so they must outlive the modal showing.
  if (previous != nullptr && previous != this && previous->visible())
    application_.activateForm(*previous);
}

void TForm::setActiveControl(TWinControl* control, FocusReason reason) {
  if (control == activeControl_) return;
  TWinControl* old = activeControl_;
  // Stored before the notices, so activeControl() already gives the new control during both.
  // Whether it can take the focus is for the caller to check.
  activeControl_ = control;
  if (old != nullptr) old->focusChanged(false, reason);
  if (control != nullptr) control->focusChanged(true, reason);
}

void TForm::activate() {
  active_ = true;
  if (activeControl_ != nullptr) return;
  std::vector<TWinControl*> sequence;
  appendTabSequence(sequence);
  for (TWinControl* c : sequence) {
    if (c->tabStop() && c->canFocus()) {
      setActiveControl(c, FocusReason::Program);
      return;
    }
  }
}

void TForm::deactivate() {
  active_ = false;
}

void TForm::selectNext(bool forward) {
  std::vector<TWinControl*> sequence;
  appendTabSequence(sequence);
  const int n = static_cast<int>(sequence.size());
  if (n == 0) return;
  const auto at = std::find(sequence.begin(), sequence.end(), activeControl_);
  // Without a current place the search starts just outside the list: -1 leads forward to 0, n
  // leads backward to n - 1.
  int index = at == sequence.end() ? (forward ? -1 : n) : static_cast<int>(at - sequence.begin());
  for (int step = 0; step < n; ++step) {
    // A C++ remainder keeps its sign, so n is added: going back from 0 among 5, -1 % 5 is -1 and
    // becomes 4.
    index = ((forward ? index + 1 : index - 1) % n + n) % n;
    TWinControl* c = sequence[index];
    if (c->tabStop() && c->canFocus()) {
      setActiveControl(c, FocusReason::Keyboard);
      return;
    }
  }
}

void TForm::selectNextSibling(TWinControl* control, bool forward) {
  if (control == nullptr || control->parent() == nullptr) return;
  const auto& siblings = control->parent()->tabOrderList();
  const int n = static_cast<int>(siblings.size());
  int index =
      static_cast<int>(std::find(siblings.begin(), siblings.end(), control) - siblings.begin());
  // Stops one short of a full round, so the search does not come back to `control`; unlike in
  // selectNext(), tabStop() plays no part.
  for (int step = 1; step < n; ++step) {
    index = ((forward ? index + 1 : index - 1) % n + n) % n;
    if (siblings[index]->canFocus()) {
      setActiveControl(siblings[index], FocusReason::Keyboard);
      return;
    }
  }
}

void TForm::handleMessage(const Message& message) {
  // Holds back input only: moves, new sizes, exposure and a lost capture are handled on a hidden
  // or disabled form too.
  const bool takesInput = visible() && enabled();
  std::visit(Overloaded{
                 [&](const MouseDown& m) {
                   if (takesInput)
                     handleMouseDown(m);
                   else
                     application_.bringModalFormToFront();
                 },
                 [&](const MouseUp& m) {
                   if (takesInput) handleMouseUp(m);
                 },
                 [&](const KeyDown& k) {
                   if (takesInput) handleKey(k);
                 },
                 [&](const CaptureLost&) { cancelCapture(); },
                 [&](const CloseRequest&) {
                   if (takesInput)
                     Close();
                   else
                     application_.bringModalFormToFront();
                 },
                 [&](const Activated&) {
                   if (!enabled())
                     application_.bringModalFormToFront();
                   else if (visible())
                     application_.activateForm(*this);
                 },
                 [&](const Exposed& e) {
                   // An empty area stands for the whole client area.
                   if (e.area.empty())
                     invalidate();
                   else
                     invalidateClientRect(e.area);
                 },
                 [&](const Moved& m) {
                   setBounds(m.position.x, m.position.y, width(), height());
                   movedByUser_ = true;
                 },
                 [&](const Quit&) { application_.Terminate(); },
                 [](const SchemeChanged&) {},  // the application's, never queued for a form
                 [&](const MouseMove& m) {
                   if (takesInput) handleMouseMove(m);
                 },
                 [&](const MouseWheel& m) {
                   if (takesInput) handleMouseWheel(m);
                 },
                 [&](const Resized& r) { handleResized(r); },
             },
             message);
}

namespace {
// An origin of 20, 30 turns the point 25, 42 into 5, 12. A control holding the capture can get
// negative values, since the pointer may have left it.
Point localTo(const TControl& c, Point p) {
  const Point o = c.originInForm();
  return {p.x - o.x, p.y - o.y};
}
}  // namespace

void TForm::cancelCapture() {
  TControl* holder = capture_;
  // Cleared first, so a captureLost() that leads back here finds no holder and is not called
  // twice.
  capture_ = nullptr;
  if (holder != nullptr) holder->captureLost();
}

void TForm::handleMouseDown(const MouseDown& m) {
  TControl* target = capture_ != nullptr ? capture_ : controlAt(m.position);
  if (target == nullptr || target == this) return;
  // Must precede mouseDown(): if the control's handler hides the form, Hide() can then end this
  // capture; set afterwards, it would stay on a hidden form.
  if (m.button == MouseButton::Left && target->wantsCapture()) capture_ = target;
  MouseDown local = m;
  local.position = localTo(*target, m.position);
  target->mouseDown(local);
}

void TForm::handleMouseUp(const MouseUp& m) {
  TControl* target = capture_ != nullptr ? capture_ : controlAt(m.position);
  // The target is chosen before this, so the holder gets the release even outside its bounds.
  // Clearing before mouseUp() means a click that hides the form causes no captureLost(). Other
  // buttons leave the capture in place.
  if (m.button == MouseButton::Left) capture_ = nullptr;
  if (target == nullptr || target == this) return;
  MouseUp local = m;
  local.position = localTo(*target, m.position);
  target->mouseUp(local);
}

void TForm::handleMouseMove(const MouseMove& m) {
  if (capture_ == nullptr) return;
  MouseMove local = m;
  local.position = localTo(*capture_, m.position);
  capture_->mouseMove(local);
}

void TForm::handleMouseWheel(const MouseWheel& m) {
  // The wheel goes to the control under the pointer even while another holds the capture.
  TControl* target = controlAt(m.position);
  if (target == nullptr || target == this) return;
  MouseWheel local = m;
  local.position = localTo(*target, m.position);
  target->mouseWheel(local);
}

void TForm::handleResized(const Resized& r) {
  // A report of the size the form already has causes no repaint and no resized() call.
  if (r.size == Size{width(), height()}) return;
  setBounds(left(), top(), r.size.width, r.size.height);
  invalidate();
  resized(r.size);
}

void TForm::handleKey(const KeyDown& k) {
  if (k.key == Key::F4 && k.modifiers.alt && !k.modifiers.ctrl) {
    // Held down, Alt+F4 closes one window: its repeats would reach the window below and close
    // that too (the main window, ending the program).
    if (!k.repeat) Close();
    // Repeats are used up as well, so no control sees them.
    return;
  }
  // The focused control has first claim on a key, then OnKeyDown; Tab and the arrows move the
  // focus only if both leave the key unused.
  if (activeControl_ != nullptr && activeControl_->keyDown(k)) return;
  if (OnKeyDown && OnKeyDown(k)) return;
  switch (k.key) {
    case Key::Tab:
      if (!k.modifiers.ctrl && !k.modifiers.alt) selectNext(!k.modifiers.shift);
      break;
    case Key::Down:
    case Key::Right:
    case Key::Up:
    case Key::Left:
      if (!k.modifiers.alt)
        selectNextSibling(activeControl_, k.key == Key::Down || k.key == Key::Right);
      break;
    default:
      break;  // no default or cancel button: Enter and Escape do nothing here
  }
}

void TForm::invalidateClientRect(const Rect& r) {
  invalid_.add(r.intersected(clientRect()));
}

// The form's own pixels are resized only when its size has changed, so what was drawn before stays
// between calls.
SurfaceView TForm::surface() const {
  if (Display* display = application_.display();
      display != nullptr && windowId_ != Display::NoWindow)
    return display->windowSurface(windowId_);
  // Made when first needed, so a form never shown costs no pixels.
  if (ownPixels_.width() != width() || ownPixels_.height() != height())
    ownPixels_.resize(width(), height(), color_);
  return ownPixels_.view();
}

void TForm::paintRect(const SurfaceView& pixels, const Rect& r) {
  if (r.empty()) return;
  Canvas canvas = Canvas(pixels).clippedTo(r);
  paintTree(canvas);
}

std::vector<Rect> TForm::paintInvalid() {
  // Asked for before the region is taken: with no pixels the early return leaves invalid_
  // untouched for a later pass.
  const SurfaceView pixels = surface();
  if (pixels.empty()) return {};
  std::vector<Rect> region = takeInvalidRegion();
  for (const Rect& r : region) paintRect(pixels, r);
  return region;
}

bool TForm::paintFailed(std::span<const Rect> notPainted) {
  failedPaint_.insert(failedPaint_.end(), notPainted.begin(), notPainted.end());
  // Two failures in a row give true, then false; after paintSucceeded() the next failure gives
  // true again.
  const bool repeated = paintFailing_;
  paintFailing_ = true;
  return !repeated;
}

void TForm::retryFailedPaint() {
  try {
    for (const Rect& r : failedPaint_) invalid_.add(r);
  } catch (const std::bad_alloc&) {
    // No memory even for the region: the rectangles wait for the next event (those added
    // already merge with themselves then), and the event that is being handed out goes on.
    return;
  }
  // Reached only when each rectangle has been added, so none is dropped.
  failedPaint_.clear();
}

void TForm::paint(Canvas& canvas) {
  canvas.fillRect(clientRect(), color_);
}

}  // namespace toolkit
