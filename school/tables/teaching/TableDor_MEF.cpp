/*
 * Looks up MEF records by code pair, imported MEF or level, and gives new ones the default class
 * size from the forecast parameters.
 */
#include "school/tables/teaching/TableDor_MEF.h"

#include "school/tables/lists/TableDor_Niveau.h"

#include "school/tables/core/ClassesBaseXiVlt.h"
#include "school/tables/parameters/OutilsTablesVlt.h"
#include "school/tables/parameters/ParametresDor_Previsionnel.h"
#include "school/tables/lists/TableDor_MEFGEP.h"

namespace qv {

Cardinal TXiMEF::ChercherParCodes(const String& ACode, const String& ACode2) const {
  // The qv:: prefix is required: the member of the same name hides the free function.
  return qv::ChercherParCodes(*this, FIndexCodes, ACode, ACode2);
}

TCardinalDynArray TXiMEF::NumerosMEFDeMEFGEP(Cardinal ANumeroMEFGEP) const {
  return ListeNumerosDeChamp(FIndexMEFGEP, &TypeMEF::NumeroMEFGEP, ANumeroMEFGEP);
}

TCardinalDynArray TXiMEF::NumerosMEFDeNiveau(Cardinal ANumeroNiveau) const {
  return ListeNumerosDeChamp(FIndexNiveauCode, &TypeMEF::NumeroNiveau, ANumeroNiveau);
}

void TXiMEF::InitialiserContenu(TypeMEF& AEnregistrement) {
  TXiMEF_Base::InitialiserContenu(AEnregistrement);
  // Without forecast parameters the size stays as the base call left it.
  if (FPrevisionnel) AEnregistrement.EffectifParClasse = FPrevisionnel->GetNombreElevesParClasseParDefaut();
}

}  // namespace qv
