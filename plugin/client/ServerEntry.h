// One line of the server list: "login:password@server:port".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "plugin/wire/Protocol.h"

struct ServerEntry {
  std::string Login;
  std::string Password;
  std::string Server;  // empty: this machine
  uint16_t Port = kDefaultPort;
};

// Every line gives an entry, and nothing is trimmed. A password cannot hold ":" or "@".
ServerEntry ParseServerEntry(std::string_view line);
