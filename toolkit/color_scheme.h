#pragma once

#include "platform/color.h"
#include "toolkit/contract_names.h"

namespace toolkit {

// The scheme the windows are drawn in: the classic light one until the application takes the
// display's own (TApplication, at start and when the desktop's scheme changes).
const ColorScheme& colorScheme();
void setColorScheme(const ColorScheme& scheme);

// The RGB value a colour is drawn with: scheme colours by the scheme in force, others as they are.
Color colorToRGB(Color c);

}  // namespace toolkit
