// The stages' stored layouts (stored name "PALIER", table TXiPalier), written by the build from
// school/tables/assessment/TableDor_Palier.schema (its generated NetTableDor_Palier.schema.h lists
// the layouts with their sizes and offsets); below 21 the same without IdLPC. An empty stages'
// table takes the stages of the reference file (its manager below).
#pragma once

#include "school/stored/core/GestionnaireArticlesInitiauxDorvan.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_Palier.enregistrement.h"
#include "school/stored/assessment/NetTableDor_Palier.schema.h"

namespace qv {

// A base whose stages' table was empty (not a read-only one) gets the reference file's stages
// (the importer's ImporterPaliers); a file that cannot be used is journalled, nothing changed.
// While the pillars' table is empty too, the framework's import brings the stages instead.
class TGestionnaireArticlesInitiauxPalier : public TGestionnaireArticlesInitiauxDorvan {
 public:
  using TGestionnaireArticlesInitiauxDorvan::TGestionnaireArticlesInitiauxDorvan;
  void CompleterArticlesInitiaux(Integer ANombreAvant) override;
};

}  // namespace qv
