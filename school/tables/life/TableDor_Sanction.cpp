/*
 * Recognises a temporary exclusion from the nature the sanction refers to, and converts lengths to
 * days.
 */
#include "school/tables/life/TableDor_Sanction.h"

#include "school/tables/life/TableDor_NatureSanction.h"
#include "school/tables/life/TableDor_SMSType.h"
#include "school/tables/communication/TableDor_LettreType.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/life/TableDor_ObjetDossier.h"
#include "school/tables/people/TableDor_Personnel.h"

namespace qv {

bool TXiSanction::EstExclusionTemporaire(Cardinal ANumeroSanction) const {
  // With gaNil a missing article gives null, so the nature is sought only for a sanction that was
  // found, and either one missing gives false.
  const auto* S = GetArticle(ANumeroSanction, gaNil);
  const auto* N = S ? FNatures->GetArticle(S->FContenu.NumeroNatureSanction, gaNil) : nullptr;
  return N && N->FContenu.GenreSanction == GS_ExclusionTemporaire;
}

Single TXiSanction::DureeEnJours(Single ADuree, TypeGenreDureeSanction AGenreDuree) {
  // For example, 1.5 weeks give 10.5 days and 2 months give 60.
  switch (AGenreDuree) {
    case DS_Jour: return ADuree;
    case DS_Semaine: return ADuree * Single(7);
    case DS_Mois: return ADuree * Single(30);
  }
  return 0;
}

}  // namespace qv
