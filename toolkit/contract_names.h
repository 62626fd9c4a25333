#pragma once

// The toolkit speaks the display contract's types (geometry, colours, pixels, messages, Display)
// by their own names: toolkit::Rect is platform::Rect.
namespace platform {}

namespace toolkit {
using namespace platform;  // NOLINT(google-build-using-namespace)
}  // namespace toolkit
