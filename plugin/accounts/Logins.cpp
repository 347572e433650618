#include "plugin/accounts/Logins.h"

#include <algorithm>
#include <array>
#include <bit>

#include "platform/Text.h"

namespace {

std::string DottedDecimal(uint32_t address) {
  std::string text;
  for (const uint8_t byte : std::bit_cast<std::array<uint8_t, 4>>(address)) text += std::to_string(byte) + '.';
  text.pop_back();
  return text;
}

}  // namespace

LoginRecord::LoginRecord(const LoginAccount& account)
    : Login(account.Login),
      Password(account.Password),
      Flags(account.Flags),
      IpList(SplitLines(account.IpList)),
      ListsList(SplitLines(account.ListsList)),
      ReadVarList(SplitLines(account.ReadVarList)) {}

bool AccessListTest(const SortedList& list, std::string_view text, bool allowOnly) {
  // A mere look-alike of a listed name is refused by both kinds of list: the host may take it
  // for that name, or for another.
  return allowOnly ? list.Contains(text) : !list.Contains(LookAlike{text});
}

bool ConnectionRights::MaySeeSublist(std::string_view name) const {
  return AccessListTest(Sublists, LowerCase(name), Has(ListsAllowOnly));
}

bool ConnectionRights::MayReadVariable(std::string_view name) const {
  return AccessListTest(Readable, name, Has(VarsAllowOnly));
}

std::unique_ptr<ConnectionRights> CheckLogin(const std::vector<LoginRecord>& logins, const LoginRequest& request) {
  const auto login = std::find_if(logins.begin(), logins.end(),
                                  [&](const LoginRecord& record) { return record.Login == request.Login; });
  if (login == logins.end()) return nullptr;
  if (!AccessListTest(login->IpList, DottedDecimal(request.PeerAddress), (login->Flags & IpAllowOnly) != 0))
    return nullptr;
  if (login->Password != request.Password) return nullptr;
  return std::make_unique<ConnectionRights>(ConnectionRights{login->Flags, login->ListsList, login->ReadVarList});
}
