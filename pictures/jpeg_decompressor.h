#pragma once

#include <cstdint>
#include <span>

#include "pictures/jpeg_error_manager.h"

namespace pictures {

// A libjpeg decompressor over a byte buffer, with the system's error manager and payload source,
// destroyed whatever happens.
//
// libjpeg reports a fatal error by calling the error manager, which must not return. Throwing
// a C++ exception from there would unwind through libjpeg's C frames, so the manager longjmps
// back to the setjmp in attempt() instead, and run() turns the failure into EJPEG once it is
// back in C++ code. Steps are therefore plain functions over libjpeg's structures: between the
// setjmp and any error they create no object with a destructor.
class JpegDecompressor {
 public:
  // A step of work on the decompressor; `context` is the caller's plain data.
  using Step = void (*)(j_decompress_ptr info, void* context);

  // Creates the decompressor reading `data` (not copied: it must outlive this object).
  // Raises EJPEG when libjpeg cannot create it.
  explicit JpegDecompressor(std::span<const std::uint8_t> data);
  ~JpegDecompressor();
  JpegDecompressor(const JpegDecompressor&) = delete;
  JpegDecompressor& operator=(const JpegDecompressor&) = delete;

  // Runs `step`; a fatal libjpeg error inside it raises EJPEG with libjpeg's message code.
  void run(Step step, void* context = nullptr);

  jpeg_decompress_struct& info() { return info_; }
  // The warnings libjpeg gave so far (decoding goes on after a warning).
  const JpegWarnings& warnings() const { return errors_.warnings; }

 private:
  // True when `step` ran to its end, false after a fatal libjpeg error.
  bool attempt(Step step, void* context) noexcept;

  JpegErrorManager errors_;
  jpeg_decompress_struct info_;
};

}  // namespace pictures
