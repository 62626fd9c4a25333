#pragma once

#include <string>
#include <vector>

#include "platform/geometry.h"
#include "toolkit/button.h"
#include "toolkit/contract_names.h"
#include "toolkit/error_icon.h"
#include "toolkit/form.h"

namespace toolkit {

constexpr int mrOk = 1;

// An error box: the error icon, the text broken into lines at most 400 pixels wide (at 96 pixels
// per inch), and an OK button that has the focus. Enter, Space and Escape press OK; the close box
// and Alt+F4 close it as any modal form. It sizes itself to its content when it is laid out.
class TMessageForm : public TForm {
 public:
  TMessageForm(TApplication& application, const std::string& caption, std::string text);

  const std::string& text() const { return text_; }
  // The lines the text is shown in, top first.
  const std::vector<std::string>& lines() const { return lines_; }

  // Builds the controls for a screen of `screenPixelsPerInch` and sizes the form around them.
  void layOut(int screenPixelsPerInch);
  // Centres the form over `over` (screen coordinates), kept on a screen of `screen` when its size
  // is known (not 0 × 0).
  void centreOver(const Rect& over, Size screen);

  TErrorIcon* Icon = nullptr;
  TButton* OkButton = nullptr;

 private:
  std::string text_;
  std::vector<std::string> lines_;
};

// Shows an error box over the active form (or in the middle of the screen when no form is
// active) and returns when it is closed; meanwhile the other forms take no input. The box has a
// window of its own, so it shows even when no other window was built.
void showErrorMessage(TApplication& application, const std::string& caption,
                      const std::string& text);

}  // namespace toolkit
