#include <gmock/gmock.h>

#include "plugin/Messages.h"
#include "tests/support/Driving.h"
#include "tools/standin/Loopback.h"
#include "tools/standin/Probes.h"
#include "tools/standin/Sample.h"

namespace {

using testing::HasSubstr;
using testing::Not;

struct Server : testing::Test {
  void Start(const LoginAccount& account = kFullAccess, int limit = 16) {
    Host.Serve(account);
    Host.Settings.WriteInteger("Server", "PerHostLimit", limit);
    Host.Start();
  }

  Peer LogIn(uint8_t from = 1) const {
    Peer client(Host.Port(), from);
    EXPECT_THAT(client.Ask("me#pw\r\nlistenum#\r\n"), testing::StartsWith("listenum#"));
    return client;
  }

  void ExpectCounters(int total, int rejected, int serving) {
    OpenSettings(Host);
    AWAIT(Host.Status(IDC_STATUSBAR1, 1) == "Total requests: " + std::to_string(total) &&
          Host.Status(IDC_STATUSBAR1, 2) == "Rejected requests: " + std::to_string(rejected) &&
          Host.Status(IDC_STATUSBAR1, 3) == "Now serving: " + std::to_string(serving));
  }

  Station Host{SampleNetwork()};
};

TEST_F(Server, EachReplyFollowsBothKindsOfList) {
  const std::array<const char*, 3> replies[] = {{"listenum#\r\n", "Vault#", "Office#"},
                                                {"lineenum#\r\n", "leased", "uplink"},
                                                {"areaenum#\r\n", "strongroom", "open"},
                                                {"hostenum#\r\n", "payroll", "printer"},
                                                {"hostenum#map#location#\r\n", "location=", "map="}};
  for (const bool allowOnly : {true, false}) {
    Start({"me", "pw", ShareLines | ShareAreas | (allowOnly ? ListsAllowOnly | VarsAllowOnly : 0U), "", "vault",
           "LOCATION"});
    Peer client = LogIn();
    for (const auto& [request, listed, unlisted] : replies)
      EXPECT_THAT(client.Ask(request), testing::AllOf(HasSubstr(allowOnly ? listed : unlisted),
                                                      Not(HasSubstr(allowOnly ? unlisted : listed))));
    EXPECT_EQ(client.Ask("vimgenum#\r\n"), "vimgenum$\r\n");
    Host.Stop();
  }
}

TEST_F(Server, BadInputEndsItsOwnConnectionOnly) {
  Start({"me", "pw", 0, "127.0.0.2", "", ""});
  Peer bystander = LogIn();
  for (const char* login : {"me#wrong\r\n", "Me#pw\r\n", "nonsense\r\n"}) EXPECT_EQ(Peer(Host.Port()).Ask(login), "");
  EXPECT_EQ(Peer(Host.Port(), 2).Ask("me#pw\r\nlistenum#\r\n"), "");
  EXPECT_EQ(LogIn().Ask(std::string(65536, 'x')), "");
  std::ignore = Peer(Host.Port());
  EXPECT_EQ(bystander.Ask("what#\r\nlineenum#\r"), "lineenum$\r\n");
  EXPECT_EQ(bystander.Ask("\nareaenum#\r\n"), "areaenum$\r\n");
  ExpectCounters(6, 4, 1);
}

TEST_F(Server, TurnsClientsAwayOverTheLimitAndWhileTheHostIsBusy) {
  Start(kFullAccess, 2);
  const Peer first = LogIn();
  Host.List.Busy = true;
  EXPECT_EQ(Peer(Host.Port()).ReadLine(), "Server not ready now. Retry later.\r\n");
  Host.List.Busy = false;
  {
    const Peer second = LogIn();
    Peer third(Host.Port());
    EXPECT_EQ(third.ReadLine(), "Too many connections!\r\n");
    EXPECT_TRUE(third.IsClosed());
    LogIn(2);
  }
  ExpectCounters(4, 2, 1);
  LogIn();
}

TEST_F(Server, ServesManyClientsAtOnce) {
  constexpr int kClients = 40;
  Start(kFullAccess, kClients);
  std::vector<Peer> clients;
  clients.reserve(kClients);
  for (int i = 0; i < kClients; ++i) clients.push_back(LogIn());
  const std::string expected = clients[0].Ask("hostenum#map#\r\n");
  for (const Peer& client : clients) client.Send("hostenum#map#\r\n");
  for (Peer& client : clients) EXPECT_EQ(client.ReadLine(), expected);
  ExpectCounters(0, 0, kClients);
  clients.clear();
  ExpectCounters(kClients, 0, 0);
}

TEST_F(Server, ReportsAPortInUseAndStaysSwitchedOn) {
  const Listener squatter(INADDR_ANY);
  Host.Settings.WriteInteger("Server", "Port", squatter.Port());
  Host.Settings.WriteInteger("Server", "Active", 1);
  Host.Start();
  EXPECT_EQ(Host.Status(IDC_STATUSBAR1, 0), "Starting server error #10048");
  Host.Stop();
  EXPECT_EQ(Host.Settings.ReadString("Server", "Active"), "1");
}

TEST_F(Server, ChangingThePortStopsTheListenerButNoConnection) {
  Start();
  EXPECT_EQ(Host.Status(IDC_STATUSBAR1, 0), "Server running on port " + std::to_string(Host.Port()));
  Peer client = LogIn();
  const uint16_t port = Listener().Port();
  SetText(Host, IDC_CSPINEDIT1, std::to_string(port + 65536));
  EXPECT_EQ(Host.Status(IDC_STATUSBAR1, 0), "Server not running");
  EXPECT_THROW(Peer{Host.Port()}, std::runtime_error);
  EXPECT_THAT(client.Ask("hostenum#\r\n"), HasSubstr("printer"));

  OpenSettings(Host);
  Host.Click(IDC_CHECKBOX1);
  EXPECT_EQ(Host.Status(IDC_STATUSBAR1, 0), "Server running on port " + std::to_string(port + 65536));
  EXPECT_EQ(Peer(port).Ask("me#pw\r\nvimgenum#\r\n"), "vimgenum#$\r\n");
}

TEST_F(Server, AcceptsOnNoSocketButItsOwn) {
  Start();
  const Listener hostsOwn;
  const Peer caller(hostsOwn.Port());
  SendMessageA(Host.Window(), WM_PLUGIN_SOCKET, hostsOwn.Socket(), FD_ACCEPT);
  EXPECT_TRUE(hostsOwn.HasCaller());
}

TEST_F(Server, AConnectionWithoutAThreadIsUndone) {
  Start();
  DenyThreads(Host);
  EXPECT_TRUE(Peer(Host.Port()).IsClosed());
  ExpectCounters(0, 0, 0);
}

TEST_F(Server, TheShutdownEndsBlockedConnections) {
  Host.PutImage("a\\big.bmp", std::string(30'000'000, 'x'));
  const size_t threads = CountThreads();
  Start();
  IgnoreSocketShutdown(Host);
  Peer silent(Host.Port());
  Peer idle = LogIn();
  const Peer notReading = LogIn();
  notReading.Send("vimgdata#a\\7big.bmp#\r\n");
  u_long waiting = 0;
  AWAIT(ioctlsocket(notReading.Socket(), FIONREAD, &waiting) == 0 && waiting > 1000);

  EXPECT_EQ(Host.Stop(), 0);
  EXPECT_EQ(CountThreads(), threads);
  EXPECT_TRUE(silent.IsClosed());
  EXPECT_TRUE(idle.IsClosed());
}

}  // namespace
