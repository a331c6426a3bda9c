// The plain TCP echo server the network benchmarks measure against: on the main loop's Asio
// context, 127.0.0.1 on a free port, every byte read written straight back.
#pragma once

#include <array>
#include <memory>

#include "core/base/Asio.h"
#include "core/base/Types.h"

namespace qv::banc {

using tcp = asio::ip::tcp;

// The plain echo server: every byte read is written back.
class TSessionEcho : public std::enable_shared_from_this<TSessionEcho> {
 public:
  explicit TSessionEcho(tcp::socket ASocket) : FSocket(std::move(ASocket)) {
    FSocket.set_option(tcp::no_delay(true));
  }
  void Lire() {
    FSocket.async_read_some(asio::buffer(FTampon), [Soi = shared_from_this()](const asio::error_code& E, size_t N) {
      if (E) return;
      asio::error_code Erreur;
      asio::write(Soi->FSocket, asio::buffer(Soi->FTampon.data(), N), Erreur);
      if (!Erreur) Soi->Lire();
    });
  }

 private:
  tcp::socket FSocket;
  std::array<Byte, 65536> FTampon{};
};

class TServeurEcho {
 public:
  explicit TServeurEcho(asio::io_context& AContexte)
      : FAccepteur(AContexte, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)) {
    Accepter();
  }
  Word Port() const { return FAccepteur.local_endpoint().port(); }

 private:
  void Accepter() {
    FAccepteur.async_accept([this](const asio::error_code& E, tcp::socket S) {
      if (E) return;
      std::make_shared<TSessionEcho>(std::move(S))->Lire();
      Accepter();
    });
  }
  tcp::acceptor FAccepteur;
};

}  // namespace qv::banc
