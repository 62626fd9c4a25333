#pragma once

#include <array>

#include "pictures/image.h"
#include "toolkit/form.h"
#include "toolkit/label.h"

// The About window: credits over a background picture; a click on the portrait closes it.
class TForm2 : public toolkit::TForm {
 public:
  explicit TForm2(toolkit::TApplication& application);

  // Where the window stands and how large its client area is, as designed.
  static constexpr platform::Rect designedBounds{201, 145, 600, 425};

  void build() override;

  pictures::TImage* Image1 = nullptr;  // background
  pictures::TImage* Image2 = nullptr;  // portrait
  // Label<n>, n = 1 … 12.
  toolkit::TLabel& Label(int n) const { return *labels_.at(n - 1); }

  void Image2Click(toolkit::TControl* sender);

 private:
  void addLabel(int n);
  std::array<toolkit::TLabel*, 12> labels_{};
};

extern TForm2* Form2;
