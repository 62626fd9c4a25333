/*
 * Starts one FreeType instance for the object's lifetime and ends it in the destructor; a failed
 * start throws from the constructor.
 */
#include "toolkit/text/freetype_library.h"

#include <string>

#include "toolkit/exceptions.h"

namespace toolkit {

FreeTypeLibrary::FreeTypeLibrary() {
  if (const FT_Error error = FT_Init_FreeType(&library_))
    throw Exception("EFontError", "FreeType could not start (error " + std::to_string(error) + ")");
}

FreeTypeLibrary::~FreeTypeLibrary() {
  FT_Done_FreeType(library_);
}

}  // namespace toolkit
