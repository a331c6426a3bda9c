// The imported subjects a subject of the base stands for. The record, the table with its
// indexes, references and lookups by subject and imported subject come from
// TableDor_RelationMatiereMatiereGEP.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/timetable/TableDor_RelationMatiereMatiereGEP.schema.h"

namespace qv {

class TXiRelationMatiereMatiereGEP : public TXiRelationMatiereMatiereGEP_Base {
  QV_CLASSE(TXiRelationMatiereMatiereGEP)
 public:
  using TXiRelationMatiereMatiereGEP_Base::TXiRelationMatiereMatiereGEP_Base;

  // The imported subject of each link of the subject, in index order (0 for a link without one).
  TCardinalDynArray MatieresGEPDeMatiere(Cardinal ANumeroMatiere) const;
  // The first imported subject of the subject that belongs to that base establishment, 0 when none.
  Cardinal ChercherMatiereGEPDeLEtablissement(Cardinal ANumeroMatiere, Cardinal ANumeroEtablissement) const;
};

}  // namespace qv
