// The mother-daughter links between subject-MEF relations. The record, the table and its
// indexes come from TableDor_RelationRelationsMatiereMEF.schema.
#pragma once

#include "core/base/EnsembleCardinal.h"
#include "core/base/Types.h"
#include "school/tables/timetable/TableDor_RelationRelationsMatiereMEF.schema.h"

namespace qv {

class TXiRelationRelationsMatiereMEF : public TXiRelationRelationsMatiereMEF_Base {
  QV_CLASSE(TXiRelationRelationsMatiereMEF)
 public:
  using TXiRelationRelationsMatiereMEF_Base::TXiRelationRelationsMatiereMEF_Base;

  Cardinal NombreDeFilles(Cardinal ARelation) const { return static_cast<Cardinal>(NumerosDeMere(ARelation).size()); }
  // The relation exists, is its own mother and has no daughter.
  bool EstRacineSansFille(Cardinal ARelation) const;
  // The relation exists, is not deactivated and has no daughter.
  bool EstFeuilleActive(Cardinal ARelation) const;
  // The relations of the MEF; without AAvecMeres, those with a daughter left out; without
  // AAvecDesactivees, the deactivated ones left out.
  TypeEnsembleCardinal RelationsDeMEF(Cardinal ANumeroMEF, bool AAvecMeres, bool AAvecDesactivees) const;
};

}  // namespace qv
