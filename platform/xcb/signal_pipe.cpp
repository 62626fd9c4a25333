#include "platform/xcb/signal_pipe.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace platform::xcb {

namespace {

int signalWriteFd = -1;

void onSignal(int) {
  const int saved = errno;
  const char byte = 1;
  if (signalWriteFd >= 0) [[maybe_unused]]
    auto written = write(signalWriteFd, &byte, 1);
  errno = saved;
}

void install(int signalNumber, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(signalNumber, &action, nullptr);
}

}  // namespace

SignalPipe::SignalPipe() {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) return;
  readFd_ = fds[0];
  writeFd_ = fds[1];
  signalWriteFd = writeFd_;
  install(SIGTERM, onSignal);
  install(SIGINT, onSignal);
  // A server that went away shows as an error on the connection, not as a signal.
  install(SIGPIPE, SIG_IGN);
}

SignalPipe::~SignalPipe() {
  install(SIGTERM, SIG_DFL);
  install(SIGINT, SIG_DFL);
  signalWriteFd = -1;
  if (readFd_ >= 0) close(readFd_);
  if (writeFd_ >= 0) close(writeFd_);
}

bool SignalPipe::takeSignal() {
  char buffer[16];
  bool any = false;
  while (readFd_ >= 0 && read(readFd_, buffer, sizeof buffer) > 0) any = true;
  return any;
}

}  // namespace platform::xcb
