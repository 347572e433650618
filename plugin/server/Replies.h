// The server's answer to each request, filtered by the login's rights.
#pragma once

#include <string_view>

#include "platform/Stream.h"
#include "plugin/accounts/Logins.h"
#include "plugin/host/Host.h"
#include "plugin/images/ImageReplies.h"

// All that a server has to offer.
struct SharedData {
  const Host& Hostlist;
  ImageSource& Images;
};

// Sends the reply record by record, without its closing CR LF. False, and nothing sent,
// when the line holds no known keyword. Throws when the reply cannot be completed.
bool HandleRequest(const SharedData& data, const ConnectionRights& rights, std::string_view line, Stream& peer);
