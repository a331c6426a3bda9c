// The association of strings (ordinal order: UTF-16 code units, case-sensitive, "B" before
// "a") with unsigned 32-bit values, one per key, the default value given at creation.
#pragma once

#include "core/serial/AssociationBase.h"

namespace qv {

struct TTraitsAssociationStringCardinal {
  static Integer ComparerClefs(const String& A, const String& B) { return TOrdreChaineOrdinal::Comparer(A, B); }
  static Integer ComparerValeurs(Cardinal A, Cardinal B) { return TOrdreCardinal::Comparer(A, B); }
  static void LibererValeur(Cardinal&) {}
};

class TAssociationStringCardinal : public TAssociation_BASE<String, Cardinal, TTraitsAssociationStringCardinal> {
 public:
  TAssociationStringCardinal(Cardinal ADefaut, Boolean AAvecLookupInverse)
      : TAssociation_BASE(true, false, AAvecLookupInverse, ADefaut) {}
};

}  // namespace qv
