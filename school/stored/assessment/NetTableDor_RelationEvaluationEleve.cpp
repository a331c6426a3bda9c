/*
 * Reads the older layout's evaluation results, replacing the stored code with a level number, and
 * registers the layouts' instantiator.
 */
#include "school/stored/assessment/NetTableDor_RelationEvaluationEleve.h"

#include "school/stored/assessment/ConvertisseursCompetences.h"

namespace qv {

void TNetRelationEvaluationEleveAvantDorvan::ConvertirNetEnXi(const TypeNetRelationEvaluationEleveAvantDorvan& N,
                                                              TypeRelationEvaluationEleve& X, TRef<IErreur>& AErreur,
                                                              Integer) {
  CopierChampsNetEnXi(*this, N, X, AErreur);
  // The evaluations have a conversion of their own, apart from the items' and the competences';
  // only the code's low byte is used.
  X.NumeroNiveauDAcquisition =
      TConvertisseurTypeEvaluationCompetenceAvantDorvan::NumeroNiveauDAcquisitionDeTypeEvaluationPourEvaluation(GetBaseXi(), N.Evaluation & 0xFFu);
}

QV_INSTANCIATEUR_NET_DOR(RELATIONEVALUATIONELEVE, &TInstanciateurRelationEvaluationEleve::Instancier)

}  // namespace qv
