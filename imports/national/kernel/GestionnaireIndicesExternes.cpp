#include "imports/national/kernel/GestionnaireIndicesExternes.h"

namespace qv {

TGestionnaireIndicesExternes::TGestionnaireIndicesExternes()
    : FIndicesExternesARecycler(CreerPossede<TArrayOfInteger>(false, 0, 100)) {
  FIndicesExternesARecycler->SetDoublonsAutorises(false);
  FIndicesExternesARecycler->SetToujoursTrie(true);
}

Boolean TGestionnaireIndicesExternes::Position(Integer AIndice, Integer ADepart, Integer& APosition) const {
  auto& Libres = *FIndicesExternesARecycler;
  if (ADepart >= Libres.GetNombre()) {
    APosition = Libres.GetNombre();
    return false;
  }
  return Libres.Chercher(AIndice, APosition, true, ADepart);
}

Integer TGestionnaireIndicesExternes::NouvelIndice() {
  if (FIndicesExternesARecycler->GetNombre() > 0) return FIndicesExternesARecycler->Extraire(0);
  if (FPlusGrandIndiceExterneAttribue >= KIndiceMaximum) return -1;
  return ++FPlusGrandIndiceExterneAttribue;
}

Boolean TGestionnaireIndicesExternes::LibererIndiceExterne(Integer AIndice) {
  if (AIndice < 0 || AIndice > FPlusGrandIndiceExterneAttribue) return false;
  auto& Libres = *FIndicesExternesARecycler;
  if (AIndice == FPlusGrandIndiceExterneAttribue) {
    --FPlusGrandIndiceExterneAttribue;
    while (Libres.GetNombre() > 0 && Libres.GetElement(Libres.GetNombre() - 1) == FPlusGrandIndiceExterneAttribue) {
      Libres.Extraire(Libres.GetNombre() - 1);
      --FPlusGrandIndiceExterneAttribue;
    }
    return true;
  }
  const Integer Avant = Libres.GetNombre();
  Libres.Ajouter(AIndice);
  return Libres.GetNombre() > Avant;
}

Boolean TGestionnaireIndicesExternes::IndiceExterneEnIndiceInterne(Integer AIndiceExterne,
                                                                   Integer& AIndiceInterne) const {
  if (AIndiceExterne < 0 || AIndiceExterne > FPlusGrandIndiceExterneAttribue) return false;
  Integer P = 0;
  if (Position(AIndiceExterne, 0, P)) return false;
  AIndiceInterne = AIndiceExterne - P;
  return true;
}

Boolean TGestionnaireIndicesExternes::IndiceInterneEnIndiceExterne(Integer AIndiceInterne,
                                                                   Integer& AIndiceExterne) const {
  if (AIndiceInterne < 0) return false;
  // The candidate e and the freed indices passed k: e's position is e - k once e is live.
  // Counted on 64 bits: a position past the live ones would take e beyond the integers.
  Int64 E = AIndiceInterne;
  Integer K = 0;
  const auto& Libres = *FIndicesExternesARecycler;
  while (E <= FPlusGrandIndiceExterneAttribue) {
    Integer P = 0;
    if (Position(static_cast<Integer>(E), K, P)) {
      // Skips the run of consecutive freed indices that starts at e.
      K = P;
      while (K < Libres.GetNombre() && Libres.GetElement(K) == E) {
        ++K;
        ++E;
      }
      continue;
    }
    if (E - P == AIndiceInterne) {
      AIndiceExterne = static_cast<Integer>(E);
      return true;
    }
    E = static_cast<Int64>(AIndiceInterne) + P;
    K = P;
  }
  return false;
}

void TGestionnaireIndicesExternes::Vider() {
  FIndicesExternesARecycler->Vider();
  FPlusGrandIndiceExterneAttribue = -1;
}

void TGestionnaireIndicesExternes::Assign(const TGestionnaireIndicesExternes& AGestionnaire) {
  if (&AGestionnaire == this) return;
  FPlusGrandIndiceExterneAttribue = AGestionnaire.FPlusGrandIndiceExterneAttribue;
  FIndicesExternesARecycler->Assigner(AGestionnaire.FIndicesExternesARecycler.get());
}

}  // namespace qv
