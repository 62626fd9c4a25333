#include "toolkit/message_box.h"

#include <algorithm>

#include "toolkit/application.h"
#include "toolkit/text/text_renderer.h"
#include "toolkit/text/word_wrap.h"

namespace toolkit {

namespace {

constexpr TextFlags kMessageText{};

// The layout at 96 pixels per inch with a text height of 13; it grows with the text height.
constexpr int kMargin = 12;
constexpr int kIconSize = 32;
constexpr int kIconToText = 12;
constexpr int kMaxTextWidth = 400;
constexpr int kTextToButton = 16;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
// Room the title bar needs beside the caption for its close box.
constexpr int kTitleBarButtons = 48;

// The lines of the text, one below the other, drawn on the form's face; a screen reader is told
// the whole text.
class TMessageText : public TGraphicControl {
 public:
  TMessageText(std::string name, const std::vector<std::string>& lines, const std::string& text)
      : TGraphicControl(std::move(name)), lines_(lines) {
    setAccessibleName(text);
  }

  std::optional<AccessibleRole> accessibleRole() const override { return AccessibleRole::Text; }

  void paint(Canvas& canvas) override {
    const int lineHeight = textHeight(font());
    for (std::size_t i = 0; i < lines_.size(); ++i)
      drawText(canvas, 0, static_cast<int>(i) * lineHeight, font(), lines_[i], font().color,
               kMessageText);
  }

 private:
  const std::vector<std::string>& lines_;
};

// The box's only button is both its default and its cancel button: Escape presses it too.
class TMessageButton : public TButton {
 public:
  using TButton::TButton;

  bool keyDown(const KeyDown& k) override {
    if (k.key == Key::Escape && k.modifiers.none()) {
      click();
      return true;
    }
    return TButton::keyDown(k);
  }
};

int widestLine(const Font& font, const std::vector<std::string>& lines) {
  int widest = 0;
  for (const std::string& line : lines)
    widest = std::max(widest, textExtent(font, line, kMessageText).width);
  return widest;
}

}  // namespace

TMessageForm::TMessageForm(TApplication& application, const std::string& caption, std::string text)
    : TForm(application, "MessageForm"), text_(std::move(text)) {
  setCaption(caption);
}

void TMessageForm::layOut(int screenPixelsPerInch) {
  // Sets the window font for the screen; there are no controls yet to scale.
  scaleAtLoad(screenPixelsPerInch);
  const int lineHeight = textHeight(font());
  const auto scaled = [&](int value) {
    return scaleRounded(value, lineHeight, designTextHeight());
  };

  lines_ = wrapText(font(), text_, scaled(kMaxTextWidth), kMessageText);
  const Size text{widestLine(font(), lines_), static_cast<int>(lines_.size()) * lineHeight};
  const int margin = scaled(kMargin);
  const int iconSize = scaled(kIconSize);
  const Size button{scaled(kButtonWidth), scaled(kButtonHeight)};

  Icon = &add<TErrorIcon>("Icon");
  Icon->setBounds(margin, margin, iconSize, iconSize);
  // A text lower than the icon stands in the icon's middle.
  const int textLeft = margin + iconSize + scaled(kIconToText);
  const int textTop = text.height < iconSize ? margin + (iconSize - text.height) / 2 : margin;
  add<TMessageText>("Text", lines_, text_).setBounds(textLeft, textTop, text.width, text.height);

  const int clientWidth =
      std::max({textLeft + text.width + margin, button.width + 2 * margin,
                textExtent(font(), caption(), kMessageText).width + scaled(kTitleBarButtons)});
  const int buttonTop = std::max(margin + iconSize, textTop + text.height) + scaled(kTextToButton);
  OkButton = &add<TMessageButton>("OkButton");
  OkButton->setCaption("OK");
  OkButton->setBounds((clientWidth - button.width) / 2, buttonTop, button.width, button.height);
  OkButton->OnClick = [this](TControl*) { setModalResult(mrOk); };
  setDesignedBounds(left(), top(), clientWidth, buttonTop + button.height + margin);
}

void TMessageForm::centreOver(const Rect& over, Size screen) {
  int x = over.left + (over.width - width()) / 2;
  int y = over.top + (over.height - height()) / 2;
  if (screen.width > 0 && screen.height > 0) {
    x = std::clamp(x, 0, std::max(0, screen.width - width()));
    y = std::clamp(y, 0, std::max(0, screen.height - height()));
  }
  setDesignedBounds(x, y, width(), height());
}

void showErrorMessage(TApplication& application, const std::string& caption,
                      const std::string& text) {
  TMessageForm box(application, caption, text);
  box.layOut(application.layoutPixelsPerInch());
  const Size screen =
      application.display() != nullptr ? application.display()->screenSize() : Size{};
  const TForm* active = application.activeForm();
  const Rect over = active != nullptr ? Rect{active->left(), active->top(), active->clientWidth(),
                                             active->clientHeight()}
                                      : Rect{0, 0, screen.width, screen.height};
  box.centreOver(over, screen);
  application.showTransientModal(box);
}

}  // namespace toolkit
