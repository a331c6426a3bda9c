// The levels' grading periods' stored layouts (stored name "RELATIONNIVEAUPERIODENOTATION", table
// TXiRelationNiveauPeriodeNotation, in a file ".RNP" of its own in this product's older bases) and
// their instantiator, written by the build from
// school/tables/assessment/TableDor_RelationNiveauPeriodeNotation.schema (its generated
// NetTableDor_RelationNiveauPeriodeNotation.schema.h lists the layouts with their sizes and
// offsets), with the manager of the mock exams' links. The table appears at 20.0.0.0 in PQV_DORVAN
// bases, in every version otherwise.
//
// TypeNetRelationNiveauPeriodeNotation: IdentNiveau (required), IdentPeriodeNotation (required).
// The older layouts hold no origin: the level's and the period's give it.
#pragma once

#include "school/stored/core/GestionnaireArticlesInitiauxDorvan.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_RelationNiveauPeriodeNotation.enregistrement.h"
#include "school/stored/assessment/NetTableDor_RelationNiveauPeriodeNotation.schema.h"

namespace qv {

// An empty table gets the 3e's mock brevet and the terminale's mock baccalauréat: each link
// between the level and the period of those origins, when both exist, found or created through
// the conversion services, then given its origin. A failure is journalled, the link left missing.
class TGestionnaireArticlesInitiauxRelationNiveauPeriodeNotation : public TGestionnaireArticlesInitiauxDorvan {
 public:
  using TGestionnaireArticlesInitiauxDorvan::TGestionnaireArticlesInitiauxDorvan;
  void CompleterArticlesInitiaux(Integer ANombreAvant) override;
};

}  // namespace qv
