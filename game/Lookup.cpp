/*
 * Each lookup asks the world once and passes the answer through noted(), which records a miss
 * under the requested name or tag and still hands the null back to the caller.
 */
#include "game/Lookup.h"

#include "engine/Engine.h"
#include "engine/scene/World.h"

namespace game {

namespace {
vm::GameObject* noted(const vm::World& world, std::string_view name, vm::GameObject* found) {
  if (!found) noteMissing(world, name);
  return found;
}
}  // namespace

vm::GameObject* lookUp(const vm::World& world, std::string_view name) {
  return noted(world, name, world.find(name));
}

vm::GameObject* lookUpAny(const vm::World& world, std::string_view name) {
  return noted(world, name, world.findAny(name));
}

vm::GameObject* lookUpTag(const vm::World& world, std::string_view tag) {
  return noted(world, tag, world.findWithTag(tag));
}

vm::GameObject* lookUpPath(const vm::World& world, std::string_view path) {
  return noted(world, path, world.findPath(path));
}

// A world without an engine has no list to write to, so its misses go unrecorded.
void noteMissing(const vm::World& world, std::string_view name) {
  if (vm::Engine* engine = world.engine()) engine->missing().note(name);
}

}  // namespace game
