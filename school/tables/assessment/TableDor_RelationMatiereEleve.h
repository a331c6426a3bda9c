// The subjects a student follows outside his class's common curriculum, one article per student,
// school year and subject, each at its own order among the student's options. The record, the
// tables the table takes, its references and indexes come from
// TableDor_RelationMatiereEleve.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/assessment/TableDor_RelationMatiereEleve.schema.h"

namespace qv {

class TXiRelationMatiereEleve : public TXiRelationMatiereEleve_Base {
  QV_CLASSE(TXiRelationMatiereEleve)
 public:
  using TXiRelationMatiereEleve_Base::TXiRelationMatiereEleve_Base;

  // The student's link to that subject for that school year; 0 when none.
  Cardinal GetNumeroRelationDeMatiere(TypeGenreAnnee AGenreAnnee, Cardinal ANumeroEleve, Cardinal ANumeroMatiere) const;
  // The student's link at that order for that school year; 0 when none.
  Cardinal GetNumeroRelationDOrdre(TypeGenreAnnee AGenreAnnee, Cardinal ANumeroEleve, Cardinal AOrdre) const;
  // The student's links for that school year whose order is at least AOrdreMinimum, by ascending
  // order.
  TCardinalDynArray GetRelationsAPartirDeLOrdre(Cardinal ANumeroEleve, TypeGenreAnnee AGenreAnnee,
                                                Cardinal AOrdreMinimum) const;
};

}  // namespace qv
