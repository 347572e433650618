#include <gtest/gtest.h>

#include "platform/Files.h"
#include "platform/Socket.h"
#include "tools/standin/Station.h"

TEST(IniFile, AValueComesBackWholeOrIsNotWritten) {
  Station station;
  for (const size_t length : {size_t{2046}, size_t{2047}, size_t{2048}, TIniFile::kMaxValueLength}) {
    station.Settings.WriteString("s", "k", std::string(length, 'x'));
    EXPECT_EQ(station.Settings.ReadString("s", "k").size(), length);
  }
  EXPECT_THROW(station.Settings.WriteString("s", "k", std::string(TIniFile::kMaxValueLength + 1, 'y')),
               std::runtime_error);
  EXPECT_TRUE(station.Settings.ReadString("s", "k") == std::string(TIniFile::kMaxValueLength, 'x'));
}

TEST(CodePage, ListsIgnoreCaseByTheLocaleAndNothingElse) {
  ASSERT_EQ(GetACP(), 1252U);
  const SortedList list({"b", "CAF\xC9", "", "strasse", "a-b"});
  for (const char* text : {"B", "caf\xE9", "", "Strasse"}) EXPECT_TRUE(list.Contains(text)) << text;
  for (const char* text : {"cafe", "stra\xDF\x65", "ab", "b ", "b\x01"}) EXPECT_FALSE(list.Contains(text)) << text;
  for (const bool allowOnly : {true, false}) EXPECT_FALSE(AccessListTest(list, "stra\337e", allowOnly));
  EXPECT_EQ(LowerCase("CAF\xC9"), "caf\xE9");
}

TEST(Files, TheDirectoryPartEndsAtTheLastBackslashOrColon) {
  EXPECT_EQ(ExtractFilePath("C:\\a\\b.exe"), "C:\\a\\");
  EXPECT_EQ(ExtractFilePath("C:b.exe"), "C:");
  EXPECT_EQ(ExtractFilePath("b.exe"), "");
}

// That is this machine's outside address, so nothing connects to it.
TEST(Socket, TheEmptyNameResolvesToThisMachine) {
  StartSockets();
  char name[256] = "";
  ASSERT_EQ(gethostname(name, sizeof name), 0);
  EXPECT_EQ(ResolveHost(""), ResolveHost(name));
  EXPECT_EQ(ResolveHost("127.0.0.1"), htonl(INADDR_LOOPBACK));
}
