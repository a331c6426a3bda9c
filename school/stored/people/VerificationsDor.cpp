/*
 * Carries out the correction of a faulty article, either by deleting it at once or by writing back
 * a mended copy, with deletion as the fallback.
 */
#include "school/stored/people/VerificationsDor.h"

namespace qv {

void TVerificationArticleDorCorrectionSuppression::Corriger(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions,
                                                            TRef<IErreur>& AErreur) {
  AErreur = SuppressionArticle(ANumeroArticle);
  AOptions.SetArret(true);
}

void TVerificationArticleDorCorrectionModificationAvecNumero::Corriger(Cardinal ANumeroArticle,
                                                                       TOptionsVerificationArticle& AOptions,
                                                                       TRef<IErreur>& AErreur) {
  TBufferTemporaire Copie(XiObj());
  XiObj()->LireArticle(ANumeroArticle, Copie.get());
  // The count is tested first, so a second correction deletes without calling
  // CorrigerArticleNumero. That method is handed the copy, and the stored article changes only
  // when it answers true.
  if (AOptions.NombreCorrections == 1 && CorrigerArticleNumero(Copie.get(), ANumeroArticle)) {
    AErreur = ModificationArticle(ANumeroArticle, Copie.get());
    AOptions.Retester = true;
  } else {
    AErreur = SuppressionArticle(ANumeroArticle);
    AOptions.SetArret(true);
  }
}

}  // namespace qv
