#include "plugin/host/Host.h"

#include <cstring>

Walk<SublistRecord> Host::Sublists() const { return {*this, HL_SUBLIST_ENUM}; }
Walk<AreaRecord> Host::Areas() const { return {*this, HL_AREA_ENUM}; }
Walk<HostRecord> Host::Hosts() const { return {*this, HL_HOST_ENUM}; }

bool Host::LoadSublist(SublistRecord& sublist) const {
  sublist.Handle = static_cast<uint32_t>(RequestWith(HostListRequest, HL_SUBLIST_EXISTS, &sublist));
  if (sublist.Handle == 0) return false;
  RequestWith(HostListRequest, HL_SUBLIST_ENUM, &sublist);
  return true;
}

int32_t Host::LineCount() const {
  LineRecord query{};
  query.Index = -1;
  return RequestWith(HostListRequest, HL_LINE_GET, &query);
}

std::optional<LineRecord> Host::Line(int32_t index) const {
  // A real line may be blank. This mark tells it from a record that the host left unfilled.
  LineRecord unfilled{};
  unfilled.Index = index;
  unfilled.SublistName[0] = '\1';
  LineRecord line = unfilled;
  RequestWith(HostListRequest, HL_LINE_GET, &line);
  if (std::memcmp(&line, &unfilled, sizeof line) == 0) return std::nullopt;
  return line;
}

void Host::ReplaceLine(int32_t index, LineRecord& line) const {
  line.Index = index;
  RequestWith(HostListRequest, HL_LINE_PUT, &line);
}

void Host::DeleteArea(uint32_t handle) const {
  AreaRecord area{};
  area.Handle = handle;
  RequestWith(HostListRequest, HL_AREA_DELETE, &area);
}

uint32_t Host::FindHost(char* nameOrAddress) const {
  return static_cast<uint32_t>(RequestWith(HostListRequest, HL_HOST_FIND, nameOrAddress));
}

void Host::DeleteHost(uint32_t handle) const {
  HostRecord record{};
  record.Handle = handle;
  RequestWith(HostListRequest, HL_HOST_DELETE, &record);
}
