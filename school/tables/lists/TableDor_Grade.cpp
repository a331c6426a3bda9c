/*
 * Gives the grade table its origin index and locks the grades whose origin is not the user's.
 */
#include "school/tables/lists/TableDor_Grade.h"

#include "school/tables/parameters/OrigineCreation.h"

namespace qv {

TXiGrade::TXiGrade() {
  FIndexOrigine = CreerIndexOrigineCreation(*this);
}

void TXiGrade::InitialiserContenu(TypeGrade& AEnregistrement) {
  TXiGrade_Base::InitialiserContenu(AEnregistrement);
  AEnregistrement.OrigineCreation = OCG_Utilisateur;
}

bool TXiGrade::EstPredefini(Cardinal ANumero) const {
  // Existence is tested first, so a missing number is not built in.
  return ArticleExiste(ANumero) && !EstArticleUtilisateur(*this, ANumero);
}

}  // namespace qv
