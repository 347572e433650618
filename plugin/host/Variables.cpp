#include "plugin/host/Variables.h"

#include <algorithm>
#include <new>

namespace {

constexpr size_t kSpareForReading = 4096;
constexpr size_t kSpareForSetting = 1024;

void Ask(const Host& host, HostVariableAction action, uint32_t hostHandle, std::string_view name, size_t length,
         VariableBuffer& buffer) {
  VariableHead& head = buffer.Head();
  head.HostHandle = hostHandle;
  SetText(head.Name, name);
  head.Length = static_cast<uint32_t>(length);
  host.RequestWith(HostVariableRequest, action, &head);
}

}  // namespace

void VariableBuffer::Enlarge(size_t length, size_t spare) {
  if (length > UINT32_MAX - sizeof(VariableHead) - spare) throw std::bad_alloc();
  bytes_ = std::vector<char>(sizeof(VariableHead) + length + spare);
}

std::string_view PeekHostVariable(const Host& host, uint32_t hostHandle, std::string_view name,
                                  VariableBuffer& buffer) {
  Ask(host, HV_GET, hostHandle, name, buffer.Capacity(), buffer);
  return {buffer.Value(), std::min<size_t>(buffer.Head().Length, buffer.Capacity())};
}

std::string_view GetHostVariable(const Host& host, uint32_t hostHandle, std::string_view name, VariableBuffer& buffer) {
  const std::string_view value = PeekHostVariable(host, hostHandle, name, buffer);
  const uint32_t fullLength = buffer.Head().Length;
  if (value.size() == fullLength) return value;
  buffer.Enlarge(fullLength, kSpareForReading);
  return PeekHostVariable(host, hostHandle, name, buffer);
}

void SetHostVariable(const Host& host, uint32_t hostHandle, std::string_view name, std::string_view value,
                     VariableBuffer& buffer) {
  if (value.size() > buffer.Capacity()) buffer.Enlarge(value.size(), kSpareForSetting);
  std::copy(value.begin(), value.end(), buffer.Value());
  Ask(host, HV_SET, hostHandle, name, value.size(), buffer);
}
