// Measures the built module. Exits 1 when a target is missed.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>

#include "platform/Files.h"
#include "tools/bench/Floor.h"
#include "tools/bench/HeapMeter.h"
#include "tools/bench/Workload.h"
#include "tools/standin/Require.h"

namespace {

using ServerHeap = HeapMeter<0>;
using ClientHeap = HeapMeter<1>;

constexpr int kRounds = 5;
constexpr double kMebibyte = 1 << 20;

bool allMet = true;

void Report(const char* what, double figure, double limit) {
  allMet &= figure <= limit;
  std::printf("%-6s %-62s %9.2f  (at most %g)\n", figure <= limit ? "met" : "MISSED", what, figure, limit);
  std::fflush(stdout);
}

template <class Work>
double Milliseconds(const Work& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> figures) {
  std::sort(figures.begin(), figures.end());
  return figures[figures.size() / 2];
}

// A server and a client, both running the module.
struct Pair {
  explicit Pair(const Network& network, int images = 0) : Server(network) {
    for (int n = 0; n < images; ++n)
      Server.PutImage("maps\\" + std::to_string(n) + ".bmp", std::string(250'000, static_cast<char>(n)));
    Server.Serve(BenchAccount());
    Server.Settings.WriteInteger("Server", "PerHostLimit", 1000);
    Server.Start();
    Client.SyncFrom(Server.ServerLine(), BenchVariables());
    ForceDirectories(Client.Directory + "Themes\\");  // or its watcher would open a handle some time later
    Client.Start();
  }

  void Synchronise() const { Require(Client.Synchronise(), "A synchronisation failed"); }

  void EmptyClient() {
    Client.List.Replace({});
    std::filesystem::remove_all(Client.Directory + "Themes\\maps");
    Client.Settings.EraseSection("ImagesInfo_Remote");
    Client.Settings.EraseSection("ImagesInfo_Local");
    Server.List.Requests = Client.List.Requests = 0;
  }

  void RequireSameData() const {
    Require(Client.List.Contents().Hosts == Server.List.Contents().Hosts && Client.Images() == Server.Images(),
            "The client does not hold the server's data");
  }

  void AttachMeters() {
    ServerHeap::Attach(Server.Plugin().Module());
    ClientHeap::Attach(Client.Plugin().Module());
  }

  Station Server, Client;
};

// The two take turns, after a round to warm up.
void CompareWithFloor(const char* what, const Network& network, int images) {
  Pair pair(network, images);
  Floor floor(pair.Server, pair.Client);
  std::vector<double> floorTimes, pluginTimes;
  for (int round = 0; round <= kRounds; ++round) {
    const auto measure = [&](std::vector<double>& times, const auto& work) {
      pair.EmptyClient();
      const double time = Milliseconds(work);
      if (round > 0) times.push_back(time);
      pair.RequireSameData();
      return std::pair<int, int>(pair.Server.List.Requests, pair.Client.List.Requests);
    };
    const auto floorRequests = measure(floorTimes, [&] { floor.Synchronise(); });
    const auto pluginRequests = measure(pluginTimes, [&] { pair.Synchronise(); });
    Require(floorRequests == pluginRequests, "The floor does not make the same host requests");
  }
  std::printf("\nMedians of %d: plug-in %.0f ms, floor %.0f ms\n", kRounds, Median(pluginTimes), Median(floorTimes));
  Report(what, Median(pluginTimes) / Median(floorTimes), 1.5);
}

struct Footprint {
  double ServerPeak, ClientPeak, LargestReply;
};

Footprint MeasureFootprint(Pair& pair) {
  pair.AttachMeters();
  pair.Synchronise();
  pair.RequireSameData();
  const Footprint footprint{static_cast<double>(ServerHeap::Peak()), static_cast<double>(ClientHeap::Peak()),
                            static_cast<double>(TotalSize(SendsOfReply(pair.Server, HostRequest())))};
  std::printf("Heap peaks: server %.3f MiB, client %.1f MiB for a reply of %.1f MiB\n",
              footprint.ServerPeak / kMebibyte, footprint.ClientPeak / kMebibyte, footprint.LargestReply / kMebibyte);
  pair.Server.Stop();  // the meters are free for another pair
  pair.Client.Stop();
  return footprint;
}

void CompareSizes() {
  Pair small(BenchNetwork(10'000, 0));
  Pair large(BenchNetwork(100'000, 0));
  small.Synchronise();
  large.Synchronise();
  std::vector<double> smallTimes, largeTimes;
  for (int round = 0; round < kRounds; ++round) {
    smallTimes.push_back(Milliseconds([&] { small.Synchronise(); }));
    largeTimes.push_back(Milliseconds([&] { large.Synchronise(); }));
  }
  std::printf("\nMedians of %d: 100,000 hosts %.0f ms, 10,000 hosts %.0f ms\n", kRounds, Median(largeTimes),
              Median(smallTimes));
  Report("re-synchronising 100,000 hosts, times 10,000", Median(largeTimes) / Median(smallTimes), 12);

  const Footprint few = MeasureFootprint(small);
  const Footprint many = MeasureFootprint(large);
  Report("growth of the server's peak, MiB", (many.ServerPeak - few.ServerPeak) / kMebibyte, 1);
  Report("the client's peak, times its largest reply",
         std::max(few.ClientPeak / few.LargestReply, many.ClientPeak / many.LargestReply), 3);
}

// Returns how many of the replies were not whole.
int ServeAtOnce(const Station& server, int clientCount) {
  std::string expected;
  for (const std::string& text : SendsOfReply(server, HostRequest())) expected += text;
  std::vector<Peer> clients;
  for (int n = 0; n < clientCount; ++n) clients.emplace_back(server.Port()).Ask("bench#pw\r\nlistenum#\r\n");
  for (const Peer& client : clients) client.Send(HostRequest() + "\r\n");
  return std::count_if(clients.begin(), clients.end(), [&](Peer& client) { return client.ReadLine() != expected; });
}

void Exercise(const Pair& pair, int connections, int synchronisations) {
  for (int n = 0; n < connections; ++n)
    Require(!Peer(pair.Server.Port()).Ask("bench#pw\r\nlistenum#\r\n").empty(), "A connection got no reply");
  for (int n = 0; n < synchronisations; ++n) pair.Synchronise();
}

void CheckEndurance() {
  Pair pair(BenchNetwork(200, 20), 2);
  const size_t threads = CountThreads();
  const auto settle = [&] { WaitUntil([&] { return CountThreads() == threads; }); };
  std::printf("\n");
  Report("incomplete replies among 200 clients served at once", ServeAtOnce(pair.Server, 200), 0);

  // What is set up once, such as the image cache and the peer's counter, belongs to the starting point.
  Exercise(pair, 1, 1);
  settle();
  const size_t handles = CountHandles();
  pair.AttachMeters();

  Exercise(pair, 5000, 200);
  settle();
  std::printf("After 5,000 connections and 200 synchronisations more:\n");
  Report("threads gained", static_cast<double>(CountThreads()) - threads, 0);
  Report("handles gained", static_cast<double>(CountHandles()) - handles, 0);
  Report("heap bytes gained", ServerHeap::Held() + ClientHeap::Held(), 0);
}

}  // namespace

int main() try {
  CompareWithFloor("10,000 hosts, 2,000 lines and 2,000 areas, times the floor", BenchNetwork(10'000, 2'000), 0);
  CompareWithFloor("200 images of 250 KB, times the floor", {}, 200);
  CompareSizes();
  CheckEndurance();
  return allMet ? 0 : 1;
} catch (const std::exception& error) {
  std::fprintf(stderr, "bench: %s\n", error.what());
  return 1;
}
