// The orientation opinions' stored layout (stored name "AVISORIENTATION", table TXiAvisOrientation,
// always in the base's single file), its instantiator, written by the build from
// school/tables/assessment/TableDor_AvisOrientation.schema (its generated
// NetTableDor_AvisOrientation.schema.h lists the layout with its size and offsets), and the manager
// of its built-in opinions. The table appears at 20.0.0.0 in PQV_DORVAN bases, 16.0.0.0 in PQV_KRT
// bases, 12.0.0.0 in PQV_VELTRAC bases, in every version otherwise (an older base's table lives in
// memory only and hands out idents).
//
// TNetAvisOrientation copies in every mode.
#pragma once

#include "school/stored/core/GestionnaireArticlesInitiauxDorvan.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_AvisOrientation.enregistrement.h"

namespace qv {

// The built-in opinions, after every load that is not read only, whatever the table held: each
// of "Très favorable", "Favorable", "Doit faire ses preuves", "Réservé", "Très réservé",
// "Défavorable" (in French whatever the interface language) that no opinion has for its label is
// created through the conversion services, a refusal journalled and the next label taken. An
// opinion a user deleted is thus made again at the next load.
class TGestionnaireArticlesInitiauxAvisOrientation : public TGestionnaireArticlesInitiauxDorvan {
 public:
  using TGestionnaireArticlesInitiauxDorvan::TGestionnaireArticlesInitiauxDorvan;
  void CompleterArticlesInitiaux(Integer ANombreAvant) override;
};

}  // namespace qv

#include "school/stored/assessment/NetTableDor_AvisOrientation.schema.h"
