#include "school/stored/life/NetTableDor_OffreDeStage.h"

#include "school/stored/core/ChampsStockesDor.h"
#include "school/tables/people/TableDor_Entreprise.h"
#include "school/tables/life/TableDor_SujetDeStage.h"
#include "school/tables/life/TableDor_TypeDeStage.h"

namespace qv {

namespace {

// This product below 12: the two texts from the older texts' table.
template <class TLayout, class TNet>
void ConvertirOffreAncienne(TLayout& T, const TNet& N, TypeOffreDeStage& X, TRef<IErreur>& E, Integer) {
  CopierChampsNetEnXi(T, N, X, E);
  X.SujetDetaille = LireChaineTexteVltAvant1200(T, N.IdentSujetDetaille);
  X.Commentaire = LireChaineTexteVltAvant1200(T, N.IdentCommentaire);
}

}  // namespace

QV_CONVERSIONS_OffreDeStage

QV_INSTANCIATEUR_NET_DOR(OFFREDESTAGE, &TInstanciateurOffreDeStage::Instancier)

}  // namespace qv
