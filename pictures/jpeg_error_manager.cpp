#include "pictures/jpeg_error_manager.h"

namespace pictures {
namespace {

void escapeOnFatalError(j_common_ptr info) {
  auto* manager = reinterpret_cast<JpegErrorManager*>(info->err);
  std::longjmp(manager->escape, 1);
}

void ignoreMessage(j_common_ptr, int) {}
void ignoreOutput(j_common_ptr) {}
void formatNothing(j_common_ptr, char* buffer) {
  buffer[0] = '\0';
}

void resetErrors(j_common_ptr info) {
  info->err->msg_code = 0;
  info->err->num_warnings = 0;
}

}  // namespace

jpeg_error_mgr* installErrorManager(JpegErrorManager& manager) {
  jpeg_error_mgr* errors = jpeg_std_error(&manager.pub);
  errors->error_exit = escapeOnFatalError;
  errors->emit_message = ignoreMessage;
  errors->output_message = ignoreOutput;
  errors->format_message = formatNothing;
  errors->reset_error_mgr = resetErrors;
  return errors;
}

}  // namespace pictures
