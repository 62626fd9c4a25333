#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace asset_check {

// Checks every catalogue file under `folder` (the assets folder or a shop's replacement set):
// each one on its own, then the files against each other. Returns one line per fault; a missing
// or unreadable file is a fault too.
std::vector<std::string> checkAssetFolder(const std::filesystem::path& folder);

}  // namespace asset_check
