#include <gtest/gtest.h>

#include "plugin/wire/Escaping.h"
#include "plugin/wire/Fields.h"
#include "plugin/wire/Framing.h"
#include "tests/support/Fakes.h"

using namespace std::string_literals;
using Texts = std::vector<std::string>;

TEST(Escaping, FollowsTheTableAndGivesEveryByteBack) {
  EXPECT_EQ(EscapeText("\r\n\0$#=\\\t a\xFF"s), "\\1\\2\\3\\4\\5\\6\\7\\8\\9a\xFF");
  std::string all = "\\1";
  for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
  EXPECT_EQ(UnescapeText(EscapeText(all)), all);
}

TEST(Escaping, StaysInsideAMalformedField) {
  EXPECT_EQ(UnescapeText("ab\\"), "ab");
  EXPECT_EQ(UnescapeText("a\\0\\x"), "a\\0\\x");
  EXPECT_EQ(UnescapeText("a\0b"s), "a");
}

TEST(LineFramer, GivesTheSameLinesWhereverTheStreamIsCut) {
  const std::string bytes = "a\r\nb\rc\nd\r\n\r\n\ne\r\nrest";
  for (size_t first = 0; first <= bytes.size(); ++first) {
    for (size_t second = first; second <= bytes.size(); ++second) {
      LineFramer framer;
      Texts lines;
      for (const std::string& part :
           {bytes.substr(0, first), bytes.substr(first, second - first), bytes.substr(second)}) {
        ASSERT_TRUE(framer.Append(part));
        while (const auto line = framer.NextLine()) lines.emplace_back(*line);
      }
      ASSERT_EQ(lines, (Texts{"a", "b", "c\nd", "", "\ne"})) << first << ' ' << second;
    }
  }
}

TEST(LineFramer, BoundsThePendingTextOnly) {
  LineFramer framer;
  ASSERT_TRUE(framer.Append("done\r\nxxxxx"));
  ASSERT_EQ(framer.NextLine(), "done");
  EXPECT_TRUE(framer.Append(std::string(65530, 'x')));
  EXPECT_FALSE(framer.Append("\r"));
}

TEST(ReadReply, EndsAtCrLfOrGivesNothing) {
  char buffer[4];
  MemoryStream split{"listenum#a\r", "\nx", "later"};
  EXPECT_EQ(ReadReply(buffer, split), "listenum#a\r\nx");
  MemoryStream cutShort{"listenum#a#$\r"};
  EXPECT_EQ(ReadReply(buffer, cutShort), "");
}

TEST(RecordReader, KeepsMissingFieldsAndPilesUpSurplusOnes) {
  const std::string body = "a\\71#-5#$b#$" + NumberFields(0, 200) + "$unfinished#\r\n";
  RecordReader record(body);
  ASSERT_TRUE(record.Next());
  EXPECT_EQ(record.Text(0), "a\\1");
  EXPECT_EQ(record.Text(2), "");
  ASSERT_TRUE(record.Next());
  EXPECT_EQ(record.Text(0), "b");
  EXPECT_EQ(record.Signed(1), -5);
  ASSERT_TRUE(record.Next());
  EXPECT_EQ(record.Unsigned(126), 126U);
  EXPECT_EQ(record.Unsigned(127), 199U);
  EXPECT_FALSE(record.Next());
}
