// The subjects a student follows outside his class's common curriculum, one article per student,
// school year and subject, each at its own order among the student's options. The record, the
// tables the table takes, its references and indexes come from
// TableDor_RelationMatiereEleve.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/teaching/TableDor_RelationMatiereEleve.schema.h"

namespace qv {

class TXiRelationMatiereEleve : public TXiRelationMatiereEleve_Base {
  QV_CLASSE(TXiRelationMatiereEleve)
 public:
  using TXiRelationMatiereEleve_Base::TXiRelationMatiereEleve_Base;

  // The lookups by key (GetNumeroRelation: year, student, subject; GetNumeroRelationDOrdre: year,
  // student, order) and the lists of a student's and of a subject's links come from the schema.

  // The student's links for that school year whose order is at least AOrdreMinimum, by ascending
  // order.
  TCardinalDynArray GetListeRelationsDEleveDepuisOrdre(Cardinal ANumeroEleve, TypeGenreAnnee AGenreAnnee,
                                                       Cardinal AOrdreMinimum) const;
};

}  // namespace qv
