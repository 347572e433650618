#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

// The local objects that a reply has not named so far: the candidates for deletion.
class Leftovers {
 public:
  void Add(uint32_t handle) {
    if (left_.insert(handle).second) inHostOrder_.push_back(handle);
  }
  void Remove(uint32_t handle) { left_.erase(handle); }
  bool Contains(uint32_t handle) const { return left_.contains(handle); }

  template <class Action>
  void ForEach(Action action) const {
    for (const uint32_t handle : inHostOrder_)
      if (left_.contains(handle)) action(handle);
  }

 private:
  std::vector<uint32_t> inHostOrder_;
  std::unordered_set<uint32_t> left_;
};
