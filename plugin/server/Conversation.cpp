/*
 * Cuts the received bytes into lines and handles them in order. The first line must be a login
 * that checkLogin accepts; the lines after it are requests made with the rights it gave. The stop
 * is checked only between receives, once the complete lines at hand are done.
 */
#include "plugin/server/Conversation.h"

#include <vector>

#include "plugin/wire/Framing.h"
#include "plugin/wire/Protocol.h"

ConversationEnd Converse(const SharedData& data, Stream& peer, const LoginCheck& checkLogin,
                         const std::function<bool()>& stopping) {
  std::vector<char> buffer(kReceiveBufferSize);
  LineFramer lines;
  std::unique_ptr<ConnectionRights> rights;
  do {
    const size_t count = peer.Receive(buffer);
    if (count == 0 || !lines.Append({buffer.data(), count})) break;
    while (const std::optional<std::string_view> line = lines.NextLine()) {
      if (rights) {
        // Thousands of requests may be pending, and each would walk the hostlist for nobody.
        if (HandleRequest(data, *rights, *line, peer) && !peer.Send(kCrLf)) return ConversationEnd::Closed;
        continue;
      }
      if (const std::optional<SplitLine> login = SplitAtFieldEnd(*line)) rights = checkLogin(login->Head, login->Rest);
      // Also reached when the line has no field end.
      if (!rights) return ConversationEnd::LoginRefused;
    }
  } while (!stopping());
  return ConversationEnd::Closed;
}
