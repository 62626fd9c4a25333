#include "platform/xcb/window_hints.h"

#include <unistd.h>

#include <array>
#include <cctype>
#include <climits>
#include <vector>

namespace platform::xcb {

namespace {

// WM_NORMAL_HINTS flags.
enum : std::uint32_t {
  UserPosition = 1 << 0,
  UserSize = 1 << 1,
  ProgramPosition = 1 << 2,
  ProgramSize = 1 << 3,
  ProgramMinSize = 1 << 4,
  ProgramMaxSize = 1 << 5,
  ProgramWinGravity = 1 << 9,
};
constexpr std::uint32_t northWestGravity = 1;

// _MOTIF_WM_HINTS fields.
enum : std::uint32_t { MwmFunctions = 1 << 0, MwmDecorations = 1 << 1 };
enum : std::uint32_t {
  MwmFuncResize = 1 << 1,
  MwmFuncMove = 1 << 2,
  MwmFuncMinimize = 1 << 3,
  MwmFuncMaximize = 1 << 4,
  MwmFuncClose = 1 << 5,
};
enum : std::uint32_t {
  MwmDecorBorder = 1 << 1,
  MwmDecorResizeHandle = 1 << 2,
  MwmDecorTitle = 1 << 3,
  MwmDecorMenu = 1 << 4,
  MwmDecorMaximize = 1 << 6,
};
// The smallest client area of a viewer (display.h).
constexpr std::uint32_t viewerMinWidth = 160, viewerMinHeight = 120;

constexpr std::uint32_t netWmStateAdd = 1;
constexpr std::uint32_t sourceApplication = 1;

std::string lowerCase(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

void WindowHints::setCardinals(xcb_window_t w, xcb_atom_t property, xcb_atom_t type,
                               const std::uint32_t* data, std::size_t count) const {
  xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, w, property, type, 32,
                      static_cast<std::uint32_t>(count), data);
}

void WindowHints::setText(xcb_window_t w, xcb_atom_t property, xcb_atom_t type,
                          const std::string& text) const {
  xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, w, property, type, 8,
                      static_cast<std::uint32_t>(text.size()), text.data());
}

void WindowHints::setPlacement(xcb_window_t w, const Rect& r, WindowRole role) const {
  // A viewer has a smallest size and no largest; the other windows are of fixed size.
  const bool resizable = role == WindowRole::Viewer;
  std::array<std::uint32_t, 18> hints{};
  hints[0] = UserPosition | UserSize | ProgramPosition | ProgramSize | ProgramMinSize |
             (resizable ? 0U : std::uint32_t{ProgramMaxSize}) | ProgramWinGravity;
  hints[1] = static_cast<std::uint32_t>(r.left);
  hints[2] = static_cast<std::uint32_t>(r.top);
  hints[3] = hints[7] = static_cast<std::uint32_t>(r.width);
  hints[4] = hints[8] = static_cast<std::uint32_t>(r.height);
  hints[5] = resizable ? viewerMinWidth : hints[3];
  hints[6] = resizable ? viewerMinHeight : hints[4];
  hints[17] = northWestGravity;
  setCardinals(w, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, hints.data(), hints.size());
}

void WindowHints::setCaption(xcb_window_t w, const std::string& caption) const {
  setText(w, atoms_[Atom::NetWmName], atoms_[Atom::Utf8String], caption);
  setText(w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, caption);
}

void WindowHints::setApplication(xcb_window_t w, const std::string& title) const {
  // The instance is the title in lower case; the class, by custom, starts with a capital.
  std::string className = title;
  if (!className.empty())
    className[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(className[0])));
  const std::string wmClass = lowerCase(title) + '\0' + className + '\0';
  setText(w, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, wmClass);
  setText(w, XCB_ATOM_WM_ICON_NAME, XCB_ATOM_STRING, title);
  setText(w, atoms_[Atom::NetWmIconName], atoms_[Atom::Utf8String], title);
}

