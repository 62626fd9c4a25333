#pragma once

// jpeglib.h uses FILE without declaring it.
// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on
#include <csetjmp>

namespace pictures {

// The warnings libjpeg gave since its last reset: how many, and the first and last message codes.
struct JpegWarnings {
  int count = 0;
  int first = 0;
  int last = 0;
};

// libjpeg's error manager, extended with the place to jump back to on a fatal error and the
// record of warnings. `pub` comes first, so libjpeg's pointer to it is a pointer to the whole
// manager.
struct JpegErrorManager {
  jpeg_error_mgr pub;
  std::jmp_buf escape;
  JpegWarnings warnings;
};

// Sets up `manager` and returns the pointer to give to a decompressor's `err`:
// - a fatal error keeps libjpeg's message code in pub.msg_code and longjmps to `escape`;
// - a warning is noted in `warnings` and decoding goes on; trace messages, message output and
//   message formatting do nothing;
// - the reset hook clears the message code and the warnings.
jpeg_error_mgr* installErrorManager(JpegErrorManager& manager);

}  // namespace pictures
