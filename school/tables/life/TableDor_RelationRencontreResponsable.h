// The guardians of the meetings. The record, its references and the unique (meeting, guardian)
// key come from TableDor_RelationRencontreResponsable.schema; here: the guardians of a meeting
// and the meetings of a guardian.
#pragma once

#include "core/base/Types.h"
#include "school/tables/life/TableDor_RelationRencontreResponsable.schema.h"

namespace qv {

class TXiRelationRencontreResponsable : public TXiRelationRencontreResponsable_Base {
  QV_CLASSE(TXiRelationRencontreResponsable)
 public:
  using TXiRelationRencontreResponsable_Base::TXiRelationRencontreResponsable_Base;

  // The meeting's guardians, by guardian number.
  TCardinalDynArray GetListeResponsablesDeRencontre(Cardinal ARencontre) const;
  // The guardian's meetings, by meeting number.
  TCardinalDynArray GetListeRencontresDeResponsable(Cardinal AResponsable) const;
  bool ResponsableParticipeARencontre(Cardinal ARencontre, Cardinal AResponsable) const {
    return GetNumeroRelationRencontreResponsable(ARencontre, AResponsable) != 0;
  }
  // The guardian's meetings with that student in that session.
  TCardinalDynArray GetListeRencontresDeResponsablePourEleve(Cardinal AResponsable, Cardinal AEleve,
                                                             Cardinal ASession) const;
};

}  // namespace qv
