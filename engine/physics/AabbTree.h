#pragma once
#include <cstddef>
#include <vector>

#include "engine/physics/Shapes.h"

namespace vm::physics {

// A bounding-volume tree of boxes that is kept balanced by rotations as leaves come and go.
// Insert, remove and update cost O(log n); a query visits only the branches it touches.
class AabbTree {
 public:
  // Returns the leaf; `payload` is handed back by queries.
  int insert(const Aabb& box, int payload);
  void remove(int leaf);
  void update(int leaf, const Aabb& box);
  void setPayload(int leaf, int payload) { nodes_[static_cast<size_t>(leaf)].payload = payload; }
  const Aabb& box(int leaf) const { return nodes_[static_cast<size_t>(leaf)].box; }

  std::size_t leafCount() const { return leaves_; }
  int height() const { return root_ < 0 ? -1 : nodes_[static_cast<size_t>(root_)].height; }
  // Structure check for tests: links, heights, balance, and boxes that hold their children.
  bool valid() const;

  // Calls visit(payload) for every leaf whose box overlaps `box`. The tree must not change
  // while a query runs.
  template <class F>
  void query(const Aabb& box, F&& visit) {
    if (root_ < 0) return;
    stack_.clear();
    stack_.push_back(root_);
    while (!stack_.empty()) {
      const Node& n = nodes_[static_cast<size_t>(stack_.back())];
      stack_.pop_back();
      if (!n.box.overlaps(box)) continue;
      if (n.left < 0) {
        visit(n.payload);
      } else {
        stack_.push_back(n.left);
        stack_.push_back(n.right);
      }
    }
  }

 private:
  struct Node {
    Aabb box;
    int parent = -1;
    int left = -1;  // -1 for a leaf
    int right = -1;
    int height = 0;  // leaves 0; -1 marks a free node
    int payload = -1;
    int nextFree = -1;
  };

  Node& at(int i) { return nodes_[static_cast<size_t>(i)]; }
  const Node& at(int i) const { return nodes_[static_cast<size_t>(i)]; }
  int allocate();
  void release(int i);
  void link(int leaf);
  void unlink(int leaf);
  void refit(int from);
  int balance(int a);
  int check(int i, int parent, bool& ok) const;

  std::vector<Node> nodes_;
  std::vector<int> stack_;
  int root_ = -1;
  int free_ = -1;
  std::size_t leaves_ = 0;
};

}  // namespace vm::physics
