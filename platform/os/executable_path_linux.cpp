/*
 * Reads the link /proc/self/exe, which the kernel points at the running executable; an error gives
 * an empty string.
 */
#include <filesystem>
#include <system_error>

#include "platform/os/executable_path.h"

namespace platform {

std::string executablePath() {
  std::error_code error;
  const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : path.string();
}

}  // namespace platform
