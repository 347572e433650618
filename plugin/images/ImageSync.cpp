/*
 * Fetches images in two exchanges over one connection: it asks for the list, then requests the
 * data of each name in it. ReadImageData hands over the entries, and one whose name yields no path
 * is skipped without ending the exchange.
 */
#include "plugin/images/ImageSync.h"

#include <algorithm>

#include "platform/SortedList.h"
#include "plugin/images/ImageNames.h"
#include "plugin/wire/Framing.h"
#include "plugin/wire/Protocol.h"

namespace {

// Names and stamps alternate. The stamps come again with the data, so they are of no use here.
SortedList ListedNames(std::string_view body) {
  SortedList names;
  if (body.find(kCrLf) == std::string_view::npos) return names;
  const std::vector<std::string_view> tokens = ClosedTokens(body, kFieldEnd);
  // Of the tokens a, s1, b, s2, those at 0 and 2 are taken.
  for (size_t i = 0; i < tokens.size(); i += 2) names.AddUnique(tokens[i]);
  return names;
}

bool RequestData(const SortedList& names, Stream& peer) {
  const auto sendName = [&](const std::string& name) { return peer.Send(name + kFieldEnd); };
  // The first failed send stops the rest, so CR LF only follows a whole request.
  return peer.Send(Header(kImageData)) && std::all_of(names.begin(), names.end(), sendName) && peer.Send(kCrLf);
}

}  // namespace

bool SyncImageFiles(ImageSink& images, Stream& peer, std::span<char> receiveBuffer) {
  const SortedList wanted = ListedNames(CutHeader(Ask(kImageEnum, receiveBuffer, peer)));
  if (wanted.empty()) return true;
  return RequestData(wanted, peer) && ReadImageData(peer, [&](const ImageEntry& image) {
           if (const std::optional<std::string> path = CheckedImagePath(image.Name)) images.Store(*path, image);
         });
}
