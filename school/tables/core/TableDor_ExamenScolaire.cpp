/*
 * Builds the exams' indexes, empties the table together with its set of built-in numbers, and
 * recognises the history-of-arts exams by origin.
 */
#include "school/tables/core/TableDor_ExamenScolaire.h"

#include "school/tables/core/FabriqueTablesVlt.h"
#include "school/tables/core/TableDor_OriginePredefinie.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiExamenScolaire, TXiClientServeur<TypeExamenScolaire>)

TXiExamenScolaire::TXiExamenScolaire() {
  // Two exams may share an abbreviation as long as their long labels differ.
  FIndexAbreviationLibelle = CreerIndex(true, {u"Abreviation", u"LibelleLong"});
  CreerIndexOrigine();
}

void TXiExamenScolaire::Vider() {
  TXiOriginePredefinie<TypeExamenScolaire>::Vider();
  // Numbers left in the set would still be refused by EstModifiable and EstSupprimable.
  FNumerosExamensPredefinis.Vider();
}

bool TXiExamenScolaire::EstExamenHistoireDesArts(Cardinal ANumero) const {
  const TArticle<TypeExamenScolaire>* LArticle = GetArticle(ANumero, gaNil);
  if (!LArticle) return false;
  const auto LOrigine = LArticle->FContenu.OrigineCreation;
  return LOrigine == OCES_Pre_BrevetSCLV2_HISTOIRE_DES_ARTS || LOrigine == OCES_Pre_BrevetSCDPRO_HISTOIRE_DES_ARTS;
}

QV_FABRIQUE_TABLE_VLT(TXiExamenScolaire)

}  // namespace qv
