#include "tools/bench/Floor.h"

#include <stdexcept>

#include "platform/Files.h"
#include "platform/Text.h"
#include "plugin/host/Variables.h"
#include "plugin/images/ThemesSource.h"
#include "plugin/wire/Escaping.h"
#include "tools/bench/Workload.h"

Floor::Floor(const Station& server, Station& client)
    : server_(server),
      client_(client),
      network_(server.List.Contents()),
      variables_(SplitLines(BenchVariables())),
      imageList_(SendsOfReply(server, "vimgenum#")),
      sublists_(SendsOfReply(server, "listenum#")),
      lines_(SendsOfReply(server, "lineenum#")),
      areas_(SendsOfReply(server, "areaenum#")),
      hosts_(SendsOfReply(server, HostRequest())),
      buffer_(TotalSize(hosts_) + TotalSize(lines_) + (1 << 20)) {
  for (const auto& [key, stamp] : ThemesSource(server.Directory + "Themes\\").List())
    images_.push_back({key, EscapeText(key), stamp, EscapeText(key) + '#' + stamp + '#', LeadingNumber(stamp)});
}

void Floor::Synchronise() {
  const Thread serving([this] { Serve(listener_.Accept()); });
  client_.List.AsHost().IsBusy();
  const Peer server(listener_.Port());
  server.Send("bench#pw\r\n");
  Fetch(server, "vimgenum#", imageList_);
  if (!images_.empty()) FetchImages(server);
  FetchHostlist(server);
  client_.List.AsHost().RefreshAll();
}

void Floor::Serve(Peer client) const {
  server_.List.AsHost().IsBusy();
  client.ReadLine();
  client.ReadLine();
  for (const std::string& text : imageList_) client.Send(text);
  if (!images_.empty()) {
    client.ReadLine();
    ServeImages(client);
  }
  ServeHostlist(client);
}

void Floor::ServeImages(const Peer& client) const {
  client.Send("vimgdata#");
  for (const Image& image : images_) {
    const KernelHandle file = OpenForReading(server_.Directory + "Themes\\" + image.Key);
    const ViewHandle view = MapFile(file, image.Size);
    client.Send(image.Head);
    client.Send({static_cast<const char*>(view.Get()), image.Size});
    client.Send("#");
  }
  client.Send("$");
  client.Send(kCrLf);
}

void Floor::ServeHostlist(Peer& client) const {
  const Host host = server_.List.AsHost();
  const auto answer = [&](const std::vector<std::string>& sends, const auto& walk) {
    auto next = sends.begin();
    client.ReadLine();
    client.Send(*next++);
    walk([&] { client.Send(*next++); });
    client.Send(*next);
  };
  answer(sublists_, [&](const auto& sendRecord) {
    for ([[maybe_unused]] const SublistRecord& sublist : host.Sublists()) sendRecord();
  });
  answer(lines_, [&](const auto& sendRecord) {
    for (int32_t position = host.LineCount(); position > 0; sendRecord()) host.Line(--position);
    host.LineCount();
  });
  answer(areas_, [&](const auto& sendRecord) {
    for ([[maybe_unused]] const AreaRecord& area : host.Areas()) sendRecord();
  });
  answer(hosts_, [&](const auto& sendRecord) {
    VariableBuffer buffer;
    for (const HostRecord& record : host.Hosts()) {
      for (const std::string& name : variables_) PeekHostVariable(host, record.Handle, name, buffer);
      sendRecord();
    }
  });
}

void Floor::FetchImages(const Peer& server) {
  server.Send("vimgdata#");
  for (const Image& image : images_) server.Send(image.Name + '#');
  server.Send(kCrLf);
  Receive(server, sizeof "vimgdata#" - 1);
  ForceDirectories(client_.Directory + "Themes\\" + images_[0].Key);
  for (const Image& image : images_) {
    Receive(server, image.Head.size() + image.Size + 1);
    WriteWholeFile(client_.Directory + "Themes\\" + image.Key, {buffer_.data() + image.Head.size(), image.Size});
    client_.Settings.WriteString("ImagesInfo_Remote", image.Name, image.Stamp);
    client_.Settings.WriteString("ImagesInfo_Local", image.Name, image.Stamp);
  }
  Receive(server, sizeof "$\r\n" - 1);
}

void Floor::FetchHostlist(const Peer& server) {
  const Host host = client_.List.AsHost();
  Fetch(server, "listenum#", sublists_);
  for (SublistRecord sublist : network_.Sublists) {
    host.LoadSublist(sublist);
    host.SaveSublist(sublist);
  }
  Fetch(server, "lineenum#", lines_);
  host.LineCount();
  host.LineCount();
  for (LineRecord& line : network_.Lines) host.AppendLine(line);
  Fetch(server, "areaenum#", areas_);
  host.Areas().begin();
  for (AreaRecord& area : network_.Areas) host.AddArea(area);
  Fetch(server, HostRequest(), hosts_);
  host.Hosts().begin();
  VariableBuffer buffer;
  for (const NetworkHost& sent : network_.Hosts) {
    HostRecord record{};
    SetText(record.Name, sent.Name);
    SetText(record.Address, sent.Address);
    host.FindHost(record.Name);
    host.FindHost(record.Address);
    host.SaveHost(record);
    for (const auto& [name, value] : sent.Variables) SetHostVariable(host, record.Handle, name, value, buffer);
    host.Refresh(record.Handle);
  }
}

void Floor::Fetch(const Peer& server, const std::string& request, const std::vector<std::string>& reply) {
  server.Send(request + "\r\n");
  Receive(server, TotalSize(reply));
}

void Floor::Receive(const Peer& server, size_t count) {
  for (size_t held = 0; held < count;) {
    const int received = recv(server.Socket(), &buffer_.at(held), static_cast<int>(count - held), 0);
    if (received <= 0) throw std::runtime_error("The floor's connection ended");
    held += static_cast<size_t>(received);
  }
}