void WindowHints::setProcess(xcb_window_t w) const {
  const std::array<std::uint32_t, 2> protocols = {atoms_[Atom::WmDeleteWindow],
                                                  atoms_[Atom::NetWmPing]};
  setCardinals(w, atoms_[Atom::WmProtocols], XCB_ATOM_ATOM, protocols.data(), protocols.size());
  const std::uint32_t pid = static_cast<std::uint32_t>(getpid());
  setCardinals(w, atoms_[Atom::NetWmPid], XCB_ATOM_CARDINAL, &pid, 1);
  char host[HOST_NAME_MAX + 1] = {};
  if (gethostname(host, sizeof host - 1) == 0)
    setText(w, XCB_ATOM_WM_CLIENT_MACHINE, XCB_ATOM_STRING, host);
  constexpr std::uint32_t inputHint = 1 << 0, stateHint = 1 << 1, normalState = 1;
  const std::array<std::uint32_t, 9> wmHints = {inputHint | stateHint, 1, normalState};
  setCardinals(w, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, wmHints.data(), wmHints.size());
}

// No maximize function or decoration is asked for, and the fixed size (min = max) makes window
// managers list no maximize action. openbox still draws a maximize box on every window, whatever
// the size hints, the Motif functions and decorations (listed or "all but") and the window type
// say; only its theme's title layout takes the box away, and a click on it does nothing here.
// A viewer is a normal window (window managers take the maximize action from dialogs), kept
// above its owner by WM_TRANSIENT_FOR and the modal state, which can be resized and maximized.
void WindowHints::setRole(xcb_window_t w, WindowRole role) const {
  const bool main = role == WindowRole::Main;
  const bool viewer = role == WindowRole::Viewer;
  const xcb_atom_t type =
      atoms_[main || viewer ? Atom::NetWmWindowTypeNormal : Atom::NetWmWindowTypeDialog];
  setCardinals(w, atoms_[Atom::NetWmWindowType], XCB_ATOM_ATOM, &type, 1);
  std::uint32_t functions = MwmFuncMove | MwmFuncClose;
  std::uint32_t decorations = MwmDecorBorder | MwmDecorTitle | MwmDecorMenu;
  if (main) functions |= MwmFuncMinimize;
  if (viewer) {
    functions |= MwmFuncResize | MwmFuncMaximize;
    decorations |= MwmDecorResizeHandle | MwmDecorMaximize;
  }
  const std::array<std::uint32_t, 5> motif = {MwmFunctions | MwmDecorations, functions, decorations,
                                              0, 0};
  setCardinals(w, atoms_[Atom::MotifWmHints], atoms_[Atom::MotifWmHints], motif.data(),
               motif.size());
}

void WindowHints::setIcon(xcb_window_t w, const IconImage& icon) const {
  std::vector<std::uint32_t> data;
  data.reserve(icon.argb.size() + 2);
  data.push_back(static_cast<std::uint32_t>(icon.width));
  data.push_back(static_cast<std::uint32_t>(icon.height));
  data.insert(data.end(), icon.argb.begin(), icon.argb.end());
  setCardinals(w, atoms_[Atom::NetWmIcon], XCB_ATOM_CARDINAL, data.data(), data.size());
}

void WindowHints::setTransientFor(xcb_window_t w, xcb_window_t parent) const {
  setCardinals(w, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, &parent, 1);
}

void WindowHints::setModalState(xcb_window_t w) const {
  const std::array<std::uint32_t, 2> state = {atoms_[Atom::NetWmStateModal],
                                              atoms_[Atom::NetWmStateSkipTaskbar]};
  setCardinals(w, atoms_[Atom::NetWmState], XCB_ATOM_ATOM, state.data(), state.size());
}

void WindowHints::requestModalState(xcb_window_t root, xcb_window_t w) const {
  xcb_client_message_event_t event{};
  event.response_type = XCB_CLIENT_MESSAGE;
  event.format = 32;
  event.window = w;
  event.type = atoms_[Atom::NetWmState];
  event.data.data32[0] = netWmStateAdd;
  event.data.data32[1] = atoms_[Atom::NetWmStateModal];
  event.data.data32[2] = atoms_[Atom::NetWmStateSkipTaskbar];
  event.data.data32[3] = sourceApplication;
  xcb_send_event(connection_, 0, root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&event));
}

}  // namespace platform::xcb
