#include "plugin/client/Exchange.h"

#include "platform/Guard.h"
#include "plugin/client/Hosts.h"
#include "plugin/client/MapObjects.h"
#include "plugin/wire/Framing.h"

namespace {

class Exchange {
 public:
  Exchange(const SyncTarget& target, std::span<char> receiveBuffer, Stream& peer)
      : target_(target), buffer_(receiveBuffer), peer_(peer) {}

  void Run(const ServerEntry& server) {
    // A server answers a login with nothing, whether it accepts it or not.
    peer_.Send((server.Login + kFieldEnd + server.Password).append(kCrLf));
    if (target_.Options.SyncImages() && !SyncImageFiles(target_.Images, peer_, buffer_)) return;
    if (!SublistsStep()) return;
    if (target_.Options.SyncLines()) MapStep(kLineEnum, ApplyLines);
    if (target_.Options.SyncAreas()) MapStep(kAreaEnum, ApplyAreas);
    HostsStep();
  }

  bool Succeeded() const { return succeeded_; }

 private:
  bool SublistsStep() {
    const std::string reply = Ask(kListEnum, buffer_, peer_);
    const std::string_view body = CutHeader(reply);
    if (body.find(kCrLf) == std::string_view::npos) return false;
    synced_ = ApplySublists(target_.Hostlist, target_.Options, body);
    return true;
  }

  void MapStep(std::string_view keyword, decltype(ApplyLines) apply) {
    const std::string reply = Ask(keyword, buffer_, peer_);
    if (const auto body = BodyOf(keyword, reply)) apply(target_.Hostlist, synced_, *body);
  }

  void HostsStep() {
    std::string request = Header(kHostEnum);
    // Not escaped: users may have typed the escapes themselves.
    for (const std::string& name : target_.Options.RdVarList()) request += name + kFieldEnd;
    if (!peer_.Send(request.append(kCrLf))) return;
    const std::string reply = ReadReply(buffer_, peer_);
    const auto body = BodyOf(kHostEnum, reply);
    if (!body) return;
    succeeded_ = true;
    ApplyHosts(target_.Hostlist, target_.Options, synced_, *body);
  }

  const SyncTarget& target_;
  std::span<char> buffer_;
  Stream& peer_;
  SyncedSublists synced_;
  bool succeeded_ = false;
};

}  // namespace

bool RunExchange(const SyncTarget& target, const ServerEntry& server, std::span<char> receiveBuffer, Stream& peer) {
  Exchange exchange(target, receiveBuffer, peer);
  Guarded([&] { exchange.Run(server); });
  return exchange.Succeeded();
}
