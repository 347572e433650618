// The stand-in's side of HostCallback: a hostlist and a plug-ins menu in memory.
#pragma once

#include <array>
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "plugin/host/Host.h"

struct NetworkHost {
  std::string Name;
  std::string Address;
  std::map<std::string, std::string> Variables{};

  bool operator==(const NetworkHost&) const = default;
};

// The contents of a hostlist, each list in the host's order.
struct Network {
  std::vector<SublistRecord> Sublists{};
  std::vector<NetworkHost> Hosts{};
  std::vector<LineRecord> Lines{};
  std::vector<AreaRecord> Areas{};
};

// Safe to use from any thread.
class Hostlist {
 public:
  explicit Hostlist(const Network& network = {});
  Hostlist(const Hostlist&) = delete;
  Hostlist& operator=(const Hostlist&) = delete;
  ~Hostlist();

  // Serves every hostlist of the process, and tells them apart by the plug-in's thread id.
  static int32_t LM_CALL Callback(uint32_t pluginThreadId, uint32_t code, uint32_t wparam, uintptr_t lparam);
  void ServeThread(uint32_t pluginThreadId) { pluginThreadId_ = pluginThreadId; }
  // The hostlist as a plug-in sees it.
  Host AsHost() const { return {Callback, pluginThreadId_}; }

  void Replace(const Network& network);
  Network Contents() const;
  std::vector<MenuButtonRecord> Menu() const;

  std::atomic<bool> Busy = false;
  std::atomic<int> Requests = 0;
  std::atomic<int> HostRefreshes = 0;
  std::atomic<int> FullRefreshes = 0;
  std::atomic<int> Rechecks = 0;

 private:
  int32_t Serve(uint32_t code, uint32_t action, uintptr_t lparam);
  void ServeMenu(uint32_t action, uintptr_t lparam);
  void ServeVariable(uint32_t action, VariableHead& head);
  int32_t ServeControl(uint32_t action, uintptr_t lparam);
  uint32_t ServeHosts(uint32_t action, uintptr_t lparam);
  uint32_t ServeSublists(uint32_t action, SublistRecord& sublist);
  uint32_t ServeLines(uint32_t action, uintptr_t lparam);
  void ServeAreas(uint32_t action, AreaRecord& area);
  uint32_t SaveHost(uint32_t handle, std::string_view name, std::string_view address);
  void Unindex(uint32_t handle);

  std::atomic<uint32_t> pluginThreadId_;
  mutable std::mutex mutex_;
  uint32_t lastHandle_ = 0;
  uint32_t lastMenuId_ = 0;
  std::vector<MenuButtonRecord> menu_;
  std::map<uint32_t, SublistRecord> sublists_;
  std::map<uint32_t, NetworkHost> hosts_;
  std::unordered_multimap<std::string, uint32_t> hostsByNameOrAddress_;
  std::vector<LineRecord> lines_;
  std::map<uint32_t, AreaRecord> areas_;
};
