// The absence reasons' stored layouts (stored name "MOTIFABSENCEELEVE", table TXiMotifAbsenceEleve,
// in a file ".MOS" of its own in this product's bases below 11 that are not teacher editions),
// their instantiator, written by the build from
// school/tables/life/TableDor_MotifAbsenceEleve.schema (its generated
// NetTableDor_MotifAbsenceEleve.schema.h lists the layouts with their sizes and offsets), and the
// manager of the eighteen built-in reasons. The table appears at 20.0.0.0 in PQV_DORVAN and PQV_KRT
// bases, in every version otherwise.
//
// TypeNetMotifAbsenceEleve: OrigineCreation (one byte; beyond the enumeration an error of the
// record, read as the user's). The two templates optional, their tables found by name in the base's
// list. The older reasons hold no origin: it comes from the label as it stands
// (TXiMotifAbsenceEleve::OrigineDeLibelle).
#pragma once

#include "school/stored/core/GestionnaireArticlesInitiauxDorvan.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/life/TableDor_MotifAbsenceEleve.enregistrement.h"
#include "school/stored/life/NetTableDor_MotifAbsenceEleve.schema.h"

namespace qv {

// The eighteen built-in reasons, given to a base whose reasons' table was empty (not a read-only
// one), in the order of their origins: the reason of that origin, else the user's reason of
// exactly that label, which takes the origin and keeps its other fields, else one created
// through the conversion services (colours in a cycle of twelve, the first five health reasons,
// every one admissible but "SANS EXCUSES", outside the school but the seven held inside). A
// failure is journalled and the next reason tried.
class TGestionnaireArticlesInitiauxMotifAbsenceEleve : public TGestionnaireArticlesInitiauxDorvan {
 public:
  using TGestionnaireArticlesInitiauxDorvan::TGestionnaireArticlesInitiauxDorvan;
  void CompleterArticlesInitiaux(Integer ANombreAvant) override;
};

}  // namespace qv
