// A value in the settings file, taken as each kind of value that the plug-in reads.
#include <algorithm>

#include "cipher/Unit5.h"
#include "plugin/accounts/LoginList.h"
#include "plugin/accounts/Logins.h"
#include "tests/fuzz/Fuzzing.h"

namespace {

void UseAsList(const std::string& text) {
  const LoginRecord login({"", "", 0, text, "", ""});
  for (const std::string& line : SplitLines(text)) {
    Check(!AccessListTest(login.IpList, line, false), "what is listed is found");
    Check(ParseServerEntry(line).Password.find_first_of(":@") == std::string::npos, "a password is one token");
  }
  Check(SplitLines(WithCrLf(text)) == SplitLines(text), "a memo keeps its lines");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view value = AsText(data, size);
  const std::string text(value.substr(0, value.find('\0')));
  Check(DecryptField(EncryptField(text, "key"), "key") == text, "an enciphered text comes back");
  UseAsList(DecryptField(value, "key"));
  UseAsList(text);

  if (const auto number = ParseSettingInteger(value))
    Check(ParseSettingInteger(std::to_string(*number)) == number, "a saved number comes back");

  const LoginList entries = ParseLoginList(value);
  const uint32_t free = FreeLoginNumber(entries);
  Check(std::count(entries.begin(), entries.end(), std::to_string(free)) == 0, "a new login takes no one's section");
  Check(ParseLoginList(FormatLoginList(entries)) == entries, "the login list comes back");
  return 0;
}
