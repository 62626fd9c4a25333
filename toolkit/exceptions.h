#pragma once

#include <stdexcept>
#include <string>

#include "toolkit/contract_names.h"

namespace toolkit {

// An error of the layer: a class name and a message, as the error boxes show them.
class Exception : public std::runtime_error {
 public:
  Exception(std::string className, const std::string& message)
      : std::runtime_error(message), className_(std::move(className)) {}
  const std::string& className() const { return className_; }
  std::string message() const { return what(); }

 private:
  std::string className_;
};

// Raised while a stream or a stored description is read.
class EReadError : public Exception {
 public:
  explicit EReadError(const std::string& message) : Exception("EReadError", message) {}
};

// Raised for a picture whose data is not of its kind.
class EInvalidGraphic : public Exception {
 public:
  explicit EInvalidGraphic(const std::string& message) : Exception("EInvalidGraphic", message) {}
};

}  // namespace toolkit
