#include "school/stored/life/NetTableDor_RelationStageMaitreDeStage.h"

#include "school/stored/core/ChampsStockesDor.h"
#include "school/tables/life/TableDor_MaitreDeStage.h"
#include "school/tables/life/TableDor_Stage.h"

namespace qv {

namespace {

// This product below 12: the appraisal from the older texts' table.
template <class TLayout, class TNet>
void ConvertirRelationMaitreAncienne(TLayout& T, const TNet& N, TypeRelationStageMaitreDeStage& X, TRef<IErreur>& E,
                                     Integer) {
  CopierChampsNetEnXi(T, N, X, E);
  X.Appreciation = LireChaineTexteVltAvant1200(T, N.IdentAppreciation);
}

}  // namespace

QV_CONVERSIONS_RelationStageMaitreDeStage

QV_INSTANCIATEUR_NET_DOR(RELATIONSTAGEMAITREDESTAGE, &TInstanciateurRelationStageMaitreDeStage::Instancier)

}  // namespace qv
