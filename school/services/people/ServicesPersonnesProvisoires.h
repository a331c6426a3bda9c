// The stand-ins of school/services/people/I_ServicesPersonnesProvisoires.h over the school base's real
// tables, each change through the table's checked operations.
#pragma once

#include <vector>

#include "core/ordres/OrdreInvocationService.h"
#include "services/ServicesBase.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/core/ServicesEnregistreurs.h"
#include "school/services/people/I_ServicesPersonnesProvisoires.h"
#include "school/services/people/I_ServicesSuiviProvisoires.h"
#include "school/tables/core/TableDor_Authentifiant.h"
#include "school/tables/core/TableDor_InspecteurPedagogique.h"
#include "school/tables/core/TableDor_Personnel.h"
#include "school/tables/core/TableDor_Professeur.enregistrement.h"
#include "school/tables/parameters/TypesGenresVlt.h"
#include "school/tables/core/ClassesBaseXiVlt.h"

namespace qv {

class TXiInspecteurPedagogique;
class TXiProfesseur;

class TServiceEleveGEPProvisoire : public TServiceSuppressionProvisoire<IServiceEleveGEP> {
  QV_CLASSE(TServiceEleveGEPProvisoire)
 public:
  TServiceEleveGEPProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
};

class TServiceEleveGEPDirectProvisoire : public TServiceEnregistreur, public virtual IServiceEleveGEPDirect {
  QV_CLASSE(TServiceEleveGEPDirectProvisoire)
  QV_INTERFACES(TServiceEnregistreur, IServiceEleveGEPDirect)
 public:
  TServiceEleveGEPDirectProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  void ModifierSurModele(Cardinal ANumeroEleveGEP, const TypeEleveGEP& AEleveGEP) override;
};

// The staged links' stand-in over their real table: each array change recorded, then each link
// given the kinship or the guardian through the table's checks, the partial result by the option.
class TServiceRelationEleveGEPResponsableGEPProvisoire : public TServiceEnregistreur,
                                                         public virtual IServiceRelationEleveGEPResponsableGEP {
  QV_CLASSE(TServiceRelationEleveGEPResponsableGEPProvisoire)
  QV_INTERFACES(TServiceEnregistreur, IServiceRelationEleveGEPResponsableGEP)
 public:
  TServiceRelationEleveGEPResponsableGEPProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  TRef<IResultat> ModifierLienParenteTableau(const TCardinalDynArray& ATableauArticles, Cardinal ANumero,
                                             TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierResponsableGEPTableau(const TCardinalDynArray& ATableauArticles, Cardinal ANumero,
                                                TypeOptionOperationTableau AOption) override;
};

}  // namespace qv
