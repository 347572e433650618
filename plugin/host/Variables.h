// Reading and setting the metavariables of hosts.
#pragma once

#include <string_view>
#include <vector>

#include "plugin/host/Host.h"

// The metavariable that names a host's sublist.
inline constexpr std::string_view kSublistVariable = "map";
inline constexpr size_t kMaxVariableNameLength = sizeof(VariableHead::Name) - 1;

// A VariableHead with room for a value behind it. One buffer serves a whole request.
class VariableBuffer {
 public:
  size_t Capacity() const { return bytes_.size() - sizeof(VariableHead); }
  // Replaces the buffer by one with room for `length` and `spare` bytes; the contents are lost.
  void Enlarge(size_t length, size_t spare);

  VariableHead& Head() { return *reinterpret_cast<VariableHead*>(bytes_.data()); }
  char* Value() { return bytes_.data() + sizeof(VariableHead); }

 private:
  std::vector<char> bytes_ = std::vector<char>(4096);
};

// The value lies in the buffer, and lasts until the buffer's next use.
std::string_view GetHostVariable(const Host& host, uint32_t hostHandle, std::string_view name, VariableBuffer& buffer);

// The same in one request, cut to the buffer's present capacity.
std::string_view PeekHostVariable(const Host& host, uint32_t hostHandle, std::string_view name, VariableBuffer& buffer);

void SetHostVariable(const Host& host, uint32_t hostHandle, std::string_view name, std::string_view value,
                     VariableBuffer& buffer);
