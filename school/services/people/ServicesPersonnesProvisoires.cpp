#include "school/services/people/ServicesPersonnesProvisoires.h"

#include "school/services/core/I_ServiceGroupe.h"

#include <array>

#include "core/base/Exception.h"
#include "core/base/ResourceString.h"
#include "core/ordres/OrdreInvocationService.h"
#include "school/services/people/I_ServiceAuthentifiant.h"
#include "school/services/people/ServiceCoordonnees.h"
#include "school/services/people/ServiceCopieUtilisateur.h"
#include "school/services/people/ServiceEleve.h"
#include "school/services/people/ServiceInspecteurPedagogique.h"
#include "school/services/people/ServicePersonnel.h"
#include "school/services/people/ServiceProfesseur.h"
#include "school/services/people/ServiceProfesseurHistorique.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/people/ServiceResponsable.h"
#include "school/services/people/ServicesRelationsProfesseur.h"
#include "school/services/people/ServicesListesReference.h"
#include "school/stored/core/ServicesConversionNet.h"
#include "school/tables/core/ClassesBaseXiVlt.h"
#include "tables/BaseXi.h"
#include "school/tables/core/TableDor_Authentifiant.h"
#include "school/tables/core/TableDor_ContraintesProfesseur.h"
#include "school/tables/core/TableDor_InspecteurPedagogique.h"
#include "school/tables/core/TableDor_Professeur.h"
#include "school/tables/core/TypesGenresVlt.h"
#include "school/tables/core/TableDor_EleveGEP.h"
#include "school/tables/core/TableDor_Niveau.h"
#include "school/tables/core/TableDor_Ville.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceVilleProvisoire, TServiceEnregistreur)
QV_DEFINIR_CLASSE(TServiceEleveGEPProvisoire, TServiceEnregistreur)
QV_DEFINIR_CLASSE(TServiceEleveGEPDirectProvisoire, TServiceEnregistreur)

TServiceEleveGEPProvisoire::TServiceEleveGEPProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceSuppressionProvisoire(AListeProxies, ABase, TXiEleveGEP::Classe()) {}

TServiceEleveGEPDirectProvisoire::TServiceEleveGEPDirectProvisoire(TListeProxiesServicesInvocables* AListeProxies,
                                                                   TBaseXi* ABase)
    : TServiceEnregistreur(AListeProxies, ABase) {
  Recenser<IServiceEleveGEPDirect>(cMasqueServiceServeurSeul);
}

void TServiceEleveGEPDirectProvisoire::ModifierSurModele(Cardinal ANumeroEleveGEP, const TypeEleveGEP& AEleveGEP) {
  Enregistrer(u"ModifierSurModele", {double(ANumeroEleveGEP)});
  ModifierArticleVerifie(TableDeBase<TXiEleveGEP>(BaseXi()), ANumeroEleveGEP, [&](TypeEleveGEP& E) {
    const Cardinal Ident = E.Ident;
    E = AEleveGEP;
    E.Ident = Ident;
  });
}

TServiceVilleProvisoire::TServiceVilleProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceEnregistreur(AListeProxies, ABase) {
  Recenser<IServiceVille>(cMasqueServiceServeurSeul);
}

void TServiceVilleProvisoire::ModifierDepartement(Cardinal ANumeroVille, Cardinal ANumeroDepartement) {
  Enregistrer(u"ModifierDepartement", {double(ANumeroVille), double(ANumeroDepartement)});
  auto* Villes = TableDeBase<TXiVille>(BaseXi());
  TypeVille V = Villes->Lire(ANumeroVille);
  V.NumeroDepartement = ANumeroDepartement;
  Villes->Modifier(ANumeroVille, V);
}

void TServiceVilleProvisoire::Supprimer(Cardinal ANumeroVille) {
  Enregistrer(u"Supprimer", {double(ANumeroVille)});
  TXi_::VerifierArticle(TableDeBase<TXiVille>(BaseXi()), ANumeroVille, false);
  TableDeBase<TXiVille>(BaseXi())->Supprimer(ANumeroVille);
}

QV_SERVICE_LOCAL(TServiceEleveGEPProvisoire)
QV_SERVICE_LOCAL(TServiceEleveGEPDirectProvisoire)
QV_SERVICE_LOCAL(TServiceVilleProvisoire)

}  // namespace qv
