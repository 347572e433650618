// Texts kept sorted, and looked up, with letter case ignored.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/CodePage.h"

// Stands for every text that the locale's collation cannot tell from this one.
struct LookAlike {
  std::string_view Text;
};

// In the locale's order. Texts are equal only when they differ in nothing but letter case.
struct LessIgnoringCase {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const {
    const int order = Collate(a, b);
    return order != 0 ? order < 0 : a != b && LowerCase(a) < LowerCase(b);
  }
  bool operator()(LookAlike a, std::string_view b) const { return Collate(a.Text, b) < 0; }
  bool operator()(std::string_view a, LookAlike b) const { return Collate(a, b.Text) < 0; }
};

class SortedList {
 public:
  SortedList() = default;
  // Keeps duplicates.
  explicit SortedList(const std::vector<std::string>& texts) : entries_(texts.begin(), texts.end()) {}

  bool Contains(std::string_view text) const { return entries_.contains(text); }
  bool Contains(LookAlike text) const { return entries_.contains(text); }

  // Of texts that differ only in case, the first one stays.
  void AddUnique(std::string_view text) {
    if (!Contains(text)) entries_.emplace(text);
  }

  bool empty() const { return entries_.empty(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::multiset<std::string, LessIgnoringCase> entries_;
};
