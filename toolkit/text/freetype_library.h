#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H
#include "toolkit/contract_names.h"

namespace toolkit {

// Owns one FreeType library instance; every face opened with it must be closed first.
class FreeTypeLibrary {
 public:
  FreeTypeLibrary();
  ~FreeTypeLibrary();
  FreeTypeLibrary(const FreeTypeLibrary&) = delete;
  FreeTypeLibrary& operator=(const FreeTypeLibrary&) = delete;

  FT_Library get() const { return library_; }

 private:
  FT_Library library_ = nullptr;
};

}  // namespace toolkit
