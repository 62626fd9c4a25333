/*
 * Tests the application object apart from the real windows: the title it derives from a path, the
 * wording and routing of errors, and the order in which it destroys forms. Tests that need only
 * the text of an error replace messageBox with a recorder, while the termination test leaves it
 * unset so that the drawn box runs its own loop. Messages reach a form through post, or through
 * the display's queue where the way events come in is itself under test.
 */
#include "toolkit/application.h"

#include <gtest/gtest.h>

#include "platform/memory/memory_display.h"
#include "tests/toolkit/test_form.h"
#include "toolkit/message_box.h"

using toolkit::TApplication;

// The name starts after the last slash or backslash and stops at the first dot; its first
// character stays as it is and the rest is lowered. "C:\Shop\BB5.TOOL.EXE" gives "BB5", then
// "Bb5", and "mIxEd.bin" keeps its small m. A name that begins with a dot leaves nothing.
TEST(ApplicationTitle, TakesTheFileNameBeforeTheFirstDotWithTheRestInLowerCase) {
  const struct {
    const char* path;
    const char* title;
  } cases[] = {
      {"REPAIR.EXE", "Repair"},
      {"/opt/tools/corvuline", "corvuline"},
      {"/opt/tools/CORVULINE", "Corvuline"},
      {"C:\\Shop\\BB5.TOOL.EXE", "Bb5"},
      {"/usr/bin/mIxEd.bin", "mixed"},
      {"x", "x"},
      {"/dir.with.dots/Name", "Name"},
      {".hidden", ""},
      // The first character whole, and letters beyond ASCII lowered too.
      {"RÉPARER.EXE", "Réparer"},
      {"C:\\Shop\\ÉCRAN.EXE", "Écran"},
      {"/opt/ŁÓDŹ", "Łódź"},
      {"ΣΧΈΔΙΟ.exe", "Σχέδιο"},
      {"РЕМОНТ.EXE", "Ремонт"},
      {"\xF0\x90\x90\x80\xF0\x90\x90\x81X", "\xF0\x90\x90\x80\xF0\x90\x90\xA9x"},  // Deseret
      {"修理.EXE", "修理"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TApplication::titleFromExecutable(c.path), c.title) << c.path;
}

// The last character is compared with the full stop by its code: '3' (0x33) sorts after '.' (0x2E)
// and gets one, '!' (0x21) sorts before it and does not. Empty text stays empty.
TEST(ApplicationErrors, AddAFullStopOnlyAfterACharacterSortingAfterIt) {
  EXPECT_EQ(TApplication::errorBoxText("Stream read error"), "Stream read error.");
  EXPECT_EQ(TApplication::errorBoxText("Already said."), "Already said.");
  EXPECT_EQ(TApplication::errorBoxText("Really!"), "Really!");
  EXPECT_EQ(TApplication::errorBoxText("JPEG error #53"), "JPEG error #53.");
  EXPECT_EQ(TApplication::errorBoxText(""), "");
}

TEST(ApplicationErrors, AnErrorInAHandlerIsShownAndTheLoopGoesOn) {
  // Declared before the application, which sets this pointer back to null when it destroys the
  // form, so the variable has to outlive it.
  TestForm* form = nullptr;
  TApplication app("Repair", nullptr);
  std::vector<std::string> boxes;
  app.messageBox = [&](const std::string& caption, const std::string& text) {
    boxes.push_back(caption + "|" + text);
  };
  app.CreateForm(form);
  form->Show();
  app.activateForm(*form);
  form->onOk = [] { throw toolkit::EReadError("Stream read error"); };
  // Enter clicks the focused Ok button, whose handler throws. The Tab is already waiting behind it
  // and shows that the error did not empty the queue.
  app.post(*form, platform::KeyDown{platform::Key::Enter, {}});
  app.post(*form, platform::KeyDown{platform::Key::Tab, {}});
  app.processMessages();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], "Repair|Stream read error.");
  EXPECT_EQ(form->activeControl(), form->cancel) << "the message after the error was handled";
}

