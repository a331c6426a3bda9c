#include "school/stored/assessment/NetTableDor_AppreciationAnnuelle.h"

#include "school/stored/core/ChampsStockesDor.h"
#include "school/stored/core/ConvertisseursAvantDorvan.h"
#include "school/tables/assessment/TableDor_AppreciationAnnuelle.h"

namespace qv {

namespace {

// This product's older layouts: the fields by name, then the history check of a student not
// found.
template <class TLayout, class TNet>
void ConvertirAppreciationAnnuelleAncienne(TLayout& T, const TNet& N, TypeAppreciationAnnuelle& X, TRef<IErreur>& E,
                                           Integer AFlag) {
  if (AFlag == 2) return;  // a deletion converts nothing
  CopierChampsNetEnXi(T, N, X, E);
  if (X.NumeroEleve == 0) AbandonnerSiEleveHistorique(T.GetConvertisseurs(), N.IdentEleve, E);
}

}  // namespace

QV_CONVERSIONS_AppreciationAnnuelle

QV_INSTANCIATEUR_NET_DOR(APPRECIATIONANNUELLE, &TInstanciateurAppreciationAnnuelle::Instancier)

}  // namespace qv
