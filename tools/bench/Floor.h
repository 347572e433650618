// The least that a synchronisation into an empty client can cost: the same sends, host requests and
// file writes as the plug-in's, on blocking sockets. Every text and record is made beforehand;
// nothing is formatted, parsed or checked.
#pragma once

#include "tools/standin/Loopback.h"
#include "tools/standin/Station.h"

class Floor {
 public:
  // Uses the stations' hostlists and directories, but not their plug-ins.
  Floor(const Station& server, Station& client);
  void Synchronise();

 private:
  struct Image {
    std::string Key, Name, Stamp, Head;
    size_t Size;
  };

  void Serve(Peer client) const;
  void ServeImages(const Peer& client) const;
  void ServeHostlist(Peer& client) const;
  void FetchImages(const Peer& server);
  void FetchHostlist(const Peer& server);
  void Fetch(const Peer& server, const std::string& request, const std::vector<std::string>& reply);
  void Receive(const Peer& server, size_t count);

  const Station& server_;
  Station& client_;
  Listener listener_;
  Network network_;
  std::vector<std::string> variables_, imageList_, sublists_, lines_, areas_, hosts_;
  std::vector<Image> images_;
  std::vector<char> buffer_;
};
