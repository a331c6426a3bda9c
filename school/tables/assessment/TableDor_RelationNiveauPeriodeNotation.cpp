/*
 * Derives a relation's origin from the origins of its level and its grading period, without
 * reading the table.
 */
#include "school/tables/assessment/TableDor_RelationNiveauPeriodeNotation.h"

#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/lists/TableDor_Niveau.h"

namespace qv {

TypeOrigineCreationRelationNiveauperiodeNotation TXiRelationNiveauPeriodeNotation::OrigineCreationDeRelation(
    TypeOrigineCreationNiveau AOrigineNiveau, TypeOrigineCreationPeriodeNotation AOrigineCreationPeriode) {
  // Both origins must match. A OCN_Pre_3EME level with an OCPN_Expl_BacBlanc period meets neither
  // test and falls through to OCRNPN_Utilisateur.
  if (AOrigineNiveau == OCN_Pre_3EME && AOrigineCreationPeriode == OCPN_Expl_BrevetBlanc)
    return OCRNPN_Expl_3iemeBrevetBlanc;
  if (AOrigineNiveau == OCN_Pre_TERMINALE && AOrigineCreationPeriode == OCPN_Expl_BacBlanc)
    return OCRNPN_Expl_TerminaleBacBlanc;
  return OCRNPN_Utilisateur;
}

}  // namespace qv
