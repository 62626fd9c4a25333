#include "platform/xcb/signal_pipe.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>

namespace platform::xcb {

namespace {

// Read by the handler, which may run between any two instructions of the program.
std::atomic<int> signalWriteFd{-1};
static_assert(std::atomic<int>::is_always_lock_free, "a signal handler needs a lock-free atomic");

void onSignal(int) {
  const int saved = errno;
  const char byte = 1;
  const int fd = signalWriteFd.load(std::memory_order_relaxed);
  if (fd >= 0) [[maybe_unused]]
    auto written = write(fd, &byte, 1);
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
  // A server that went away shows as an error on the connection, not as a signal, whether or
  // not the pipe can be made.
  install(SIGPIPE, SIG_IGN);
  int fds[2];
  if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) return;
  readFd_ = fds[0];
  writeFd_ = fds[1];
  signalWriteFd.store(writeFd_);
  install(SIGTERM, onSignal);
  install(SIGINT, onSignal);
}

SignalPipe::~SignalPipe() {
  install(SIGTERM, SIG_DFL);
  install(SIGINT, SIG_DFL);
  signalWriteFd.store(-1);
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
