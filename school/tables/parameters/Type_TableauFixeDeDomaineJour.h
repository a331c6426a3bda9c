// The days of one school year a web user connected on: one set of days per month of the school
// year, read and written by its index 0 to 11, marked and tested by its month 1 to 12.
#pragma once

#include <array>

#include "core/base/Types.h"
#include "core/objets/Enregistrement.h"

namespace qv {

// Per month, a 32-bit set of the days 0 to 31: bit d for day d.
using TypeTableauAnnuel = std::array<Cardinal, 12>;

struct TypeTableauFixeDeDomaineJour {
  TypeTableauAnnuel FValeurs{};

  friend bool operator==(const TypeTableauFixeDeDomaineJour&, const TypeTableauFixeDeDomaineJour&) = default;

  // The empty set for an index beyond 0 to 11.
  Cardinal GetDomaineDuMois(Integer AIndice) const { return EstIndice(AIndice) ? FValeurs[AIndice] : 0; }
  // An index beyond 0 to 11 changes nothing.
  void SetDomaineDuMois(Integer AIndice, Cardinal ADomaine) {
    if (EstIndice(AIndice)) FValeurs[AIndice] = ADomaine;
  }
  void Vider() { FValeurs.fill(0); }
  // False for a month beyond 1 to 12 or a day beyond 0 to 31.
  Boolean EstJourPresent(Integer AMois, Integer AJour) const {
    return EstIndice(AMois - 1) && EstJour(AJour) && ((FValeurs[AMois - 1] >> AJour) & 1u) != 0;
  }
  // A month beyond 1 to 12 or a day beyond 0 to 31 changes nothing.
  void AjouterJour(Integer AMois, Integer AJour) {
    if (EstIndice(AMois - 1) && EstJour(AJour)) FValeurs[AMois - 1] |= Cardinal(1) << AJour;
  }
  void Affecter(const TypeTableauFixeDeDomaineJour& ASource) { FValeurs = ASource.FValeurs; }

 private:
  static constexpr bool EstIndice(Integer AIndice) { return AIndice >= 0 && AIndice < 12; }
  static constexpr bool EstJour(Integer AJour) { return AJour >= 0 && AJour <= 31; }
};

// Its type descriptor, so that a table's record may hold it (the web users' statistics).
inline const TInfoType* InfoTypeDe(TypeTableauFixeDeDomaineJour*) {
  using TSoi = TypeTableauFixeDeDomaineJour;
  static const TInfoType LInfo = detail::AvecCycleDeVie<TSoi>(detail::InfoTypeEnregistrement(
      u"TypeTableauFixeDeDomaineJour", static_cast<Integer>(sizeof(TSoi)), {QV_DECRIRE_CHAMP_(TypeTableauAnnuel, FValeurs)},
      false));
  return &LInfo;
}

}  // namespace qv
