// The settings of a class in a grading period. The record and its indexes come from
// TableDor_RelationPeriodeNotationClasse.schema; here: the default template and the closings.
#pragma once

#include "core/base/Types.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationClasse.schema.h"

namespace qv {

class TXiRelationPeriodeNotationClasse : public TXiRelationPeriodeNotationClasse_Base {
  QV_CLASSE(TXiRelationPeriodeNotationClasse)
 public:
  using TXiRelationPeriodeNotationClasse_Base::TXiRelationPeriodeNotationClasse_Base;

  // Weight 1.00, no rounding, published, on the standard report-card template.
  void InitialiserContenu(TypeRelationPeriodeNotationClasse& AEnregistrement) override;

  Cardinal GetNumeroRelation(Cardinal ANumeroClasse, Cardinal ANumeroPeriodeNotation) const;
  // The class's marks (appraisals) are closed for the period; false without a relation.
  bool EstNoteCloturee(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroClasse) const;
  bool EstAppCloturee(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroClasse) const;
};

}  // namespace qv
