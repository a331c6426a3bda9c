/*
 * Keeps the state records in one process-wide map, with a single mutex held during each read and
 * write. Readers get a copy, so no reference outlives the lock.
 */
#include "school/tables/parameters/EtatsBasesDor.h"

#include <cstring>
#include <map>
#include <mutex>

namespace qv {

namespace {
std::mutex& Verrou() {
  static std::mutex LVerrou;
  return LVerrou;
}
std::map<Integer, TypeEtatBaseDor>& Etats() {
  static std::map<Integer, TypeEtatBaseDor> LEtats;
  return LEtats;
}
}  // namespace

TypeEtatBaseDor LireEtatBaseDor(Integer ANumeroBase) {
  std::lock_guard<std::mutex> Garde(Verrou());
  const auto Trouve = Etats().find(ANumeroBase);
  return Trouve == Etats().end() ? TypeEtatBaseDor{} : Trouve->second;
}

void EcrireEtatBaseDor(Integer ANumeroBase, size_t ADecalage, const Byte* ASource, size_t ANombre) {
  // Subtracting avoids overflow in offset plus count: at offset 40, 16 bytes are refused because
  // only 8 remain.
  if (ADecalage > CTailleEtatBaseDor || ANombre > CTailleEtatBaseDor - ADecalage || (ANombre && !ASource)) return;
  std::lock_guard<std::mutex> Garde(Verrou());
  TypeEtatBaseDor& Etat = Etats()[ANumeroBase];
  if (ANombre) std::memcpy(Etat.data() + ADecalage, ASource, ANombre);
}

}  // namespace qv
