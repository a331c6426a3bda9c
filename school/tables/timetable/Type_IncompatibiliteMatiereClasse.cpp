/*
 * Decides, from the two kinds alone, whether a newly set constraint removes an existing one; it
 * changes no data, so the removal is left to the caller.
 */
#include "school/tables/timetable/Type_IncompatibiliteMatiereClasse.h"

namespace qv {

bool IncompatibiliteRemplace(TypeIncompatibiliteMatiereClasse ANouvelle, TypeIncompatibiliteMatiereClasse AExistante) {
  using T = TypeIncompatibiliteMatiereClasse;
  const T N = ANouvelle, E = AExistante;
  if (N == E) return false;
  // The weekly order and the imposed succession replace each other and the two-days rule only.
  if (N == OrdreHebdo || N == SuccessionImposee || E == OrdreHebdo || E == SuccessionImposee)
    return ((N == DeuxJours || N == OrdreHebdo) && E == SuccessionImposee) ||
           (N == SuccessionImposee && (E == OrdreHebdo || E == DeuxJours));
  // Neither kind is OrdreHebdo or SuccessionImposee from here on. A false leaves the existing
  // constraint in place: MaxHJournee set over MaxHDemiJournee keeps both, while over MemeJournee
  // it replaces it.
  switch (N) {
    case MemeDemiJournee: return E != MaxHJournee;
    case MemeJournee:
    case DeuxJours: return true;
    case SuccessionInterdite: return E != MaxHDemiJournee && E != MaxHJournee;
    case MaxHDemiJournee: return E != SuccessionInterdite && E != MaxHJournee;
    case MaxHJournee: return E != MemeDemiJournee && E != SuccessionInterdite && E != MaxHDemiJournee;
    default: return false;
  }
}

}  // namespace qv
