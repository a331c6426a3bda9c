// The table of the students' evaluations of the competences. The record,
// TXiRelationEleveCompetence_Base, its references and indexes come from
// TableDor_RelationEleveCompetence.schema; here: the evaluations one person gave.
#pragma once

#include "core/base/Types.h"
#include "school/tables/assessment/TableDor_RelationEleveCompetence.schema.h"

namespace qv {

class TXiRelationEleveCompetence : public TXiRelationEleveCompetence_Base {
  QV_CLASSE(TXiRelationEleveCompetence)
 public:
  using TXiRelationEleveCompetence_Base::TXiRelationEleveCompetence_Base;

  TCardinalDynArray GetListeRelationsDIndividu(Cardinal ANumeroIndividu, TypeGenreIndividu AGenreIndividu) const;
};

}  // namespace qv
