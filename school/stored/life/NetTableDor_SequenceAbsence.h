// The absence sequences' stored layouts (stored name "SEQUENCEABSENCE", table TXiSequenceAbsence,
// in a file ".SAB" of its own in this product's bases below 11 that are not teacher editions),
// their instantiator, written by the build from
// school/tables/life/TableDor_SequenceAbsence.schema (its generated
// NetTableDor_SequenceAbsence.schema.h lists the layouts with their sizes and offsets), and the
// manager of the ten example sequences. The table appears at 20.0.0.0 in PQV_DORVAN and PQV_KRT
// bases, in every version otherwise.
//
// The older layouts hold no origin: it comes from the code.
#pragma once

#include "school/stored/core/GestionnaireArticlesInitiauxDorvan.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/life/TableDor_SequenceAbsence.enregistrement.h"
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
