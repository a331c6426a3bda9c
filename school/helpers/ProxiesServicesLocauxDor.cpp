/*
 * Builds the list of local services of a school base, one row for each entry of
 * ListeServicesLocaux.inc. The constructor includes that list after defining three macros, so each
 * entry expands to a FaireRangee call and the rows follow the list's order. FaireRangee runs the
 * entry's creation function, if it has one, and finds out what it registered by comparing FProxies
 * before and after.
 */
#include "school/helpers/ProxiesServicesLocauxDor.h"

#include "school/services/people/RangeesServicesLocaux.h"
#include "school/services/people/ClassesRangeesPersonnes.h"
#include "school/services/teaching/ServiceInformationBase.h"
#include "school/services/teaching/ServicesSequences.h"
#include "school/services/teaching/ServicesSalles.h"
#include "school/services/teaching/ServicesSites.h"
#include "school/services/teaching/ServicesPonderationsModalites.h"
#include "school/services/teaching/ServicesPartiesDeClasse.h"
#include "school/services/teaching/ServicesSimulationsStatuts.h"
#include "school/helpers/ServiceRelationAlternancePeriodeCalendrierCalendrierProvisoire.h"
#include "school/helpers/ServiceRelationCoursEtiquetteProvisoire.h"
#include "school/stored/core/NetBaseDor.h"
#include "services/SerialisateursArticles.h"

namespace qv {

TProxiesServicesLocauxDor::TProxiesServicesLocauxDor(TNetBase* ANetBase, TBaseXiDor* ABaseXiDor) {
  // The school tables without a stored layout yet are described to clients by the name the
  // school base's list of stored data gives them.
  DefinirNomDonneeSansForme([](TXiClientServeur_& ATable) { return NomDonneeDor(ATable); });
// No creation function: the entry still gets its row, with an empty Services list.
#define QV_SERVICE_DOR(N, C) FaireRangee(u"" #C, TGenreRangeeService::NonConstruite, nullptr, ANetBase, ABaseXiDor);
#define QV_SERVICE_DOR_REEL(N, C, K, D) \
  FaireRangee(u"" #C, TGenreRangeeService::Construite, &CreerServiceDeRangee<K>, ANetBase, ABaseXiDor);
#define QV_SERVICE_DOR_PROVISOIRE(N, C, K, D) \
  FaireRangee(u"" #C, TGenreRangeeService::Provisoire, &CreerServiceDeRangee<K>, ANetBase, ABaseXiDor);
#include "school/services/people/ListeServicesLocaux.inc"
}

void TProxiesServicesLocauxDor::FaireRangee(const char16_t* AClasse, TGenreRangeeService AGenre, TCreation ACreation,
                                            TNetBase* ANetBase, TBaseXiDor* ABaseXiDor) {
  TRangeeServiceLocal R{AClasse, AGenre, {}};
  if (ACreation) {
    // A copy, since the creation changes FProxies itself. It also keeps a replaced proxy alive, so
    // a new one cannot take its address and pass for unchanged.
    const auto Avant = FProxies;
    ACreation(this, ANetBase, ABaseXiDor);
    for (const auto& [Guid, Proxy] : FProxies) {
      // With A and B registered before, a creation that replaces B and adds C gives the row B and
      // C.
      const auto I = Avant.find(Guid);
      if (I == Avant.end() || I->second.get() != Proxy.get()) R.Services.push_back(Guid);
    }
  }
  FRangees.push_back(std::move(R));
}

}  // namespace qv
