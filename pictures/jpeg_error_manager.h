#pragma once

// jpeglib.h uses FILE without declaring it.
// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on
#include <csetjmp>

namespace pictures {

// libjpeg's error manager, extended with the place to jump back to on a fatal error.
// `pub` comes first, so libjpeg's pointer to it is a pointer to the whole manager.
struct JpegErrorManager {
  jpeg_error_mgr pub;
  std::jmp_buf escape;
};

// Sets up `manager` and returns the pointer to give to a decompressor's `err`:
// - a fatal error keeps libjpeg's message code in pub.msg_code and longjmps to `escape`;
// - warnings, trace messages, message output and message formatting do nothing, so decoding
//   goes on after a warning;
// - the reset hook clears the message code and the warning count.
jpeg_error_mgr* installErrorManager(JpegErrorManager& manager);

}  // namespace pictures
