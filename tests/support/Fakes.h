// A connection and image files in memory.
#pragma once

#include <deque>
#include <initializer_list>
#include <map>
#include <string>

#include "plugin/client/Exchange.h"
#include "plugin/images/FileStamp.h"
#include "plugin/images/ImageReplies.h"

// Each receive gives at most one chunk. After the last the connection has ended.
struct MemoryStream final : Stream {
  MemoryStream(std::initializer_list<std::string> chunks = {}) : Incoming(chunks) {}

  bool Send(std::string_view bytes) override {
    Sent += bytes;
    ++Sends;
    return AfterSend();
  }

  size_t Receive(std::span<char> buffer) override {
    while (!Incoming.empty() && taken_ == Incoming.front().size()) {
      Incoming.pop_front();
      taken_ = 0;
    }
    if (Incoming.empty()) return 0;
    const size_t count = Incoming.front().copy(buffer.data(), buffer.size(), taken_);
    taken_ += count;
    return count;
  }

  std::deque<std::string> Incoming;
  std::string Sent;
  int Sends = 0;
  std::function<bool()> AfterSend = [] { return true; };  // gives the send's result

 private:
  size_t taken_ = 0;
};

using Files = std::map<std::string, std::string>;

struct MemoryImages final : ImageSource, ImageSink {
  ImageListing List() override {
    ImageListing listing;
    for (const auto& [key, bytes] : Contents) listing[key] = StampOf(bytes);
    return listing;
  }
  void Read(const std::string& key, const Reader& reader) override {
    reader(StampOf(Contents.at(key)), Contents.at(key));
  }
  void Store(const std::string& path, const ImageEntry& image) override { Contents[path] = image.Data; }

  static std::string StampOf(const std::string& bytes) { return FileStamp(static_cast<uint32_t>(bytes.size()), 7); }

  Files Contents;
};

struct FixedOptions final : SyncOptions {
  std::vector<std::string> ServerList() const override { return {}; }
  std::vector<std::string> RdVarList() const override { return Variables; }
  bool SyncLines() const override { return Map; }
  bool SyncAreas() const override { return Map; }
  bool SyncImages() const override { return Images; }
  bool ForceAllServers() const override { return false; }
  bool RecheckIfSyncFailed() const override { return false; }
  bool DeleteHostsIfNotPresent() const override { return DeleteHosts; }
  bool ApplySublistsSettings() const override { return ApplySettings; }

  std::vector<std::string> Variables;
  bool Map = false;
  bool Images = false;
  bool DeleteHosts = true;
  bool ApplySettings = true;
};

// "first#first+1#...", `count` fields.
inline std::string NumberFields(uint32_t first, uint32_t count) {
  std::string fields;
  for (uint32_t i = 0; i < count; ++i) fields += std::to_string(first + i) + '#';
  return fields;
}
