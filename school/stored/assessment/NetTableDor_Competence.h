// The competences' stored layouts (stored name "COMPETENCE", table TXiCompetence, in a file ".COP"
// of its own in this product's older bases), written by the build from
// school/tables/assessment/TableDor_Competence.schema, and their instantiator.
//
//   PQV_VELTRAC V < 11   TNetCompetenceVLTAvant11_0_0   28 bytes  ANSI code, label in the older texts
//   PQV_VELTRAC V < 12   TNetCompetenceVLTAvant12_0_0   25 bytes  an optional flag, dropped
//   PQV_KRT     V < 20   TNetCompetenceKRTAvant20_0_0   28 bytes  a stage ident, dropped
//   V < 21 otherwise     TNetCompetenceAvant21          25 bytes  no external identifier
//   otherwise            TNetCompetence                 29 bytes
//
// TypeNetCompetence (29 bytes): 0 Ident  4 IdentElementPilierDeCompetence (required)  8 Ordre
//   12 CodeReference  16 Libelle  20 IdCompetence  24 DepuisXML  25 IdLPC. Below 11 the identifier
// comes from the label ("CompetenceAvantVlt11"); an unknown label fails its article.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_Competence.enregistrement.h"
#include "school/stored/assessment/NetTableDor_Competence.schema.h"

namespace qv {

class TInstanciateurCompetence : public TInstanciateurCompetence_Base {
 public:
  // Registers "COMPETENCE" in the layout of the base's product and version, and, for this
  // product's bases below 11, the labels' converter in the base's converter dictionary.
  static TNetXi* Instancier(TNetBaseDor* ANetBase);
};

}  // namespace qv
