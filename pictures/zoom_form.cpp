/*
 * Shows an image in a modal window of its own, where it can be zoomed and panned. showZoomView
 * copies the image's pixels, sizes a TZoomForm to the space available and runs it. The form hands
 * the pixels to its picture control and turns keys into changes of that control's view.
 * placeControls serves both the first layout and each later resize.
 */
#include "pictures/zoom_form.h"

#include <algorithm>
#include <utility>

#include "toolkit/application.h"
#include "toolkit/text/text_renderer.h"

namespace pictures {

namespace {

using platform::Key;
using platform::Point;
using platform::Rect;
using platform::Size;

// The close button's size and margin at 96 pixels per inch with a text height of 13.
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kMargin = 8;
// Around the picture where it leaves room: dark, so that the picture stands out.
constexpr platform::Color kBackground = 0x202020;

// The picture at its own size, as it shows in its window.
platform::PixelSurface picturePixels(const TImage& image) {
  TGraphic* graphic = image.Picture().graphic();
  if (graphic == nullptr || graphic->empty()) return {};
  // The surface starts white, so see-through parts of the picture appear white in the view.
  platform::PixelSurface pixels(graphic->width(), graphic->height(), 0xFFFFFF);
  toolkit::Canvas canvas(pixels);
  graphic->draw(canvas, 0, 0);
  return pixels;
}

}  // namespace

TZoomForm::TZoomForm(toolkit::TApplication& application, const std::string& caption,
                     platform::PixelSurface pixels)
    : TForm(application, "ZoomForm") {
  setCaption(caption);
  setColor(kBackground);
  Picture = &add<TZoomPicture>("Picture", std::move(pixels), kBackground);
  Picture->setAccessibleName(caption);
  CloseButton = &add<toolkit::TButton>("CloseButton");
  CloseButton->setCaption("Close");
  CloseButton->setTabStop(true);
  CloseButton->OnClick = [this](toolkit::TControl*) { Close(); };
  OnKeyDown = [this](const platform::KeyDown& k) { return zoomKey(k); };
}

void TZoomForm::layOut(Point corner, Size client, int screenPixelsPerInch) {
  // Sets the window font for the screen; the controls are placed by size below.
  scaleAtLoad(screenPixelsPerInch);
  setDesignedBounds(corner.x, corner.y, client.width, client.height);
  placeControls();
  // Fitting comes last because it needs the view size that placeControls has just passed on
  // through place().
  Picture->view().fit();
}

void TZoomForm::resized(Size) {
  placeControls();
}

// Sizes follow the font's text height: at twice the design height the 75 pixel button becomes 150
// wide. The picture fills the whole client area, so the button lies over its top right corner.
void TZoomForm::placeControls() {
  const auto scaled = [&](int value) {
    return platform::scaleRounded(value, toolkit::textHeight(font()), designTextHeight());
  };
  Picture->place({0, 0, clientWidth(), clientHeight()});
  const Size button{scaled(kButtonWidth), scaled(kButtonHeight)};
  CloseButton->setBounds(clientWidth() - button.width - scaled(kMargin), scaled(kMargin),
                         button.width, button.height);
  CloseButton->invalidate();
}

// Returns true for a key it has used and false for the rest, including every combination with Alt.
bool TZoomForm::zoomKey(const platform::KeyDown& k) {
  if (k.modifiers.alt) return false;
  toolkit::ZoomView& view = Picture->view();
  switch (k.key) {
    case Key::Escape:
      // Repeats from a held Escape are used up without closing, so only a fresh press closes the
      // view.
      if (!k.repeat) Close();
      return true;
    case Key::Plus:
    case Key::Minus:
      view.keyZoom(k.key == Key::Plus);
      break;
    case Key::Zero:
      view.fit();
      break;
    case Key::Left:
    case Key::Right:
      view.keyPan(k.key == Key::Right ? 1 : -1, 0);
      break;
    case Key::Up:
    case Key::Down:
      view.keyPan(0, k.key == Key::Down ? 1 : -1);
      break;
    default:
      return false;
  }
  // Only keys that acted on the view get here; the others have returned above.
  Picture->viewChanged();
  return true;
}

void showZoomView(const TImage& image, toolkit::TForm& owner) {
  toolkit::TApplication& application = owner.application();
  TZoomForm view(application, image.accessibleName(), picturePixels(image));
  const Rect ownerClient{owner.left(), owner.top(), owner.clientWidth(), owner.clientHeight()};
  // The owner's client rectangle stands in when there is no display or its work area is empty.
  Rect area = ownerClient;
  platform::FrameInsets frame;
  if (platform::Display* display = application.display()) {
    frame = display->frameInsets(platform::Display::NoWindow);
    const Rect outer = platform::outerRectOf(owner.screenPosition(),
                                             {owner.clientWidth(), owner.clientHeight()}, frame);
    if (const Rect work = display->workArea(outer); !work.empty()) area = work;
  }
  // The frame must fit inside the area too: 1920 wide less 16 of frame leaves 1904. The minimum of
  // 160 by 120 wins over a smaller area.
  const Size client{std::max(area.width - frame.width(), 160),
                    std::max(area.height - frame.height(), 120)};
  view.layOut({area.left, area.top}, client, application.layoutPixelsPerInch());
  view.setOwnerForm(&owner);
  // The view is a local object, so this call has to last until the window is closed.
  application.showTransientModal(view, platform::WindowRole::Viewer);
}

}  // namespace pictures
