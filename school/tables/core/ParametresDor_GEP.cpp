#include "school/tables/core/ParametresDor_GEP.h"

#include "school/tables/core/FabriqueTablesVlt.h"

#include "school/tables/core/AideParametresVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TParametresGEP, TParametresBase)

void TParametresGEP::InitialiserValeurs() {
  FConformiteMEFSDepuisGEP = false;
  FNumeroServiceGEPAGenerer = 0;
  FBaseCreeeAPartirDePROECO = false;
  FVersionImportGEP = GEP13;
}

void TParametresGEP::SetConformiteMEFSDepuisGEP(Boolean AValeur) {
  ModifierValeur(FConformiteMEFSDepuisGEP, AValeur, 0, &CreerParametreBooleen);
}
void TParametresGEP::SetNumeroServiceGEPAGenerer(Cardinal AValeur) {
  ModifierValeur(FNumeroServiceGEPAGenerer, AValeur, 1, &CreerParametreCardinal);
}
void TParametresGEP::SetBaseCreeeAPartirDePROECO(Boolean AValeur) {
  ModifierValeur(FBaseCreeeAPartirDePROECO, AValeur, 2, &CreerParametreBooleen);
}
void TParametresGEP::SetVersionImportGEP(TypeVersionImportGEP AValeur) {
  VerifierBorneParametre(AValeur, GEP5, GEP13);
  ModifierValeur(FVersionImportGEP, AValeur, 3, &CreerParametreEnumeration<TypeVersionImportGEP>);
}

std::span<const TOperationParametresBase> TParametresGEP::GetOperations() const {
  using T = TParametresGEP;
  using D = TDictionnaireParametres;
  static constexpr TOperationParametresBase cOperations[] = {
      {0, &RejouerValeur<&T::SetConformiteMEFSDepuisGEP, &D::GetBoolean>},
      {1, &RejouerValeur<&T::SetNumeroServiceGEPAGenerer, &D::GetCardinal>},
      {2, &RejouerValeur<&T::SetBaseCreeeAPartirDePROECO, &D::GetBoolean>},
      {3, &RejouerEnumeration<TypeVersionImportGEP, &T::SetVersionImportGEP>}};
  return cOperations;
}

QV_FABRIQUE_PARAMETRES_VLT(TParametresGEP)

}  // namespace qv
