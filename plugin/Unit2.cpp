// TForm2's life: its construction, the services for worker threads, and the shutdown.
#include "plugin/Unit2.h"

#include "forms/Application.h"
#include "platform/Guard.h"
#include "plugin/Messages.h"

namespace {

constexpr SIZE kClientSize{635, 418};
constexpr UINT kShutdownWakeMilliseconds = 100;

LRESULT ValueOrZero(TCSpinEdit& field) {
  int32_t value = 0;
  Guarded([&] { value = field.Value(); });
  return value;
}

}  // namespace

TForm2::TForm2(const Host& host, TIniFile& settings, const std::string& themesDirectory)
    : TForm(IDD_FORM2, IDI_FORM2, kClientSize),
      Hostlist(host),
      IniFile(settings),
      OfferedImages(themesDirectory),
      Server({Hostlist, OfferedImages}, Handle(), StopFlag),
      ReceivedImages(themesDirectory, settings) {
  SetUpServerPage();
  SetUpLoginEditor();
  SetUpClientPage();
  OnClose.Bind([this](TCloseAction& action) { FormClose(action); });
  WindowProc = [this](TMessage& message) { FormWindowProc(message); };
  RequestService(Handle(), SVC_SYNC_FINISHED);
}

TForm2::~TForm2() {
  DestroyHandle();  // now, while the members that handle its last messages exist
}

void TForm2::ShowSettings() {
  if (!StopFlag.IsSet()) {
    Timer2.SetEnabled(true);
    Timer2Timer();
  }
  ShowWindowAsync(Handle(), SW_SHOW);
  Show();
  // What could not be read is tried again. The error comes only now, so that it does not hold up the window.
  if (!SettingsLoaded) LoadServerSettings();
  if (ListView1.Count() == 0) FormShow();
}

void TForm2::FormClose(TCloseAction& action) {
  action = TCloseAction::None;
  ShowWindowAsync(Handle(), SW_HIDE);
  Timer2.SetEnabled(false);
}

void TForm2::FormWindowProc(TMessage& message) {
  if (message.Msg == WM_PLUGIN_SERVICE)
    message.Result = RunService(message.WParam, message.LParam);
  else if (message.Msg != WM_PLUGIN_SOCKET)
    WndProc(message);
  else if (WSAGETSELECTEVENT(message.LParam) == FD_ACCEPT)
    Server.Accept(message.WParam);
}

LRESULT TForm2::RunService(WPARAM service, LPARAM argument) {
  switch (service) {
    case SVC_LOGIN_CHECK:
      return reinterpret_cast<LRESULT>(CheckLogin(Logins, *reinterpret_cast<const LoginRequest*>(argument)).release());
    case SVC_CONNECTION_ENDED:
      return Server.ConnectionEnded(static_cast<SOCKET>(argument)) ? 1 : 0;
    case SVC_SYNC_FINISHED:
      // Lets the thread go first: the next run waits for it, and may start while an error is shown.
      ReplyMessage(0);
      SyncFinished();
      return 0;
    case SVC_GET_HOST_LIMIT:
      return ValueOrZero(CSpinEdit3);
    case SVC_GET_RECHECK_COUNT:
      return ValueOrZero(CSpinEdit4);
    case SVC_GET_SYNC_TIMEOUT:
      return ValueOrZero(CSpinEdit5);
    default:
      return 0;
  }
}

void TForm2::ShutdownPlugin() noexcept {
  StopFlag.Set();
  // Hiding or destroying an active window activates its parent, by messages to the host's thread,
  // which may be doing nothing but waiting for this one to end.
  SetParentWindow(nullptr);
  WatcherThread.Join();
  if (HoldsSettings()) SaveServerSettings();
  Guarded([this] { CheckBox1.SetChecked(false); });
  PageControl1.SetEnabled(false);
  Server.AbortConnections();
  WaitForWorkers();
  FreeLoginRecords();
  Timer2.SetEnabled(false);
  SaveClientSettings();
}

// Each worker ends with a request that only this thread can serve. Should the window have been
// destroyed along with its parent, no request arrives, and no worker waits for an answer either.
void TForm2::WaitForWorkers() noexcept {
  const UINT_PTR wakeUp = SetTimer(nullptr, 0, kShutdownWakeMilliseconds, nullptr);
  while (Handle() && (Server.NowServing() > 0 || SyncActive)) {
    Guarded([this] {
      if (Server.NowServing() > 0)
        StatusBar1.SetPanel(0, "Wait clients disconnect: " + std::to_string(Server.NowServing()));
      if (SyncActive) StatusBar2.SetPanel(0, "Wait sync complete");
    });
    HandleMessage();
  }
  KillTimer(nullptr, wakeUp);
}
