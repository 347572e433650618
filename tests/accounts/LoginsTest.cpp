#include <gtest/gtest.h>

#include "plugin/accounts/LoginList.h"
#include "plugin/accounts/Logins.h"

TEST(LoginList, GivesTheSmallestFreeNumber) {
  const std::pair<const char*, uint32_t> cases[] = {{"", 0},       {"0|1|3|", 2}, {"1|2|", 0},
                                                    {"x|1|1|", 2}, {"0|1", 1},    {"2| 1|0|", 3}};
  for (const auto& [value, number] : cases) EXPECT_EQ(FreeLoginNumber(ParseLoginList(value)), number) << value;
}

TEST(CheckLogin, NeedsTheFirstAccountsNamePasswordAndAddress) {
  const std::vector<LoginRecord> logins = {
      LoginRecord({"only", "pw", IpAllowOnly, "10.0.0.2 \r\n010.0.0.3\r\n10.0.0.1", "", ""}),
      LoginRecord({"only", "pw", 0, "", "", ""}),
      LoginRecord({"except", "p#w", 0, "10.0.0.1", "", ""}),
      LoginRecord({"nobody", "pw", IpAllowOnly, "", "", ""}),
      LoginRecord({"", "", 0, "", "", ""}),
  };
  const struct {
    const char *Login, *Password;
    uint32_t LastByte;
    bool Admitted;
  } cases[] = {
      {"only", "pw", 1, true},    {"only", "pw", 2, false},   {"only", "pw", 3, false},  {"Only", "pw", 1, false},
      {"only", "PW", 1, false},   {"only", "p", 1, false},    {"only", "", 1, false},    {"except", "p#w", 1, false},
      {"except", "p#w", 2, true}, {"nobody", "pw", 1, false}, {"unknown", "", 1, false}, {"", "", 1, true},
      {"only", "pwx", 1, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CheckLogin(logins, {c.LastByte << 24 | 10, c.Login, c.Password}) != nullptr, c.Admitted)
        << c.Login << '#' << c.Password << " from 10.0.0." << c.LastByte;
}
