// The mentions' stored layouts (stored name "MENTION", table TXiMention, in a file ".MET" of its
// own in this product's bases below 11 that are not teacher editions), their instantiator, written
// by the build from school/tables/assessment/TableDor_Mention.schema (its generated
// NetTableDor_Mention.schema.h lists the layouts with their sizes and offsets), and the manager of
// the four example mentions. The table appears at 20.0.0.0 in PQV_DORVAN and PQV_KRT bases, at
// 10.0.0.0 in PQV_VELTRAC bases, in every version otherwise.
//
// TNetMentionVLTAvant11_0_0: ANSI text.
//
// The older layouts hold no origin: it comes from the label.
#pragma once

#include "school/stored/core/GestionnaireArticlesInitiauxDorvan.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_Mention.enregistrement.h"
#include "school/stored/assessment/NetTableDor_Mention.schema.h"

namespace qv {

// The four examples ("Félicitations", "Encouragements", "Avertissement de travail",
// "Avertissement de conduite"), given only to a base whose mentions' table was empty (not a
// read-only one): each is the mention of its origin, else the mention of its label, which takes
// the origin, else one created through the conversion services. A failure is journalled.
class TGestionnaireArticlesInitiauxMention : public TGestionnaireArticlesInitiauxDorvan {
 public:
  using TGestionnaireArticlesInitiauxDorvan::TGestionnaireArticlesInitiauxDorvan;
  void CompleterArticlesInitiaux(Integer ANombreAvant) override;
};

}  // namespace qv
