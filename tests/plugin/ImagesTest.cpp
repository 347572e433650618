#include <gmock/gmock.h>

#include "platform/Files.h"
#include "plugin/images/ThemesSource.h"
#include "tests/support/Driving.h"
#include "tests/support/Fakes.h"
#include "tools/standin/Loopback.h"
#include "tools/standin/Probes.h"

namespace {

using namespace std::string_literals;

std::atomic<int> writes;
std::atomic<DWORD> bytesLostInAWrite;

BOOL WINAPI WatchWrite(HANDLE file, LPCVOID bytes, DWORD count, LPDWORD written, LPOVERLAPPED overlapped) {
  ++writes;
  return WriteFile(file, bytes, count - bytesLostInAWrite, written, overlapped);
}

struct Images : testing::Test {
  void StartBoth() {
    Server.Serve(kFullAccess);
    Server.Start();
    Client.SyncFrom(Server.ServerLine());
    Client.Start();
    bytesLostInAWrite = 0;
    RedirectImport(Client.Plugin().Module(), "WriteFile", WatchWrite);
  }

  int FilesWrittenByARun() const {
    writes = 0;
    EXPECT_TRUE(Client.Synchronise());
    return writes;
  }

  std::string Listing() const { return Peer(Server.Port()).Ask("me#pw\r\nvimgenum#\r\n"); }

  Station Server, Client;
};

TEST_F(Images, TravelWholeAndAreWrittenOnlyWhenChanged) {
  const Files shared = {{"a b\\#$=;[1].GIF", "#$\r\n\0$\r\n"s}, {"maps\\big.bmp", std::string(300'000, '#')}};
  for (const auto& [key, bytes] : shared) Server.PutImage(key, bytes);
  for (const char* key : {"top.bmp", "maps\\c.bmp.txt", "maps\\d.jpg", "maps\\deep.bmp\\e.bmp"})
    Server.PutImage(key, "no");
  Server.PutImage("maps\\empty.bmp", "");
  StartBoth();
  EXPECT_THAT(Listing(), testing::HasSubstr("#maps\\7empty.bmp#0_"));
  EXPECT_EQ(FilesWrittenByARun(), 2);
  EXPECT_THAT(Client.Settings.ReadString("ImagesInfo_Remote", "maps\\7big.bmp"), testing::StartsWith("300000_"));
  EXPECT_EQ(FilesWrittenByARun(), 0);

  Client.PutImage("maps\\big.bmp", "edited here");
  EXPECT_EQ(FilesWrittenByARun(), 1);
  Client.Settings.WriteString("ImagesInfo_Remote", "maps\\7big.bmp", "300000_1-1");
  EXPECT_EQ(FilesWrittenByARun(), 1);
  Client.Settings.WriteString("ImagesInfo_Local", "maps\\7big.bmp", "300000_1-1");
  EXPECT_EQ(FilesWrittenByARun(), 1);
  EXPECT_TRUE(Client.Images() == shared);
}

TEST_F(Images, AChangedDirectoryIsOfferedAnew) {
  StartBoth();
  EXPECT_EQ(Listing(), "vimgenum#$\r\n");
  // The first has no directory to be watched in.
  for (const std::string name : {"first.bmp", "second.bmp"}) {
    Server.PutImage("maps\\" + name, "x");
    AWAIT(Listing().find(name) != std::string::npos);
  }
}

TEST(ImageCache, AgesAndNoticesTheTickCountWrapping) {
  EXPECT_FALSE(IsImageCacheStale(0x90000000, 0x90000000 + 300'000));
  EXPECT_TRUE(IsImageCacheStale(0x90000000, 0x90000000 + 300'001));
  EXPECT_TRUE(IsImageCacheStale(0xFFFFFFF0, 5));
  EXPECT_TRUE(IsImageCacheStale(0, 5));
}

TEST_F(Images, WhatCouldNotBeWrittenOrNotedIsWrittenAgain) {
  Server.PutImage("a\\1.bmp", "one");
  Server.PutImage("a\\2.bmp", "two");
  StartBoth();
  bytesLostInAWrite = 1;
  EXPECT_EQ(FilesWrittenByARun(), 2);
  EXPECT_FALSE(Client.Settings.SectionExists("ImagesInfo_Remote"));
  bytesLostInAWrite = 0;
  {
    const KernelHandle lock = LockSettings(Client);
    EXPECT_EQ(FilesWrittenByARun(), 2);
  }
  EXPECT_EQ(FilesWrittenByARun(), 2);
  {
    const KernelHandle lock = SeizeSettings(Client);
    EXPECT_EQ(FilesWrittenByARun(), 2);
  }
  EXPECT_EQ(Client.Images(), Server.Images());
}

TEST_F(Images, OneThatIsTooLargeDoesNotKeepTheHostsAway) {
  Server.List.Replace({.Hosts = {{"h", "1"}}});
  Server.PutImage("a\\huge.bmp", std::string(11'000'000, '\n'));
  StartBoth();
  EXPECT_EQ(FilesWrittenByARun(), 0);
  EXPECT_EQ(Client.List.Contents().Hosts.size(), 1U);
}

TEST_F(Images, AHostileServerReachesNothingOutsideThemesNorTheSettings) {
  const Listener listener;
  Client.SyncFrom("me:pw@127.0.0.1:" + std::to_string(listener.Port()));
  Client.Settings.WriteInteger("Client", "SyncOnStartup", 1);
  const std::string settings = FileContents(Client.Directory + "lmclsrv.ini");
  Client.Start();

  std::string reply = "vimgdata#";
  for (const std::string& name : {"..\\7x.bmp"s, "a/../../x.bmp"s, "..\\9/x.bmp"s, "../lmclsrv.ini"s, "a/NUL.bmp"s,
                                  Client.Directory + "x.bmp", "a/x\n[0]"s, "a/k=v.bmp"s, "[0]/x.bmp"s})
    reply += name + "#1_1-1#x#";
  Peer client = listener.Accept();
  client.ReadLine();
  client.ReadLine();
  client.Ask("vimgenum#a#1_1-1#$\r\n");
  EXPECT_EQ(client.Ask(reply + "a/s.bmp#1_1-1\r\n[Server]\r\nActive=1#x#$\r\n"), "listenum#\r\n");

  EXPECT_EQ(Client.Images(), (Files{{"a\\k=v.bmp", "x"}, {"[0]\\x.bmp", "x"}, {"a\\s.bmp", "x"}}));
  EXPECT_EQ(ListDirectory(Client.Directory).size(), 3U);  // the module, the settings file and Themes
  EXPECT_EQ(FileContents(Client.Directory + "lmclsrv.ini"), settings);
}

}  // namespace
