// What the host and the plug-in pass to each other when the plug-in is loaded and run.
#pragma once

#include <cstddef>
#include <cstdint>

// The calling convention of both exports and of HostCallback.
#ifdef _WIN32
#define LM_CALL __stdcall
#else
#define LM_CALL
#endif

using HostCallbackFunction = int32_t(LM_CALL*)(uint32_t pluginThreadId, uint32_t code, uint32_t wparam,
                                               uintptr_t lparam);

enum HostRequestCode : uint32_t {
  HostMenuRequest = 0x801,
  HostVariableRequest = 0x802,
  HostControlRequest = 0x803,
  HostListRequest = 0x807,
};

enum HostMenuAction : uint32_t { HM_ADD = 0, HM_REMOVE = 1 };
enum HostVariableAction : uint32_t { HV_GET = 2, HV_SET = 3 };
enum HostControlAction : uint32_t { HC_RECHECK = 0x28, HC_REFRESH = 0x400, HC_BUSY_QUERY = 0x100000 };

enum HostListAction : uint32_t {
  HL_HOST_ENUM = 0x01,
  HL_HOST_SAVE = 0x02,
  HL_HOST_DELETE = 0x04,
  HL_HOST_FIND = 0x08,
  HL_SUBLIST_ENUM = 0x10,
  HL_SUBLIST_SAVE = 0x20,
  HL_SUBLIST_EXISTS = 0x80,
  HL_LINE_GET = 0x100,
  HL_LINE_PUT = 0x200,
  HL_LINE_DELETE = 0x400,
  HL_AREA_ENUM = 0x800,
  HL_AREA_ADD = 0x1000,
  HL_AREA_DELETE = 0x2000,
};

struct PluginInfoRecord {
  uint8_t HostBytes[2];
  uint8_t PluginBytes[2];
  char Name[64];
  char Description[82];  // the part that the plug-in writes; the host's field may be longer
};
static_assert(offsetof(PluginInfoRecord, PluginBytes) == 2);
static_assert(offsetof(PluginInfoRecord, Name) == 4);
static_assert(offsetof(PluginInfoRecord, Description) == 68);

struct PluginEntryRecord {
  uint32_t Unused;
  void* ParentWindow;
  const char* UnusedText;
  const char* BasePath;  // a file in the directory of the settings file and of Themes
  HostCallbackFunction HostCallback;
};
#ifdef _WIN32
static_assert(offsetof(PluginEntryRecord, ParentWindow) == 4);
static_assert(offsetof(PluginEntryRecord, BasePath) == 12);
static_assert(offsetof(PluginEntryRecord, HostCallback) == 16);
#endif

// One entry of the host's plug-ins menu. It stays in place and unchanged from HM_ADD to HM_REMOVE.
struct MenuButtonRecord {
  uint32_t Id;  // written by the host; 0 while the entry is not registered
  uint32_t Message;
  uint32_t ThreadId;
  uint32_t Icon;
  uint32_t AlwaysZero;
  char Caption[64];
  uint32_t AlwaysOne;
  char Reserved[256];
};
static_assert(sizeof(MenuButtonRecord) == 344);
static_assert(offsetof(MenuButtonRecord, Message) == 4);
static_assert(offsetof(MenuButtonRecord, ThreadId) == 8);
static_assert(offsetof(MenuButtonRecord, Icon) == 12);
static_assert(offsetof(MenuButtonRecord, Caption) == 20);
static_assert(offsetof(MenuButtonRecord, AlwaysOne) == 84);

extern "C" {
int32_t LM_CALL LMPluginGetInfo(PluginInfoRecord* info);
// Runs the plug-in on the calling thread until that thread receives WM_QUIT.
int32_t LM_CALL LMPluginGo(PluginEntryRecord* entry);
}
