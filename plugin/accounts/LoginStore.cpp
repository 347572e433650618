#include "plugin/accounts/LoginStore.h"

#include "platform/SecureRandom.h"
#include "platform/Text.h"
#include "plugin/accounts/EncipheredValues.h"

namespace {

constexpr char kLoginListKey[] = "LoginList";
constexpr char kLoginKey[] = "login";
constexpr char kPasswordKey[] = "password";
constexpr char kIpListKey[] = "iplist";
constexpr char kListsListKey[] = "listslist";
constexpr char kReadVarListKey[] = "readvarlist";
constexpr char kFlagsKey[] = "flags";
constexpr size_t kPasswordLength = 10;

// With the top bit set, the flags may stand there as a signed or an unsigned number.
uint32_t ReadFlags(const TIniFile& file, const std::string& section) {
  const std::string value = file.ReadString(section, kFlagsKey);
  return ParseUnsigned(value).value_or(ParseSettingInteger(value).value_or(0));
}

void WriteLoginList(TIniFile& file, const LoginList& entries) {
  file.WriteString(kServerSection, kLoginListKey, FormatLoginList(entries));
}

}  // namespace

LoginList ReadLoginList(const TIniFile& file) { return ParseLoginList(file.ReadString(kServerSection, kLoginListKey)); }

std::string ReadLoginName(const TIniFile& file, const std::string& section) {
  return ReadEnciphered(file, section, kLoginKey);
}

LoginAccount ReadLogin(const TIniFile& file, const std::string& section) {
  return {.Login = ReadLoginName(file, section),
          .Password = ReadEnciphered(file, section, kPasswordKey),
          .Flags = ReadFlags(file, section),
          .IpList = ReadEnciphered(file, section, kIpListKey),
          .ListsList = ReadEnciphered(file, section, kListsListKey),
          .ReadVarList = ReadEnciphered(file, section, kReadVarListKey)};
}

std::vector<LoginRecord> ReadLoginRecords(const TIniFile& file) {
  std::vector<LoginRecord> records;
  for (const std::string& section : ReadLoginList(file))
    if (file.SectionExists(section)) records.emplace_back(ReadLogin(file, section));
  return records;
}

uint32_t AddLogin(TIniFile& file) {
  LoginList entries = ReadLoginList(file);
  const uint32_t number = FreeLoginNumber(entries);
  const std::string section = std::to_string(number);
  const std::string password = SecureRandomLetters(kPasswordLength);
  entries.push_back(section);
  WriteEnciphered(file, section, kLoginKey, "Login_" + section);
  WriteEnciphered(file, section, kPasswordKey, password);
  file.WriteInteger(section, kFlagsKey, 0);
  WriteLoginList(file, entries);
  return number;
}

void WriteLogin(TIniFile& file, uint32_t number, const LoginAccount& account) {
  const std::string section = std::to_string(number);
  WriteEnciphered(file, section, kLoginKey, account.Login);
  WriteEnciphered(file, section, kPasswordKey, account.Password);
  WriteEnciphered(file, section, kIpListKey, account.IpList);
  WriteEnciphered(file, section, kListsListKey, account.ListsList);
  WriteEnciphered(file, section, kReadVarListKey, account.ReadVarList);
  file.WriteInteger(section, kFlagsKey, static_cast<int32_t>(account.Flags));
}

void DeleteLogin(TIniFile& file, uint32_t number) {
  const std::string section = std::to_string(number);
  LoginList entries = ReadLoginList(file);
  if (std::erase(entries, section) > 0) file.EraseSection(section);
  WriteLoginList(file, entries);
}
