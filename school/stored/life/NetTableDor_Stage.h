// The internships' stored layouts (stored name "STAGE", table TXiStage, in a file ".STA" of its own
// in the older bases that had one), written by the build from
// school/tables/life/TableDor_Stage.schema (its generated NetTableDor_Stage.schema.h lists the
// layouts with their sizes and offsets), their conversions and their instantiator. The table
// appears at 20.0.0.0 in PQV_DORVAN and PQV_KRT bases, 10.0.0.0 in PQV_VELTRAC bases, in every
// version otherwise.
//
// TypeNetStage: IdentOffreDeStage (may be 0), Etat (a 4-byte ordinal: its low byte read, beyond the
// type an error of the record and the first state; written zero-extended).
//
// The older layouts held one date range, handed to the base's converter "DatesStage" (a second
// range for one ident is an error of the record, its dates dropped, the article kept); below 12
// the detailed subject is an article of the older texts' table and a student gone to the history
// drops the internship silently; below 11 no interruption date, and the teacher, translated
// after each article is read (an unknown one the reference's error), goes to the base's converter
// "ProfesseursStageVLTAvant11", which the upgrade makes teacher links (CreerRelationsProfesseurs,
// ConvertisseursStages.h).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/life/TableDor_Stage.enregistrement.h"
#include "school/stored/life/NetTableDor_Stage.schema.h"

namespace qv {

class TInstanciateurStage : public TInstanciateurStage_Base {
 public:
  static TNetXi* Instancier(TNetBaseDor* ANetBase);
};

}  // namespace qv
