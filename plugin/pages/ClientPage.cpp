// The page "Client settings": its section of the settings file, and what starts a synchronisation.
#include "platform/Duration.h"
#include "platform/Guard.h"
#include "plugin/MenuEntry.h"
#include "plugin/Messages.h"
#include "plugin/Unit2.h"
#include "plugin/accounts/EncipheredValues.h"

namespace {

constexpr char kClientSection[] = "Client";
constexpr char kRdVarListKey[] = "RdVarList";
constexpr char kServerListKey[] = "ServerList";
// "map" puts a host into its sublist; without it, hosts that leave the server are never deleted.
constexpr char kBuiltInVariables[] = "map";
constexpr int32_t kLargestNumber = 999999;

}  // namespace

// One row ties a key to its control through a member pointer. Setting up, loading and saving walk
// the same table, so a new number needs only a row here, and its range in SetUpClientPage.
struct TForm2::ClientNumber {
  const char* Key;
  TCSafeSpinEdit TForm2::*Field;
  int32_t Default;
};

const TForm2::ClientNumber TForm2::kClientNumbers[] = {
    {"TimerInterval", &TForm2::CSpinEdit2, 1200},
    {"RecheckIfSyncFailedCount", &TForm2::CSpinEdit4, 1},
    {"SyncTimeout", &TForm2::CSpinEdit5, 240},
};

// Unlike the numbers, these defaults are applied only in loading, when the key gives no value.
struct TForm2::ClientFlag {
  const char* Key;
  TCheckBox TForm2::*Box;
  int32_t Default;
};

const TForm2::ClientFlag TForm2::kClientFlags[] = {
    {"TimerEnabled", &TForm2::CheckBox5, 0},
    {"SyncButtonEnabled", &TForm2::CheckBox6, 0},
    {"SyncOnStartup", &TForm2::CheckBox7, 0},
    {"SyncLines", &TForm2::CheckBox8, 0},
    {"SyncAreas", &TForm2::CheckBox9, 0},
    {"SyncImages", &TForm2::CheckBox10, 0},
    {"ForceAllServers", &TForm2::CheckBox11, 0},
    {"RecheckIfSyncFailed", &TForm2::CheckBox12, 0},
    {"DeleteHostsIfNotPresent", &TForm2::CheckBox13, 1},
    {"ApplySublistsSettings", &TForm2::CheckBox14, 1},
};

void TForm2::SetUpClientPage() {
  Memo5.SetMaxLength(kMaxEncipheredTextLength);
  Memo6.SetMaxLength(kMaxEncipheredTextLength);
  CSpinEdit2.MinValue = 10;
  CSpinEdit2.MaxValue = kLargestNumber;
  CSpinEdit4.MinValue = 1;
  CSpinEdit4.MaxValue = kLargestNumber;
  // The ranges are set before the values, and the handlers are bound after them, so filling in the
  // defaults runs no handler.
  for (const ClientNumber& number : kClientNumbers) (this->*number.Field).SetValue(number.Default);
  CheckBox5.OnClick.Bind([this] { CheckBox5Click(); });
  // A new interval goes through the same handler as the box, so a running timer takes it up at
  // once.
  CSpinEdit2.OnChange.Bind([this] { CheckBox5Click(); });
  CheckBox6.OnClick.Bind([this] { CheckBox6Click(); });
  Button4.OnClick.Bind([this] { Button4Click(); });
  Timer1.OnTimer.Bind([this] { Timer1Timer(); });
}

void TForm2::LoadClientSettings() {
  Memo5.SetText(ReadEnciphered(IniFile, kClientSection, kRdVarListKey, kBuiltInVariables));
  Memo6.SetText(ReadEnciphered(IniFile, kClientSection, kServerListKey));
  for (const ClientNumber& number : kClientNumbers)
    (this->*number.Field).SetValue(IniFile.ReadInteger(kClientSection, number.Key, number.Default));
  bool timerEnabled = false;
  for (const ClientFlag& flag : kClientFlags) {
    const bool on = IniFile.ReadInteger(kClientSection, flag.Key, flag.Default) != 0;
    // Checking this box starts the timer, so its state is kept aside until the other settings are
    // in place.
    if (flag.Box == &TForm2::CheckBox5)
      timerEnabled = on;  // the timer starts last
    else
      (this->*flag.Box).SetChecked(on);
  }
  // This comes after the lists, numbers and other flags are loaded, so that a run at startup finds
  // them in the controls.
  if (CheckBox7.Checked()) Button4.Click();
  CheckBox5.SetChecked(timerEnabled);
}

