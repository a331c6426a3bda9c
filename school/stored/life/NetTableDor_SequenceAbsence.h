// The absence sequences' stored layouts (stored name "SEQUENCEABSENCE", table TXiSequenceAbsence,
// in a file ".SAB" of its own in this product's bases below 11 that are not teacher editions),
// their instantiator, written by the build from
// school/tables/assessment/TableDor_SequenceAbsence.schema, and the manager of the ten example
// sequences. The table appears at 20.0.0.0 in PQV_DORVAN and PQV_KRT bases, in every version
// otherwise.
//
//   PQV_VELTRAC V < 11   TNetSequenceAbsenceVLTAvant11_0_0   40 bytes  read only, aligned
//   PQV_VELTRAC V < 20   TNetSequenceAbsenceVLTAvantDorvan   51 bytes  read only
//   otherwise            TNetSequenceAbsence                 34 bytes
//
// TypeNetSequenceAbsence (34 bytes, packed): 0 Ident  4 OrigineCreation  5 CodeSequence
// 9 HeureDebutSequence  17 HeureFinSequence  25 ChaineHeureDebut  29 ChaineHeureFin
// 33 GenreSequence. The older layouts hold no origin: it comes from the code.
#pragma once

#include "school/stored/core/GestionnaireArticlesInitiauxDorvan.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_SequenceAbsence.enregistrement.h"
#include "school/stored/life/NetTableDor_SequenceAbsence.schema.h"

namespace qv {

// The ten example sequences, "M1" to "M5" (morning, hourly from 08H00) and "S0" to "S4"
// (afternoon, hourly from 13H00), given to a base whose sequences' table was empty (not a
// read-only one), each unless a sequence of that code exists; a creation that fails is
// journalled and the next one tried.
class TGestionnaireArticlesInitiauxSequenceAbsence : public TGestionnaireArticlesInitiauxDorvan {
 public:
  using TGestionnaireArticlesInitiauxDorvan::TGestionnaireArticlesInitiauxDorvan;
  void CompleterArticlesInitiaux(Integer ANombreAvant) override;
};

}  // namespace qv
