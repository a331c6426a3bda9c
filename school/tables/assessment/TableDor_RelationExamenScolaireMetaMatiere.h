// The meta-subjects that make up a school exam, one link per exam and meta-subject. The record,
// TXiRelationExamenScolaireMetaMatiere_Base, its references and indexes come from
// TableDor_RelationExamenScolaireMetaMatiere.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/assessment/TableDor_RelationExamenScolaireMetaMatiere.schema.h"

namespace qv {

class TXiRelationExamenScolaireMetaMatiere : public TXiRelationExamenScolaireMetaMatiere_Base {
  QV_CLASSE(TXiRelationExamenScolaireMetaMatiere)
 public:
  using TXiRelationExamenScolaireMetaMatiere_Base::TXiRelationExamenScolaireMetaMatiere_Base;

  // Every existing link may be changed or deleted; a number that is no link may not.
  bool EstModifiable(Cardinal ANumero) override { return ArticleExiste(ANumero); }
  bool EstSupprimable(Cardinal ANumero) override { return ArticleExiste(ANumero); }

  // The meta-subjects of an exam, by meta-subject number.
  TCardinalDynArray GetListeMetaMatieresDExamen(Cardinal AExamen) const;
  // The exams a meta-subject is a test of, each once, by exam number.
  TCardinalDynArray GetListeExamensDeMetaMatiere(Cardinal AMetaMatiere) const;
};

}  // namespace qv
