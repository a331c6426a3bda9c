// The subject lines of next year's forecast alignments. The record, the table, its references
// and indexes come from TableDor_AlignementMatierePrevisionnel.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/teaching/TableDor_AlignementMatierePrevisionnel.schema.h"

namespace qv {

class TXiAlignementMatierePrevisionnel : public TXiAlignementMatierePrevisionnel_Base {
  QV_CLASSE(TXiAlignementMatierePrevisionnel)
 public:
  using TXiAlignementMatierePrevisionnel_Base::TXiAlignementMatierePrevisionnel_Base;

  // The line of that subject in that alignment, its record copied out; 0 when none.
  Cardinal ChercherParMatiereEtAlignement(Cardinal ANumeroMatiere, Cardinal ANumeroAlignement,
                                          TypeAlignementMatierePrevisionnel& ALigne) const {
    ALigne = {};
    ALigne.NumeroMatiere = ANumeroMatiere;
    ALigne.NumeroAlignementPrev = ANumeroAlignement;
    return ChercherEtLireDeCle(FIndexMatiere, ALigne);
  }
};

}  // namespace qv
