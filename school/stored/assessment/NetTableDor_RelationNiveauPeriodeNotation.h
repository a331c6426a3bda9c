// The levels' grading periods' stored layouts (stored name "RELATIONNIVEAUPERIODENOTATION", table
// TXiRelationNiveauPeriodeNotation, in a file ".RNP" of its own in this product's older bases) and
// their instantiator, written by the build from
// school/tables/assessment/TableDor_RelationNiveauPeriodeNotation.schema, with the manager of the
// mock exams' links. The table appears at 20.0.0.0 in PQV_DORVAN bases, in every version otherwise.
//
//   PQV_VELTRAC V < 11   TNetRelationNiveauPeriodeVLTAvant11_0_0   12 bytes  read only
//   PQV_VELTRAC V < 20   TNetRelationNiveauPeriodeVLTAvantDorvan   12 bytes  read only
//   otherwise            TNetRelationNiveauPeriodeNotation         13 bytes
//
// TypeNetRelationNiveauPeriodeNotation (13 bytes, packed): 0 Ident  4 OrigineCreation
//   5 IdentNiveau (required)  9 IdentPeriodeNotation (required). The older layouts hold no
//   origin: the level's and the period's give it.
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
