#include "school/tables/core/ParametresDor_Statistiques.h"

#include "school/tables/core/FabriqueTablesVlt.h"

#include "school/tables/core/AideParametresVlt.h"
#include "school/tables/core/ParametresDor_Grille.h"

namespace qv {

QV_DEFINIR_CLASSE(TParametresStatistiques, TParametresBase)

void TParametresStatistiques::InitialiserValeurs() {
  TypeParametresSelonPays LPays;
  ParametresSelonPays(LPays);
  FCompterTrousAutourDPProf = LPays.CompterTrousAutourDPProfDef;
  FCompterTrousAutourDPClasse = LPays.CompterTrousAutourDPClasseDef;
}

void TParametresStatistiques::SetCompterTrousAutourDPProf(Boolean AValeur) {
  ModifierValeur(FCompterTrousAutourDPProf, AValeur, 0, &CreerParametreBooleen);
}
void TParametresStatistiques::SetCompterTrousAutourDPClasse(Boolean AValeur) {
  ModifierValeur(FCompterTrousAutourDPClasse, AValeur, 1, &CreerParametreBooleen);
}

std::span<const TOperationParametresBase> TParametresStatistiques::GetOperations() const {
  using T = TParametresStatistiques;
  using D = TDictionnaireParametres;
  static constexpr TOperationParametresBase cOperations[] = {
      {0, &RejouerValeur<&T::SetCompterTrousAutourDPProf, &D::GetBoolean>},
      {1, &RejouerValeur<&T::SetCompterTrousAutourDPClasse, &D::GetBoolean>}};
  return cOperations;
}

QV_FABRIQUE_PARAMETRES_VLT(TParametresStatistiques)

}  // namespace qv
