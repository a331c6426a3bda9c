// The mapping of unsigned 32-bit keys to week domains (the empty domain for an absent key).
// Domains have no value order here: a value index would be meaningless and nobody asks for one.
#pragma once

#include "core/objets/Domaine.h"
#include "core/serial/MappingBase.h"

namespace qv {

struct TTraitsMappingCardinalDomaine {
  static Integer ComparerClefs(Cardinal A, Cardinal B) { return TOrdreCardinal::Comparer(A, B); }
  static Integer ComparerValeurs(const TypeDomaine&, const TypeDomaine&) { return -1; }
  static TypeDomaine ValeurAbsente() { return DomaineVide; }
};

using MappingCardinalDomaine = TMapping<Cardinal, TypeDomaine, TTraitsMappingCardinalDomaine>;

}  // namespace qv
