/*
 * Answers both image requests from a listing that is taken anew for each call. The listing is
 * keyed by escaped name, the form in which names travel, so the names in a data request can be
 * looked up just as they arrive. A name that is not on offer is passed over without an error. The
 * record end goes out only if no send before it failed.
 */
#include "plugin/images/ImageReplies.h"

#include "plugin/wire/Escaping.h"
#include "plugin/wire/Protocol.h"

namespace {

struct OfferedImage {
  std::string Key;
  std::string Stamp;
};

// By escaped key.
using Offer = std::map<std::string, OfferedImage, LessIgnoringCase>;

Offer MakeOffer(ImageSource& images) {
  Offer offer;
  for (const auto& [key, stamp] : images.List()) offer.emplace(EscapeText(key), OfferedImage{key, stamp});
  return offer;
}

std::string NameAndStamp(const std::string& name, std::string_view stamp) {
  return (name + kFieldEnd).append(stamp) + kFieldEnd;
}

bool SendList(const Offer& offer, Stream& peer) {
  bool sent = peer.Send(Header(kImageEnum));
  for (const auto& [name, image] : offer) sent = sent && peer.Send(NameAndStamp(name, image.Stamp));
  return sent;
}

bool SendData(ImageSource& images, const Offer& offer, std::string_view arguments, Stream& peer) {
  SortedList requested;
  for (const std::string_view name : ClosedTokens(arguments, kFieldEnd)) requested.AddUnique(name);
  bool sent = peer.Send(Header(kImageData));
  for (const std::string& name : requested) {
    const auto image = offer.find(name);
    // After a failed send the remaining names are skipped too, so no further file is read.
    if (!sent || image == offer.end()) continue;
    // The path comes from our own key, never from the bytes of the request.
    images.Read(image->second.Key, [&](std::string_view stamp, std::string_view bytes) {
      // The stamp is the one that came with these bytes, as the file may have changed since it was
      // listed.
      sent = peer.Send(NameAndStamp(name, stamp)) && peer.Send(bytes) && peer.Send({&kFieldEnd, 1});
    });
  }
  return sent;
}

}  // namespace

void SendImageFiles(ImageSource& images, Stream& peer, std::string_view arguments, bool withData) {
  const Offer offer = MakeOffer(images);
  if (withData ? SendData(images, offer, arguments, peer) : SendList(offer, peer)) peer.Send({&kRecordEnd, 1});
}
