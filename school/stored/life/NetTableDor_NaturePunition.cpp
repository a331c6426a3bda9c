#include "school/stored/life/NetTableDor_NaturePunition.h"

#include "school/tables/life/TableDor_NaturePunition.h"

namespace qv {

namespace {

template <class TLayout, class TNet>
void ConvertirNaturePunitionAncienne(TLayout& T, const TNet& N, TypeNaturePunition& X, TRef<IErreur>& E, Integer AFlag) {
  ConvertirNatureAncienne<TXiNaturePunition>(T, N, X, E, AFlag);
}

}  // namespace

QV_CONVERSIONS_NaturePunition

void TGestionnaireArticlesInitiauxNaturePunition::InitialiserArticlesPredefinis(bool ALectureSeule) {
  AssurerNatures(
      cNaturesPunitionPredefinies, ALectureSeule, [](TypeNaturePunition& N, auto AGenre) { N.GenrePunition = AGenre; },
      [](IServicesConversionNet& S, TBaseXi* B, const TypeNaturePunition& N) { return S.CreerNaturePunition(B, N); },
      u"TGestionnaireArticlesInitiauxNaturePunition");
}

QV_INSTANCIATEUR_NET_DOR(NATUREPUNITION, &TInstanciateurNaturePunition::Instancier)

}  // namespace qv
