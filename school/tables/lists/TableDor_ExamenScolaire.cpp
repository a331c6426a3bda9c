/*
 * Empties the exam table with its set of built-in numbers and recognises the history-of-arts exams
 * by their origin.
 */
#include "school/tables/lists/TableDor_ExamenScolaire.h"

namespace qv {

void TXiExamenScolaire::Vider() {
  TXiExamenScolaire_Base::Vider();
  // Otherwise the old numbers would stay locked.
  FNumerosExamensPredefinis.Vider();
}

bool TXiExamenScolaire::EstExamenHistoireDesArts(Cardinal ANumero) const {
  const TArticle<TypeExamenScolaire>* LArticle = GetArticle(ANumero, gaNil);
  if (!LArticle) return false;
  const auto LOrigine = LArticle->FContenu.OrigineCreation;
  return LOrigine == OCES_Pre_BrevetSCLV2_HISTOIRE_DES_ARTS || LOrigine == OCES_Pre_BrevetSCDPRO_HISTOIRE_DES_ARTS;
}

}  // namespace qv
