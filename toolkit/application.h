#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/display.h"
#include "toolkit/contract_names.h"
#include "toolkit/exceptions.h"
#include "toolkit/form.h"

namespace toolkit {

// The application object: owns the windows, runs the message loop, reports errors.
class TApplication {
 public:
  // `display` may be null: the forms then run without windows on screen (unit tests).
  TApplication(std::string title, std::unique_ptr<Display> display);
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  // The title from the executable's file name: the part before the first ".", its first
  // character kept, the rest in lower case.
  static std::string titleFromExecutable(std::string_view path);

  const std::string& title() const { return title_; }
  void setIcon(IconImage icon) { icon_ = std::move(icon); }
  Display* display() const { return display_.get(); }

  void Initialize() {}

  // Creates a form of class T from the application and `args`, assigns `global` before the form
  // builds its controls, and keeps it hidden. The first form created becomes the main form.
  // The application remembers `global` and sets it to null when it destroys the forms, so that
  // it never points at a destroyed window; `global` must therefore outlive the application.
  template <class T, class... Args>
  void CreateForm(T*& global, Args&&... args) {
    auto form = std::make_unique<T>(*this, std::forward<Args>(args)...);
    T* created = form.get();
    forms_.push_back(std::move(form));
    globals_.push_back([&global] { global = nullptr; });
    global = created;
    buildForm(*created);
  }

  TForm* mainForm() const { return mainForm_; }
  const std::vector<std::unique_ptr<TForm>>& forms() const { return forms_; }
  TForm* activeForm() const { return activeForm_; }

  // Shows the main form and handles messages until the application terminates; then hides
  // every window.
  void Run();
  void Terminate() { terminated_ = true; }
  bool terminated() const { return terminated_; }
  void postQuit();

  // Handles one message, first painting and waiting while there is none.
  void handleMessage();
  // Handles every waiting message and paints; returns when nothing is left to do.
  void processMessages();
  void post(TForm& form, Message message);

  // Called when the loop is idle (after painting). Returns true when it did something, so that
  // the loop looks for messages again instead of waiting. Tests drive the windows with it.
  std::function<bool()> onIdle;

  // Shows an error box; showErrorBox unless tests replace it to read the text.
  std::function<void(const std::string& caption, const std::string& text)> messageBox;
  // The layer's own error box for displays without a system one (showErrorMessage of
  // message_box.h, given by whoever makes the application); without it, such a display's errors
  // go to standard error only.
  std::function<void(TApplication&, const std::string& caption, const std::string& text)>
      drawnErrorBox;
  // Writes the error to standard error and, when there is a display, shows it until it is closed:
  // in the system's own error box where the display has one, else in drawnErrorBox.
  void showErrorBox(const std::string& caption, const std::string& text);

  // Shows `error` in a box captioned with the title; the loop goes on, also when the box itself
  // cannot be shown.
  void handleException(const std::exception& error);
  // Reports an error raised while the windows were built; returns the exit code.
  int reportStartupError(const std::exception& error);
  static std::string errorBoxText(const std::string& message);

  // Screen facts used when the windows are built.
  int screenPixelsPerInch() const;
  void setScreenPixelsPerInch(int ppi) { screenPpiOverride_ = ppi; }
  // Keeps the scale at load within the screen: when windows of these designed bounds (outer
  // corner, client size), scaled for the screen's density, would not fit the work area of their
  // monitors, frame included, every window created afterwards is laid out for the largest
  // density at which they all fit instead, so that the windows keep their proportions.
  void fitWindowSet(std::span<const Rect> designedBounds);
  // The density the windows are laid out for: the screen's, or less where it would not fit.
  int layoutPixelsPerInch() const;

  // Called by the forms.
  void activateForm(TForm& form);
  void bringModalFormToFront();
  std::vector<TForm*> disableFormsExcept(const TForm& form);
  void formShown(TForm& form);
  void formHidden(TForm& form);
  void formCaptionChanged(TForm& form);

  // Shows `form`, which the application does not own (a message box, a picture's zoom view),
  // modally in a window of its own of `role` that goes with it; returns its ModalResult.
  int showTransientModal(TForm& form, WindowRole role = WindowRole::Dialog);

 private:
  void buildForm(TForm& form);
  void paintForms();
  // Where the display hands its events: the queue of the form whose window they came to.
  Display::Sink queueSink();
  // Takes the display's colour scheme when it differs from the one in force.
  void followColorScheme();
  // Hands the display's events to `sink`; an error the display raises meanwhile is shown.
  void pumpDisplay(const Display::Sink& sink, bool wait);
  // Handles the first queued message.
  void dispatchNext();
  void paintForm(TForm& form);
  // Hands the rectangles of one paint pass to the form's window.
  void present(const TForm& form, std::span<const Rect> drawn);
  // Tells the display what the form shows a screen reader, when that changed.
  void describeControls(TForm& form);
  void presentAfterError(const TForm& form, std::span<const Rect> drawn);
  void reportPaintError(const std::exception& error, bool newFailure);
  void retryFailedPaints();
  void releaseTransient(TForm& form);
  // Where the form's window opens: inside the work area of its monitor, unless the user put it.
  Point openingPosition(const TForm& form);
  void dispatch(TForm& form, const Message& message);
  TForm* formOfWindow(Display::WindowId id) const;
  void shutdown();

  std::string title_;
  std::unique_ptr<Display> display_;
  IconImage icon_;
  std::vector<std::unique_ptr<TForm>> forms_;
  std::vector<std::function<void()>> globals_;  // each sets one form's global to null
  std::vector<TForm*> transient_;               // shown modally now, newest last
  TForm* mainForm_ = nullptr;
  TForm* activeForm_ = nullptr;
  bool terminated_ = false;
  int screenPpiOverride_ = 0;
  int fittedPpi_ = 0;  // set by fitWindowSet
  std::deque<std::pair<TForm*, Message>> queue_;
};

}  // namespace toolkit
