/*
 * Replaces libjpeg's default error hooks, which print messages and exit the process, with hooks
 * that jump back to the caller's setjmp or just record codes.
 */
#include "pictures/jpeg_error_manager.h"

namespace pictures {
namespace {

JpegErrorManager* managerOf(j_common_ptr info) {
  return reinterpret_cast<JpegErrorManager*>(info->err);
}

void escapeOnFatalError(j_common_ptr info) {
  std::longjmp(managerOf(info)->escape, 1);
}

// Level -1 is a warning; higher levels are trace messages.
void noteWarning(j_common_ptr info, int level) {
  if (level >= 0) return;
  JpegWarnings& warnings = managerOf(info)->warnings;
  // The old count is tested, so warnings 5 then 7 leave count 2, first 5 and last 7.
  if (warnings.count++ == 0) warnings.first = info->err->msg_code;
  warnings.last = info->err->msg_code;
}
void ignoreOutput(j_common_ptr) {}
void formatNothing(j_common_ptr, char* buffer) {
  buffer[0] = '\0';
}

void resetErrors(j_common_ptr info) {
  info->err->msg_code = 0;
  info->err->num_warnings = 0;
  managerOf(info)->warnings = {};
}

}  // namespace

jpeg_error_mgr* installErrorManager(JpegErrorManager& manager) {
  // Fills in every hook with libjpeg's default, so it has to run before the replacements below.
  jpeg_error_mgr* errors = jpeg_std_error(&manager.pub);
  errors->error_exit = escapeOnFatalError;
  errors->emit_message = noteWarning;
  errors->output_message = ignoreOutput;
  errors->format_message = formatNothing;
  errors->reset_error_mgr = resetErrors;
  return errors;
}

}  // namespace pictures
