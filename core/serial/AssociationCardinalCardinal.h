// Associations of unsigned 32-bit keys with unsigned 32-bit values (ascending order), the
// default value given at creation; values are not owned.
#pragma once

#include "core/serial/AssociationBase.h"

namespace qv {

struct TTraitsAssociationCardinalCardinal {
  static Integer ComparerClefs(Cardinal A, Cardinal B) { return TOrdreCardinal::Comparer(A, B); }
  static Integer ComparerValeurs(Cardinal A, Cardinal B) { return TOrdreCardinal::Comparer(A, B); }
  static void LibererValeur(Cardinal&) {}
};

// One value per key.
class TAssociationCardinalCardinal
    : public TAssociation_BASE<Cardinal, Cardinal, TTraitsAssociationCardinalCardinal> {
 public:
  TAssociationCardinalCardinal(Cardinal ADefaut, Boolean AAvecLookupInverse)
      : TAssociation_BASE(true, false, AAvecLookupInverse, ADefaut) {}
};

// Several values per key.
class TMultiAssociationCardinalCardinal
    : public TAssociation_BASE<Cardinal, Cardinal, TTraitsAssociationCardinalCardinal> {
 public:
  TMultiAssociationCardinalCardinal(Cardinal ADefaut, Boolean AAvecLookupInverse)
      : TAssociation_BASE(false, false, AAvecLookupInverse, ADefaut) {}
};

}  // namespace qv
