#pragma once

#include <array>

#include "main_window/topic_catalogue.h"
#include "pictures/image.h"
#include "platform/button.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "platform/radio_button.h"

// The main window: the topic pages on the left, the diagram area on the right, the shop name
// and the two buttons below.
class TForm1 : public platform::TForm {
 public:
  explicit TForm1(platform::TApplication& application);

  // Where the window stands and how large its client area is, as designed.
  static constexpr platform::Rect designedBounds{185, 135, 633, 466};

  void build() override;

  // Controls, by the names they bear.
  platform::TLabel* Label2 = nullptr;
  platform::TPanel* Cover1 = nullptr;
  platform::TLabel* Label1 = nullptr;
  pictures::TImage* Image62 = nullptr;
  pictures::TImage* Image63 = nullptr;
  pictures::TImage* Image64 = nullptr;
  pictures::TImage* Image65 = nullptr;
  platform::TButton* Button1 = nullptr;
  platform::TButton* Button2 = nullptr;
  platform::TPanel* TopicPage1 = nullptr;
  platform::TPanel* TopicPage2 = nullptr;
  platform::TPanel* TopicPage3 = nullptr;
  // The page arrows keep the names they have always had, which the pictures and handlers are
  // named after: "panah" is Indonesian for arrow. Panah1 and Panah2 turn to the next page,
  // Panah3 and Image61 (an arrow despite its name) to the previous one.
  pictures::TImage* Panah1 = nullptr;
  pictures::TImage* Panah2 = nullptr;
  pictures::TImage* Panah3 = nullptr;
  pictures::TImage* Image61 = nullptr;

  // Topic N's diagram frame, its picture and its radio button, N = 1 … 60.
  platform::TPanel& Panel(int n) const { return *panels_.at(n - 1); }
  pictures::TImage& Image(int n) const { return *images_.at(n - 1); }
  platform::TRadioButton& RadioButton(int n) const { return *radioButtons_.at(n - 1); }
  platform::TPanel& TopicPage(int page) const;

  // Handlers.
  void Button1Click(platform::TControl* sender);
  void Button2Click(platform::TControl* sender);
  void RadioButtonClick(const TTopicEntry& topic);
  // The arrows' click handlers, named after the arrows (see Panah1 above).
  void Panah1Click(platform::TControl* sender);
  void Panah2Click(platform::TControl* sender);
  void Panah3Click(platform::TControl* sender);
  void Image61Click(platform::TControl* sender);

 private:
  void buildDiagramFrames();
  void buildCover();
  platform::TPanel& buildTopicPage(const char* name, int page);
  void buildTopics(platform::TPanel& page, int pageNumber);

  std::array<platform::TPanel*, kTopicCount> panels_{};
  std::array<pictures::TImage*, kTopicCount> images_{};
  std::array<platform::TRadioButton*, kTopicCount> radioButtons_{};
};

extern TForm1* Form1;
