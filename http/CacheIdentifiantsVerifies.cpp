/*
 * Remembers accepted credential headers as keyed digests and tells whether a given header is among
 * them. Connu and Garder both call Suivre first, which empties the list when the version changes
 * and drops expired entries, so what they then compare is current. When no key could be drawn,
 * Connu answers false and Garder stores nothing.
 */
#include "http/CacheIdentifiantsVerifies.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <algorithm>

namespace qv {

namespace {

struct TCleProcessus {
  std::array<unsigned char, 32> Octets{};
  bool Tiree = false;
  TCleProcessus() { Tiree = RAND_bytes(Octets.data(), static_cast<int>(Octets.size())) == 1; }
};

const TCleProcessus& CleProcessus() {
  static const TCleProcessus Cle;
  return Cle;
}

}  // namespace

bool TCacheIdentifiantsVerifies::Empreinte(StringView AEntete, TEmpreinte& AEmpreinte) {
  const TCleProcessus& Cle = CleProcessus();
  if (!Cle.Tiree) return false;
  unsigned int Longueur = 0;
  // HMAC counts bytes while AEntete counts characters, hence the multiplication.
  return HMAC(EVP_sha256(), Cle.Octets.data(), static_cast<int>(Cle.Octets.size()),
              reinterpret_cast<const unsigned char*>(AEntete.data()), AEntete.size() * sizeof(WideChar), AEmpreinte.data(),
              &Longueur) != nullptr &&
         Longueur == AEmpreinte.size();
}

void TCacheIdentifiantsVerifies::Suivre(uint64_t AVersion) {
  if (AVersion != FVersion) {
    Vider();
    FVersion = AVersion;
  }
  const TInstantStable Maintenant = MaintenantStable();
  std::erase_if(FEntrees, [&](const TEntree& E) { return E.Echeance <= Maintenant; });
}

bool TCacheIdentifiantsVerifies::Connu(StringView AEntete, uint64_t AVersion) {
  if (AVersion == 0) return false;
  Suivre(AVersion);
  if (FEntrees.empty()) return false;
  TEmpreinte E;
  if (!Empreinte(AEntete, E)) return false;
  bool Trouve = false;
  // The loop goes on after a match, so its duration does not tell which entry matched.
  for (const TEntree& Entree : FEntrees) Trouve |= CRYPTO_memcmp(Entree.Empreinte.data(), E.data(), E.size()) == 0;
  return Trouve;
}

void TCacheIdentifiantsVerifies::Garder(StringView AEntete, uint64_t AVersion) {
  if (AVersion == 0) return;
  Suivre(AVersion);
  TEmpreinte E;
  if (!Empreinte(AEntete, E)) return;
  const TInstantStable Echeance = MaintenantStable() + CDuree;
  // A header already present gets a new full term instead of a second entry. It keeps its place,
  // so a renewed entry can still be the first to leave when the list is full.
  for (TEntree& Entree : FEntrees)
    if (CRYPTO_memcmp(Entree.Empreinte.data(), E.data(), E.size()) == 0) {
      Entree.Echeance = Echeance;
      return;
    }
  if (FEntrees.size() >= CTailleMax) FEntrees.erase(FEntrees.begin());
  FEntrees.push_back({E, Echeance});
}

void TCacheIdentifiantsVerifies::Vider() {
  for (TEntree& E : FEntrees) OPENSSL_cleanse(E.Empreinte.data(), E.Empreinte.size());
  FEntrees.clear();
}

}  // namespace qv
