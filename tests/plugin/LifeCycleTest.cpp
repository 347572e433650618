#include "forms/QuitKeeper.h"
#include "plugin/Messages.h"
#include "tests/support/Driving.h"
#include "tools/standin/Loopback.h"
#include "tools/standin/Probes.h"

namespace {

TEST(LifeCycle, GetInfoFillsItsRecordAndNoOtherByte) {
  Station station;
  const std::array<uint8_t, 3> cases[] = {{2, 81, 0}, {3, 0, 1}, {0, 82, 1}, {200, 0, 1}};
  for (const auto& [first, second, result] : cases) {
    std::string record(400, '.');
    record[0] = static_cast<char>(first);
    record[1] = static_cast<char>(second);
    std::string expected = record;
    expected.replace(2, 16, "\1\10Client-Server", 16);
    expected.replace(68, 82, "Allow distribution of hostlist information from plugin running as server to other", 82);
    EXPECT_EQ(station.Plugin().GetInfo(*reinterpret_cast<PluginInfoRecord*>(record.data())), result);
    EXPECT_EQ(record, expected);
  }
}

TEST(LifeCycle, OpensClosesAndOpensAgainThenSavesItsSettings) {
  const Owned<HWND, DestroyWindow> hostWindow(
      CreateWindowA("Static", "host", WS_VISIBLE | WS_POPUP, 0, 0, 99, 99, nullptr, nullptr, nullptr, nullptr));
  Station station;
  station.Start(hostWindow.Get());
  HWND window = station.Window();
  EXPECT_FALSE(IsWindowVisible(window));
  EXPECT_EQ(GetWindow(window, GW_OWNER), hostWindow.Get());
  const MenuButtonRecord entry = station.List.Menu().at(0);
  EXPECT_EQ(entry.Message, 0x901U);
  EXPECT_EQ(entry.AlwaysOne, 1U);
  EXPECT_NE(entry.Icon, 0U);

  OpenSettings(station);
  RECT inside;
  GetClientRect(window, &inside);
  EXPECT_EQ(std::pair(inside.right, inside.bottom), std::pair(635L, 418L));
  EXPECT_EQ(station.Status(IDC_STATUSBAR1, 0), "Server not running");
  EXPECT_EQ(station.Status(IDC_STATUSBAR1, 3), "Now serving: 0");
  EXPECT_EQ(station.Status(IDC_STATUSBAR2, 1), "Last ok: ");
  SendMessageA(window, WM_CLOSE, 0, 0);
  AWAIT(!IsWindowVisible(window));
  OpenSettings(station);
  SetText(station, IDC_CSPINEDIT3, "-7");

  // The window is active, and its owner's thread handles no messages while it waits.
  EXPECT_EQ(station.Stop(), 0);
  EXPECT_FALSE(IsWindow(window));
  EXPECT_TRUE(station.List.Menu().empty());
  EXPECT_TRUE(FileContents(station.Directory + "lmclsrv.ini")
                  .starts_with("[Server]\r\nPort=1215\r\nPerHostLimit=-7\r\nActive=0\r\n"));
}

TEST(LifeCycle, ServesTheNumbersOfItsFields) {
  Station station;
  station.Settings.WriteString("Server", "PerHostLimit", "0x20");
  station.Start();
  const std::pair<WPARAM, LRESULT> cases[] = {{1, 0}, {3, 32}, {4, 1}, {5, 240}, {6, 0}, {-1, 0}};
  for (const auto& [service, result] : cases)
    EXPECT_EQ(SendMessageA(station.Window(), WM_PLUGIN_SERVICE, service, 0), result) << service;
}

TEST(LifeCycle, CanBeUnloadedAndRunAgainAndLeavesNoThread) {
  Station station;
  station.Serve(kFullAccess);
  station.SyncFrom(station.ServerLine());
  const size_t threads = CountThreads();
  for (int round = 0; round < 3; ++round) {
    station.Start();
    EXPECT_TRUE(station.Synchronise());
    EXPECT_EQ(station.Stop(), 0);
    EXPECT_EQ(GetModuleHandleA((station.Directory + "lmclsrv.dll").c_str()), nullptr);
    EXPECT_EQ(CountThreads(), threads);
  }
}

TEST(LifeCycle, AnUnwritableSettingsFileSkipsNothingOfTheShutdown) {
  Station station;
  station.Settings.WriteInteger("Client", "SyncButtonEnabled", 1);
  station.Start();
  ASSERT_EQ(station.List.Menu().size(), 2U);
  const KernelHandle lock = LockSettings(station);
  EXPECT_EQ(station.Stop(), 0);
  EXPECT_TRUE(station.List.Menu().empty());
  EXPECT_EQ(station.Settings.ReadString("Server", "Port"), "");
}

TEST(LifeCycle, AnUnreadableSettingsFileIsNotTakenForAnEmptyOne) {
  Station station;
  station.Serve(kFullAccess);
  station.SyncFrom("me:pw@127.0.0.1");
  station.Settings.WriteInteger("Client", "DeleteHostsIfNotPresent", 0);
  const std::string stored = FileContents(station.Directory + "lmclsrv.ini");
  KernelHandle lock = SeizeSettings(station);
  station.Start();
  lock = {};
  EXPECT_EQ(station.Stop(), 0);
  ASSERT_EQ(FileContents(station.Directory + "lmclsrv.ini"), stored);

  lock = SeizeSettings(station);
  station.Start();
  station.Plugin().ChooseMenuEntry("Client-Server settings");
  HWND box = AwaitErrorBox(station);
  EXPECT_TRUE(IsWindowVisible(station.Window()));
  EXPECT_EQ(MessageIn(box), "Unable to read " + station.Directory + "lmclsrv.ini");
  SendMessageA(box, WM_CLOSE, 0, 0);
  AWAIT(!IsWindow(box));
  lock = {};
  OpenSettings(station);
  AWAIT(TextOf(station, IDC_MEMO6) == "me:pw@127.0.0.1");
  EXPECT_EQ(Peer(station.Port()).Ask("me#pw\r\nlistenum#\r\n"), "listenum#\r\n");
  SetText(station, IDC_CSPINEDIT3, "7");
  station.Stop();
  EXPECT_EQ(station.Settings.ReadString("Server", "PerHostLimit"), "7");
}

void OpenContextMenu(Station& station) {
  HWND field = station.Control(IDC_CSPINEDIT1);
  PostMessageA(field, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(field), -1);
  AWAIT(IsInMode(station, GUI_INMENUMODE));
}

void Drag(Station& station, HWND window) {
  PostMessageA(window, WM_SYSCOMMAND, SC_MOVE, 0);
  AWAIT(IsInMode(station, GUI_INMOVESIZE));
}

void DragAnErrorBox(Station& station) {
  const KernelHandle lock = LockSettings(station);
  PostMessageA(station.Control(IDC_BUTTON1), BM_CLICK, 0, 0);
  Drag(station, AwaitErrorBox(station));
}

TEST(LifeCycle, StopsFromWithinAnyModalLoop) {
  const auto dragTheWindow = [](Station& station) { Drag(station, station.Window()); };
  for (const auto enterLoop : {OpenContextMenu, +dragTheWindow, DragAnErrorBox}) {
    Station station;
    station.Serve(kFullAccess);
    station.Start();
    OpenSettings(station);
    HWND window = station.Window();
    enterLoop(station);
    station.Plugin().PostQuit();
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(window); }));
    PostMessageA(window, WM_CANCELMODE, 0, 0);  // so that a failure does not hang the test
    EXPECT_EQ(station.Stop(), 0);
    EXPECT_EQ(station.Settings.ReadString("Client", "SyncTimeout"), "240");
  }
}

