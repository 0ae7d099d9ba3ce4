#pragma once
// A list of raw pointers that may change while it is walked: an item removed
// during a walk leaves a tombstone compacted after it, an item added joins the
// next walk. Items remove themselves before they are freed.

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

template <class T>
class SteppedList {
 public:
  void Add(T& item) {
    if (std::find(items_.begin(), items_.end(), &item) == items_.end()) items_.push_back(&item);
  }

  void Remove(T& item) {
    const auto it = std::find(items_.begin(), items_.end(), &item);
    if (it == items_.end()) return;
    if (walking_) {
      *it = nullptr;
    } else {
      items_.erase(it);
    }
  }

  std::size_t Count() const {
    return static_cast<std::size_t>(std::count_if(items_.begin(), items_.end(), [](const T* i) { return i; }));
  }

  template <class Visit>
  void Walk(Visit&& visit) {
    walking_ = true;
    const std::size_t count = items_.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (T* item = items_[i]) visit(*item);
    }
    walking_ = false;
    std::erase(items_, nullptr);
  }

 private:
  std::vector<T*> items_;
  bool walking_ = false;
};

}  // namespace engine
