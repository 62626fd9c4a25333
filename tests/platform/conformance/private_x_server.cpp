/*
 * Runs an Xvfb, and openbox on request, as child processes that live no longer than the object
 * that started them. The constructor blocks until the server reports its display number through a
 * pipe, and that number becomes the name passed as DISPLAY to the window manager. Failures are
 * kept as text instead of thrown, so a caller looks at the name before using the server.
 */
#include "tests/platform/conformance/private_x_server.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace conformance {

namespace {

// Starts `argv` with DISPLAY set to `display` (when not empty) and standard output and error
// going nowhere, except for `keepFd`, which stays open in the child.
pid_t spawn(const std::vector<std::string>& argv, const std::string& display, int keepFd = -1) {
  const pid_t pid = fork();
  // The parent leaves here with the child's id, or with -1 when fork failed; everything below runs
  // in the child.
  if (pid != 0) return pid;
  if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
  // Keeps the child from inheriting the test's other descriptors, among them the read end of the
  // pipe.
  for (int fd = 3; fd < 256; ++fd)
    if (fd != keepFd) close(fd);
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  execvp(args[0], args.data());
  // Reached only when execvp fails. _exit skips the exit handlers and buffered output copied from
  // the parent.
  _exit(127);
}

void end(pid_t pid) {
  // kill with 0 or -1 would signal a whole group of processes instead of one child.
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
}

}  // namespace

bool onPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::istringstream folders(path != nullptr ? path : "");
  for (std::string folder; std::getline(folders, folder, ':');)
    if (access((folder + "/" + program).c_str(), X_OK) == 0) return true;
  return false;
}

PrivateXServer::PrivateXServer() {
  if (!onPath("Xvfb")) {
    failure_ = "Xvfb is not installed (scripts/setup.sh --tests installs it)";
    return;
  }
  int fds[2];
  if (pipe(fds) != 0) {
    failure_ = "no pipe for Xvfb's display number";
    return;
  }
  server_ = spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1024x768x24",
                   "-noreset", "-nolisten", "tcp"},
                  "", fds[1]);
  // While the parent held this end open, a server that died early would never show as end of file,
  // and the loop below would sit out its ten seconds.
  close(fds[1]);
  // Xvfb writes the number once it takes connections.
  std::string number;
  pollfd p{fds[0], POLLIN, 0};
  char c = 0;
  while (poll(&p, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(fds[0]);
  if (number.empty()) {
    failure_ = "Xvfb did not start";
    end(server_);
    server_ = -1;
    return;
  }
  name_ = ":" + number;
}

PrivateXServer::~PrivateXServer() {
  // The window manager is a client of the server, so it goes first.
  end(windowManager_);
  end(server_);
}

bool PrivateXServer::startWindowManager() {
  if (windowManager_ > 0) return true;
  if (!onPath("openbox")) return false;
  windowManager_ = spawn({"openbox", "--sm-disable"}, name_);
  return true;
}

}  // namespace conformance