// Only its own thread can destroy a window, and that is where a timer's function runs.
void CALLBACK DestroyOnTimer(HWND window, UINT, UINT_PTR, DWORD) { DestroyWindow(window); }

TEST(LifeCycle, ADestroyedWindowCostsNoSettings) {
  Station station;
  station.Serve(kFullAccess);
  station.Start();
  Peer client(station.Port());
  client.Ask("me#pw\r\nlistenum#\r\n");
  const std::string settings = FileContents(station.Directory + "lmclsrv.ini");
  HWND window = station.Window();
  ASSERT_NE(SetTimer(window, 99, 0, DestroyOnTimer), 0U);
  AWAIT(!IsWindow(window));
  EXPECT_EQ(station.Stop(), 0);
  EXPECT_EQ(FileContents(station.Directory + "lmclsrv.ini"), settings);
}

TEST(QuitKeeper, LeavesNeitherItsTimerNorARepeatOnTheThread) {
  MSG tick{};
  {
    const QuitKeeper keeper;
    PostQuitMessage(0);
    while (GetMessageA(&tick, nullptr, 0, 0) != 0) DispatchMessageA(&tick);
    GetMessageA(&tick, nullptr, WM_TIMER, WM_TIMER);
    DispatchMessageA(&tick);
  }
  EXPECT_FALSE(KillTimer(nullptr, tick.wParam));
  for (MSG left; PeekMessageA(&left, nullptr, 0, 0, PM_REMOVE);) EXPECT_NE(left.message, UINT{WM_QUIT});
}

TEST(LifeCycle, TheStandInProgramRunsIt) {
  const Station station;
  std::string command = '"' + ProgramDirectory() + "standin.exe\" \"" + station.Directory + ".\"";
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started;
  ASSERT_TRUE(
      CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started));
  const KernelHandle process(started.hProcess), thread(started.hThread);
  HWND host = nullptr;
  AWAIT(IsWindowVisible(host = FindWindowA(nullptr, "Stand-in host with Client-Server")));
  PostMessageA(host, WM_COMMAND, 1, 0);
  AWAIT(IsWindowVisible(FindWindowA(nullptr, "Lumarek hostlist sharing client/server plug-in configuration")));
  PostMessageA(host, WM_CLOSE, 0, 0);
  DWORD result = STILL_ACTIVE;
  AWAIT(GetExitCodeProcess(process.Get(), &result) && result != STILL_ACTIVE);
  EXPECT_EQ(result, 0U);
  EXPECT_EQ(station.Settings.ReadString("Server", "Port"), "1215");
}

}  // namespace
