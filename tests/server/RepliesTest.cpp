#include <gtest/gtest.h>

#include <numeric>

#include "plugin/server/Conversation.h"
#include "tests/support/Fakes.h"
#include "tools/standin/Sample.h"

namespace {

struct Replies : testing::Test {
  std::string ReplyTo(std::string_view line) {
    MemoryStream peer;
    const bool known = HandleRequest({List.AsHost(), Images}, Rights, line, peer);
    EXPECT_EQ(known, !peer.Sent.empty());
    Sends = peer.Sends;
    return peer.Sent;
  }

  Hostlist List{SampleNetwork()};
  MemoryImages Images;
  ConnectionRights Rights{ShareLines | ShareAreas | ShareImages, {}, {}};
  int Sends = 0;
};

TEST_F(Replies, RecordsAreLaidOutByteForByte) {
  SublistRecord sublist{"a b", "1", "2", "3", "4", "5#", {}, 0, 0, {}};
  std::iota(sublist.Numbers, sublist.Numbers + 32, 4294967264U);
  LineRecord line{0, {}, {}, 1, 2, 3, 4294967295, "t1", "t2", "t3", "t$", "a b", {}};
  std::iota(line.NumbersA, line.NumbersA + 32, 100);
  std::iota(line.NumbersB, line.NumbersB + 32, 200);
  LineRecord second = line;
  second.Value1 = 9;
  const AreaRecord area{INT32_MIN, -2, 3, 4, 4294967295, "x=y", "\\", "a b", 0, 0, {}};
  List.Replace({{sublist}, {{"h 1", "a b\\=#$\r\n", {{"v w", "1\r\n2"}}}}, {line, second}, {area}});

  EXPECT_EQ(ReplyTo("listenum#ignored"), "listenum#a\\9b#1#2#3#4#5\\5#" + NumberFields(4294967264U, 32) + "$");
  const std::string numbers = NumberFields(100, 32) + NumberFields(200, 32);
  const std::string rest = "#2#3#4294967295#t1#t2#t3#t\\4#a\\9b#$";
  EXPECT_EQ(ReplyTo("lineenum#"), "lineenum#1#" + numbers + "9" + rest + "0#" + numbers + "1" + rest);
  EXPECT_EQ(Sends, 3);
  EXPECT_EQ(ReplyTo("areaenum#"), "areaenum#-2147483648#-2#3#4#4294967295#x\\6y#\\7#a\\9b#$");
  EXPECT_EQ(ReplyTo("hostenum#v\\9w#"), "hostenum#h\\91#a b\\=\\5\\4\\1\\2#v\\9w=1\\1\\22#$");
}

TEST_F(Replies, WantedVariablesAreFilteredAndSortedBackwards) {
  List.Replace({.Hosts = {{"h", "1", {{"map", "Lan"}, {"a", "1"}, {"b", "2"}, {"secret", "s"}}}}});
  Rights.Readable = SortedList({"Secret"});
  const std::string longest(63, 'x');
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"a#c#B#b#unclosed", "c=#B=2#a=1#"},
      {"MAP#map##", "MAP=Lan#=#"},
      {"secret#SECRET#secret\\3x#secret\\#", ""},
      {longest + "#" + longest + "x#", longest + "=#"},
  };
  for (const auto& [names, fields] : cases) EXPECT_EQ(ReplyTo("hostenum#" + names), "hostenum#h#1#" + fields + "$");
  Rights.Flags |= VarsAllowOnly;
  EXPECT_EQ(ReplyTo("hostenum#a#secret#map#"), "hostenum#h#1#secret=s#$");
}

TEST_F(Replies, AHostWithoutASublistIsTestedAsTheEmptyName) {
  List.Replace({.Hosts = {{"h", "1"}}});
  Rights = {ListsAllowOnly, SortedList({"lan"}), {}};
  EXPECT_EQ(ReplyTo("hostenum#"), "hostenum#");
  Rights.Sublists = SortedList({"lan", ""});
  EXPECT_EQ(ReplyTo("hostenum#"), "hostenum#h#1#$");
}

TEST_F(Replies, EachShareFlagOpensItsOwnKeywordsOnly) {
  const std::pair<std::string, uint32_t> cases[] = {
      {"lineenum", ShareLines}, {"areaenum", ShareAreas}, {"vimgenum", ShareImages}, {"vimgdata", ShareImages}};
  for (const auto& [keyword, flag] : cases) {
    Rights.Flags = (ShareLines | ShareAreas | ShareImages) & ~flag;
    EXPECT_EQ(ReplyTo(keyword + "#"), keyword + "$");
    Rights.Flags = flag;
    EXPECT_TRUE(ReplyTo(keyword + "#").starts_with(keyword + "#"));
  }
  for (const char* unknown : {"listenum", "LISTENUM#", "#", "", "listenum #"}) EXPECT_EQ(ReplyTo(unknown), "");
}

