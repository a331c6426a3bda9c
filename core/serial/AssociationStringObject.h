// The association of strings (ordinal order) with objects, one per key, none standing for no
// value; an owning association frees an object when its last pair goes and when it is emptied.
#pragma once

#include "core/serial/AssociationBase.h"

namespace qv {

struct TTraitsAssociationStringObject {
  static Integer ComparerClefs(const String& A, const String& B) { return TOrdreChaineOrdinal::Comparer(A, B); }
  static Integer ComparerValeurs(IInterface* A, IInterface* B) { return TOrdreObjet::Comparer(A, B); }
  static void LibererValeur(IInterface*& AValeur) { TOrdreObjet::Liberer(AValeur); }
};

class TAssociationStringObject : public TAssociation_BASE<String, IInterface*, TTraitsAssociationStringObject> {
 public:
  TAssociationStringObject(Boolean ALibererValeurs, Boolean AAvecLookupInverse)
      : TAssociation_BASE(true, ALibererValeurs, AAvecLookupInverse, nullptr) {}
};

}  // namespace qv
