#pragma once

#include <string>

#include "toolkit/exceptions.h"

namespace pictures {

// A fatal error that libjpeg reported, carrying libjpeg's message code.
class EJPEG : public toolkit::Exception {
 public:
  explicit EJPEG(int messageCode)
      : Exception("EJPEG", "JPEG error #" + std::to_string(messageCode)),
        messageCode_(messageCode) {}
  int messageCode() const { return messageCode_; }

 private:
  int messageCode_;
};

}  // namespace pictures
