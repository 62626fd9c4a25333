#pragma once

#include <string>

#include "pictures/image.h"
#include "pictures/zoom_picture.h"
#include "toolkit/button.h"
#include "toolkit/form.h"

namespace pictures {

// A picture's zoom view: a resizable window captioned with the picture's name, the picture
// zoomed and panned in it (TZoomPicture) and a close button. + and − zoom about the middle,
// 0 fits, the arrows pan, Escape closes.
class TZoomForm : public toolkit::TForm {
 public:
  TZoomForm(toolkit::TApplication& application, const std::string& caption,
            platform::PixelSurface pixels);

  // Lays the view out for a client area of `client` at `screenPixelsPerInch`, its frame's corner
  // at `corner`, the picture fitted.
  void layOut(platform::Point corner, platform::Size client, int screenPixelsPerInch);

  TZoomPicture* Picture = nullptr;
  toolkit::TButton* CloseButton = nullptr;

 protected:
  void resized(platform::Size size) override;

 private:
  bool zoomKey(const platform::KeyDown& k);
  void placeControls();
};

// Opens `image`'s picture in a zoom view over `owner`, modal for it, as large as the work area
// of the owner's monitor allows, and returns when the view is closed. The view is captioned with
// the picture's name (its accessible name).
void showZoomView(const TImage& image, toolkit::TForm& owner);

}  // namespace pictures
