// The listener's controls, status bar and settings, on the page "Server sharing settings".
#include "platform/Guard.h"
#include "plugin/Unit2.h"
#include "plugin/accounts/LoginStore.h"

namespace {

constexpr char kPortKey[] = "Port";
constexpr char kPerHostLimitKey[] = "PerHostLimit";
constexpr char kActiveKey[] = "Active";
constexpr int32_t kDefaultPerHostLimit = 16;
constexpr char kNotRunning[] = "Server not running";

}  // namespace

void TForm2::SetUpServerPage() {
  CSpinEdit1.SetValue(kDefaultPort);
  CSpinEdit3.SetValue(kDefaultPerHostLimit);
  StatusBar1.SetPanel(0, kNotRunning);
  CheckBox1.OnClick.Bind([this] { CheckBox1Click(); });
  CSpinEdit1.OnChange.Bind([this] { CSpinEdit1Change(); });
  Timer2.OnTimer.Bind([this] { Timer2Timer(); });
}

void TForm2::LoadServerSettings() {
  CSpinEdit1.SetValue(IniFile.ReadInteger(kServerSection, kPortKey, kDefaultPort));
  CSpinEdit3.SetValue(IniFile.ReadInteger(kServerSection, kPerHostLimitKey, kDefaultPerHostLimit));
  const bool active = IniFile.ReadInteger(kServerSection, kActiveKey, 0) != 0;
  // Without a watcher the cache still catches up, by its age.
  if (!WatcherThread.Started())
    Guarded([this] { WatcherThread = Thread([this] { ThemesWatchThread(OfferedImages, StopFlag); }); });
  LoadLoginRecords();
  CheckBox1.SetChecked(active);
  LoadClientSettings();
  SettingsLoaded = true;
}

// A failed write is not shown: a message box would hold up the host's own shutdown.
void TForm2::SaveServerSettings() {
  Guarded([this] { IniFile.WriteInteger(kServerSection, kPortKey, CSpinEdit1.Value()); });
  Guarded([this] { IniFile.WriteInteger(kServerSection, kPerHostLimitKey, CSpinEdit3.Value()); });
  Guarded([this] { IniFile.WriteInteger(kServerSection, kActiveKey, CheckBox1.Checked() ? 1 : 0); });
}

void TForm2::CheckBox1Click() {
  if (CheckBox1.Checked() == Server.IsListening()) return;
  if (Server.IsListening()) {
    Server.StopListening();
    StatusBar1.SetPanel(0, kNotRunning);
    return;
  }
  const auto port = static_cast<uint16_t>(CSpinEdit1.Value());
  if (!CheckBox1.Checked()) return;  // the field held no number, and rewriting it has cleared the box
  const int error = Server.StartListening(port);
  StatusBar1.SetPanel(0, Server.IsListening() ? "Server running on port " + CSpinEdit1.Text()
                                              : "Starting server error #" + std::to_string(error));
}

void TForm2::CSpinEdit1Change() { CheckBox1.SetChecked(false); }

void TForm2::Timer2Timer() {
  const SharingServer::Counters counters = Server.ReadCounters();
  StatusBar1.SetPanel(1, "Total requests: " + std::to_string(counters.TotalRequests));
  StatusBar1.SetPanel(2, "Rejected requests: " + std::to_string(counters.RejectedRequests));
  StatusBar1.SetPanel(3, "Now serving: " + std::to_string(Server.NowServing()));
}
