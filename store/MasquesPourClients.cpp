/*
 * Keeps a process-wide map from datum name to clearing routine, filled by registration and read by
 * lookup.
 */
#include "store/MasquesPourClients.h"

#include <map>

namespace qv {

namespace {

// Built on the first call, so a registration made during static initialisation finds it ready.
std::map<String, TMasquePourClients, std::less<>>& Masques() {
  static std::map<String, TMasquePourClients, std::less<>> M;
  return M;
}

}  // namespace

void EnregistrerMasquePourClients(const String& ANomDonnee, TMasquePourClients AMasque) { Masques()[ANomDonnee] = AMasque; }

TMasquePourClients MasquePourClients(StringView ANomDonnee) {
  const auto& M = Masques();
  if (M.empty()) return nullptr;
  const auto I = M.find(ANomDonnee);
  return I == M.end() ? nullptr : I->second;
}

}  // namespace qv
