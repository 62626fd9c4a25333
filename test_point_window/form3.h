#pragma once

#include <array>

#include "pictures/image.h"
#include "test_point_window/test_point_catalogue.h"
#include "toolkit/button.h"
#include "toolkit/form.h"
#include "toolkit/panel.h"

// The test-point window: a column of model buttons beside a stack of test-point photographs.
class TForm3 : public toolkit::TForm {
 public:
  explicit TForm3(toolkit::TApplication& application);

  // Where the window stands and how large its client area is, as designed.
  static constexpr platform::Rect designedBounds{201, 24, 601, 650};

  void build() override;

  toolkit::TPanel* menutp1 = nullptr;
  toolkit::TButton* Button1 = nullptr;  // "EXIT"
  toolkit::TPanel* Panel15 = nullptr;   // the blank frame

  // Photograph frame N and its picture, N = 1 … 14.
  toolkit::TPanel& Panel(int n) const { return *panels_.at(n - 1); }
  pictures::TImage& Image(int n) const { return *images_.at(n - 1); }
  // Model button `Button<n>`, n = 2 … 15.
  toolkit::TButton& ModelButton(int n) const { return *modelButtons_.at(n - 2); }

  // Button15Click and Button2Click … Button14Click: raise the model's photograph.
  void ModelButtonClick(const TTestPointEntry& entry);
  // "EXIT".
  void Button1Click(toolkit::TControl* sender);
  // A double click on a photograph, and + while one shows: the photograph in a zoom view.
  void ImageDblClick(toolkit::TControl* sender);
  bool FormKeyDown(const platform::KeyDown& key);

 private:
  toolkit::TPanel& addPhotographFrame(int n);
  void buildModelButtons();
  // The photograph the stack shows, or null while the blank frame is up.
  pictures::TImage* seenPhotograph() const;

  std::array<toolkit::TPanel*, kTestPointCount> panels_{};
  std::array<pictures::TImage*, kTestPointCount> images_{};
  std::array<toolkit::TButton*, kTestPointCount> modelButtons_{};
};

extern TForm3* Form3;
