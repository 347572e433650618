// Login accounts, and what they may see.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/SortedList.h"

enum LoginFlag : uint32_t {
  ShareLines = 0x01,
  ShareAreas = 0x02,
  IpAllowOnly = 0x04,
  ListsAllowOnly = 0x08,
  VarsAllowOnly = 0x10,
  ShareImages = 0x20,
};

// An account as it is edited and stored; each list is one text of lines.
struct LoginAccount {
  std::string Login;
  std::string Password;
  uint32_t Flags = 0;
  std::string IpList;
  std::string ListsList;
  std::string ReadVarList;
};

// An account as the login check uses it.
struct LoginRecord {
  explicit LoginRecord(const LoginAccount& account);

  std::string Login;
  std::string Password;
  uint32_t Flags;
  SortedList IpList;
  SortedList ListsList;
  SortedList ReadVarList;
};

// An allow-only list allows what it holds; any other list allows what it does not hold.
bool AccessListTest(const SortedList& list, std::string_view text, bool allowOnly);

// A connection's own copy of its login's rights: later changes to the account do not reach it.
struct ConnectionRights {
  bool Has(LoginFlag flag) const { return (Flags & flag) != 0; }
  bool MaySeeSublist(std::string_view name) const;
  bool MayReadVariable(std::string_view name) const;

  uint32_t Flags = 0;
  SortedList Sublists;
  SortedList Readable;
};

struct LoginRequest {
  uint32_t PeerAddress;  // IPv4, in network byte order
  std::string_view Login;
  std::string_view Password;
};

// Null when the login is refused. Only the first account of that name is tried.
std::unique_ptr<ConnectionRights> CheckLogin(const std::vector<LoginRecord>& logins, const LoginRequest& request);
