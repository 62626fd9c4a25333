#include "platform/os/embedded_blob.h"

namespace platform {

// Blobs embedded in the executable are mapped with it.
void awaitEmbeddedBytes(std::span<const std::uint8_t>) {}

}  // namespace platform
