// The pillars of competence of each competence level. The record, TXiRelationPalierPilierDeCompetence_Base
// and its indexes come from TableDor_RelationPalierPilierDeCompetence.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/assessment/TableDor_RelationPalierPilierDeCompetence.schema.h"

namespace qv {

class TXiRelationPalierPilierDeCompetence : public TXiRelationPalierPilierDeCompetence_Base {
  QV_CLASSE(TXiRelationPalierPilierDeCompetence)
 public:
  using TXiRelationPalierPilierDeCompetence_Base::TXiRelationPalierPilierDeCompetence_Base;

  // Unique for a non-empty external identifier, left out of the index when it is empty.
  TypeModeIndexation ModeIndexationIdLPC(const TypeRelationPalierPilierDeCompetence& ARelation) const override;

  // The relations of the level coded "P3" with the pillars "LANGFRANC", "LVE-A2", "MATH",
  // "INFCOM", "HUMAN", "CIVIQ" and "AUTOINI", those that exist, ascending.
  TCardinalDynArray GetEnsembleRelationsPiliersP3() const;
  // The relations ("P4", "INFCOM"), ("P4", "LVE-A2") and ("P5", "LVE-A2"), those that exist,
  // ascending.
  TCardinalDynArray GetEnsembleRelationsP4P5() const;
  // The relations both read-only and made by the reference's import, ascending.
  TCardinalDynArray GetEnsembleRelationsLectureSeuleDepuisXML() const;
  // The place after the level's last relation; 1 when it has none.
  Integer GetProchainOrdreDansPalier(Cardinal APalier) const;

 private:
  // The relation of the level of that code with the pillar; 0 when either or the relation is
  // missing.
  Cardinal RelationDeCode(StringView ACodePalier, Cardinal APilier) const;
};

}  // namespace qv
