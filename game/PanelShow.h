#pragma once
// A result panel (time up, the continue offer, licence burned, ...) shown or hidden; a change
// is announced on the run's event list with the panel's name.

namespace vm {
class GameObject;
}

namespace game {

void showPanel(vm::GameObject* panel, bool shown);

}  // namespace game
