#include <gtest/gtest.h>

#include "platform/Duration.h"
#include "platform/Text.h"

TEST(Text, ReadsNumbersInEachOfItsThreeWays) {
  constexpr std::nullopt_t none = std::nullopt;
  const struct {
    const char* Text;
    std::optional<int32_t> Whole, Setting;
    uint32_t Leading;
  } cases[] = {
      {"12", 12, 12, 12},
      {" +7", 7, 7, 7},
      {"-2147483648", INT32_MIN, INT32_MIN, 0x80000000},
      {"4294967295", none, none, 0xFFFFFFFF},
      {"4294967297", none, none, 1},
      {"\t12abc", none, none, 12},
      {"0x41", none, 65, 0},
      {"0xFFFFFFFF", none, -1, 0},
      {"0x", none, none, 0},
      {"+-1", none, none, 0},
      {"", none, none, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseInteger(c.Text), c.Whole) << c.Text;
    EXPECT_EQ(ParseSettingInteger(c.Text), c.Setting) << c.Text;
    EXPECT_EQ(LeadingNumber(c.Text), c.Leading) << c.Text;
  }
}

TEST(Text, KnowsAllThreeLineBreaks) {
  EXPECT_EQ(SplitLines("b\r\nA\r\ra \nc\r\n"), (std::vector<std::string>{"b", "A", "", "a ", "c"}));
  EXPECT_EQ(WithCrLf("a\nb\rc\r\n\n"), "a\r\nb\r\nc\r\n\r\n");
}

TEST(Duration, SaturatesInsteadOfWrappingToAShortTime) {
  EXPECT_EQ(SecondsToMilliseconds(4294967), 4294967000U);
  EXPECT_EQ(SecondsToMilliseconds(4294968), 0xFFFFFFFEU);
  EXPECT_EQ(SecondsToMilliseconds(INT32_MAX), 0xFFFFFFFEU);
  EXPECT_EQ(SecondsToMilliseconds(-1), 4294966296U);
}
