#pragma once

#include <array>

#include "main_window/topic_catalogue.h"
#include "pictures/image.h"
#include "toolkit/button.h"
#include "toolkit/form.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"
#include "toolkit/radio_button.h"

// The main window: the topic pages on the left, the diagram area on the right, the shop name
// and the two buttons below.
class TForm1 : public toolkit::TForm {
 public:
  explicit TForm1(toolkit::TApplication& application);

  // Where the window stands and how large its client area is, as designed.
  static constexpr platform::Rect designedBounds{185, 135, 633, 466};

  void build() override;

  // Controls, by the names they bear.
  toolkit::TLabel* Label2 = nullptr;
  toolkit::TPanel* Cover1 = nullptr;
  toolkit::TLabel* Label1 = nullptr;
  pictures::TImage* Image62 = nullptr;
  pictures::TImage* Image63 = nullptr;
  pictures::TImage* Image64 = nullptr;
  pictures::TImage* Image65 = nullptr;
  toolkit::TButton* Button1 = nullptr;
  toolkit::TButton* Button2 = nullptr;
  toolkit::TPanel* TopicPage1 = nullptr;
  toolkit::TPanel* TopicPage2 = nullptr;
  toolkit::TPanel* TopicPage3 = nullptr;
  // The page arrows keep the names they have always had, which the pictures and handlers are
  // named after: "panah" is Indonesian for arrow. Panah1 and Panah2 turn to the next page,
  // Panah3 and Image61 (an arrow despite its name) to the previous one.
  pictures::TImage* Panah1 = nullptr;
  pictures::TImage* Panah2 = nullptr;
  pictures::TImage* Panah3 = nullptr;
  pictures::TImage* Image61 = nullptr;

  // Topic N's diagram frame, its picture and its radio button, N = 1 … 60.
  toolkit::TPanel& Panel(int n) const { return *panels_.at(n - 1); }
  pictures::TImage& Image(int n) const { return *images_.at(n - 1); }
  toolkit::TRadioButton& RadioButton(int n) const { return *radioButtons_.at(n - 1); }
  toolkit::TPanel& TopicPage(int page) const;

  // Handlers.
  void Button1Click(toolkit::TControl* sender);
  void Button2Click(toolkit::TControl* sender);
  void RadioButtonClick(const TTopicEntry& topic);
  // The arrows' click handlers, named after the arrows (see Panah1 above); they turn the page and
  // live with the pages they turn, in topic_pages.cpp.
  void Panah1Click(toolkit::TControl* sender);
  void Panah2Click(toolkit::TControl* sender);
  void Panah3Click(toolkit::TControl* sender);
  void Image61Click(toolkit::TControl* sender);
  // A double click on a diagram, and + while one shows: the diagram in a zoom view.
  void ImageDblClick(toolkit::TControl* sender);
  bool FormKeyDown(const platform::KeyDown& key);

 private:
  void buildDiagramFrames();
  void buildCover();
  // The topic pages, their arrows and their topics (topic_pages.cpp).
  toolkit::TPanel& buildTopicPage(const char* name, int page);
  void buildTopics(toolkit::TPanel& page, int pageNumber);
  // The diagram the diagram area shows, or null while the cover is up.
  pictures::TImage* seenDiagram() const;

  std::array<toolkit::TPanel*, kTopicCount> panels_{};
  std::array<pictures::TImage*, kTopicCount> images_{};
  std::array<toolkit::TRadioButton*, kTopicCount> radioButtons_{};
};

extern TForm1* Form1;
