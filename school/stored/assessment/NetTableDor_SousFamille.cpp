#include "school/stored/assessment/NetTableDor_SousFamille.h"

#include "school/stored/core/ChampsStockesDor.h"
#include "school/tables/core/TableDor_Famille.h"
#include "school/tables/timetable/TableDor_SousFamille.h"

namespace qv {

namespace {

template <class TTable, class TNet>
void ConvertirSousFamilleVLT(TTable& T, const TNet& N, TypeSousFamille& X, TRef<IErreur>& E, Integer = 0) {
  X.Ident = N.Ident;
  ChampNetEnXi(N.Nom, X.Nom);
  X.NumeroFamille = T.template IdentVersNumero<TXiFamille>(N.IdentFamille, true, E, u"IdentFamille", N.Ident);
}

}  // namespace

QV_CONVERSIONS_SousFamille

QV_INSTANCIATEUR_NET_DOR(SOUSFAMILLE, &TInstanciateurSousFamille::Instancier)

}  // namespace qv
