#include "app/window_set.h"

#include "about_window/form2.h"
#include "main_window/form1.h"
#include "pictures/embedded_pictures.h"
#include "test_point_window/form3.h"
#include "toolkit/message_box.h"

namespace app {

void createWindows(toolkit::TApplication& application) {
  application.Initialize();
  // The windows are scaled alike, as far as the largest of them fits the screen.
  const platform::Rect designed[] = {TForm1::designedBounds, TForm2::designedBounds,
                                     TForm3::designedBounds};
  application.fitWindowSet(designed);
  application.CreateForm(Form1);
  application.CreateForm(Form2);
  application.CreateForm(Form3);
  pictures::releaseLoadedPicturePages();
}

int run(toolkit::TApplication& application,
        const std::function<void(toolkit::TApplication&)>& create) {
  // Where the display has no error box of its own, the toolkit's is shown.
  application.drawnErrorBox = toolkit::showErrorMessage;
  try {
    application.setIcon(pictures::mainIcon());
    create(application);
  } catch (const platform::DisplayFailure&) {
    throw;  // no window can be drawn, so no error box could say it
  } catch (const std::exception& error) {
    return application.reportStartupError(error);
  }
  application.Run();
  return 0;
}

}  // namespace app