TEST_F(Replies, ImagesAreFoundByTheirOwnKeysAndNamedAsRequested) {
  Images.Contents = {{"maps\\b #.bmp", "#$\r\n"}, {"Maps\\A.gif", "x"}};
  EXPECT_EQ(ReplyTo("vimgenum#"), "vimgenum#Maps\\7A.gif#1_0-7#maps\\7b\\9\\5.bmp#4_0-7#$");
  EXPECT_EQ(ReplyTo("vimgdata#MAPS\\7B\\9\\5.BMP#maps\\7b\\9\\5.bmp##..\\7lmclsrv.ini#Maps\\7A.gif"),
            "vimgdata#MAPS\\7B\\9\\5.BMP#4_0-7##$\r\n#$");
}

TEST_F(Replies, NothingIsAnsweredBeforeALoginOrAfterARefusedOne) {
  const auto check = [](std::string_view login, std::string_view password) {
    return login == "a" && password == "b#c" ? std::make_unique<ConnectionRights>() : nullptr;
  };
  const struct {
    const char *Received, *Sent;
    ConversationEnd End;
  } cases[] = {
      {"a#b#c\r\nnonsense\r\n\r\nlineenum#\r\nareaenum#\r", "lineenum$\r\nareaenum$\r\n", ConversationEnd::Closed},
      {"a#b\r\na#b#c\r\nlineenum#\r\n", "", ConversationEnd::LoginRefused},
      {"lineenum#\r\n", "", ConversationEnd::LoginRefused},
      {"\r\n", "", ConversationEnd::LoginRefused},
      {"a#b", "", ConversationEnd::Closed},
  };
  for (const auto& c : cases) {
    MemoryStream peer{c.Received};
    EXPECT_EQ(Converse({List.AsHost(), Images}, peer, check, [] { return false; }), c.End) << c.Received;
    EXPECT_EQ(peer.Sent, c.Sent);
  }
}

TEST_F(Replies, AReplyThatCannotBeWholeEndsTheConversation) {
  const auto converse = [&](MemoryStream& peer) {
    const auto admit = [](std::string_view, std::string_view) { return std::make_unique<ConnectionRights>(); };
    Converse({List.AsHost(), Images}, peer, admit, [] { return false; });
  };
  MemoryStream gone{"#\rlineenum#\rhostenum#\r"};
  gone.AfterSend = [] { return false; };
  converse(gone);
  EXPECT_EQ(List.Requests, 0);

  MemoryStream overtaken{"#\rhostenum#\r"};
  overtaken.AfterSend = [&] {
    if (overtaken.Sends == 2) List.Replace(SampleNetwork());  // under new handles
    return true;
  };
  EXPECT_THROW(converse(overtaken), std::runtime_error);
  EXPECT_EQ(overtaken.Sent, "hostenum#printer#192.0.2.10#$");
}

TEST_F(Replies, ALineDeletedMeanwhileMakesNoOtherGoOut) {
  const auto deleteAfterSend = [&](MemoryStream& peer, int send) {
    List.Replace({.Lines = {MakeLine("lan", "a"), MakeLine("", ""), MakeLine("lan", "b")}});
    peer.AfterSend = [&] {
      if (peer.Sends == send) List.AsHost().DeleteLine(0);
      return true;
    };
    HandleRequest({List.AsHost(), Images}, Rights, "lineenum#", peer);
  };
  MemoryStream early, late;
  deleteAfterSend(early, 1);
  EXPECT_EQ(early.Sent, ReplyTo("lineenum#"));
  EXPECT_EQ(early.Sends, 3);
  EXPECT_THROW(deleteAfterSend(late, 2), std::runtime_error);  // "b" went out twice
}

TEST_F(Replies, AReplyEndsAtItsFirstFailedSend) {
  Images.Contents = {{"a", "1"}, {"b", "2"}};
  for (const char* request : {"listenum#", "lineenum#", "areaenum#", "hostenum#a#b#", "vimgenum#", "vimgdata#a#b#"}) {
    for (const int failing : {1, 2}) {
      MemoryStream peer;
      int requestsAtFailure = 0;
      peer.AfterSend = [&] {
        if (peer.Sends == failing) requestsAtFailure = List.Requests;
        return peer.Sends < failing;
      };
      HandleRequest({List.AsHost(), Images}, Rights, request, peer);
      EXPECT_EQ(peer.Sends, failing) << request;
      EXPECT_EQ(List.Requests, requestsAtFailure) << request;
    }
  }
}

}  // namespace
