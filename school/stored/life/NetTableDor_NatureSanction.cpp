#include "school/stored/life/NetTableDor_NatureSanction.h"

#include "school/tables/life/TableDor_NatureSanction.h"

namespace qv {

namespace {

template <class TLayout, class TNet>
void ConvertirNatureSanctionAncienne(TLayout& T, const TNet& N, TypeNatureSanction& X, TRef<IErreur>& E, Integer AFlag) {
  ConvertirNatureAncienne<TXiNatureSanction>(T, N, X, E, AFlag);
}

}  // namespace

QV_CONVERSIONS_NatureSanction

void TGestionnaireArticlesInitiauxNatureSanction::InitialiserArticlesPredefinis(bool ALectureSeule) {
  AssurerNatures(
      cNaturesSanctionPredefinies, ALectureSeule, [](TypeNatureSanction& N, auto AGenre) { N.GenreSanction = AGenre; },
      [](IServicesConversionNet& S, TBaseXi* B, const TypeNatureSanction& N) { return S.CreerNatureSanction(B, N); },
      u"TGestionnaireArticlesInitiauxNatureSanction");
}

QV_INSTANCIATEUR_NET_DOR(NATURESANCTION, &TInstanciateurNatureSanction::Instancier)

}  // namespace qv
