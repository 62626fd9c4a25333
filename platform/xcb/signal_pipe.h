#pragma once

namespace platform::xcb {

// Turns SIGTERM and SIGINT into a readable byte on a pipe, so that the event loop can wait for
// the display and the signals together. One per process.
class SignalPipe {
 public:
  SignalPipe();
  ~SignalPipe();
  SignalPipe(const SignalPipe&) = delete;
  SignalPipe& operator=(const SignalPipe&) = delete;

  int readFd() const { return readFd_; }
  // True when a signal arrived since the last call; empties the pipe.
  bool takeSignal();

 private:
  int readFd_ = -1;
  int writeFd_ = -1;
};

}  // namespace platform::xcb
