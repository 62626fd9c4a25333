#include "asset_check/asset_catalogue.h"

namespace asset_check {
namespace {

// The rows of the picture table (assets/catalogue.tsv), made into initialisers at configure time.
constexpr CatalogueEntry kCatalogue[] = {
#include "asset_check/asset_catalogue_rows.inc"
};

}  // namespace

std::span<const CatalogueEntry> catalogue() {
  return kCatalogue;
}

const CatalogueEntry* findCatalogueEntry(std::string_view window, std::string_view control) {
  for (const CatalogueEntry& entry : kCatalogue)
    if (entry.window == window && entry.control == control) return &entry;
  return nullptr;
}

}  // namespace asset_check
