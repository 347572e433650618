// Synchronises one stand-in host from another, and checks that the client got what its login may see.
#include <algorithm>
#include <cstdio>

#include "platform/Text.h"
#include "plugin/Resource.h"
#include "tools/standin/Sample.h"
#include "tools/standin/Station.h"

namespace {

// The server's objects less the sublist Vault and the metavariable "secret". The client's own
// sublist stays; its host in Office, which the server does not know, goes.
constexpr char kExpected[] = R"(area hall A in Data centre
area open space in Office
host core switch at 192.0.2.1, location=rack #1, map=Data centre
host kiosk at 198.51.100.7, map=Branch
host mail at 192.0.2.25, location=rack #2, map=Data centre
host printer at 192.0.2.10, location=2nd floor, map=Office
image plans\first floor.bmp, 58 bytes
image symbols\router.gif, 35 bytes
line backbone in Data centre
line uplink in Office
sublist Branch
sublist Data centre
sublist Office
)";

using namespace std::string_view_literals;

// One pixel each.
constexpr std::string_view kBitmap =
    "BM:\0\0\0\0\0\0\0006\0\0\0(\0\0\0\1\0\0\0\1\0\0\0\1\0\30\0\0\0\0\0\4\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0#$\r\0"sv;
constexpr std::string_view kGif = "GIF87a\1\0\1\0\200\0\0#\r\n\0\0\0,\0\0\0\0\1\0\1\0\0\2\2D\1\0;"sv;

// Prints the station's objects and images under the heading and returns the same lines. They are
// sorted because handle order and directory order differ between stations, while kExpected is one
// fixed, sorted text.
std::vector<std::string> Show(const char* heading, const Station& station) {
  std::vector<std::string> lines = SplitLines(Describe(station.List.Contents()));
  // Images are files in the station's directory, not objects of its hostlist, so Describe does not
  // cover them.
  for (const auto& [key, bytes] : station.Images())
    lines.push_back("image " + key + ", " + std::to_string(bytes.size()) + " bytes");
  std::sort(lines.begin(), lines.end());
  std::printf("%s\n", heading);
  for (const std::string& line : lines) std::printf("  %s\n", line.c_str());
  std::printf("\n");
  return lines;
}

}  // namespace

int main() try {
  Station server(SampleNetwork());
  server.PutImage("plans\\first floor.bmp", kBitmap);
  server.PutImage("symbols\\router.gif", kGif);
  // The list says "vault" while the sublist is named "Vault", so the expected result also relies
  // on names being compared without regard to case.
  server.Serve({.Login = "branch",
                .Password = "demo",
                .Flags = ShareLines | ShareAreas | ShareImages | IpAllowOnly,
                .IpList = "127.0.0.1",
                .ListsList = "vault",
                .ReadVarList = "secret"});
  server.Start();

  Station client(
      {.Sublists = {MakeSublist("Branch")},
       .Hosts = {{"kiosk", "198.51.100.7", {{"map", "Branch"}}}, {"fax", "192.0.2.11", {{"map", "Office"}}}}});
  // Asks for "secret" on purpose: its absence afterwards then shows that the server withheld it,
  // not that the client never wanted it.
  client.SyncFrom(server.ServerLine(), "map\r\nlocation\r\nsecret");
  client.Start();

  Show("The server holds:", server);
  std::printf("The client's login may see all but the sublist Vault and the metavariable \"secret\".\n\n");
  Show("The client before:", client);
  const bool succeeded = client.Synchronise();
  const std::vector<std::string> after = Show("The client after:", client);

  // kExpected gives only the sizes of the images, so the two maps are compared as well, which
  // covers every byte.
  const bool matches = succeeded && after == SplitLines(kExpected) && client.Images() == server.Images();
  std::printf(
      "%s\n%s\n", client.Status(IDC_STATUSBAR2, 1).c_str(),
      matches ? "The client holds exactly what its login may see." : "The client does NOT hold what it should.");
  return matches ? 0 : 1;
} catch (const std::exception& error) {
  // The handler of a function try block runs after the locals are destroyed, so both stations have
  // already stopped their plug-ins and tried to remove their directories.
  std::fprintf(stderr, "demo: %s\n", error.what());
  return 1;
}
