// The typed face of HostCallback. It keeps no state, so any number of threads can share one.
#pragma once

#include <cstdint>
#include <iterator>
#include <optional>

#include "plugin/host/HostApi.h"
#include "plugin/host/Records.h"

template <class Record>
class Walk;

class Host {
 public:
  Host(HostCallbackFunction callback, uint32_t pluginThreadId) : callback_(callback), pluginThreadId_(pluginThreadId) {}

  int32_t Request(HostRequestCode code, uint32_t action, uintptr_t value) const {
    return callback_(pluginThreadId_, code, action, value);
  }
  int32_t RequestWith(HostRequestCode code, uint32_t action, void* record) const {
    return Request(code, action, reinterpret_cast<uintptr_t>(record));
  }

  void AddMenuEntry(MenuButtonRecord& entry) const { RequestWith(HostMenuRequest, HM_ADD, &entry); }
  void RemoveMenuEntry(uint32_t id) const { Request(HostMenuRequest, HM_REMOVE, id); }

  bool IsBusy() const { return Request(HostControlRequest, HC_BUSY_QUERY, 2) != 0; }
  void Refresh(uint32_t hostHandle) const { Request(HostControlRequest, HC_REFRESH, hostHandle); }
  void RefreshAll() const { Refresh(0); }
  void Recheck() const { Request(HostControlRequest, HC_RECHECK, 0); }

  Walk<SublistRecord> Sublists() const;
  // Fills the record with the sublist of its Name; false when there is none.
  bool LoadSublist(SublistRecord& sublist) const;
  void SaveSublist(SublistRecord& sublist) const { RequestWith(HostListRequest, HL_SUBLIST_SAVE, &sublist); }

  int32_t LineCount() const;
  // Nothing when the list no longer reaches that far.
  std::optional<LineRecord> Line(int32_t index) const;
  void ReplaceLine(int32_t index, LineRecord& line) const;
  void AppendLine(LineRecord& line) const { ReplaceLine(-1, line); }
  void DeleteLine(int32_t index) const { Request(HostListRequest, HL_LINE_DELETE, static_cast<uint32_t>(index)); }

  Walk<AreaRecord> Areas() const;
  // The host may leave in Handle an area that it took for this one, and that must stay.
  void AddArea(AreaRecord& area) const { RequestWith(HostListRequest, HL_AREA_ADD, &area); }
  void DeleteArea(uint32_t handle) const;

  Walk<HostRecord> Hosts() const;
  uint32_t FindHost(char* nameOrAddress) const;
  // Adds the host when Handle is 0, and leaves the saved host's handle there.
  void SaveHost(HostRecord& record) const { RequestWith(HostListRequest, HL_HOST_SAVE, &record); }
  void DeleteHost(uint32_t handle) const;

 private:
  HostCallbackFunction callback_;
  uint32_t pluginThreadId_;
};

// One pass over a list of the host's, for a range-for: one request for each object.
template <class Record>
class Walk {
 public:
  struct Position {
    Walk* Of;
    const Record& operator*() const { return Of->record_; }
    void operator++() { Of->Advance(); }
    bool operator==(std::default_sentinel_t) const { return Of->record_.Handle == 0; }
  };

  Walk(const Host& host, HostListAction action) : host_(host), action_(action) {}

  Position begin() {
    Fetch();
    return {this};
  }
  std::default_sentinel_t end() const { return {}; }

  // True when the next object had been deleted meanwhile, so that the walk ended before the list did.
  bool BrokeOff() const { return brokeOff_; }

 private:
  void Fetch() { host_.RequestWith(HostListRequest, action_, &record_); }
  void Advance() {
    record_.Handle = record_.NextHandle;
    if (record_.Handle == 0) return;
    Fetch();
    brokeOff_ = record_.Handle == 0;
  }

  Host host_;
  HostListAction action_;
  Record record_{};
  bool brokeOff_ = false;
};
