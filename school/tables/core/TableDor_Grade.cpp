/*
 * Indexes the grades by origin and tells built-in grades from the users' own.
 */
#include "school/tables/core/TableDor_Grade.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"

#include "school/tables/parameters/OrigineCreation.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiGrade, TXiGrade_Base)

TXiGrade::TXiGrade() {
  FIndexOrigine = CreerIndexOrigineCreation(*this);
}

void TXiGrade::InitialiserContenu(TypeGrade& AEnregistrement) {
  TXiGrade_Base::InitialiserContenu(AEnregistrement);
  // Set after the inherited initialisation, which could otherwise overwrite it.
  AEnregistrement.OrigineCreation = OCG_Utilisateur;
}

bool TXiGrade::EstPredefini(Cardinal ANumero) const {
  // An unknown number is not built in, so EstModifiable returns true for it.
  return ArticleExiste(ANumero) && !EstArticleUtilisateur(*this, ANumero);
}

QV_FABRIQUE_TABLE_VLT(TXiGrade)

}  // namespace qv
