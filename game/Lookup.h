#pragma once
// Scene lookups that may find nothing: a miss gives null (the step that needs the object then
// does nothing) and is noted, once per name, on the engine's list of missing names, so that a
// scene lacking an object its components ask for shows in tests and in the headless summary.
#include <string_view>
#include <vector>

namespace vm {
class GameObject;
class World;
}  // namespace vm

namespace game {

vm::GameObject* lookUp(const vm::World& world, std::string_view name);
// By name, inactive objects included.
vm::GameObject* lookUpAny(const vm::World& world, std::string_view name);
vm::GameObject* lookUpTag(const vm::World& world, std::string_view tag);
// A path of names from a root ("Canvas/HUD/Throttle"), inactive objects included.
vm::GameObject* lookUpPath(const vm::World& world, std::string_view path);
void noteMissing(const vm::World& world, std::string_view name);

}  // namespace game
