#include "app/window_set.h"

#include "Unit2/unit2.h"
#include "Unit3/unit3.h"
#include "assets/embedded_pictures.h"
#include "main_window/form1.h"

namespace app {

void createWindows(platform::TApplication& application) {
  application.Initialize();
  application.CreateForm(Form1);
  application.CreateForm(Form2);
  application.CreateForm(Form3);
}

int run(platform::TApplication& application, void (*create)(platform::TApplication&)) {
  try {
    application.setIcon(assets::mainIcon());
    create(application);
  } catch (const std::exception& error) {
    return application.reportStartupError(error);
  }
  application.Run();
  return 0;
}

}  // namespace app
