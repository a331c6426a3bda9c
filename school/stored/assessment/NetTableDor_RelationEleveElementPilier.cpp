/*
 * Reads the older layout's element results into the table's record, turning the stored code into a
 * level number through the items' scale of the level converter, and registers the layouts'
 * instantiator.
 */
#include "school/stored/assessment/NetTableDor_RelationEleveElementPilier.h"

#include "school/stored/assessment/ConvertisseursCompetences.h"

namespace qv {

void TNetRelationEleveElementPilierAvantDorvan::ConvertirNetEnXi(const TypeNetRelationEleveElementPilierAvantDorvan& N,
                                                                 TypeRelationEleveElementPilier& X, TRef<IErreur>& AErreur,
                                                                 Integer) {
  CopierChampsNetEnXi(*this, N, X, AErreur);
  // The mask leaves a code between 0 and 255, whatever the stored field's higher bits hold.
  X.NumeroNiveauDAcquisition =
      TConvertisseurTypeEvaluationCompetenceAvantDorvan::NumeroNiveauDAcquisitionDeTypeEvaluationPourItem(GetBaseXi(), N.Evaluation & 0xFFu);
}

QV_INSTANCIATEUR_NET_DOR(RELATIONELEVEELEMENTPILIER, &TInstanciateurRelationEleveElementPilier::Instancier)

}  // namespace qv
