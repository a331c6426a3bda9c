// Associations of unsigned 32-bit keys with objects (ordered by address, none standing for no
// value). An owning association frees an object when its last pair goes and when it is
// emptied; an object stored under several keys is then shared safely only with the value
// index (AAvecLookupInverse), which tells whether another pair still holds it.
#pragma once

#include "core/serial/AssociationBase.h"

namespace qv {

struct TTraitsAssociationCardinalObjet {
  static Integer ComparerClefs(Cardinal A, Cardinal B) { return TOrdreCardinal::Comparer(A, B); }
  static Integer ComparerValeurs(IInterface* A, IInterface* B) { return TOrdreObjet::Comparer(A, B); }
  static void LibererValeur(IInterface*& AValeur) { TOrdreObjet::Liberer(AValeur); }
};

// One object per key.
class TAssociationCardinalObjet
    : public TAssociation_BASE<Cardinal, IInterface*, TTraitsAssociationCardinalObjet> {
 public:
  TAssociationCardinalObjet(Boolean ALibererValeurs, Boolean AAvecLookupInverse)
      : TAssociation_BASE(true, ALibererValeurs, AAvecLookupInverse, nullptr) {}
};

// Several objects per key.
class TMultiAssociationCardinalObjet
    : public TAssociation_BASE<Cardinal, IInterface*, TTraitsAssociationCardinalObjet> {
 public:
  TMultiAssociationCardinalObjet(Boolean ALibererValeurs, Boolean AAvecLookupInverse)
      : TAssociation_BASE(false, ALibererValeurs, AAvecLookupInverse, nullptr) {}
};

}  // namespace qv
