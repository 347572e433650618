// The login accounts in the settings file. A failed read or write throws, and leaves the writes before it.
#pragma once

#include <vector>

#include "platform/IniFile.h"
#include "plugin/accounts/LoginList.h"
#include "plugin/accounts/Logins.h"

inline constexpr char kServerSection[] = "Server";

LoginList ReadLoginList(const TIniFile& file);
std::string ReadLoginName(const TIniFile& file, const std::string& section);
LoginAccount ReadLogin(const TIniFile& file, const std::string& section);

// In the order of the list. An entry whose section is missing gives no record: it would be
// an account without name or password that sees every host.
std::vector<LoginRecord> ReadLoginRecords(const TIniFile& file);

// Adds an account with a generated name and password, and returns its number.
uint32_t AddLogin(TIniFile& file);
void WriteLogin(TIniFile& file, uint32_t number, const LoginAccount& account);
void DeleteLogin(TIniFile& file, uint32_t number);
