/*
 * Answers a plug-in's callbacks from containers in memory. Callback picks the instance by thread
 * id from a table shared by the whole process; Serve then takes the instance's mutex and hands the
 * request to the function for its kind, which reads and writes the caller's record in place.
 * Sublists, hosts and areas draw handles from one rising counter that starts at 1, which leaves 0
 * to mean "none", while lines go by position. SaveHost and Unindex keep the lookup by name or
 * address in step with the hosts.
 */
#include "tools/standin/Hostlist.h"

#include <stdexcept>
#include <utility>

#include "platform/Text.h"

namespace {

// A null slot is free. The constructor claims one and the destructor gives it back, so at most
// eight hostlists can live at once.
std::array<std::atomic<Hostlist*>, 8> liveHostlists;
// Until a real thread is named. Windows' thread ids are even.
std::atomic<uint32_t> nextMadeUpThreadId = 1;

// Nothing checks the type: the code and action of the request decide what `lparam` points to.
template <class Record>
Record& As(uintptr_t lparam) {
  return *reinterpret_cast<Record*>(lparam);
}

void Fill(HostRecord& record, const NetworkHost& host) {
  SetText(record.Name, host.Name);
  SetText(record.Address, host.Address);
}

// Overwrites the whole record, its handles included, so WalkStep may set Handle and NextHandle
// only afterwards.
template <class Record>
void Fill(Record& record, const Record& stored) {
  record = stored;
}

// One step of a walk that the caller drives. Handle 0 asks for the first object, another value for
// that very object. With handles 3 and 5 stored, asking for 0 returns 3 with NextHandle 5, and
// asking for 5 returns 5 with NextHandle 0. An empty list or an unknown handle gives Handle 0.
template <class Objects, class Record>
void WalkStep(const Objects& objects, Record& record) {
  const uint32_t wanted = record.Handle;
  auto at = wanted == 0 ? objects.begin() : objects.find(wanted);
  if (at == objects.end()) {
    record.Handle = 0;
    return;
  }
  Fill(record, at->second);
  record.Handle = at->first;
  record.NextHandle = ++at == objects.end() ? 0 : at->first;
}

template <class Object>
std::vector<Object> ValuesOf(const std::map<uint32_t, Object>& objects) {
  std::vector<Object> values;
  values.reserve(objects.size());
  for (const auto& [handle, object] : objects) values.push_back(object);
  return values;
}

}  // namespace

// The made-up ids run 1, 3, 5 and so on, so they cannot equal a real, even one. The contents are
// filled in before the slot is claimed, because Callback can reach the object from then on.
Hostlist::Hostlist(const Network& network) : pluginThreadId_(nextMadeUpThreadId.fetch_add(2)) {
  Replace(network);
  for (std::atomic<Hostlist*>& slot : liveHostlists)
    if (Hostlist* empty = nullptr; slot.compare_exchange_strong(empty, this)) return;
  throw std::runtime_error("Too many hostlists at once");
}

Hostlist::~Hostlist() {
  for (std::atomic<Hostlist*>& slot : liveHostlists)
    if (slot == this) slot = nullptr;
}

// Runs on the calling thread. An unknown thread id gets 0, the same answer as an unknown code.
int32_t LM_CALL Hostlist::Callback(uint32_t pluginThreadId, uint32_t code, uint32_t wparam, uintptr_t lparam) {
  for (Hostlist* hostlist : liveHostlists)
    if (hostlist && hostlist->pluginThreadId_ == pluginThreadId) return hostlist->Serve(code, wparam, lparam);
  return 0;
}

// The handle counter is not set back, so a handle from before never points to a new object. The
// menu stays as it is.
void Hostlist::Replace(const Network& network) {
  const std::lock_guard lock(mutex_);
  sublists_.clear();
  hosts_.clear();
  hostsByNameOrAddress_.clear();
  areas_.clear();
  for (const SublistRecord& sublist : network.Sublists) sublists_[++lastHandle_] = sublist;
  // SaveHost also fills the index. The variables are taken as they come, so their names must be in
  // lower case for ServeVariable to find them.
  for (const NetworkHost& host : network.Hosts) hosts_[SaveHost(0, host.Name, host.Address)].Variables = host.Variables;
  for (const AreaRecord& area : network.Areas) areas_[++lastHandle_] = area;
  lines_ = network.Lines;
}

Network Hostlist::Contents() const {
  const std::lock_guard lock(mutex_);
  return {ValuesOf(sublists_), ValuesOf(hosts_), lines_, ValuesOf(areas_)};
}

std::vector<MenuButtonRecord> Hostlist::Menu() const {
  const std::lock_guard lock(mutex_);
  return menu_;
}

// Holds the mutex for the whole request. It is not recursive, so the functions called from here
// must not call Contents, Menu or Replace.
int32_t Hostlist::Serve(uint32_t code, uint32_t action, uintptr_t lparam) {
  const std::lock_guard lock(mutex_);
  ++Requests;
  if (code == HostControlRequest) return ServeControl(action, lparam);
  if (code == HostMenuRequest) ServeMenu(action, lparam);
  if (code == HostVariableRequest) ServeVariable(action, As<VariableHead>(lparam));
  if (code != HostListRequest) return 0;
  // The list actions are told apart by upper bounds, so these tests must stay in this order.
  if (action <= HL_HOST_FIND) return static_cast<int32_t>(ServeHosts(action, lparam));
  if (action <= HL_SUBLIST_EXISTS) return static_cast<int32_t>(ServeSublists(action, As<SublistRecord>(lparam)));
  if (action <= HL_LINE_DELETE) return static_cast<int32_t>(ServeLines(action, lparam));
  ServeAreas(action, As<AreaRecord>(lparam));
  return 0;
}

