#include "school/services/assessment/ServicesRelationsPiliersProvisoires.h"

#include "core/ordres/OrdreInvocationService.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/stored/core/ServicesConversionNet.h"
#include "school/tables/assessment/TableDor_Palier.h"
#include "school/tables/assessment/TableDor_RelationClassePilierDeCompetence.h"
#include "school/tables/assessment/TableDor_Service.h"
#include "school/tables/core/TableDor_Classe.h"
#include "school/tables/core/TableDor_PilierDeCompetence.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceRelationClassePilierDeCompetenceProvisoire, TServiceEnregistreur)

TServiceRelationClassePilierDeCompetenceProvisoire::TServiceRelationClassePilierDeCompetenceProvisoire(
    TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceEnregistreur(AListeProxies, ABase) {
  Recenser<IServiceRelationClassePilierDeCompetence>(cMasqueServiceServeurSeul);
}

void TServiceRelationClassePilierDeCompetenceProvisoire::Creer(Cardinal ANumeroClasse, Cardinal ANumeroPilierDeCompetence,
                                                               Cardinal ANumeroPalier, Cardinal& ANumeroCree) {
  Enregistrer(u"Creer", {double(ANumeroClasse), double(ANumeroPilierDeCompetence), double(ANumeroPalier)});
  ANumeroCree = CreerDansTable<TXiRelationClassePilierDeCompetence>(
      BaseXi(), [&](TypeRelationClassePilierDeCompetence& R) {
        R.NumeroClasse = ANumeroClasse;
        R.NumeroPilierDeCompetence = ANumeroPilierDeCompetence;
        R.NumeroPalier = ANumeroPalier;
      });
}

void TServiceRelationClassePilierDeCompetenceProvisoire::Supprimer(Cardinal ANumeroRelationClassePilierDeCompetence) {
  Enregistrer(u"Supprimer", {double(ANumeroRelationClassePilierDeCompetence)});
  SupprimerArticleVerifie(TableDeBase<TXiRelationClassePilierDeCompetence>(BaseXi()),
                          ANumeroRelationClassePilierDeCompetence);
}

TRef<IResultat> TServiceRelationClassePilierDeCompetenceProvisoire::SupprimerTableau(
    const TCardinalDynArray& ATableauRelationsClassePilierDeCompetence, TypeOptionOperationTableau AOption) {
  return SupprimerTableauEnregistre(TableDeBase<TXiRelationClassePilierDeCompetence>(BaseXi()),
                                    ATableauRelationsClassePilierDeCompetence, AOption);
}

QV_SERVICE_LOCAL(TServiceRelationClassePilierDeCompetenceProvisoire)

}  // namespace qv