namespace {
// A display that fails once while it hands over events, as the Windows display does when a
// window procedure raised an error it kept until the system returned.
class FailingOnceDisplay : public platform::MemoryDisplay {
 public:
  void pumpEvents(const Sink& sink, bool wait) override {
    if (!failed_) {
      // Set before the throw, or every later call would fail as well. The base class is not
      // reached this time, so queued events stay where they are.
      failed_ = true;
      throw std::bad_alloc();
    }
    MemoryDisplay::pumpEvents(sink, wait);
  }

 private:
  bool failed_ = false;
};
}  // namespace

TEST(ApplicationErrors, AnErrorWhileTheDisplayHandsOverEventsIsShownAndTheLoopGoesOn) {
  auto display = std::make_unique<FailingOnceDisplay>();
  FailingOnceDisplay& screen = *display;
  TestForm* form = nullptr;
  TApplication app("Repair", std::move(display));
  app.drawnErrorBox = toolkit::showErrorMessage;
  std::vector<std::string> boxes;
  // The text is ignored because what() of std::bad_alloc differs between standard libraries.
  app.messageBox = [&](const std::string& caption, const std::string&) {
    boxes.push_back(caption);
  };
  app.CreateForm(form);
  form->Show();
  app.activateForm(*form);
  // Queued on the display rather than posted, so that it has to come in through pumpEvents.
  screen.queue(form->windowId(), platform::KeyDown{platform::Key::Tab, {}});
  app.processMessages();
  EXPECT_EQ(boxes, std::vector<std::string>{"Repair"});
  app.processMessages();
  EXPECT_EQ(form->activeControl(), form->cancel) << "the event waiting behind the error";
}

TEST(ApplicationErrors, AnErrorWhileBuildingIsReportedAsApplicationErrorWithExitCodeOne) {
  TApplication app("Repair", nullptr);
  std::string shown;
  app.messageBox = [&](const std::string& caption, const std::string& text) {
    shown = caption + "|" + text;
  };
  // Unlike an error in a handler, a startup error is captioned "Application Error" instead of the
  // title, and its text begins with the name of the exception class.
  const int code = app.reportStartupError(toolkit::EInvalidGraphic("Bitmap image is not valid"));
  EXPECT_EQ(code, 1);
  EXPECT_EQ(shown, "Application Error|EInvalidGraphic: Bitmap image is not valid.");
}

TEST(ApplicationErrors, ATerminationSignalEndsTheStartupErrorBoxBeforeAnyMainForm) {
  auto display = std::make_unique<platform::MemoryDisplay>();
  platform::MemoryDisplay& screen = *display;
  TApplication app("Repair", std::move(display));
  app.drawnErrorBox = toolkit::showErrorMessage;
  screen.queue(platform::Display::NoWindow, platform::Quit{});  // what a SIGTERM turns into
  // The real box runs its loop; the memory display throws if that loop waits with nothing left.
  EXPECT_EQ(app.reportStartupError(toolkit::EInvalidGraphic("Bitmap image is not valid")), 1);
  EXPECT_TRUE(app.terminated());
}

TEST(ApplicationShutdown, DestroysTheWindowsLastCreatedFirst) {
  std::vector<std::string> order;
  struct Tracked : TestForm {
    explicit Tracked(TApplication& app) : TestForm(app) {}
    ~Tracked() override { log->push_back(tag); }
    std::vector<std::string>* log = nullptr;
    std::string tag;
  };
  Tracked *a = nullptr, *b = nullptr, *c = nullptr;
  {
    TApplication app("Repair", nullptr);
    app.CreateForm(a);
    app.CreateForm(b);
    app.CreateForm(c);
    for (auto [f, t] : {std::pair{a, "a"}, {b, "b"}, {c, "c"}}) {
      // CreateForm passes the constructor nothing but the application, so the log and tag are
      // filled in afterwards; the destructor needs both.
      f->log = &order;
      f->tag = t;
    }
    EXPECT_EQ(app.mainForm(), a);
  }
  // The inner block has ended, and the application with it, so the destructors have already
  // written to the log.
  EXPECT_EQ(order, (std::vector<std::string>{"c", "b", "a"}));
  EXPECT_EQ(a, nullptr) << "no global is left pointing at a destroyed window";
  EXPECT_EQ(b, nullptr);
  EXPECT_EQ(c, nullptr);
}
