/*
 * Keeps the built-in sanction natures from change and deletion, and finds the origin a label
 * names.
 */
#include "school/tables/life/TableDor_NatureSanction.h"

#include "school/tables/life/OrigineDeLibelle.h"
#include "school/tables/life/TableDor_SMSType.h"
#include "school/tables/communication/TableDor_LettreType.h"

namespace qv {

bool TXiNatureSanction::EstModifiable(Cardinal ANumero) {
  const auto* A = GetArticle(ANumero, gaNil);
  // A missing number gives false as well, so a refusal does not prove that the nature is built in.
  return A && !EstArticlePredefini(A->FContenu);
}

TypeOrigineCreationNatureSanction TXiNatureSanction::OrigineDeLibelle(StringView ALibelle) {
  // The place in this list stands for the origin, so a label may not be moved alone.
  static constexpr const char16_t* cLibelles[] = {u"Avertissement",        u"Blâme",
                                                  u"Exclusion temporaire", u"Exclusion définitive",
                                                  u"Exclusion Internat",   u"Exclusion DP"};
  return OrigineDeLibellePredefini(ALibelle, cLibelles, OCNS_UtilisateurSanction);
}

}  // namespace qv
