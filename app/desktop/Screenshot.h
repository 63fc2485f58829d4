#pragma once
#include <string>

namespace app {

// Writes what the bound framebuffer holds, `width` x `height` px, as a PNG. Returns false
// (and sets `why`) when the file cannot be written.
bool writeScreenshot(const std::string& path, int width, int height, std::string& why);

}  // namespace app
