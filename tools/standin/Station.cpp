/*
 * Runs one plug-in in a temporary directory with its own settings file, images and hostlist, and
 * operates it through its settings window. Serve and SyncFrom write the settings, and Plugin loads
 * the module on first use. Control and Status find controls by id in that window, on which
 * Synchronise and AwaitSync rely to start a run and judge it by the status bar.
 */
#include "tools/standin/Station.h"

#include <fstream>
#include <stdexcept>

#include "platform/Files.h"
#include "platform/SecureRandom.h"
#include "plugin/Resource.h"
#include "plugin/accounts/EncipheredValues.h"
#include "plugin/accounts/LoginStore.h"
#include "tools/standin/Loopback.h"

namespace {

constexpr char kSettingsTitle[] = "Lumarek hostlist sharing client/server plug-in configuration";

// The random letters keep stations apart. The closing backslash lets callers append file names
// directly.
std::string NewDirectory() {
  const std::filesystem::path path = std::filesystem::temp_directory_path() / ("station-" + SecureRandomLetters(10));
  std::filesystem::create_directories(path);
  return path.string() + '\\';
}

BOOL CALLBACK Collect(HWND window, LPARAM list) {
  reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
  return TRUE;
}

// Searches depth first through all levels, because GetDlgItem looks only at direct children. Null
// when there is no such control.
HWND FindControl(HWND parent, int id) {
  for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (GetDlgCtrlID(child) == id) return child;
    if (HWND found = FindControl(child, id)) return found;
  }
  return nullptr;
}

}  // namespace

Station::Station(const Network& network)
    : Directory(NewDirectory()), Settings(Directory + "lmclsrv.ini"), List(network) {
  // Windows loads a module from another path as a separate one, so with its own copy each station
  // has its own global data, and several can run in one process.
  std::filesystem::copy_file(ProgramDirectory() + "lmclsrv.dll", Directory + "lmclsrv.dll");
}

Station::~Station() {
  // The plug-in must be stopped and unloaded first, as a loaded module's file cannot be deleted.
  plugin_.reset();
  std::error_code ignored;
  std::filesystem::remove_all(Directory, ignored);
}

void Station::Serve(const LoginAccount& account) {
  // The temporary listener is given a free port and closes at the end of this statement, which
  // releases the port for the server.
  port_ = Listener().Port();
  serverLine_ = account.Login + ':' + account.Password + "@127.0.0.1:" + std::to_string(port_);
  WriteLogin(Settings, 0, account);
  Settings.WriteString("Server", "LoginList", "0|");
  Settings.WriteInteger("Server", "Port", port_);
  Settings.WriteInteger("Server", "Active", 1);
}

void Station::SyncFrom(const std::string& serverList, const std::string& variables) {
  WriteEnciphered(Settings, "Client", "ServerList", serverList);
  WriteEnciphered(Settings, "Client", "RdVarList", variables);
  for (const char* key : {"SyncLines", "SyncAreas", "SyncImages"}) Settings.WriteInteger("Client", key, 1);
}

// Loads the plug-in on the first call and again on the first one after Stop.
PluginRunner& Station::Plugin() { return plugin_ ? *plugin_ : plugin_.emplace(Directory + "lmclsrv.dll", List); }

// Throws when no plug-in is loaded. The runner is dropped because its module is gone after the
// run.
int32_t Station::Stop() {
  const int32_t result = plugin_.value().Stop();
  plugin_.reset();
  return result;
}

HWND Station::Window() const {
  // Several windows of the thread may have this title; the one wanted holds the page control.
  for (HWND window : WindowsOfThread(plugin_.value().ThreadId(), kSettingsTitle))
    if (GetDlgItem(window, IDC_PAGECONTROL1)) return window;
  throw std::runtime_error("There is no settings window");
}

HWND Station::Control(int id) const {
  if (HWND control = FindControl(Window(), id)) return control;
  throw std::runtime_error("There is no control " + std::to_string(id));
}

void Station::Click(int id) const { SendMessageA(Control(id), BM_CLICK, 0, 0); }

std::string Station::Status(int statusBar, int panel) const {
  char text[256] = "";
  // The window belongs to this process, though to another thread, so it can write to this buffer
  // directly.
  SendMessageA(Control(statusBar), SB_GETTEXTA, panel, reinterpret_cast<LPARAM>(text));
  return text;
}

int Station::FailedRuns() const {
  const std::string status = Status(IDC_STATUSBAR2, 3);
  // Reads the number after the colon; stoi skips the blank before it. Without a colon, npos + 1 is
  // 0 and the whole text is read. Text without a number makes stoi throw.
  return std::stoi(status.substr(status.find(':') + 1));
}

// The button being enabled is taken as the end of the run. The count of ended runs must then equal
// `run`, so that a run that never began is not mistaken for a finished one.
bool Station::AwaitSync(int run) const {
  HWND button = Control(IDC_BUTTON4);
  if (!WaitUntil([button] { return IsWindowEnabled(button); })) throw std::runtime_error("The run does not end");
  if (EndedRuns() != run) throw std::runtime_error("The run did not take place");
  return Status(IDC_STATUSBAR2, 2) == "Last fails count: 0";
}

bool Station::Synchronise() const {
  // Must be read before the command is sent, or the run might already be counted.
  const int run = EndedRuns() + 1;
  HWND button = Control(IDC_BUTTON4);
  // SendMessageA returns once the window has handled the command, so AwaitSync does not look at
  // the button too early.
  SendMessageA(GetParent(button), WM_COMMAND, MAKEWPARAM(IDC_BUTTON4, BN_CLICKED), reinterpret_cast<LPARAM>(button));
  return AwaitSync(run);
}

void Station::PutImage(const std::string& key, std::string_view bytes) const {
  const std::string path = Directory + "Themes\\" + key;
  // A key may contain directories, as in "plans\first floor.bmp", and they must exist before the
  // file is written.
  ForceDirectories(path);
  if (!WriteWholeFile(path, bytes)) throw std::runtime_error("Cannot write " + path);
}

std::map<std::string, std::string> Station::Images() const {
  std::map<std::string, std::string> images;
  const std::filesystem::path themes = Directory + "Themes";
  // The iterator would throw for a missing directory; a station without images has an empty map
  // instead.
  if (!std::filesystem::exists(themes)) return images;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(themes))
    if (entry.is_regular_file()) images[entry.path().lexically_relative(themes).string()] = FileContents(entry.path());
  return images;
}

// Finds only top-level windows, and only those whose title matches exactly.
std::vector<HWND> WindowsOfThread(DWORD threadId, const std::string& title) {
  std::vector<HWND> windows;
  EnumThreadWindows(threadId, Collect, reinterpret_cast<LPARAM>(&windows));
  std::erase_if(windows, [&](HWND window) { return TextOfWindow(window) != title; });
  return windows;
}

std::string TextOfWindow(HWND window) {
  // One more than the length, for the null that GetWindowTextA writes. The second resize drops it
  // and also fits a text that has become shorter in between.
  std::string text(static_cast<size_t>(GetWindowTextLengthA(window)) + 1, '\0');
  text.resize(static_cast<size_t>(GetWindowTextA(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

std::string FileContents(const std::filesystem::path& path) {
  std::string bytes(static_cast<size_t>(std::filesystem::file_size(path)), '\0');
  // Binary mode keeps CR LF pairs as they are, so the bytes read match the size taken above.
  std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}
