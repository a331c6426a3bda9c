// The subjects a teacher teaches. The record, the tables the table takes, its references, the
// values they refuse and its indexes come from TableDor_RelationProfMatiere.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/timetable/TableDor_RelationProfMatiere.schema.h"

namespace qv {

class TXiRelationProfMatiere : public TXiRelationProfMatiere_Base {
  QV_CLASSE(TXiRelationProfMatiere)
 public:
  using TXiRelationProfMatiere_Base::TXiRelationProfMatiere_Base;

  // The teacher's link to that subject; 0 when none.
  Cardinal GetNumeroRelation(Cardinal ANumeroProf, Cardinal ANumeroMatiere) const {
    TypeRelationProfMatiere LCle{};
    LCle.NumeroMatiere = ANumeroMatiere;
    LCle.NumeroProf = ANumeroProf;
    return NumeroDeCle(FIndexMatiereProfesseur, LCle);
  }
};

}  // namespace qv
