/*
 * Builds the About window from a fixed table of credit lines and two embedded pictures. build()
 * goes through the table with addLabel(), which creates one transparent label per row and keeps a
 * pointer to it for Label(n). The click on the portrait reaches the window through the global
 * Form2, so that pointer must be set before the user can click.
 */
#include "about_window/form2.h"

#include <string>
#include <string_view>

#include "pictures/embedded_pictures.h"
#include "settings/settings.h"

TForm2* Form2 = nullptr;

namespace {

// One credit line: where it stands, what it says, and its font.
struct CreditLabel {
  int left;
  int top;
  std::string_view text;
  int fontHeight;
  platform::Color color;
};

using platform::clFuchsia;
using platform::clWindow;

// Row n - 1 describes Label<n>, so moving a row renames its label and changes what Label(n)
// returns.
const std::array<CreditLabel, 12> kLabels = {{
    {376, 8, "Big Thank's To :", -24, clFuchsia},
    {392, 40, settings::CreditNames[0], -24, clWindow},
    {48, 120, settings::ForumAddress, -19, clWindow},
    {368, 72, settings::CreditNames[1], -24, clWindow},
    {400, 104, settings::CreditNames[2], -24, clWindow},
    {400, 136, settings::CreditNames[3], -24, clWindow},
    {424, 168, settings::CreditNames[4], -24, clWindow},
    {440, 200, settings::CreditNames[5], -24, clWindow},
    {360, 264, "Special Thank's To :", -24, clFuchsia},
    {360, 296, settings::CreditTeam, -24, clWindow},
    {360, 328, settings::TeamAddress, -24, clWindow},
    {80, 384, "Halvorsk - Brenmoor Indonesia", -21, clFuchsia},
}};

}  // namespace

TForm2::TForm2(toolkit::TApplication& application) : TForm(application, "Form2") {}

void TForm2::build() {
  setDesignedBounds(designedBounds.left, designedBounds.top, designedBounds.width,
                    designedBounds.height);
  setCaption("   About");
  Image1 = &pictures::addImage(*this, "Form2", "Image1", {0, 0, 841, 617});
  // Label 12 waits until after Image2, which gives the creation order Image1, Label1 to Label11,
  // Image2, Label12.
  for (int n = 1; n <= 11; ++n) addLabel(n);
  Image2 = &pictures::addImage(*this, "Form2", "Image2", {96, 152, 177, 209});
  Image2->OnClick = [](toolkit::TControl* sender) { Form2->Image2Click(sender); };
  // A click on the photograph closes the window: a reader names what it does.
  Image2->setAccessibleName("Close");
  addLabel(12);
}

void TForm2::addLabel(int n) {
  // n must lie in 1 to 12, since neither index here is checked: n = 12 reads row 11, the last.
  const CreditLabel& recipe = kLabels[n - 1];
  auto& label = add<toolkit::TLabel>("Label" + std::to_string(n));
  label.setBounds(recipe.left, recipe.top, 0, 0);
  label.setFont({.height = recipe.fontHeight, .color = recipe.color});
  label.setTransparent(true);
  label.setCaption(std::string(recipe.text));
  labels_[n - 1] = &label;
}

void TForm2::Image2Click(toolkit::TControl*) {
  Form2->Close();
}
