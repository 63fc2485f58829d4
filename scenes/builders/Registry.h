#pragma once

namespace scenes {

// Registers every scene with the engine's scene manager (idempotent).
void registerAll();

}  // namespace scenes
