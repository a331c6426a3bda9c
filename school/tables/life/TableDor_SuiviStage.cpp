/*
 * Adds to the base's checks of a follow-up entry the one on its letter, which may be free.
 */
#include "school/tables/life/TableDor_SuiviStage.h"

#include "school/tables/life/TableDor_LieuDossier.h"
#include "school/tables/life/TableDor_ObjetDossier.h"
#include "school/tables/communication/TableDor_LettreType.h"
#include "school/tables/life/TableDor_MaitreDeStage.h"
#include "school/tables/life/TableDor_SMSType.h"
#include "school/tables/life/TableDor_Stage.h"

namespace qv {

void TXiSuiviStage::ControlerArticle(Cardinal ANumero, const void* AEnregistrement) const {
  TXiSuiviStage_Base::ControlerArticle(ANumero, AEnregistrement);
  const Cardinal Lettre = static_cast<const TypeSuiviStage*>(AEnregistrement)->NumeroLettreType;
  // The free letter's number names no template, so the lookup would refuse it; the last argument
  // lets 0 through.
  if (Lettre != CLettreLibreSuiviStage) VerifierArticle(FLettresTypes, Lettre, true);
}

}  // namespace qv