// Each key stands alone: a list that is too long to store costs no other setting.
void TForm2::WriteClientSettings() {
  Guarded([this] { WriteEnciphered(IniFile, kClientSection, kRdVarListKey, Memo5.Text()); });
  Guarded([this] { WriteEnciphered(IniFile, kClientSection, kServerListKey, Memo6.Text()); });
  for (const ClientNumber& number : kClientNumbers)
    Guarded([&] { IniFile.WriteInteger(kClientSection, number.Key, (this->*number.Field).Value()); });
  for (const ClientFlag& flag : kClientFlags)
    Guarded([&] { IniFile.WriteInteger(kClientSection, flag.Key, (this->*flag.Box).Checked() ? 1 : 0); });
}

void TForm2::SaveClientSettings() {
  // The settings are written before the timer's box is cleared below; the other way round,
  // TimerEnabled would be stored as 0.
  if (HoldsSettings()) WriteClientSettings();
  Guarded([this] { CheckBox5.SetChecked(false); });
  Guarded([this] { RemoveSyncMenuEntry(); });
}

// Serves both the box and the interval. The timer is stopped, given its interval and started again
// only if the box is checked; the default of 1200 seconds becomes 1,200,000 milliseconds.
void TForm2::CheckBox5Click() {
  Timer1.SetEnabled(false);
  Timer1.SetInterval(SecondsToMilliseconds(CSpinEdit2.Value()));
  Timer1.SetEnabled(CheckBox5.Checked());
}

void TForm2::CheckBox6Click() {
  if (!CheckBox6.Checked()) {
    // An Id of 0 means that there is no entry, so a repeated click cannot add a second one.
    RemoveSyncMenuEntry();
  } else if (SyncMenuButton.Id == 0) {
    SyncMenuButton = MakeMenuEntry("Synchronize now", WM_PLUGIN_SYNCNOW, Icon());
    Hostlist.AddMenuEntry(SyncMenuButton);
  }
}

void TForm2::RemoveSyncMenuEntry() {
  if (SyncMenuButton.Id != 0) Hostlist.RemoveMenuEntry(SyncMenuButton.Id);
  // Resetting the Id makes a further call do nothing and lets CheckBox6Click add the entry again.
  SyncMenuButton.Id = 0;
}

void TForm2::SyncFromMenu() {
  // The button is disabled during a run, so a menu command given then is dropped.
  if (Button4.Enabled()) Button4.Click();
}

// No check is needed here: Button4Click returns at once during a run, and that tick is lost, not
// queued.
void TForm2::Timer1Timer() { Button4.Click(); }

// The button, the menu, the timer and the startup option all start a run here, and SyncActive
// keeps it to one at a time. It is set before the thread exists, and SyncFinished clears it.
void TForm2::Button4Click() {
  if (SyncActive) return;
  // A disabled button that kept the focus would leave the keyboard dead.
  if (GetFocus() == Button4.Handle()) SetFocus(PageControl1.Handle());
  Button4.SetEnabled(false);
  SyncActive = true;
  const SyncRun run{{Hostlist, ReceivedImages, *this}, Handle(), StopFlag, History};
  const bool started = Guarded([&] {
    StatusBar2.SetPanel(0, "Synchronization in progress");
    // The thread holds its own copy of the run, because this function returns while the thread is
    // still working.
    LatestSyncThread = Thread([run] { SyncThread(run); });
  });
  // With no thread to report the end, the run is ended here as failed. If SyncActive stayed true,
  // later clicks would do nothing.
  if (!started) FinishRun(run, false);
}

void TForm2::SyncFinished() {
  SyncActive = false;
  Button4.SetEnabled(true);
  StatusBar2.SetPanel(0, "Synchronization not active");
  StatusBar2.SetPanel(1, "Last ok: " + History.LastOkText);
  StatusBar2.SetPanel(2, "Last fails count: " + std::to_string(History.LastFails));
  StatusBar2.SetPanel(3, "Total fails count: " + std::to_string(History.TotalFails));
}
