// The head teacher's opinions' stored layout (stored name "AVISCHEFDETABLISSEMENT", table
// TXiAvisChefDEtablissement, always in the base's single file), its instantiator, written by the
// build from school/tables/assessment/TableDor_AvisChefDEtablissement.schema (its generated
// NetTableDor_AvisChefDEtablissement.schema.h lists the layout with its size and offsets), and the
// manager of its built-in opinions. The table appears at 21.0.0.0 whatever the product.
//
// An origin byte outside its enumeration is an error of the record, read as OCACDE_NonRempli, the
// opinion kept. It copies in every mode.
#pragma once

#include "school/stored/core/GestionnaireArticlesInitiauxDorvan.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_AvisChefDEtablissement.enregistrement.h"

namespace qv {

// The built-in opinions, at every load: for each origin from "Très favorable" to "Défavorable",
// the opinion of that origin, else the one of its French label, else (not read only) one created
// through the conversion services with that origin and label, placed last (its rank the table's
// count + 1) and active, a refusal journalled; what was found or created joins the table's
// built-in opinions. "Avis non rempli" is a label only, never created.
class TGestionnaireArticlesInitiauxAvisChefDEtablissement : public TGestionnaireArticlesInitiauxDorvan {
 public:
  using TGestionnaireArticlesInitiauxDorvan::TGestionnaireArticlesInitiauxDorvan;
  void InitialiserArticlesPredefinis(bool ALectureSeule) override;
};

}  // namespace qv

#include "school/stored/assessment/NetTableDor_AvisChefDEtablissement.schema.h"
