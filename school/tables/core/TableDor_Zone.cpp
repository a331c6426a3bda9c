#include "school/tables/core/TableDor_Zone.h"

#include "school/tables/core/FabriqueTablesVlt.h"

#include "school/tables/core/OriginesPredefinies.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiZone, TXiZone_Base)

TypeModeIndexation TXiZone::FiltreIndexOrigine(const TypeZone& AEnregistrement) const {
  return ModeIndexOrigine(AEnregistrement.OrigineCreation, OCZ_Pre_PRAcademie, OCZ_Pre_PUSecteur);
}

void TXiZone::InitialiserContenu(TypeZone& AEnregistrement) {
  TXiZone_Base::InitialiserContenu(AEnregistrement);
  AEnregistrement.OrigineCreation = OCZ_Utilisateur;
}

bool TXiZone::EstSupprimable(Cardinal ANumero) {
  const TArticle<TypeZone>* LArticle;
  return ChercherArticle(ANumero, LArticle) &&
         !OriginePredefinie(LArticle->FContenu.OrigineCreation, OCZ_Pre_PRAcademie, OCZ_Pre_PUSecteur);
}

bool TXiZone::EstModifiable(Cardinal ANumero) { return EstSupprimable(ANumero); }

QV_FABRIQUE_TABLE_VLT(TXiZone)

}  // namespace qv
