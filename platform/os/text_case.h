#pragma once

#include <string>
#include <string_view>

namespace platform {

// UTF-8 `text` with every letter in lower case, by the system's own case tables and the same
// whatever language the user has chosen: "RÉPARER" gives "réparer", "ЖУК" gives "жук".
// Ill-formed bytes are kept as they are on POSIX systems; Windows, whose names are UTF-16,
// never hands any out.
std::string lowerCase(std::string_view text);

}  // namespace platform
