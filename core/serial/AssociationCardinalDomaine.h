// The association of unsigned 32-bit keys with week domains: one domain per key, the empty
// domain standing for no value, domains equal when equal on weeks 1..52 and ordered as the
// older comparer does (the first week present in only one of the two decides).
#pragma once

#include "core/serial/AssociationBase.h"
#include "core/objets/Domaine.h"

namespace qv {

struct TTraitsAssociationCardinalDomaine {
  static Integer ComparerClefs(Cardinal A, Cardinal B) { return TOrdreCardinal::Comparer(A, B); }
  static Integer ComparerValeurs(const TypeDomaine& A, const TypeDomaine& B) {
    return TComparerDomaine::ComparerDomainesCompat(&A, &B);
  }
  static void LibererValeur(TypeDomaine&) {}
};

class TAssociationCardinalDomaine
    : public TAssociation_BASE<Cardinal, TypeDomaine, TTraitsAssociationCardinalDomaine> {
 public:
  TAssociationCardinalDomaine() : TAssociation_BASE(true, false, false, DomaineVide) {}

  // The key's weeks become their union with ADomaine, within weeks 1..52.
  void AjouterSemaines(Cardinal AClef, const TypeDomaine& ADomaine) { SetValeur(AClef, GetValeur(AClef) + ADomaine); }
};

}  // namespace qv
