/*
 * Converts past years' evaluations between stored record and table record. Both directions copy
 * the plain fields first and then translate the individual, whose genre chooses the table to
 * search; the macro at the end registers the instantiator.
 */
#include "school/stored/assessment/NetTableDor_EvaluationHistorique.h"

#include "school/stored/assessment/NetTableDor_Evaluation.h"

namespace qv {

void TNetEvaluationHistorique::ConvertirNetEnXi(const TypeNetEvaluationHistorique& ANet, TypeEvaluationHistorique& AXi,
                                                TRef<IErreur>& AErreur, Integer AFlag) {
  if (AFlag == 2) return;  // a deletion converts nothing
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  // The genre in AXi picks the table, so the field copy has to come before this.
  AXi.NumeroIndividu = ConvertirIndividuEvaluation(*this, AXi.GenreIndividu, ANet.IdentIndividu, true, true, AErreur);
  // Mode 0 is a creation; other modes leave the mark as copied.
  if (AFlag == 0) AXi.EstExtrait = true;
}

void TNetEvaluationHistorique::ConvertirXiEnNet(const TypeEvaluationHistorique& AXi, TypeNetEvaluationHistorique& ANet,
                                                TRef<IErreur>& AErreur, Cardinal, Integer) {
  CopierChampsXiEnNet(*this, AXi, ANet, AErreur);
  ANet.IdentIndividu = ConvertirIndividuEvaluation(*this, AXi.GenreIndividu, AXi.NumeroIndividu, false, true, AErreur);
}

QV_INSTANCIATEUR_NET_DOR(EVALUATIONHISTORIQUE, &TInstanciateurEvaluationHistorique::Instancier)

}  // namespace qv
