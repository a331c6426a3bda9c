// The teachers who accompany the absence of a class-like resource. The record, its references and
// indexes come from TableDor_RelationAbsenceRessourceProf.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/life/TableDor_RelationAbsenceRessourceProf.schema.h"

namespace qv {

class TXiRelationAbsenceRessourceProf : public TXiRelationAbsenceRessourceProf_Base {
  QV_CLASSE(TXiRelationAbsenceRessourceProf)
 public:
  using TXiRelationAbsenceRessourceProf_Base::TXiRelationAbsenceRessourceProf_Base;

  // The link of that absence and teacher; 0 when none.
  Cardinal GetNumeroRelation(Cardinal AAbsence, Cardinal AProf) const;
  // The teachers linked to the absence, in link order; none when its resource is not class-like.
  // A missing absence raises EExceptionArticleInexistant.
  TypeListeCardinal GetProfesseursDAbsence(Cardinal AAbsence) const;
};

}  // namespace qv
