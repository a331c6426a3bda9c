#include "school/tables/core/TableDor_GenreEtablissement.h"

#include "school/tables/core/FabriqueTablesVlt.h"

#include "school/tables/core/OriginesPredefinies.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiGenreEtablissement, TXiGenreEtablissement_Base)

TypeModeIndexation TXiGenreEtablissement::FiltreIndexOrigine(const TypeGenreEtablissement& AEnregistrement) const {
  return ModeIndexOrigine(AEnregistrement.OrigineCreation, OCGE_Vide, OCGE_Pre_Lycee);
}

void TXiGenreEtablissement::InitialiserContenu(TypeGenreEtablissement& AEnregistrement) {
  TXiGenreEtablissement_Base::InitialiserContenu(AEnregistrement);
  AEnregistrement.OrigineCreation = OCGE_Utilisateur;
}

bool TXiGenreEtablissement::EstPredefini(Cardinal ANumero) const {
  const TArticle<TypeGenreEtablissement>* LArticle;
  return ChercherArticle(ANumero, LArticle) &&
         OriginePredefinie(LArticle->FContenu.OrigineCreation, OCGE_Vide, OCGE_Pre_Lycee);
}

bool TXiGenreEtablissement::EstModifiable(Cardinal ANumero) { return !EstPredefini(ANumero); }

bool TXiGenreEtablissement::EstSupprimable(Cardinal ANumero) { return !EstPredefini(ANumero); }

QV_FABRIQUE_TABLE_VLT(TXiGenreEtablissement)

}  // namespace qv
