#pragma once
#include <memory>
#include <string>

namespace vm {

// A sound, known to the engine by name and length; a backend maps the name to its samples.
struct AudioClip {
  std::string name;
  float length = 0;  // seconds

  static std::shared_ptr<const AudioClip> make(std::string name, float length) {
    return std::make_shared<const AudioClip>(AudioClip{std::move(name), length});
  }
};

}  // namespace vm
