#include "school/services/core/ProxiesServicesLocauxVlt.h"

#include <algorithm>
#include <functional>

#include "core/ordres/DefinitionsProxies.h"

#include "school/services/core/RangeesServicesLocaux.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/core/BaseXiVlt.h"
#include "services/SerialisateursArticles.h"

namespace qv {

TProxiesServicesLocauxDor::TProxiesServicesLocauxDor(TNetBase* ANetBase, TBaseXiDor* ABaseXiDor) {
  // The school tables without a stored layout yet are described to clients by the name the
  // school base's list of stored data gives them.
  DefinirNomDonneeSansForme([](TXiClientServeur_& ATable) { return NomDonneeDor(ATable); });
  FaireRangees(TFamilleRangeeService::Dor, ANetBase, ABaseXiDor);
}

void TProxiesServicesLocauxDor::FaireRangees(TFamilleRangeeService AFamille, TNetBase* ANetBase,
                                             TBaseXiDor* ABaseXiDor) {
  const auto Rangees = RangeesListeServicesLocaux();
  const auto DeLaFamille = [&](const TRangeeListeServices& R) { return R.Famille == AFamille; };
  FRangees.reserve(FRangees.size() + static_cast<size_t>(std::count_if(Rangees.begin(), Rangees.end(), DeLaFamille)));
  for (const TRangeeListeServices& R : Rangees)
    if (DeLaFamille(R)) FaireRangee(R.Classe, R.Genre, R.Creation ? *R.Creation : nullptr, ANetBase, ABaseXiDor);
}

void TProxiesServicesLocauxDor::FaireRangee(const char16_t* AClasse, TGenreRangeeService AGenre, TCreation ACreation,
                                            TNetBase* ANetBase, TBaseXiDor* ABaseXiDor) {
  TRangeeServiceLocal R{AClasse, AGenre, {}};
  if (ACreation) {
    // Given by reference: the action's captures do not fit in a std::function without an
    // allocation, once per row.
    const auto Creation = [&] { ACreation(this, ANetBase, ABaseXiDor); };
    R.Services = ServicesDefinisPar(*this, std::cref(Creation));
  }
  FRangees.push_back(std::move(R));
}

TProxiesServicesLocauxVlt::TProxiesServicesLocauxVlt(TNetBase* ANetBase, TBaseXiVlt* ABaseXi)
    : TProxiesServicesLocauxDor(ANetBase, ABaseXi), FNetBase(ANetBase), FBaseXi(ABaseXi) {
  FaireRangees(TFamilleRangeeService::Vlt, ANetBase, ABaseXi);
  CreerServicesPersonnesProvisoires(this, ABaseXi);
}

}  // namespace qv
