// The grading periods of each level. The record and its indexes come from
// TableDor_RelationNiveauPeriodeNotation.schema; here: the lookups and the origin of a level's
// mock exam.
#pragma once

#include "core/base/Types.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.enregistrement.h"
#include "school/tables/assessment/TableDor_RelationNiveauPeriodeNotation.schema.h"
#include "school/tables/lists/TableDor_Niveau.enregistrement.h"

namespace qv {

class TXiRelationNiveauPeriodeNotation : public TXiRelationNiveauPeriodeNotation_Base {
  QV_CLASSE(TXiRelationNiveauPeriodeNotation)
 public:
  using TXiRelationNiveauPeriodeNotation_Base::TXiRelationNiveauPeriodeNotation_Base;

  // Every relation may be changed or deleted; a missing one may not.
  bool EstModifiable(Cardinal ANumero) override { return ArticleExiste(ANumero); }
  bool EstSupprimable(Cardinal ANumero) override { return ArticleExiste(ANumero); }

  // The 3e's mock brevet and the terminale's mock baccalauréat have their own origin; any other
  // pair is the user's.
  static TypeOrigineCreationRelationNiveauperiodeNotation OrigineCreationDeRelation(
      TypeOrigineCreationNiveau AOrigineNiveau, TypeOrigineCreationPeriodeNotation AOrigineCreationPeriode);
};

}  // namespace qv
