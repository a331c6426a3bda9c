/*
 * Builds the property descriptions of a class through a replaceable factory, filling gaps between
 * declared positions with empty, unstored descriptions.
 */
#include "core/serial/ListeProprietesPubliees.h"

namespace qv {

TListeProprietesPubliees::TListeProprietesPubliees(const TClasse* AClasseParente,
                                                   const TDeclarationsProprietes& ADeclarations,
                                                   TypeClasseProprietePubliee AClasseElements)
    : FClasseElements(AClasseElements ? AClasseElements : &CreerProprietePubliee<TProprietePubliee>),
      FClasse(AClasseParente) {
  if (!FClasse) return;
  // Count() is the next free position: with one element present, a declared position of 3 adds
  // empties at 1 and 2, then lands at 3.
  for (const TDeclarationPropriete& Declaration : ADeclarations) {
    while (Count() < Declaration.FPosition) AjouterProprieteVide();
    FElements.emplace_back(FClasseElements(FClasse, Declaration));
  }
}

Integer TListeProprietesPubliees::AjouterProprieteVide() {
  TDeclarationPropriete Vide;
  Vide.FStockee = false;
  FElements.emplace_back(FClasseElements(FClasse, Vide));
  return Count() - 1;
}

}  // namespace qv
