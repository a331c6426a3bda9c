#include "school/stored/life/NetTableDor_PassageInfirmerie.h"

#include "school/stored/core/ChampsStockesDor.h"
#include "school/stored/core/ConvertisseursAvantDorvan.h"
#include "school/tables/life/TableDor_PassageInfirmerie.h"
#include "school/tables/life/TableDor_ActeMedical.h"
#include "school/tables/lists/TableDor_SymptomeMedical.h"

namespace qv {

namespace {

// The kind and the outcome held as 4-byte ordinals: their low byte.
template <class TNet>
void LireInterventionOrdinale(const TNet& N, TypePassageInfirmerie& X, TRef<IErreur>& E) {
  X.TypeIntervention = EnumerationOctetBas<TypeTypeInterventionInfirmerie>(N.TypeIntervention, E);
  X.IssueIntervention = EnumerationOctetBas<TypeIssueInterventionInfirmerie>(N.IssueIntervention, E);
}

// This product's older visits: the comment from the older texts' table below 12, then the history
// check when the student was not found.
template <class TLayout, class TNet>
void ConvertirPassageAncien(TLayout& T, const TNet& N, TypePassageInfirmerie& X, TRef<IErreur>& E, Integer AFlag) {
  if (AFlag == 2) {  // a deletion's record: its ident alone counts
    X.Ident = N.Ident;
    return;
  }
  CopierChampsNetEnXi(T, N, X, E);
  if constexpr (requires { N.IdentCommentaire; })
    X.Commentaire = LireChaineTexteVltAvant1200(T, N.IdentCommentaire);
  else
    LireInterventionOrdinale(N, X, E);
  if (X.NumeroEleve == 0 && N.IdentEleve != 0) AbandonnerSiEleveHistorique(T.GetConvertisseurs(), N.IdentEleve, E);
}

}  // namespace

QV_CONVERSIONS_PassageInfirmerie

void TNetPassageInfirmerie::ConvertirNetEnXi(const TypeNetPassageInfirmerie& N, TypePassageInfirmerie& X,
                                             TRef<IErreur>& E, Integer) {
  CopierChampsNetEnXi(*this, N, X, E);
  LireInterventionOrdinale(N, X, E);
}

void TNetPassageInfirmerie::ConvertirXiEnNet(const TypePassageInfirmerie& X, TypeNetPassageInfirmerie& N,
                                             TRef<IErreur>& E, Cardinal, Integer) {
  CopierChampsXiEnNet(*this, X, N, E);
  N.TypeIntervention = static_cast<Cardinal>(X.TypeIntervention);
  N.IssueIntervention = static_cast<Cardinal>(X.IssueIntervention);
}

QV_INSTANCIATEUR_NET_DOR(PASSAGEINFIRMERIE, &TInstanciateurPassageInfirmerie::Instancier)

}  // namespace qv
