// The bytes that a server receives. No reply may hold what the login may not see.
#include "plugin/server/Conversation.h"
#include "tests/fuzz/Fuzzing.h"
#include "tools/standin/Sample.h"

namespace {

// Marks all that no login may see. Replies repeat requested names, but no request can hold a "~".
const std::string kHidden = "~hidden";
// Marks what only the login "all" may see.
const std::string kShared = "~shared";

Network SecretiveNetwork() {
  return {{MakeSublist("Open"), MakeSublist("Vault", kHidden)},
          {{"a", "1", {{"map", "Open"}, {"note", "n"}, {"secret", kHidden}}}, {kHidden, "2", {{"map", "VAULT"}}}},
          {MakeLine("Open", kShared), MakeLine("Vault", kHidden)},
          {MakeArea("vault", kHidden), MakeArea("Open", kShared)}};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const Hostlist list(SecretiveNetwork());
  static const std::vector<LoginRecord> logins = {
      LoginRecord({"all", "pw", ShareLines | ShareAreas | ShareImages, "", "vault", "secret"}),
      LoginRecord({"few", "pw", ListsAllowOnly | VarsAllowOnly, "", "open", "map\r\nnote"})};
  MemoryImages images;
  images.Contents = {{"maps\\a.bmp", kShared}};

  const std::string_view input = AsText(data, size);
  MemoryStream peer = CutIntoReceives(input);
  const auto check = [](std::string_view login, std::string_view password) {
    return CheckLogin(logins, {0, login, password});
  };
  Converse({list.AsHost(), images}, peer, check, [] { return false; });

  std::string received(input);
  std::erase(received, '~');
  const bool all = received.starts_with("all#pw\r");
  Check(all || received.starts_with("few#pw\r") || peer.Sent.empty(), "nothing is sent without a login");
  Check(peer.Sent.find(kHidden) == std::string::npos, "the access lists hold");
  Check(all || peer.Sent.find(kShared) == std::string::npos, "the share flags hold");
  return 0;
}
