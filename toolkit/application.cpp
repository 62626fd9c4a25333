#include "toolkit/application.h"

#include <cstdio>
#include <map>
#include <stdexcept>
#include <variant>

#include "platform/os/text_case.h"
#include "toolkit/scope_exit.h"
#include "toolkit/seen_controls.h"
#include "toolkit/text/text_renderer.h"
#include "toolkit/window_fit.h"

namespace toolkit {
namespace {

// The bytes of the first UTF-8 character of `text`: a lead byte and the continuation bytes that
// follow it (one byte where the text is not well-formed there).
std::size_t firstCharacterBytes(std::string_view text) {
  if (text.empty()) return 0;
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const std::size_t length = byte(0) >= 0xF0 ? 4 : byte(0) >= 0xE0 ? 3 : byte(0) >= 0xC0 ? 2 : 1;
  std::size_t n = 1;
  while (n < length && n < text.size() && (byte(n) & 0xC0) == 0x80) ++n;
  return n;
}

}  // namespace

TApplication::TApplication(std::string title, std::unique_ptr<Display> display)
    : title_(std::move(title)), display_(std::move(display)) {
  messageBox = [this](const std::string& caption, const std::string& text) {
    showErrorBox(caption, text);
  };
  followColorScheme();
}

void TApplication::followColorScheme() {
  if (!display_) return;
  const std::optional<ColorScheme> scheme = display_->colorScheme();
  if (!scheme || *scheme == colorScheme()) return;
  setColorScheme(*scheme);
  // Everything drawn in the old scheme is drawn again, also what is hidden now (minimized, or a
  // dialog between two showings), so that it never shows its old pixels.
  for (const auto& form : forms_) form->invalidate();
  for (TForm* form : transient_) form->invalidate();
}

TApplication::~TApplication() {
  for (const auto& clearGlobal : globals_) clearGlobal();
  // The last created window goes first.
  while (!forms_.empty()) {
    if (display_ && forms_.back()->windowId() != Display::NoWindow)
      display_->destroyWindow(forms_.back()->windowId());
    forms_.pop_back();
  }
}

std::string TApplication::titleFromExecutable(std::string_view path) {
  const auto slash = path.find_last_of("/\\");
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  name = name.substr(0, name.find('.'));
  const std::size_t first = firstCharacterBytes(name);
  return std::string(name.substr(0, first)) + lowerCase(name.substr(first));
}

void TApplication::buildForm(TForm& form) {
  form.build();
  form.scaleAtLoad(layoutPixelsPerInch());
  const bool first = mainForm_ == nullptr;
  if (first) mainForm_ = &form;
  if (display_) {
    const Rect r{form.left(), form.top(), form.clientWidth(), form.clientHeight()};
    const WindowRole role = first ? WindowRole::Main : WindowRole::Dialog;
    form.setWindowId(display_->createWindow(form.caption(), r, role));
    if (!icon_.argb.empty()) display_->setIcon(form.windowId(), icon_);
  }
}

int TApplication::screenPixelsPerInch() const {
  if (screenPpiOverride_ > 0) return screenPpiOverride_;
  return display_ ? display_->pixelsPerInch() : 96;
}

int TApplication::layoutPixelsPerInch() const {
  return fittedPpi_ > 0 ? fittedPpi_ : screenPixelsPerInch();
}

void TApplication::fitWindowSet(std::span<const Rect> designedBounds) {
  fittedPpi_ = 0;
  const int screenPpi = screenPixelsPerInch();
  // The rule never enlarges windows below the designed density, so only a denser screen can
  // make them too large.
  if (!display_ || screenPpi <= TForm::pixelsPerInch()) return;
  const FrameInsets frame = display_->frameInsets(Display::NoWindow);
  std::vector<WindowRoom> windows;
  for (const Rect& r : designedBounds) {
    const Size client{r.width, r.height};
    const Rect area = display_->workArea(outerRectOf({r.left, r.top}, client, frame));
    if (area.empty()) continue;
    windows.push_back({client, {area.width - frame.width(), area.height - frame.height()}});
  }
  std::map<int, int> textHeights;  // by font height: many densities share one
  const auto textHeightAt = [&](int ppi) {
    Font font;
    font.height = scaleRounded(font.height, ppi, TForm::pixelsPerInch());
    auto [it, added] = textHeights.try_emplace(font.height, 0);
    if (added) it->second = textHeight(font);
    return it->second;
  };
  fittedPpi_ = densityThatFits(screenPpi, windows, TForm::pixelsPerInch(),
                               TForm::designTextHeight(), textHeightAt);
}

void TApplication::Run() {
  if (mainForm_ != nullptr) {
    mainForm_->Show();
    activateForm(*mainForm_);
  }
  while (!terminated_) handleMessage();
  shutdown();
}

void TApplication::shutdown() {
  for (auto& form : forms_) form->Hide();
}

void TApplication::postQuit() {
  if (mainForm_ != nullptr) post(*mainForm_, Quit{});
}

void TApplication::post(TForm& form, Message message) {
  queue_.emplace_back(&form, std::move(message));
}

TForm* TApplication::formOfWindow(Display::WindowId id) const {
  if (id == Display::NoWindow) return mainForm_;
  for (TForm* form : transient_)
    if (form->windowId() == id) return form;
  for (const auto& form : forms_)
    if (form->windowId() == id) return form.get();
  return nullptr;
}

Display::Sink TApplication::queueSink() {
  return [this](Display::WindowId id, const Message& m) {
    if (std::holds_alternative<SchemeChanged>(m))
      followColorScheme();
    else if (TForm* f = formOfWindow(id))
      post(*f, m);
    else if (id == Display::NoWindow && std::holds_alternative<Quit>(m))
      Terminate();  // no main form to quit yet: a start-up error box is up
  };
}

void TApplication::pumpDisplay(const Display::Sink& sink, bool wait) {
  try {
    display_->pumpEvents(sink, wait);
  } catch (const DisplayFailure&) {
    throw;
  } catch (const std::exception& error) {
    // Raised while the system's message was handled (the display keeps it until it is back from
    // the system): shown like an error of a handler, and the loop goes on.
    handleException(error);
  }
}

void TApplication::dispatchNext() {
  auto [form, message] = std::move(queue_.front());
  queue_.pop_front();
  retryFailedPaints();
  dispatch(*form, message);
}

void TApplication::retryFailedPaints() {
  // What failed to paint is tried once more after each event: not at once, which would fail
  // again in a loop, but soon enough that a window is drawn once memory is there again.
  for (const auto& form : forms_) form->retryFailedPaint();
  for (TForm* form : transient_) form->retryFailedPaint();
}

void TApplication::handleMessage() {
  const Display::Sink sink = queueSink();
  if (queue_.empty() && display_) pumpDisplay(sink, false);
  if (queue_.empty()) {
    // Idle: paint, then let the idle hook act or wait for the next event. The caller looks at
    // its own condition again either way.
    paintForms();
    if (terminated_) return;
    if (onIdle && onIdle()) return;
    if (!display_) throw std::logic_error("the message loop has nothing to wait for");
    pumpDisplay(sink, true);
    if (queue_.empty()) return;
  }
  dispatchNext();
}

void TApplication::processMessages() {
  const Display::Sink sink = queueSink();
  for (;;) {
    if (display_) pumpDisplay(sink, false);
    if (queue_.empty()) break;
    dispatchNext();
  }
  paintForms();
}

void TApplication::dispatch(TForm& form, const Message& message) {
  try {
    form.handleMessage(message);
  } catch (const DisplayFailure&) {
    throw;  // the program cannot go on
  } catch (const std::exception& error) {
    handleException(error);
  }
}

void TApplication::paintForms() {
  for (const auto& form : forms_) paintForm(*form);
  // An error box shown and closed within a paint comes and goes from the list meanwhile.
  for (std::size_t i = 0; i < transient_.size(); ++i) paintForm(*transient_[i]);
}

void TApplication::paintForm(TForm& form) {
  if (!form.visible()) return;
  if (!form.needsPaint()) {
    // What it shows a reader changes without a paint too: enabled while no modal window is up,
    // focused while it is in use.
    describeControls(form);
    return;
  }
  SurfaceView pixels;
  try {
    pixels = form.surface();
  } catch (const DisplayFailure&) {
    throw;
  } catch (const std::exception& error) {
    reportPaintError(error, form.paintFailed(form.takeInvalidRegion()));
    return;
  }
  // A window whose pixels cannot be had now keeps its invalid region for a later pass.
  if (pixels.empty()) return;
  const std::vector<Rect> region = form.takeInvalidRegion();
  std::size_t painted = 0;
  try {
    for (; painted < region.size(); ++painted) form.paintRect(pixels, region[painted]);
  } catch (const DisplayFailure&) {
    throw;
  } catch (const std::exception& error) {
    // What was drawn before the error, the failing rectangle's part included, still reaches the
    // screen where it can; the rest of the pass is skipped, and drawn again after the next event.
    presentAfterError(form, std::span(region).first(painted + 1));
    const bool newFailure = form.paintFailed(std::span(region).subspan(painted));
    reportPaintError(error, newFailure);
    return;
  }
  try {
    present(form, region);
  } catch (const DisplayFailure&) {
    throw;
  } catch (const std::exception& error) {
    reportPaintError(error, form.paintFailed(region));
    return;
  }
  form.paintSucceeded();
  describeControls(form);
}

void TApplication::describeControls(TForm& form) {
  if (!display_ || form.windowId() == Display::NoWindow || !display_->describesControls()) return;
  std::vector<AccessibleControl> controls = describeSeenControls(form);
  if (controls == form.describedControls()) return;
  display_->describeControls(form.windowId(), controls);
  form.setDescribedControls(std::move(controls));
}

void TApplication::present(const TForm& form, std::span<const Rect> drawn) {
  if (display_ && form.windowId() != Display::NoWindow) display_->present(form.windowId(), drawn);
}

void TApplication::presentAfterError(const TForm& form, std::span<const Rect> drawn) {
  try {
    present(form, drawn);
  } catch (const DisplayFailure&) {
    throw;
  } catch (const std::exception&) {
    // Nothing more reaches the screen now; the rectangles are painted again later.
  }
}

void TApplication::reportPaintError(const std::exception& error, bool newFailure) {
  // A window that fails again at each attempt, or an error while an error box is up (the box's
  // own paint among them), goes to standard error only: while memory is short, a box for each
  // would open box upon box.
  if (newFailure && transient_.empty()) {
    handleException(error);
    return;
  }
  std::fprintf(stderr, "%s: %s\n", title_.c_str(), errorBoxText(error.what()).c_str());
}

std::string TApplication::errorBoxText(const std::string& message) {
  if (!message.empty() && message.back() > '.') return message + ".";
  return message;
}

void TApplication::showErrorBox(const std::string& caption, const std::string& text) {
  std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
  if (display_ && !display_->showSystemErrorBox(caption, text) && drawnErrorBox)
    drawnErrorBox(*this, caption, text);
}

void TApplication::handleException(const std::exception& error) {
  try {
    messageBox(title_, errorBoxText(error.what()));
  } catch (const DisplayFailure&) {
    throw;
  } catch (const std::exception& boxError) {
    // The box itself could not be made (memory short): the loop goes on without it.
    std::fprintf(stderr, "%s: %s (no error box: %s)\n", title_.c_str(),
                 errorBoxText(error.what()).c_str(), boxError.what());
  }
}

int TApplication::reportStartupError(const std::exception& error) {
  const auto* e = dynamic_cast<const Exception*>(&error);
  const std::string className = e != nullptr ? e->className() : "Exception";
  messageBox("Application Error", className + ": " + errorBoxText(error.what()));
  return 1;
}

void TApplication::activateForm(TForm& form) {
  if (activeForm_ != nullptr && activeForm_ != &form) activeForm_->deactivate();
  activeForm_ = &form;
  form.activate();
  if (display_ && form.windowId() != Display::NoWindow) display_->activate(form.windowId());
}

void TApplication::bringModalFormToFront() {
  for (auto it = transient_.rbegin(); it != transient_.rend(); ++it)
    if ((*it)->isModal() && (*it)->visible()) {
      activateForm(**it);
      return;
    }
  for (auto it = forms_.rbegin(); it != forms_.rend(); ++it)
    if ((*it)->isModal() && (*it)->visible()) {
      activateForm(**it);
      return;
    }
}

std::vector<TForm*> TApplication::disableFormsExcept(const TForm& form) {
  std::vector<TForm*> disabled;
  for (const auto& f : forms_) {
    if (f.get() == &form || !f->visible() || !f->enabled()) continue;
    f->setEnabled(false);
    f->cancelCapture();  // a press held on it ends without a click
    disabled.push_back(f.get());
  }
  TForm* owner = form.ownerForm() != nullptr ? form.ownerForm() : mainForm_;
  if (display_ && owner != nullptr && &form != owner && owner->visible())
    display_->setModalFor(form.windowId(), owner->windowId());
  return disabled;
}

void TApplication::formShown(TForm& form) {
  if (!display_ || form.windowId() == Display::NoWindow) return;
  const Point position = openingPosition(form);
  if (!(position == form.screenPosition()))
    form.setBounds(position.x, position.y, form.clientWidth(), form.clientHeight());
  display_->setPosition(form.windowId(), position);
  display_->show(form.windowId());
}

Point TApplication::openingPosition(const TForm& form) {
  if (form.movedByUser()) return form.screenPosition();
  const Rect outer = outerRectOf(form.screenPosition(), {form.clientWidth(), form.clientHeight()},
                                 display_->frameInsets(form.windowId()));
  return cornerInside(outer, display_->workArea(outer));
}

void TApplication::formHidden(TForm& form) {
  if (activeForm_ == &form) activeForm_ = nullptr;
  if (display_ && form.windowId() != Display::NoWindow) display_->hide(form.windowId());
}

void TApplication::formCaptionChanged(TForm& form) {
  if (display_ && form.windowId() != Display::NoWindow)
    display_->setCaption(form.windowId(), form.caption());
}

int TApplication::showTransientModal(TForm& form, WindowRole role) {
  if (display_) {
    const Rect r{form.left(), form.top(), form.clientWidth(), form.clientHeight()};
    form.setWindowId(display_->createWindow(form.caption(), r, role));
    if (!icon_.argb.empty()) display_->setIcon(form.windowId(), icon_);
  }
  transient_.push_back(&form);
  const ScopeExit release([&] { releaseTransient(form); });
  return form.ShowModal();
}

void TApplication::releaseTransient(TForm& form) {
  std::erase(transient_, &form);
  std::erase_if(queue_, [&form](const auto& posted) { return posted.first == &form; });
  if (activeForm_ == &form) activeForm_ = nullptr;
  if (display_ && form.windowId() != Display::NoWindow) display_->destroyWindow(form.windowId());
  form.setWindowId(Display::NoWindow);
}

}  // namespace toolkit
