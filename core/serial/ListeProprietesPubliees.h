// The published properties of a class, as a list of descriptions placed by the positions the
// properties declare.
//
// Placing: the properties are taken in declaration order, the inherited ones first; with p the
// next free position (from 0), a property declaring a position above p is preceded by empty
// descriptions up to it; it then takes p. So a property lands at its declared position when
// the positions increase and the lower ones are taken; a property whose position is already
// passed, or that declares none (PositionNonDeclaree), takes the next free position.
#pragma once

#include <memory>
#include <vector>

#include "core/serial/ProprietePubliee.h"

namespace qv {

class TListeProprietesPubliees {
 public:
  // The properties ADeclarations lists for AClasseParente (nil gives an empty list), each
  // described by an instance of AClasseElements (nil: TProprietePubliee).
  TListeProprietesPubliees(const TClasse* AClasseParente, const TDeclarationsProprietes& ADeclarations,
                           TypeClasseProprietePubliee AClasseElements = nullptr);
  TListeProprietesPubliees(const TListeProprietesPubliees&) = delete;
  TListeProprietesPubliees& operator=(const TListeProprietesPubliees&) = delete;

  // Appends an empty description (not stored, the root class, kind tkUnknown, empty names)
  // and answers its position.
  Integer AjouterProprieteVide();

  Integer Count() const { return static_cast<Integer>(FElements.size()); }
  TProprietePubliee* operator[](Integer AIndice) const { return FElements.at(static_cast<size_t>(AIndice)).get(); }
  const TClasse* ClasseDecrite() const { return FClasse; }
  TypeClasseProprietePubliee ClasseElements() const { return FClasseElements; }

 private:
  std::vector<std::unique_ptr<TProprietePubliee>> FElements;
  TypeClasseProprietePubliee FClasseElements;
  const TClasse* FClasse;
};

}  // namespace qv