// For HM_REMOVE `lparam` is the entry's id itself, otherwise the address of a record. The new id
// is written into the caller's record, which is how the plug-in learns it.
void Hostlist::ServeMenu(uint32_t action, uintptr_t lparam) {
  if (action == HM_REMOVE) {
    std::erase_if(menu_, [&](const MenuButtonRecord& entry) { return entry.Id == lparam; });
    return;
  }
  As<MenuButtonRecord>(lparam).Id = ++lastMenuId_;
  menu_.push_back(As<MenuButtonRecord>(lparam));
}

void Hostlist::ServeVariable(uint32_t action, VariableHead& head) {
  // The value's bytes lie directly behind the head.
  char* value = reinterpret_cast<char*>(&head + 1);
  const auto host = hosts_.find(head.HostHandle);
  const std::string name = AsciiLowerCase(TextOf(head.Name));
  if (action == HV_SET) {
    if (host != hosts_.end()) host->second.Variables[name].assign(value, head.Length);
    return;
  }
  // Length comes in as the room for the value and goes out as its full size, even if less was
  // copied: "2nd floor" with room for 4 yields "2nd " and Length 9. It stays 0 for an unknown host
  // or variable. No terminating null is written.
  const uint32_t room = std::exchange(head.Length, 0);
  if (host == hosts_.end()) return;
  const auto variable = host->second.Variables.find(name);
  if (variable == host->second.Variables.end()) return;
  variable->second.copy(value, room);
  head.Length = static_cast<uint32_t>(variable->second.size());
}

int32_t Hostlist::ServeControl(uint32_t action, uintptr_t lparam) {
  // A refresh without `lparam` concerns the whole list, otherwise one host.
  if (action == HC_REFRESH) ++(lparam == 0 ? FullRefreshes : HostRefreshes);
  if (action == HC_RECHECK) ++Rechecks;
  return action == HC_BUSY_QUERY && Busy ? 1 : 0;
}

uint32_t Hostlist::ServeHosts(uint32_t action, uintptr_t lparam) {
  if (action == HL_HOST_FIND) {
    // Here `lparam` is the address of a text, not of a record. The match is exact, and if several
    // hosts share the text, any of them may be returned.
    const auto found = hostsByNameOrAddress_.find(&As<const char>(lparam));
    return found == hostsByNameOrAddress_.end() ? 0 : found->second;
  }
  auto& record = As<HostRecord>(lparam);
  const uint32_t handle = record.Handle;
  if (action == HL_HOST_ENUM) WalkStep(hosts_, record);
  if (action == HL_HOST_SAVE) record.Handle = SaveHost(handle, TextOf(record.Name), TextOf(record.Address));
  if (action == HL_HOST_DELETE) {
    // Must come before the erase, since Unindex reads the texts from the stored host.
    Unindex(handle);
    hosts_.erase(handle);
  }
  return 0;
}

// Handle 0 makes a new host. For an existing one the old texts leave the index before they are
// overwritten, and its variables are kept. An empty address is not indexed.
uint32_t Hostlist::SaveHost(uint32_t handle, std::string_view name, std::string_view address) {
  if (handle == 0) handle = ++lastHandle_;
  Unindex(handle);
  NetworkHost& host = hosts_[handle];
  host.Name = name;
  host.Address = address;
  hostsByNameOrAddress_.emplace(name, handle);
  if (!address.empty()) hostsByNameOrAddress_.emplace(address, handle);
  return handle;
}

void Hostlist::Unindex(uint32_t handle) {
  const auto host = hosts_.find(handle);
  if (host == hosts_.end()) return;
  for (const std::string* text : {&host->second.Name, &host->second.Address})
    for (auto [at, end] = hostsByNameOrAddress_.equal_range(*text); at != end;)
      at = at->second == handle ? hostsByNameOrAddress_.erase(at) : std::next(at);
}

// Sublists are identified by name. The answer is the handle that the name had before the call,
// thus 0 for one that is only now added.
uint32_t Hostlist::ServeSublists(uint32_t action, SublistRecord& sublist) {
  if (action == HL_SUBLIST_ENUM) {
    WalkStep(sublists_, sublist);
    return 0;
  }
  uint32_t named = 0;
  for (const auto& [handle, stored] : sublists_)
    if (TextOf(stored.Name) == TextOf(sublist.Name)) named = handle;
  if (action == HL_SUBLIST_SAVE) sublists_[named != 0 ? named : ++lastHandle_] = sublist;
  return named;
}

uint32_t Hostlist::ServeLines(uint32_t action, uintptr_t lparam) {
  if (action == HL_LINE_DELETE) {
    // The lines behind the deleted one move down by one, so indexes that the caller holds for them
    // change.
    if (lparam < lines_.size()) lines_.erase(lines_.begin() + static_cast<ptrdiff_t>(lparam));
    return 0;
  }
  auto& line = As<LineRecord>(lparam);
  const auto index = static_cast<size_t>(line.Index);
  // Index -1 appends. As a size_t it is the largest value, so the range checks below do not apply
  // to it.
  if (action == HL_LINE_PUT && line.Index == -1) lines_.push_back(line);
  if (action == HL_LINE_PUT && index < lines_.size()) lines_[index] = line;
  if (action == HL_LINE_GET && index < lines_.size()) line = lines_[index];
  return static_cast<uint32_t>(lines_.size());
}

void Hostlist::ServeAreas(uint32_t action, AreaRecord& area) {
  if (action == HL_AREA_ENUM) WalkStep(areas_, area);
  // The stored record keeps whatever Handle the caller had in it; WalkStep reports the key
  // instead.
  if (action == HL_AREA_ADD) areas_[++lastHandle_] = area;
  if (action == HL_AREA_DELETE) areas_.erase(area.Handle);
}
