// A connection as the protocol code sees it.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

class Stream {
 public:
  virtual ~Stream() = default;

  // True when every byte went out. Once a send has failed all later ones fail too,
  // so that the peer never takes a reply with a gap for a whole one.
  virtual bool Send(std::string_view bytes) = 0;

  // Waits for bytes and returns their count; 0 when the connection has ended or failed.
  virtual size_t Receive(std::span<char> buffer) = 0;
};
