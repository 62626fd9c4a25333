#pragma once

#include <sys/types.h>

#include <string>

namespace conformance {

// An Xvfb of the test's own on a display number the server picks free (-displayfd), ended with
// the object; and a window manager started on it on demand.
class PrivateXServer {
 public:
  // Starts the server; `name()` is empty, with the reason in `failure()`, when it could not.
  PrivateXServer();
  ~PrivateXServer();
  PrivateXServer(const PrivateXServer&) = delete;
  PrivateXServer& operator=(const PrivateXServer&) = delete;

  // ":<number>", for DISPLAY.
  const std::string& name() const { return name_; }
  const std::string& failure() const { return failure_; }
  // Starts openbox on the server; false when it is not installed.
  bool startWindowManager();

 private:
  std::string name_;
  std::string failure_;
  pid_t server_ = -1;
  pid_t windowManager_ = -1;
};

// Whether `program` is on PATH.
bool onPath(const std::string& program);

}  // namespace conformance
