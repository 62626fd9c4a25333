#pragma once

namespace pictures {

// Whether a picture keeps its own copy of the bytes it is loaded from, or refers to them where
// they are: only for bytes that live as long as the program, such as pictures embedded in the
// executable.
enum class PayloadStorage { Copy, Static };

}  // namespace pictures
