// A stand-in host for programs to drive: a directory, a hostlist and a copy of the module, all its own.
#pragma once

#include <filesystem>
#include <optional>

#include "platform/IniFile.h"
#include "plugin/accounts/Logins.h"
#include "tools/standin/PluginRunner.h"

class Station {
 public:
  explicit Station(const Network& network = {});
  ~Station();

  // Settings, to be made before Start.
  // Makes it a server with this one account, on a free port.
  void Serve(const LoginAccount& account);
  // Makes it a client that asks for lines, areas and images too.
  void SyncFrom(const std::string& serverList, const std::string& variables = "map");
  // What a client puts in its list to reach this server.
  std::string ServerLine() const { return serverLine_; }
  uint16_t Port() const { return port_; }

  // Loads the module unless it is loaded.
  PluginRunner& Plugin();
  void Start(HWND parent = nullptr) { Plugin().Start(Directory, parent); }
  // Stops and unloads the plug-in, and gives its result.
  int32_t Stop();

  HWND Window() const;
  HWND Control(int id) const;
  // Returns when the button's handler has.
  void Click(int id) const;
  std::string Status(int statusBar, int panel) const;

  int FailedRuns() const;
  // Waits for the end of a synchronisation that has begun; true when it succeeded.
  // Throws unless it is the `run`-th, counted from 1.
  bool AwaitSync(int run = 1) const;
  bool Synchronise() const;

  void PutImage(const std::string& key, std::string_view bytes) const;
  // Every file below Themes, by its path from there.
  std::map<std::string, std::string> Images() const;

  const std::string Directory;  // ends with a backslash
  TIniFile Settings;
  Hostlist List;

 private:
  // Each success refreshes the whole hostlist once.
  int EndedRuns() const { return List.FullRefreshes + FailedRuns(); }

  uint16_t port_ = 0;
  std::string serverLine_;
  std::optional<PluginRunner> plugin_;
};

// The top-level windows of a thread that have this title.
std::vector<HWND> WindowsOfThread(DWORD threadId, const std::string& title);
std::string TextOfWindow(HWND window);
std::string FileContents(const std::filesystem::path& path);
