#include <gmock/gmock.h>

#include <numeric>

#include "platform/Guard.h"
#include "plugin/client/MapObjects.h"
#include "tests/support/Fakes.h"
#include "tools/standin/Sample.h"

namespace {

using namespace std::string_literals;

TEST(ServerEntry, ParsesEveryForm) {
  const struct {
    const char *Line, *Login, *Password, *Server;
    uint16_t Port;
  } cases[] = {
      {"l:p@s:12", "l", "p", "s", 12},
      {"p@s:12", "", "p", "s", 12},
      {"l:p@s", "l", "p", "s", 1215},
      {"l:p@12", "l", "p", "", 12},
      {"l:p@10.0.0.1", "l", "p", "10.0.0.1", 1215},
      {"l:p@s:", "l", "p", "s", 1215},
      {"l:p@s:x", "l", "p", "s", 1215},
      {"l:@s:70000", "l", "", "s", 4464},
      {"l:a:b@s:1", "l", "b", "s", 1},
      {"l:a:b@", "l", "b", "a", 1215},
      {" l:p @s:1", " l", "p ", "s", 1},
      {"server", "", "", "", 1215},
      {"server:12", "server", "", "", 12},
      {"", "", "", "", 1215},
  };
  for (const auto& c : cases) {
    const ServerEntry entry = ParseServerEntry(c.Line);
    EXPECT_THAT(entry, testing::FieldsAre(c.Login, c.Password, c.Server, c.Port)) << c.Line;
  }
}

const std::string kLan = "listenum#Lan#$\r\n";
const std::string kNoHosts = "hostenum#\r\n";

std::string LineText(const std::string& sublist, const std::string& label) {
  return "0#" + std::string(68, '#') + label + "####" + sublist + "#$";
}

std::string AreaText(const std::string& sublist, const std::string& label) {
  return "#####" + label + "##" + sublist + "#$";
}

struct Exchange : testing::Test {
  bool Run(MemoryStream peer) {
    char buffer[4096];
    const bool succeeded = RunExchange({List.AsHost(), Images, Options}, {"me", "p w", ""}, buffer, peer);
    Sent = peer.Sent;
    return succeeded;
  }
  std::string Held() const { return Describe(List.Contents()); }

