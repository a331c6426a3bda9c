#include "school/helpers/ProxiesServicesLocauxVlt.h"

#include "school/services/people/ServiceAuthentifiant.h"
#include "school/services/people/ServiceAutorisationPersonnel.h"
#include "school/services/people/ServiceAutorisationProfesseur.h"
#include "school/services/people/ServicesPersonnesProvisoires.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/core/TableDor_Authentifiant.h"
#include "school/tables/core/TableDor_AutorisationPersonnel.h"
#include "school/tables/core/TableDor_AutorisationProfesseur.h"
#include "services/SerialisateursArticles.h"

namespace qv {

TProxiesServicesLocauxVlt::TProxiesServicesLocauxVlt(TNetBase* ANetBase, TBaseXiVlt* ABaseXi)
    : FNetBase(ANetBase), FBaseXi(ABaseXi) {
  // The school tables without a stored layout yet are described to clients by the name the
  // school base's list of stored data gives them.
  DefinirNomDonneeSansForme([](TXiClientServeur_& ATable) { return NomDonneeDor(ATable); });
  Creer<TServiceAuthentifiant>(this, ABaseXi, ABaseXi->Table<TXiAuthentifiant>());
  Creer<TServiceAutorisationPersonnel>(this, ABaseXi, ABaseXi->Table<TXiAutorisationPersonnel>());
  Creer<TServiceAutorisationProfesseur>(this, ABaseXi, ABaseXi->Table<TXiAutorisationProfesseur>());
  CreerServicesPersonnesProvisoires(this, ABaseXi);
}

}  // namespace qv
