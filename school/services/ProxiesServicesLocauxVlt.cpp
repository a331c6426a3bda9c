#include "school/services/ProxiesServicesLocauxVlt.h"

#include "school/services/ServiceAuthentifiant.h"
#include "school/services/ServiceAutorisationPersonnel.h"
#include "school/services/ServiceAutorisationProfesseur.h"
#include "school/services/ServicesPersonnesProvisoires.h"
#include "school/tables/BaseXiVlt.h"
#include "school/tables/TableDor_Authentifiant.h"
#include "school/tables/TableDor_AutorisationPersonnel.h"
#include "school/tables/TableDor_AutorisationProfesseur.h"

namespace qv {

TProxiesServicesLocauxVlt::TProxiesServicesLocauxVlt(TNetBase* ANetBase, TBaseXiVlt* ABaseXi)
    : FNetBase(ANetBase), FBaseXi(ABaseXi) {
  Creer<TServiceAuthentifiant>(this, ABaseXi, ABaseXi->Table<TXiAuthentifiant>());
  Creer<TServiceAutorisationPersonnel>(this, ABaseXi, ABaseXi->Table<TXiAutorisationPersonnel>());
  Creer<TServiceAutorisationProfesseur>(this, ABaseXi, ABaseXi->Table<TXiAutorisationProfesseur>());
  CreerServicesPersonnesProvisoires(this, ABaseXi);
}

}  // namespace qv
