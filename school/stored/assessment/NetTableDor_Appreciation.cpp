#include "school/stored/assessment/NetTableDor_Appreciation.h"

#include <type_traits>

#include "school/stored/core/ChampsStockesDor.h"
#include "school/stored/core/ConvertisseursAvantDorvan.h"
#include "school/tables/assessment/TableDor_Appreciation.h"

namespace qv {

namespace {

// The trend held in a word: its low byte, checked against the type.
void LireEvolutionMot(Word AMot, TypeAppreciation& X, TRef<IErreur>& E) {
  X.Evolution = EnumerationOctetBas<TypeEvolution>(AMot, E);
}

// This product's older layouts: below 11 the text or the trend by rank, from 11 the trend's word;
// then the history check of a student not found.
template <class TLayout, class TNet>
void ConvertirAppreciationAncienne(TLayout& T, const TNet& N, TypeAppreciation& X, TRef<IErreur>& E, Integer AFlag) {
  if (AFlag == 2) return;  // a deletion converts nothing
  CopierChampsNetEnXi(T, N, X, E);
  if constexpr (std::is_same_v<TNet, TypeNetAppreciationVLTAvant11_0_0>) {
    if (N.Rang == 8)
      X.Evolution = EnumerationStockee<TypeEvolution>(N.IntituleOuEvolution.FLongueur, E);
    else if (N.Rang <= 9)
      X.Intitule = TexteCourtControle(N.IntituleOuEvolution, E);
  } else {
    LireEvolutionMot(N.Evolution, X, E);
  }
  if (X.NumeroEleve == 0) AbandonnerSiEleveHistorique(T.GetConvertisseurs(), N.IdentEleve, E);
}

}  // namespace

QV_CONVERSIONS_Appreciation

void TNetAppreciation::ConvertirNetEnXi(const TypeNetAppreciation& ANet, TypeAppreciation& AXi, TRef<IErreur>& AErreur,
                                        Integer AFlag) {
  if (AFlag == 2) return;  // a deletion converts nothing
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  LireEvolutionMot(ANet.Evolution, AXi, AErreur);
}

void TNetAppreciation::ConvertirXiEnNet(const TypeAppreciation& AXi, TypeNetAppreciation& ANet, TRef<IErreur>& AErreur,
                                        Cardinal, Integer) {
  CopierChampsXiEnNet(*this, AXi, ANet, AErreur);
  ANet.Evolution = static_cast<Word>(AXi.Evolution);
}

QV_INSTANCIATEUR_NET_DOR(APPRECIATION, &TInstanciateurAppreciation::Instancier)

}  // namespace qv
