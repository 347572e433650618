#include <gmock/gmock.h>

#include <cstdlib>
#include <regex>

#include "plugin/accounts/EncipheredValues.h"
#include "tests/support/Driving.h"
#include "tools/standin/Loopback.h"
#include "tools/standin/Probes.h"
#include "tools/standin/Sample.h"

namespace {

std::string LineFor(const Listener& server) { return "me:pw@127.0.0.1:" + std::to_string(server.Port()) + "\r\n"; }

// Plays a server up to the hostenum request, which it leaves to the test.
Peer AwaitHostRequest(const Listener& server) {
  Peer client = server.Accept();
  EXPECT_EQ(client.ReadLine(), "me#pw\r\n");
  EXPECT_EQ(client.ReadLine(), "listenum#\r\n");
  EXPECT_EQ(client.Ask("listenum#\r\n"), "hostenum#map#\r\n");
  return client;
}

struct Client : testing::Test {
  void Start(const std::string& servers, const std::map<std::string, int>& settings = {}) {
    WriteEnciphered(Host.Settings, "Client", "ServerList", servers);
    Host.Settings.WriteInteger("Client", "SyncButtonEnabled", 1);
    for (const auto& [key, value] : settings) Host.Settings.WriteInteger("Client", key, value);
    Host.Start();
  }
  void SyncFromMenu() { ASSERT_TRUE(Host.Plugin().ChooseMenuEntry("Synchronize now")); }
  std::string Held() const { return Describe(Host.List.Contents()); }

