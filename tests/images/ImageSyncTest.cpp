#include <gtest/gtest.h>

#include "plugin/images/ImageNames.h"
#include "tests/support/Fakes.h"

namespace {

using namespace std::string_literals;

TEST(ImageNames, RefusesWhatWindowsWouldTakeForSomethingElse) {
  for (const std::string& name : {""s,
                                  "..\\7x.bmp"s,
                                  "a/../../x.bmp"s,
                                  "C:x.bmp"s,
                                  "a\\7x.bmp:s"s,
                                  "\\7x.bmp"s,
                                  "/x.bmp"s,
                                  "a/..\\9/x.bmp"s,
                                  ".../x.bmp"s,
                                  "a/\\9"s,
                                  "..\\3/x.bmp"s,
                                  "a/x\\2.bmp"s,
                                  "a/x.bmp\0y"s,
                                  "a/nul"s,
                                  "a/Con.bmp"s,
                                  "aux/x.bmp"s,
                                  "a/COM1\\9.gif"s,
                                  "a/lpt\xB9.bmp"s,
                                  "CONOUT\\4"s,
                                  "..\\x.bmp"s,
                                  "a/"s,
                                  std::string(3000, 'a')})
    EXPECT_EQ(CheckedImagePath(name), std::nullopt) << name;
  EXPECT_EQ(CheckedImagePath("a\\9b\\7..c\\5.bmp"), "a b\\..c#.bmp");
  for (const char* name : {"null/console.bmp", "a/com10.bmp", "a/x.con", ".a/\xE9.gif", "\x95\\/a.bmp"})
    EXPECT_EQ(CheckedImagePath(name), name);
}

TEST(ImageNames, OnlyPlainKeysAndStampsMayBeStored) {
  EXPECT_TRUE(IsPlainKey("a[1];\\7b\\6 c.bmp"));
  for (const char* key : {"a=b", "[0]", ";a", " a", "a ", "a\nb", "a\t"}) EXPECT_FALSE(IsPlainKey(key)) << key;
  EXPECT_EQ(FileStamp(1234, 129067776000000000), "1234_30050933-1550712832");
  EXPECT_TRUE(IsFileStamp("0_4294967295-1"));
  for (const char* stamp : {"", "1_2", "1-2_3", "1_2-", "1_2-3\r\n[0]", "1_2--3", "1_4294967296-3", "01_2-3"})
    EXPECT_FALSE(IsFileStamp(stamp)) << stamp;
}

std::string Entry(const std::string& name, const std::string& data) {
  return name + '#' + std::to_string(data.size()) + "_1-2#" + data + '#';
}

struct ImageSync : testing::Test {
  bool Run(std::initializer_list<std::string> dataReply) {
    Peer = MemoryStream(dataReply);
    Peer.Incoming.push_front("vimgenum#b#1_1-1#A#1_1-1#a#1_1-1#$\r\n");
    Images.Contents.clear();
    char buffer[256];
    return SyncImageFiles(Images, Peer, buffer);
  }

  MemoryStream Peer;
  MemoryImages Images;
};

TEST_F(ImageSync, ReadsTheReplyWhereverItIsSplit) {
  const std::string reply =
      "vimgdata#" + Entry("a\\7b", "$\r\n") + Entry("../x", "no") + Entry("c", "#1_1-1#") + "$\r\n";
  for (size_t first = 1; first < reply.size(); ++first) {
    for (size_t second = first; second < reply.size(); ++second) {
      ASSERT_TRUE(Run({reply.substr(0, first), reply.substr(first, second - first), reply.substr(second), "next"}));
      ASSERT_EQ(Images.Contents, (Files{{"a\\b", "$\r\n"}, {"c", "#1_1-1#"}})) << first << ' ' << second;
      ASSERT_EQ(Peer.Incoming.size(), 2U);  // the last chunk of the reply, and the one behind it
    }
  }
  EXPECT_EQ(Peer.Sent, "vimgenum#\r\nvimgdata#A#b#\r\n");
  EXPECT_TRUE(Run({"vimgdata$\r", "\n"}));
}

TEST_F(ImageSync, LosesTheFramingButKeepsWhatWasComplete) {
  for (const char* rest :
       {"b#4294967297_1-2#x#$\r\n", "b#4294967295_1-2#x#$\r\n", "b#1#x#$\r\n", "b#5_1-2#xx", "$\r", ""}) {
    EXPECT_FALSE(Run({"vimgdata#" + Entry("a", "1") + rest})) << rest;
    EXPECT_EQ(Images.Contents, (Files{{"a", "1"}})) << rest;
  }
  EXPECT_FALSE(Run({"Too many connections!\r\n"}));
}

TEST_F(ImageSync, AnEntryAtTheLimitCostsOnlyItself) {
  const size_t overhead = "b#10485000_1-2##"s.size();
  const std::string largest(10485344 - overhead, '$');
  EXPECT_TRUE(Run({"vimgdata#" + Entry("b", largest) + Entry("c", "3") + "$\r\n"}));
  EXPECT_TRUE(Images.Contents == (Files{{"b", largest}, {"c", "3"}}));
  EXPECT_TRUE(Run({"vimgdata#" + Entry("a", "1") + Entry("b", largest + '#') + Entry("c", "3") + "$\r\n"}));
  EXPECT_TRUE(Images.Contents == (Files{{"a", "1"}, {"c", "3"}}));
}

}  // namespace
