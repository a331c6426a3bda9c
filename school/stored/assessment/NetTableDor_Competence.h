// The competences' stored layouts (stored name "COMPETENCE", table TXiCompetence, in a file ".COP"
// of its own in this product's older bases), written by the build from
// school/tables/assessment/TableDor_Competence.schema (its generated
// NetTableDor_Competence.schema.h lists the layouts with their sizes and offsets), and their
// instantiator.
//
// TNetCompetenceVLTAvant11_0_0: ANSI code, label in the older texts. TNetCompetenceVLTAvant12_0_0:
// an optional flag, dropped. TNetCompetenceKRTAvant20_0_0: a stage ident, dropped.
// TNetCompetenceAvant21: no external identifier.
//
// TypeNetCompetence: IdentElementPilierDeCompetence (required). Below 11 the identifier comes from
// the label ("CompetenceAvantVlt11"); an unknown label fails its article.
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
