/*
 * Reads the catalogue's files from a folder, checks each one by itself and then the loaded ones
 * against each other. The fault lines keep that order, and a fault in one file doesn't stop the
 * others from being checked.
 */
#include "asset_check/asset_folder_check.h"

#include <fstream>
#include <iterator>
#include <optional>

#include "asset_check/asset_catalogue.h"
#include "asset_check/asset_check.h"

namespace asset_check {
namespace {

std::optional<std::vector<std::uint8_t>> readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  // The extra parentheses keep this from being parsed as a function declaration.
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

}  // namespace

std::vector<std::string> checkAssetFolder(const std::filesystem::path& folder) {
  std::vector<std::string> faults;
  std::vector<AssetFile> files;
  for (const CatalogueEntry& entry : catalogue()) {
    std::optional<std::vector<std::uint8_t>> bytes = readFile(folder / entry.file);
    if (!bytes) {
      faults.push_back(std::string(entry.window) + " " + std::string(entry.control) + ": " +
                       std::string(entry.file) + " is missing or cannot be read");
      // A missing file stays out of files, so it causes no second fault in the comparison below.
      continue;
    }
    for (std::string& fault : checkAsset(entry, *bytes)) faults.push_back(std::move(fault));
    // The bytes are moved only after checkAsset has read them.
    files.push_back({&entry, std::move(*bytes)});
  }
  for (std::string& fault : checkSharedPayloads(files)) faults.push_back(std::move(fault));
  return faults;
}

}  // namespace asset_check
