// One admitted client, from its login line to its last request.
#pragma once

#include <functional>
#include <memory>

#include "plugin/server/Replies.h"

using LoginCheck = std::function<std::unique_ptr<ConnectionRights>(std::string_view login, std::string_view password)>;

enum class ConversationEnd { Closed, LoginRefused };

// An exception leaves its reply without the closing CR LF, so no client applies half of one.
ConversationEnd Converse(const SharedData& data, Stream& peer, const LoginCheck& checkLogin,
                         const std::function<bool()>& stopping);
