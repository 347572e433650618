#include "tools/bench/Workload.h"

#include <numeric>

#include "platform/Text.h"
#include "plugin/images/ThemesSource.h"
#include "plugin/server/Replies.h"
#include "tools/standin/Sample.h"

namespace {

constexpr size_t kSublists = 20;

struct Recorder final : Stream {
  bool Send(std::string_view bytes) override {
    Sends.emplace_back(bytes);
    return true;
  }
  size_t Receive(std::span<char>) override { return 0; }

  std::vector<std::string> Sends;
};

std::string SublistName(size_t n) { return "Site " + std::to_string(n % kSublists); }

NetworkHost BenchHost(size_t n) {
  const std::string number = std::to_string(1'000'000 + n);
  NetworkHost host{"host-" + number + ".example", "10." + std::to_string(n >> 16) + '.' + std::to_string(n >> 8 & 255) +
                                                      '.' + std::to_string(n & 255)};
  for (const std::string& name : SplitLines(BenchVariables())) host.Variables[name] = "value of " + number;
  host.Variables["map"] = SublistName(n);
  return host;
}

}  // namespace

LoginAccount BenchAccount() {
  return {"bench", "pw", ShareLines | ShareAreas | ShareImages, "", "vault\r\nlab\r\nguests", "secret"};
}

std::string BenchVariables() { return "map\r\nlocation\r\nowner\r\nmodel\r\nserial\r\nicon\r\nx\r\ny"; }

Network BenchNetwork(size_t hosts, size_t mapObjects) {
  Network network;
  for (size_t n = 0; n < kSublists; ++n) network.Sublists.push_back(MakeSublist(SublistName(n)));
  for (size_t n = 0; n < hosts; ++n) network.Hosts.push_back(BenchHost(n));
  for (size_t n = 0; n < mapObjects; ++n) {
    LineRecord& line = network.Lines.emplace_back(MakeLine(SublistName(n), "line " + std::to_string(n)));
    std::iota(std::begin(line.NumbersA), std::end(line.NumbersA), n);
    std::iota(std::begin(line.NumbersB), std::end(line.NumbersB), n);
    network.Areas.push_back(MakeArea(SublistName(n), "area " + std::to_string(n)));
  }
  return network;
}

std::vector<std::string> SendsOfReply(const Station& station, const std::string& request) {
  ThemesSource images(station.Directory + "Themes\\");
  Recorder recorder;
  HandleRequest({station.List.AsHost(), images}, {BenchAccount().Flags, {}, {}}, request, recorder);
  recorder.Send(kCrLf);
  return recorder.Sends;
}

std::string HostRequest() {
  std::string request = "hostenum#";
  for (const std::string& name : SplitLines(BenchVariables())) request += name + '#';
  return request;
}

size_t TotalSize(const std::vector<std::string>& texts) {
  return std::accumulate(texts.begin(), texts.end(), size_t{0},
                         [](size_t sum, const std::string& text) { return sum + text.size(); });
}
