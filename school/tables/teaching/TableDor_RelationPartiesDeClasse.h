// The links between class parts. The record, its references, the unique (part 1, part 2) index
// with its lookup GetNumeroRelationParties and the lists by either end come from
// TableDor_RelationPartiesDeClasse.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/teaching/TableDor_RelationPartiesDeClasse.schema.h"

namespace qv {

class TXiRelationPartiesDeClasse : public TXiRelationPartiesDeClasse_Base {
  QV_CLASSE(TXiRelationPartiesDeClasse)
 public:
  using TXiRelationPartiesDeClasse_Base::TXiRelationPartiesDeClasse_Base;

  // The links of the part from its first end, then from its second.
  TCardinalDynArray NumerosRelationsDePartie(Cardinal ANumeroPartie) const;
  // The parts the part is linked to (as first end), in index order.
  TCardinalDynArray PartiesLieesA(Cardinal ANumeroPartie) const;
  bool ExisteRelationParties(Cardinal ANumeroPartie1, Cardinal ANumeroPartie2) const {
    return GetNumeroRelationParties(ANumeroPartie1, ANumeroPartie2) != 0;
  }
  // The link (a, b), then the link (b, a), each when it exists.
  TCardinalDynArray NumerosRelationsEntreParties(Cardinal A, Cardinal B) const;
};

}  // namespace qv
