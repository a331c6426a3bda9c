// The table of the classes' pillars of competence by competence level. The record,
// TXiRelationClassePilierDeCompetence_Base, its references and indexes come from
// TableDor_RelationClassePilierDeCompetence.schema; here: the lookups on two fields, a pillar's
// classes and the "LVE-A2" pillar's relations.
#pragma once

#include "core/base/Types.h"
#include "school/tables/assessment/TableDor_RelationClassePilierDeCompetence.schema.h"

namespace qv {

class TXiRelationClassePilierDeCompetence : public TXiRelationClassePilierDeCompetence_Base {
  QV_CLASSE(TXiRelationClassePilierDeCompetence)
 public:
  using TXiRelationClassePilierDeCompetence_Base::TXiRelationClassePilierDeCompetence_Base;

  // The class's relations for the pillar, of every level, by level.
  TCardinalDynArray GetListeRelationsDeClassePilier(Cardinal AClasse, Cardinal APilier) const;
  bool EstPilierDeClasse(Cardinal AClasse, Cardinal APilier) const {
    return !GetListeRelationsDeClassePilier(AClasse, APilier).empty();
  }
  // The pillar's relations at the level, by class.
  TCardinalDynArray GetListeRelationsDePilierPalier(Cardinal APilier, Cardinal APalier) const;
  // The distinct classes of the pillar's relations, in the order they first come by pillar.
  TCardinalDynArray GetListeClassesDePilier(Cardinal APilier) const;
  // The class's relations for the pillar coded "LVE-A2"; none when the base has no such pillar.
  TCardinalDynArray GetListeRelationsLVEA2DeClasse(Cardinal AClasse) const;
};

}  // namespace qv
