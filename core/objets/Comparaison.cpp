/*
 * Orders two objects, by their own comparison when one offers it and otherwise by address.
 */
#include "core/objets/Comparaison.h"

namespace qv {

QV_DEFINIR_CLASSE(TCustomComparable, TObjetInterfacable)

TypeResultatComparaison ComparerAdresses(IInterface* AObjet1, IInterface* AObjet2, Integer AMode) {
  // The cast to void* gives the start of the complete object, whichever base the pointer came
  // through; nil counts as 0.
  const auto Adresse1 = reinterpret_cast<uintptr_t>(AObjet1 ? dynamic_cast<void*>(AObjet1) : nullptr);
  const auto Adresse2 = reinterpret_cast<uintptr_t>(AObjet2 ? dynamic_cast<void*>(AObjet2) : nullptr);
  const TypeResultatComparaison Resultat = Adresse1 < Adresse2 ? -1 : (Adresse1 > Adresse2 ? 1 : 0);
  return AMode == 1 ? static_cast<TypeResultatComparaison>(-Resultat) : Resultat;
}

TypeResultatComparaison TCustomComparable::ComparerObjets(IInterface* AObjet1, IInterface* AObjet2, Integer AMode) {
  if (TRef<IComparable> Comparable = Supports<IComparable>(AObjet1)) return Comparable->ComparerAvec(AObjet2, AMode);
  // The operands are swapped here, so the sign is turned back; AMode is passed on unchanged.
  if (TRef<IComparable> Comparable = Supports<IComparable>(AObjet2))
    return static_cast<TypeResultatComparaison>(-Comparable->ComparerAvec(AObjet1, AMode));
  return ComparerAdresses(AObjet1, AObjet2, AMode);
}

}  // namespace qv
