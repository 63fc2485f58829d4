#pragma once
// Pictures of the window taken along a run ("SECONDS:FILE", repeatable), with the run going on
// after each, so that a scripted flow through several scenes is seen at every step.
#include <optional>
#include <string>
#include <vector>

namespace app {

class Snapshots {
 public:
  // Refuses (with `why`) an entry that is not seconds, a colon and a file name.
  static std::optional<Snapshots> parse(const std::vector<std::string>& entries, std::string& why);

  // The file of the next picture once `seconds` of unscaled time have been played, or null.
  const std::string* due(double seconds) const;
  void taken() { ++next_; }
  bool empty() const { return shots_.empty(); }

 private:
  struct Shot {
    double at;
    std::string file;
  };
  std::vector<Shot> shots_;  // in time order
  std::size_t next_ = 0;
};

}  // namespace app