  Station Host;
  Listener First, Second;
};

TEST_F(Client, EndsWithTheServersDataAndAFurtherRunChangesNothing) {
  Station server(SampleNetwork());
  server.Serve(kFullAccess);
  server.Start();
  Host.SyncFrom(server.ServerLine(), "map\r\nlocation");
  Host.Start();
  Network expected = SampleNetwork();
  expected.Hosts[1].Variables.erase("secret");
  std::reverse(expected.Lines.begin(), expected.Lines.end());
  for (int run = 1; run <= 2; ++run) {
    ASSERT_TRUE(Host.Synchronise());
    EXPECT_EQ(Held(), Describe(expected));
    EXPECT_EQ(Host.List.FullRefreshes, run);
  }
  EXPECT_TRUE(std::regex_match(Host.Status(IDC_STATUSBAR2, 1), std::regex(R"(Last ok: 2\d{3}/\d\d/\d\d \d\d:\d\d)")));
}

TEST_F(Client, EachStepFollowsItsOwnBox) {
  Host.List.Replace({.Hosts = {{"mine", "1", {{"map", "lan"}}}}});
  Start(LineFor(First), {{"SyncAreas", 1}, {"DeleteHostsIfNotPresent", 0}});
  SyncFromMenu();
  Peer client = First.Accept();
  client.ReadLine();
  client.ReadLine();
  ASSERT_EQ(client.Ask("listenum#lan#$\r\n"), "areaenum#\r\n");
  client.Ask("areaenum#\r\n");
  client.Send("hostenum#\r\n");
  EXPECT_TRUE(Host.AwaitSync());
  EXPECT_EQ(Held(), "sublist lan\nhost mine at 1, map=lan\n");
}

TEST_F(Client, SavesAllFifteenKeysWithTheirDefaults) {
  Host.Start();
  Host.Stop();
  const std::string file = FileContents(Host.Directory + "lmclsrv.ini");
  EXPECT_TRUE(std::regex_search(
      file, std::regex("\\[Client\\]\r\nRdVarList=[a-p]+\r\nServerList=[a-p]+\r\nTimerInterval=1200\r\n"
                       "RecheckIfSyncFailedCount=1\r\nSyncTimeout=240\r\nTimerEnabled=0\r\nSyncButtonEnabled=0\r\n"
                       "SyncOnStartup=0\r\nSyncLines=0\r\nSyncAreas=0\r\nSyncImages=0\r\nForceAllServers=0\r\n"
                       "RecheckIfSyncFailed=0\r\nDeleteHostsIfNotPresent=1\r\nApplySublistsSettings=1\r\n")))
      << file;
}

TEST_F(Client, ItsSettingsSurviveARestart) {
  const std::string servers = std::string(16000 - 2, 's') + "\r\n";
  Start("", {{"TimerInterval", 5}, {"TimerEnabled", 2}, {"RecheckIfSyncFailedCount", 9999999}});
  SetText(Host, IDC_MEMO6, servers);
  SetText(Host, IDC_MEMO5, "");
  Host.Stop();
  EXPECT_EQ(Host.Settings.ReadString("Client", "TimerInterval"), "10");
  EXPECT_EQ(Host.Settings.ReadString("Client", "TimerEnabled"), "1");
  EXPECT_EQ(Host.Settings.ReadString("Client", "RecheckIfSyncFailedCount"), "999999");

  Host.Start();
  EXPECT_TRUE(TextOf(Host, IDC_MEMO6) == servers);
  EXPECT_EQ(TextOf(Host, IDC_MEMO5), "");
  SetText(Host, IDC_MEMO6, servers + servers);  // too long to store
  SetText(Host, IDC_CSPINEDIT5, "77");
  Host.Stop();
  EXPECT_TRUE(ReadEnciphered(Host.Settings, "Client", "ServerList") == servers);
  EXPECT_EQ(Host.Settings.ReadString("Client", "SyncTimeout"), "77");
}

TEST_F(Client, EachOfTheFourTriggersStartsARun) {
  Start("", {{"SyncOnStartup", 1}});
  AWAIT(Host.FailedRuns() == 1);
  SyncFromMenu();
  AWAIT(Host.FailedRuns() == 2);
  OpenSettings(Host);
  ShowPage(Host, 1);
  Host.Click(IDC_BUTTON4);
  AWAIT(Host.FailedRuns() == 3);
  Host.Click(IDC_CHECKBOX6);
  EXPECT_FALSE(Host.Plugin().ChooseMenuEntry("Synchronize now"));
  Host.Click(IDC_CHECKBOX5);
  SetText(Host, IDC_CSPINEDIT2, "1");  // the limits apply only when the field is left
  AWAIT(Host.FailedRuns() >= 5);
}

TEST_F(Client, TriesServersInOrderUntilOneSucceeds) {
  const Listener third;
  Start(LineFor(Listener()) + LineFor(First) + LineFor(Second) + LineFor(third));
  SyncFromMenu();
  AwaitHostRequest(First).Send("hostenum#cut#1#$short#2#$");
  Peer second = AwaitHostRequest(Second);
  EXPECT_EQ(Host.Status(IDC_STATUSBAR2, 0), "Synchronization in progress");
  EXPECT_FALSE(IsWindowEnabled(Host.Control(IDC_BUTTON4)));
  second.Send("hostenum#whole#3#$\r\n");
  EXPECT_TRUE(Host.AwaitSync());
  EXPECT_EQ(Held(), "host whole at 3\n");
  EXPECT_FALSE(third.HasCaller());
}

TEST_F(Client, ForcedServersAreAllUsedAndOneSuccessIsEnough) {
  Start(LineFor(First) + LineFor(Second) + LineFor(First), {{"ForceAllServers", 1}});
  SyncFromMenu();
  AwaitHostRequest(First).Ask("hostenum#a#1#$\r\n");
  AwaitHostRequest(Second).Ask("hostenum#b#2#$\r\n");
  AwaitHostRequest(First);
  EXPECT_TRUE(Host.AwaitSync());
  EXPECT_EQ(Held(), "host a at 1\nhost b at 2\n");
}

TEST_F(Client, TheWatchdogEndsAnExchangeWithASilentServer) {
  Start(LineFor(First), {{"SyncTimeout", 1}});
  IgnoreSocketShutdown(Host);
  EXPECT_FALSE(Host.Synchronise());
  EXPECT_EQ(First.Accept().ReadLine(), "me#pw\r\n");
  SetText(Host, IDC_CSPINEDIT5, "0");
  EXPECT_FALSE(Host.Synchronise());
  EXPECT_TRUE(First.Accept().IsClosed());
}

TEST_F(Client, AsksForARecheckAfterEveryNthFailureInARow) {
  Start("", {{"RecheckIfSyncFailed", 1}, {"RecheckIfSyncFailedCount", 3}});
  for (int run = 1; run <= 7; ++run) {
    EXPECT_FALSE(Host.Synchronise());
    EXPECT_EQ(Host.List.Rechecks, run / 3);
  }
  SetText(Host, IDC_MEMO6, LineFor(First));
  SyncFromMenu();
  AwaitHostRequest(First).Ask("hostenum#\r\n");
  EXPECT_TRUE(Host.AwaitSync(8));
  EXPECT_EQ(Host.Status(IDC_STATUSBAR2, 3), "Total fails count: 7");
}

TEST_F(Client, AShutdownWaitsForTheExchangeAndStartsNoOther) {
  Start(LineFor(First) + LineFor(Second), {{"ForceAllServers", 1}});
  SyncFromMenu();
  Peer server = AwaitHostRequest(First);
  Host.Plugin().PostQuit();
  AWAIT(Host.Status(IDC_STATUSBAR2, 0) == "Wait sync complete");
  EXPECT_FALSE(IsWindowEnabled(Host.Control(IDC_PAGECONTROL1)));
  Host.Plugin().PostQuit();
  server.Send("hostenum#late#1#$\r\n");
  EXPECT_EQ(Host.Stop(), 0);
  EXPECT_EQ(Held(), "host late at 1\n");
  EXPECT_FALSE(Second.HasCaller());
}

TEST_F(Client, WaitsForABusyHostUntilItIsIdleOrStops) {
  const auto syncWhileBusy = [&] {
    Host.List.Busy = true;
    const int requests = Host.List.Requests;
    SyncFromMenu();
    AWAIT(Host.List.Requests >= requests + 2);
    EXPECT_FALSE(First.HasCaller());
  };
  Start(LineFor(First), {{"RecheckIfSyncFailed", 1}});
  syncWhileBusy();
  Host.List.Busy = false;
  AwaitHostRequest(First).Ask("hostenum#\r\n");
  EXPECT_TRUE(Host.AwaitSync());
  syncWhileBusy();
  EXPECT_EQ(Host.Stop(), 0);
  EXPECT_EQ(Host.List.Rechecks, 1);
}

TEST_F(Client, ARunWithoutAThreadIsAFailedRun) {
  Start(LineFor(First));
  DenyThreads(Host);
  EXPECT_FALSE(Host.Synchronise());
  EXPECT_EQ(Host.Status(IDC_STATUSBAR2, 0), "Synchronization not active");
}

void* AllocateLittle(size_t size) { return size > 4'000'000 ? nullptr : std::malloc(size); }

TEST_F(Client, RunningOutOfMemoryFailsThatExchangeOnly) {
  Start(LineFor(First) + LineFor(Second));
  RedirectImport(Host.Plugin().Module(), "malloc", AllocateLittle);
  SyncFromMenu();
  const Peer endless = AwaitHostRequest(First);
  const std::string block(1 << 20, 'x');
  int blocks = 0;
  while (blocks < 200 && endless.Send(block)) ++blocks;
  ASSERT_LT(blocks, 200);
  AwaitHostRequest(Second).Ask("hostenum#h#1#$\r\n");
  EXPECT_TRUE(Host.AwaitSync());
  EXPECT_EQ(Held(), "host h at 1\n");
}

}  // namespace
