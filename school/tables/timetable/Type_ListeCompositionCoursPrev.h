// The compositions of a forecast course: so many lessons a week of such a duration, weekly or
// every other week, whole class or split. The list is a value held in the course's record: its
// items are a dynamic array whose length is the capacity, FCount of them in use; copies are
// independent (changing a copy leaves the list it was copied from as it was).
#pragma once

#include <initializer_list>
#include <vector>

#include "core/objets/Duree.h"
#include "core/base/ListesValeurs.h"
#include "core/objets/AttributsRTTI.h"
#include "core/objets/Enregistrement.h"

namespace qv {

#define QV_CHAMPS_TypeCompositionCoursPrev(C) \
  C(Cardinal, NombreCours)                    \
  C(TypeDuree, DureeCours)                    \
  C(Boolean, Quinzaine)                       \
  C(Boolean, Dedoublement)
QV_ENREGISTREMENT(TypeCompositionCoursPrev)

// Same lesson duration (the stored doubles compared exactly), same fortnight and split flags;
// the number of lessons is not compared.
inline bool Egale(const TypeCompositionCoursPrev& A, const TypeCompositionCoursPrev& B) {
  return A.DureeCours.FValeur == B.DureeCours.FValeur && A.Quinzaine == B.Quinzaine &&
         A.Dedoublement == B.Dedoublement;
}

using TDynArrayCompositionCoursPrev = std::vector<TypeCompositionCoursPrev>;

// A composition as the forecast courses' stored layout keeps it, one element of its dynamic array
// (14 bytes, packed: 0 NombreCours  4 DureeCours  12 Quinzaine  13 Dedoublement).
#define QV_CHAMPS_TypeNetCompositionCoursPrev(C) \
  C(Cardinal, NombreCours)                       \
  C(TypeDuree, DureeCours)                       \
  C(Boolean, Quinzaine)                          \
  C(Boolean, Dedoublement)
QV_ENREGISTREMENT_COMPACT(TypeNetCompositionCoursPrev)

// The lists of core/base/ListesValeurs.h over compositions: Ajouter grows to 8 items then by
// half the count, a shared storage is copied before a write, Lire and Ecrire take a negative
// index from the end and raise ERangeError outside the list.
class TypeListeCompositionCoursPrev : public detail::TListeValeurs<TypeCompositionCoursPrev> {
  using TBase = detail::TListeValeurs<TypeCompositionCoursPrev>;

 public:
  using TBase::Ajouter;
  using TBase::AjouterTableau;
  using TBase::GetIterateur;
  using TBase::SetCapacite;
  using TBase::Vider;

  void AffecterTableau(TTableauOuvert<TypeCompositionCoursPrev> AItems) { TBase::Affecter(AItems); }
  // The count to 0, the storage kept.
  void Effacer() noexcept { TBase::Initialiser(); }
  TDynArrayCompositionCoursPrev VersTableau() const { return TBase::GetTableau(); }
  TypeCompositionCoursPrev Lire(Integer AIndice) const { return TBase::GetElement(AIndice); }
  void Ecrire(Integer AIndice, const TypeCompositionCoursPrev& AComposition) { TBase::SetElement(AIndice, AComposition); }
  // The first item Egale to the composition, from index 0; -1 when none.
  Integer IndiceCompositionEgale(const TypeCompositionCoursPrev& AComposition) const {
    for (Integer I = 0; I < Count(); ++I)
      if (Egale(Lire(I), AComposition)) return I;
    return -1;
  }
  // Ignores a composition of no lesson or of no positive duration; adds its lessons to the
  // first equal item, else appends it.
  void AjouterComposition(const TypeCompositionCoursPrev& AComposition) {
    if (AComposition.NombreCours == 0 || !(AComposition.DureeCours.FValeur > 0.0)) return;
    const Integer I = IndiceCompositionEgale(AComposition);
    if (I < 0) {
      Ajouter(AComposition);
      return;
    }
    TypeCompositionCoursPrev L = Lire(I);
    L.NombreCours += AComposition.NombreCours;
    Ecrire(I, L);
  }

  friend bool operator==(const TypeListeCompositionCoursPrev& A, const TypeListeCompositionCoursPrev& B) {
    return A.VersTableau() == B.VersTableau();
  }
};

// Held in memory only: the stored layouts write the compositions themselves.
inline const TInfoType* InfoTypeDe(TypeListeCompositionCoursPrev*) {
  static const TInfoType LInfo = detail::InfoTypeSimple(TGenreType::tkRecord, u"TypeListeCompositionCoursPrev",
                                                        static_cast<Integer>(sizeof(TypeListeCompositionCoursPrev)));
  return &LInfo;
}

}  // namespace qv
