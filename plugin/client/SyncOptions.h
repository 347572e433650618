// The client's settings. Each is asked for at the moment of use, on the synchronisation thread,
// so that a change in the settings window takes effect within a run.
#pragma once

#include <string>
#include <vector>

class SyncOptions {
 public:
  virtual ~SyncOptions() = default;

  virtual std::vector<std::string> ServerList() const = 0;
  virtual std::vector<std::string> RdVarList() const = 0;
  virtual bool SyncLines() const = 0;
  virtual bool SyncAreas() const = 0;
  virtual bool SyncImages() const = 0;
  virtual bool ForceAllServers() const = 0;
  virtual bool RecheckIfSyncFailed() const = 0;
  virtual bool DeleteHostsIfNotPresent() const = 0;
  virtual bool ApplySublistsSettings() const = 0;
};
