// The console's credentials accepted lately, so that a client's run of SOAP calls pays one
// digest of its credentials instead of one per call (the first call, and every credential not
// accepted, still pay it whole).
//
// An entry is the HMAC-SHA256 of the Authorization header's text, under a key drawn at random
// once per process: the header is not kept, nor anything it could be read back from. Entries
// are compared in constant time. One lives CDuree at most; at most CTailleMax are kept (the
// oldest leaves first). Each is kept under the number the supervisor's check gave to its
// credentials (IVerificationIdentifiantsSuperviseur::VersionIdentifiantsSuperviseur): when that
// number changes, the cache empties; its owner empties it at any refused credential. Main
// thread only.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <vector>

#include "core/base/Timer.h"
#include "core/base/Types.h"

namespace qv {

class TCacheIdentifiantsVerifies {
 public:
  static constexpr size_t CTailleMax = 8;
  static constexpr std::chrono::seconds CDuree{180};

  // True when AEntete was kept less than CDuree ago under AVersion (0 is never kept).
  bool Connu(StringView AEntete, uint64_t AVersion);
  // AEntete accepted under AVersion; nothing for 0.
  void Garder(StringView AEntete, uint64_t AVersion);
  void Vider();
  size_t Taille() const { return FEntrees.size(); }

 private:
  using TEmpreinte = std::array<Byte, 32>;
  struct TEntree {
    TEmpreinte Empreinte;
    TInstantStable Echeance;
  };
  // False when no key could be drawn: nothing is then kept.
  static bool Empreinte(StringView AEntete, TEmpreinte& AEmpreinte);
  void Suivre(uint64_t AVersion);

  std::vector<TEntree> FEntrees;
  uint64_t FVersion = 0;
};

}  // namespace qv