  Hostlist List;
  MemoryImages Images;
  FixedOptions Options;
  std::string Sent;
};

TEST_F(Exchange, AsksInOrderAndTakesRefusalsInItsStride) {
  List.Replace({.Lines = {MakeLine("lan", "l")}, .Areas = {MakeArea("lan", "a")}});
  Options.Map = Options.Images = true;
  Options.Variables = {"map", "", "a b"};
  EXPECT_TRUE(Run({"vimgenum$\r\n", kLan, "lineenum$\r\n", "areaenum$\r\n", kNoHosts}));
  EXPECT_EQ(Sent, "me#p w\r\nvimgenum#\r\nlistenum#\r\nlineenum#\r\nareaenum#\r\nhostenum#map##a b#\r\n");
  EXPECT_EQ(Held(), "sublist Lan\nline l in lan\narea a in lan\n");
}

TEST_F(Exchange, OnlyAWholeHostenumReplyCounts) {
  Options.ApplySettings = false;
  List.Replace({.Hosts = {{"old", "1", {{"map", "lan"}}}}});
  for (const char* reply : {"", "hostenum#new#2#$", "hostenum$\r\n", "220 mail#new#2#$\r\n", "xhostenum#\r\n"}) {
    EXPECT_FALSE(Run({kLan, reply})) << reply;
    EXPECT_EQ(Held(), "host old at 1, map=lan\n");
  }
  EXPECT_FALSE(Run({"listenum#Lan#$"}));
  EXPECT_EQ(Sent, "me#p w\r\nlistenum#\r\n");
}

TEST_F(Exchange, ALostImageFramingEndsIt) {
  Options.Images = true;
  EXPECT_FALSE(Run({"vimgenum#a#1_0-0#$\r\n", "vimgdata#a#nostamp#", kLan, kNoHosts}));
  EXPECT_EQ(Held(), "");
}

TEST_F(Exchange, NewAndExistingSublistsTakeDifferentNumbers) {
  SublistRecord existing = MakeSublist("Old", "mine");
  std::iota(existing.Numbers, existing.Numbers + 32, 500);
  List.Replace({.Sublists = {existing}});
  const std::string rest = "#t1#t2#t3#t4#" + std::string(200, 'x') + "#" + NumberFields(100, 32) + "$";
  ASSERT_TRUE(Run({"listenum#Old" + rest + "New\\9one" + rest + "\r\n", kNoHosts}));

  const std::vector<SublistRecord> sublists = List.Contents().Sublists;
  ASSERT_EQ(sublists.size(), 2U);
  existing.Numbers[19] = 119;
  existing.Numbers[20] = 120;
  EXPECT_THAT(sublists[0].Numbers, testing::ElementsAreArray(existing.Numbers));
  uint32_t fresh[32] = {};
  for (const uint32_t n : {11, 12, 19, 20, 26, 27, 28, 29, 30}) fresh[n] = 100 + n;
  fresh[13] = 0x00C80140;
  EXPECT_THAT(sublists[1].Numbers, testing::ElementsAreArray(fresh));
  EXPECT_STREQ(sublists[1].Name, "New one");
  for (const SublistRecord& s : sublists)
    EXPECT_EQ(std::string(s.Text1) + s.Text2 + s.Text3 + s.Text4 + s.Text5, "t1t2t3t4" + std::string(127, 'x'));
}

TEST_F(Exchange, HostsAreMatchedByNameThenByAddress) {
  List.Replace({.Hosts = {{"a b", "1", {{"mine", "kept"}}}, {"renamed", "2"}, {"blank", ""}}});
  const std::string longName(70, 'n');
  const std::string longValue(5000, 'v');
  ASSERT_TRUE(Run({kLan, "hostenum#a\\9b#9#x=b=c\\3#plain#$two#2#$new##" + longName + "=" + longValue +
                             "#$noaddress#$raw#a\\9#$\r\n"}));
  const std::vector<NetworkHost> expected = {{"a b", "9", {{"mine", "kept"}, {"x", std::string("b=c\0", 4)}}},
                                             {"two", "2"},
                                             {"blank", ""},
                                             {"new", "", {{longName.substr(0, 63), longValue}}},
                                             {"raw", "a\\9"}};
  EXPECT_EQ(List.Contents().Hosts, expected);
  EXPECT_EQ(List.HostRefreshes, 4);
}

TEST_F(Exchange, TwoHostsOfAReplyNeverBecomeOneThroughAnAddress) {
  Options.ApplySettings = false;
  const std::pair<const char*, const char*> cases[] = {
      {"web#1#map=lan#$mail#1#map=lan#$", "host web at 1, map=lan\nhost mail at 1, map=lan\n"},
      {"web#1#$1#1#$", "host web at 1\nhost 1 at 1\n"},
      {"1#1#$web#1#$", "host 1 at 1\nhost web at 1\n"},
      {"srv#1#$web#srv#$", "host srv at 1\nhost web at srv\n"},
      {"web#1#$web#2#$", "host web at 2\n"},
      {"web#1#$#1#$", "host  at 1\n"},
  };
  for (const auto& [records, held] : cases) {
    List.Replace({.Hosts = {{"renamed", "1"}}});
    for (const bool deleteHosts : {false, false, true, true}) {
      Options.DeleteHosts = deleteHosts;
      ASSERT_TRUE(Run({kLan, "hostenum#"s + records + "\r\n"}));
      EXPECT_EQ(Held(), held) << records;
    }
  }
}

TEST_F(Exchange, DeletesOnlyUnsentHostsOfSynchronisedSublists) {
  Options.ApplySettings = false;
  List.Replace({.Hosts = {{"gone", "1", {{"map", "LAN"}}},
                          {"sent", "2", {{"map", "lan"}}},
                          {"other", "3", {{"map", "wan"}}},
                          {"none", "4"}}});
  Options.DeleteHosts = false;
  ASSERT_TRUE(Run({kLan, kNoHosts}));
  Options.DeleteHosts = true;
  ASSERT_TRUE(Run({"listenum#\r\n", kNoHosts}));
  EXPECT_EQ(List.Contents().Hosts.size(), 4U);
  ASSERT_TRUE(Run({kLan, "hostenum#sent#2#$\r\n"}));
  EXPECT_EQ(Held(), "host sent at 2, map=lan\nhost other at 3, map=wan\nhost none at 4\n");
}

TEST_F(Exchange, MapObjectsOfSynchronisedSublistsAreReplaced) {
  Options.Map = true;
  Options.ApplySettings = false;
  LineRecord mine = MakeLine("wan", "1");
  mine.Reserved[0] = 'r';
  List.Replace({.Lines = {mine, MakeLine("LAN", "old"), MakeLine("wan", "2")},
                .Areas = {MakeArea("LAN", "old"), MakeArea("wan", "1")}});
  ASSERT_TRUE(Run({kLan, "lineenum#" + LineText("Lan", "a") + LineText("Lan", "b") + "\r\n",
                   "areaenum#" + AreaText("Lan", "a") + "\r\n", kNoHosts}));
  EXPECT_EQ(Held(), "line 2 in wan\nline 1 in wan\nline a in Lan\nline b in Lan\narea 1 in wan\narea a in Lan\n");
  ASSERT_TRUE(Run({kLan, "lineenum#\r\n", "areaenum#\r\n", kNoHosts}));
  EXPECT_EQ(Held(), "line 1 in wan\nline 2 in wan\narea 1 in wan\n");
  EXPECT_EQ(List.Contents().Lines[0].Reserved[0], 'r');
}

TEST_F(Exchange, MapObjectsOutsideTheSublistsDoNotMultiply) {
  Options.Map = true;
  Options.ApplySettings = false;
  List.Replace({.Lines = {MakeLine("", "mine")}, .Areas = {MakeArea("", "mine")}});
  for (int run = 0; run < 3; ++run)
    ASSERT_TRUE(
        Run({kLan, "lineenum#" + LineText("", "x") + "\r\n", "areaenum#" + AreaText("", "x") + "\r\n", kNoHosts}));
  EXPECT_EQ(Held(), "line mine in \nline x in \narea mine in \narea x in \n");
}

TEST_F(Exchange, EveryFieldOfAMapObjectLandsInItsPlace) {
  Options.Map = true;
  ASSERT_TRUE(Run({kLan, "lineenum#" + NumberFields(0, 74) + "$\r\n",
                   "areaenum#-1#2#3#4#4294967295#" + std::string(300, 'x') + "#\\71#Lan#$\r\n", kNoHosts}));
  const LineRecord line = List.Contents().Lines.at(0);
  for (uint32_t n = 0; n < 32; ++n)
    EXPECT_THAT((std::array{line.NumbersA[n], line.NumbersB[n]}), testing::ElementsAre(1 + n, 33 + n));
  EXPECT_THAT((std::array{line.Value1, line.Value2, line.Value3, line.Value4}), testing::ElementsAre(65, 66, 67, 68));
  EXPECT_EQ(std::string(line.Text1) + line.Text2 + line.Text3 + line.Text4 + line.SublistName, "6970717273");
  const AreaRecord area = List.Contents().Areas.at(0);
  EXPECT_THAT((std::array{area.Value1, area.Value2, area.Value3, area.Value4}), testing::ElementsAre(-1, 2, 3, 4));
  EXPECT_EQ(area.Value5, 4294967295U);
  EXPECT_EQ(area.Text1, std::string(255, 'x'));
  EXPECT_STREQ(area.Text2, "\\1");
}

// A host that takes every added area for its first one.
int32_t LM_CALL MergeAreas(uint32_t thread, uint32_t code, uint32_t action, uintptr_t lparam) {
  if (code != HostListRequest || action != HL_AREA_ADD) return Hostlist::Callback(thread, code, action, lparam);
  reinterpret_cast<AreaRecord*>(lparam)->Handle = 1;
  return 0;
}

TEST_F(Exchange, AnAreaThatTheHostReportsBackSurvives) {
  List.Replace({.Areas = {MakeArea("lan", "first"), MakeArea("lan", "second")}});
  List.ServeThread(1000);
  SyncedSublists synced;
  synced.Add("lan");
  ApplyAreas({MergeAreas, 1000}, synced, AreaText("lan", "first"));
  EXPECT_EQ(Held(), "area first in lan\n");
}

// A host whose user deletes the first line just before a certain request.
int requestsUntilDeletion = 0;
int32_t LM_CALL DeleteALine(uint32_t thread, uint32_t code, uint32_t action, uintptr_t lparam) {
  if (--requestsUntilDeletion == 0) Hostlist::Callback(thread, HostListRequest, HL_LINE_DELETE, 0);
  return Hostlist::Callback(thread, code, action, lparam);
}

TEST_F(Exchange, ALineDeletedMeanwhileNeitherMakesNorCostsAnother) {
  List.ServeThread(1000);
  SyncedSublists synced;
  synced.Add("lan");
  const std::pair<int, const char*> cases[] = {
      {2, "line b in wan\nline  in \nline new in lan\n"},                 // after the count
      {3, "line  in \nline b in wan\n"},                                  // after a fetch: nothing is written
      {6, "line b in wan\nline  in \nline a in wan\nline new in lan\n"},  // before the writing
  };
  for (const auto& [request, held] : cases) {
    List.Replace({.Lines = {MakeLine("wan", "a"), MakeLine("", ""), MakeLine("wan", "b")}});
    requestsUntilDeletion = request;
    Guarded([&] { ApplyLines({DeleteALine, 1000}, synced, LineText("lan", "new")); });
    EXPECT_EQ(Held(), held) << request;
  }
}

}  // namespace
