#include "school/services/people/ServiceRelationOrientationEtablissementProvisoire.h"

#include "core/ordres/OrdreInvocationService.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/people/ServicesBaseScolaire.h"
#include "school/tables/contacts/TableDor_RelationOrientationEtablissement.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceRelationOrientationEtablissementProvisoire, TServiceEnregistreur)

TServiceRelationOrientationEtablissementProvisoire::TServiceRelationOrientationEtablissementProvisoire(
    TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceEnregistreur(AListeProxies, ABase) {
  Recenser<IServiceRelationOrientationEtablissement>(cMasqueServiceServeurSeul);
}

void TServiceRelationOrientationEtablissementProvisoire::Supprimer(Cardinal ANumeroArticle) {
  Enregistrer(u"Supprimer", {double(ANumeroArticle)});
  SupprimerArticleVerifie(TableDeBase<TXiRelationOrientationEtablissement>(BaseXi()), ANumeroArticle);
}

}  // namespace qv
