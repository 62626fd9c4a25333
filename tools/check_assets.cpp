// corvuline-check-assets <assets folder>
//
// Checks the 84 picture files of a folder (the build's assets/ or a shop's replacement set)
// against the picture catalogue. Prints one line per fault and exits with 1 if there is any;
// otherwise prints "84 pictures checked, no fault" and exits with 0. Exits with 2 on bad usage.

#include <cstdio>
#include <filesystem>

#include "asset_check/asset_catalogue.h"
#include "asset_check/asset_folder_check.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: corvuline-check-assets <assets folder>\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  if (!std::filesystem::is_directory(folder)) {
    std::fprintf(stderr, "corvuline-check-assets: %s is not a folder\n", argv[1]);
    return 2;
  }
  const auto faults = asset_check::checkAssetFolder(folder);
  for (const std::string& fault : faults) std::printf("%s\n", fault.c_str());
  if (!faults.empty()) return 1;
  std::printf("%zu pictures checked, no fault\n", asset_check::catalogue().size());
  return 0;
}
