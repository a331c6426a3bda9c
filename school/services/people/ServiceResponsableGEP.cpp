// The national import's staged guardians' service: the server's own, its proxy local. A
// deletion gives the guardian's staged links no guardian and deletes him in one level; the links
// stay.
#include "school/services/people/ServiceResponsableGEP.service.h"

#include "core/ordres/OrdreInvocationService.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/people/I_ServicesSuiviProvisoires.h"
#include "school/tables/contacts/TableDor_RelationEleveGEPResponsableGEP.h"
#include "school/tables/contacts/TableDor_ResponsableGEP.h"
#include "tables/BaseXi.h"

namespace qv {

TServiceResponsableGEP::TServiceResponsableGEP(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceResponsableGEP)) {
  RecenserProxy(IServiceResponsableGEP::IID, qv::Creer<TProxyServiceLocal>(), cMasqueServiceServeurSeul);
}

// The record as given, over the article (the table refuses a missing one).
void TServiceResponsableGEP::ModifierSurModele(Cardinal ANumeroResponsableGEP, const TypeResponsableGEP& AResponsableGEP) {
  FTable->Modifier(ANumeroResponsableGEP, AResponsableGEP);
}

void TServiceResponsableGEP::Supprimer(Cardinal ANumeroResponsableGEP) {
  const Cardinal N = ANumeroResponsableGEP;
  SupprimerArticleAvecCascade(this, FTable, N, false, [&] {
    const TCardinalDynArray Liens =
        TableDeBase<TXiRelationEleveGEPResponsableGEP>(BaseXi())->GetListeRelationsDeResponsableGEP(N);
    if (!Liens.empty())
      ServiceRecense<IServiceRelationEleveGEPResponsableGEP>(ListeProxies())
          ->ModifierResponsableGEPTableau(Liens, 0, OOT_AnnulerSiErreur);
  });
}

// Every staged guardian, in ascending number order.
TRef<IResultat> TServiceResponsableGEP::SupprimerTous(TypeOptionOperationTableau AOption) {
  return SupprimerTableau(FTable->ListeNumeros(), AOption);
}

QV_SERVICE_LOCAL(TServiceResponsableGEP)

}  // namespace qv
