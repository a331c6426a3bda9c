// The table of the students' results on the pillars of competence. The record,
// TXiRelationElevePilierDeCompetence_Base, its references and indexes come from
// TableDor_RelationElevePilierDeCompetence.schema; here: the lookups on several fields, a
// student's pillars, the "LVE-A2" pillar's relations and whether a result is given.
#pragma once

#include "core/base/Types.h"
#include "school/tables/assessment/TableDor_RelationElevePilierDeCompetence.schema.h"

namespace qv {

class TXiRelationElevePilierDeCompetence : public TXiRelationElevePilierDeCompetence_Base {
  QV_CLASSE(TXiRelationElevePilierDeCompetence)
 public:
  using TXiRelationElevePilierDeCompetence_Base::TXiRelationElevePilierDeCompetence_Base;

  // The student's relations for the pillar, by level and service; at one level, by service.
  TCardinalDynArray GetListeRelationsDElevePilier(Cardinal AEleve, Cardinal APilier) const;
  TCardinalDynArray GetListeRelationsDElevePilierPalier(Cardinal AEleve, Cardinal APilier, Cardinal APalier) const;
  // The distinct pillars of the student's relations, by pillar number.
  TCardinalDynArray GetListePiliersDEleve(Cardinal AEleve) const;
  // For each of the student's pillars in turn, his relations at the level; none when either is 0.
  TCardinalDynArray GetListeRelationsDElevePalier(Cardinal AEleve, Cardinal APalier) const;
  // The students of the pillar's relations, ascending, once each.
  TCardinalDynArray GetEnsembleElevesDePilier(Cardinal APilier) const;
  // The lookups above for the pillar coded "LVE-A2"; none when the base has no such pillar.
  TCardinalDynArray GetListeRelationsLVEA2DEleve(Cardinal AEleve) const;
  TCardinalDynArray GetListeRelationsLVEA2DElevePalier(Cardinal AEleve, Cardinal APalier) const;
  // The relation exists and carries an acquisition level or an observation.
  bool EstRenseignee(Cardinal ANumero) const;
  // The relation's level; 0 for a missing relation.
  Cardinal GetNumeroPalierDeRelation(Cardinal ANumero) const;
};

}  // namespace qv
