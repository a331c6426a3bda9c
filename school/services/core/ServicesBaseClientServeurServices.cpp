#include "school/services/core/ServicesBaseClientServeurServices.h"

#include "core/base/Exception.h"
#include "core/base/ResourceString.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/people/ServiceAuthentifiant.interface.h"
#include "school/services/lists/ServiceCivilite.interface.h"
#include "school/services/core/ServiceEleve.interface.h"
#include "school/services/communication/I_ServiceFichierExterne.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/lists/I_ServiceCoordonnees.h"
#include "school/services/life/ServiceMaitreDeStage.interface.h"
#include "school/services/teaching/ServiceMetaMatiere.interface.h"
#include "school/services/core/ServiceRelationRessourceEleveDor.interface.h"
#include "school/services/teaching/ServiceRelationRessourceEleve.interface.h"
#include "school/services/people/I_ServiceProfesseur.h"
#include "school/services/people/ServicePrecisionDroit.interface.h"
#include "school/services/lists/ServiceVille.interface.h"
#include "school/services/people/ServiceIntegriteVille.interface.h"
#include "school/services/assessment/ServiceAppreciationAnnuelle.interface.h"
#include "school/services/assessment/ServiceCoefficientGeneral.interface.h"
#include "school/services/assessment/ServiceEvaluationHistorique.interface.h"
#include "school/services/assessment/ServiceInfosBrevetEleve.interface.h"
#include "school/services/people/ServiceEleveGEP.interface.h"
#include "school/services/people/ServiceEleveGEPDirect.interface.h"
#include "school/tables/core/ClassesBaseXiVlt.h"
#include "school/services/people/I_ServiceResponsable.h"
#include "school/services/lists/ServiceNiveau.interface.h"
#include "school/tables/life/TableDor_MaitreDeStage.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_InspecteurPedagogique.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/people/TableDor_Professeur.h"

namespace qv {

QV_RESOURCESTRING(SServiceBaseNonRecense, u"Service non recensé %s")

namespace {

// The base's service I; raises "Service non recensé" when its list has none.
[[noreturn]] void NonRecense(const String& AService) {
  throw Exception(Texte(SServiceBaseNonRecense, {AService}));
}

template <class I>
TRef<I> ServiceDe(TBaseXi* ABase, const char16_t* ANom) {
  const TListeProxiesServicesInvocables* Liste = ABase ? ABase->Services() : nullptr;
  if (!Liste) NonRecense(ANom);
  return Supports<I>(Liste->GetService(I::IID));
}

}  // namespace

void TServicesBaseClientServeurServices::SupprimerAuthentifiant(TBaseXi* ABase, Cardinal ANumero) {
  ServiceDe<IServiceAuthentifiant>(ABase, u"IServiceAuthentifiant")->Supprimer(ANumero);
}

void TServicesBaseClientServeurServices::ModifierMotDePasseEnHexa(TBaseXi* ABase, Cardinal ANumero,
                                                                  const String& AMotDePasse) {
  ServiceDe<IServiceAuthentifiant>(ABase, u"IServiceAuthentifiant")->ModifierMotDePasseEnHexa(ANumero, AMotDePasse);
}

void TServicesBaseClientServeurServices::ModifierAuthentifiant(TBaseXi* ABase, Cardinal ANumero,
                                                               const TypeAuthentifiant& AAuthentifiant,
                                                               bool AActualiserDate) {
  ServiceDe<IServiceAuthentifiant>(ABase, u"IServiceAuthentifiant")->Modifier(ANumero, AAuthentifiant, AActualiserDate);
}

void TServicesBaseClientServeurServices::AffecterAuthentifiantInitialDeGenre(TBaseXi* ABase, const TClasse& ATable,
                                                                             Cardinal ANumero,
                                                                             TypeGenreAuthentifiant AGenre) {
  if (&ATable == &TXiEleve::Classe()) return ServiceDe<IServiceEleve>(ABase, u"IServiceEleve")->AffecterAuthentifiantInitialDeGenre(ANumero, AGenre);
  if (&ATable == &TXiProfesseur::Classe())
    return ServiceDe<IServiceProfesseur>(ABase, u"IServiceProfesseur")->AffecterAuthentifiantInitialDeGenre(ANumero, AGenre);
  if (&ATable == &TXiInspecteurPedagogique::Classe())
    return ServiceDe<IServiceInspecteurPedagogique>(ABase, u"IServiceInspecteurPedagogique")->AffecterAuthentifiantInitialDeGenre(ANumero, AGenre);
  if (&ATable == &TXiResponsable::Classe())
    return ServiceDe<IServiceResponsable>(ABase, u"IServiceResponsable")->AffecterAuthentifiantInitialDeGenre(ANumero, AGenre);
  if (&ATable == &TXiPersonnel::Classe())
    return ServiceDe<IServicePersonnel>(ABase, u"IServicePersonnel")->AffecterAuthentifiantInitialDeGenre(ANumero, AGenre);
  if (&ATable == &TXiMaitreDeStage::Classe())
    return ServiceDe<IServiceMaitreDeStage>(ABase, u"IServiceMaitreDeStage")->AffecterAuthentifiantInitialDeGenre(ANumero, AGenre);
  NonRecense(ATable.NomClasse());
}

void TServicesBaseClientServeurServices::ModifierAuthentifiantPersonne(TBaseXi* ABase, const TClasse& ATable,
                                                                       Cardinal ANumero, TypeGenreAuthentifiant AGenre,
                                                                       const TypeAuthentifiant& A) {
  if (&ATable == &TXiProfesseur::Classe()) {
    const TRef<IServiceProfesseur> S = ServiceDe<IServiceProfesseur>(ABase, u"IServiceProfesseur");
    switch (AGenre) {
      case GAut_Dorvan: return S->ModifierAuthentifiant(ANumero, A, false);
      case GAut_ENT: return S->ModifierAuthentifiantENT(ANumero, A, false);
      case GAut_CAS: return S->ModifierAuthentifiantCAS(ANumero, A, false);
      case GAut_Dastrel: return S->ModifierAuthentifiantDastrel(ANumero, A, false);
    }
  } else if (&ATable == &TXiInspecteurPedagogique::Classe()) {
    const TRef<IServiceInspecteurPedagogique> S = ServiceDe<IServiceInspecteurPedagogique>(ABase, u"IServiceInspecteurPedagogique");
    TypeAuthentifiant Copie = A;
    if (AGenre == GAut_Dorvan) return S->ModifierAuthentifiant(ANumero, Copie, false);
    if (AGenre == GAut_CAS) return S->ModifierAuthentifiantCAS(ANumero, Copie, false);
  } else if (&ATable == &TXiPersonnel::Classe()) {
    const TRef<IServicePersonnel> S = ServiceDe<IServicePersonnel>(ABase, u"IServicePersonnel");
    TypeAuthentifiant Copie = A;
    if (AGenre == GAut_Dorvan) return S->ModifierAuthentifiant(ANumero, Copie, false);
    if (AGenre == GAut_CAS) return S->ModifierAuthentifiantCAS(ANumero, Copie, false);
  }
  NonRecense(ATable.NomClasse());
}

void TServicesBaseClientServeurServices::ModifierLoginPersonne(TBaseXi* ABase, const TClasse& ATable, Cardinal ANumero,
                                                               TypeGenreAuthentifiant AGenre, const String& ALogin) {
  if (&ATable == &TXiEleve::Classe()) {
    const TRef<IServiceEleve> S = ServiceDe<IServiceEleve>(ABase, u"IServiceEleve");
    if (AGenre == GAut_Dorvan) return S->ModifierLogin(ANumero, ALogin);
    if (AGenre == GAut_ENT) return S->ModifierLoginENT(ANumero, ALogin);
    if (AGenre == GAut_CAS) return S->ModifierLoginCAS(ANumero, ALogin);
  } else if (&ATable == &TXiMaitreDeStage::Classe()) {
    const TRef<IServiceMaitreDeStage> S = ServiceDe<IServiceMaitreDeStage>(ABase, u"IServiceMaitreDeStage");
    if (AGenre == GAut_Dorvan) return S->ModifierLogin(ANumero, ALogin);
    if (AGenre == GAut_ENT) return S->ModifierLoginENT(ANumero, ALogin);
    if (AGenre == GAut_CAS) return S->ModifierLoginCAS(ANumero, ALogin);
  } else if (&ATable == &TXiInspecteurPedagogique::Classe() && AGenre == GAut_ENT) {
    return ServiceDe<IServiceInspecteurPedagogique>(ABase, u"IServiceInspecteurPedagogique")->ModifierLoginENT(ANumero, ALogin);
  } else if (&ATable == &TXiResponsable::Classe() && AGenre == GAut_ENT) {
    ServiceDe<IServiceResponsable>(ABase, u"IServiceResponsable")->ModifierLoginENT(ANumero, ALogin);
    return;
  } else if (&ATable == &TXiPersonnel::Classe() && AGenre == GAut_ENT) {
    return ServiceDe<IServicePersonnel>(ABase, u"IServicePersonnel")->ModifierLoginENT(ANumero, ALogin);
  }
  NonRecense(ATable.NomClasse());
}

void TServicesBaseClientServeurServices::ModifierMotDePassePersonne(TBaseXi* ABase, const TClasse& ATable,
                                                                    Cardinal ANumero, const String& AMotDePasse,
                                                                    bool AMasquerMDP) {
  if (&ATable == &TXiMaitreDeStage::Classe())
    return ServiceDe<IServiceMaitreDeStage>(ABase, u"IServiceMaitreDeStage")->ModifierMotDePasse(ANumero, AMotDePasse, AMasquerMDP);
  if (&ATable != &TXiEleve::Classe()) NonRecense(ATable.NomClasse());
  ServiceDe<IServiceEleve>(ABase, u"IServiceEleve")->ModifierMotDePasse(ANumero, AMotDePasse, AMasquerMDP);
}

TRef<IResultat> TServicesBaseClientServeurServices::ModifierDateFinRelationsEleve(TBaseXi* ABase,
                                                                                  const TCardinalDynArray& ANumeros,
                                                                                  TDateTime ADateFin,
                                                                                  TypeOptionOperationTableau AOption) {
  return ServiceDe<IServiceRelationRessourceEleve>(ABase, u"IServiceRelationRessourceEleve")
      ->ModifierDateFinTableau(ANumeros, ADateFin, AOption);
}

void TServicesBaseClientServeurServices::ModifierTelephonePortable(TBaseXi* ABase, Cardinal ANumeroCoordonnees,
                                                                   const TypeTelephonePortable& ATelephone) {
  ServiceDe<IServiceCoordonnees>(ABase, u"IServiceCoordonnees")->ModifierTelephonePortable(ANumeroCoordonnees, ATelephone);
}

void TServicesBaseClientServeurServices::ModifierSMSAutorise(TBaseXi* ABase, Cardinal ANumeroCoordonnees,
                                                             bool ASMSAutorise) {
  ServiceDe<IServiceCoordonnees>(ABase, u"IServiceCoordonnees")->ModifierSMSAutorise(ANumeroCoordonnees, ASMSAutorise);
}

void TServicesBaseClientServeurServices::SupprimerCivilite(TBaseXi* ABase, Cardinal ANumeroCivilite) {
  ServiceDe<IServiceCivilite>(ABase, u"IServiceCivilite")->Supprimer(ANumeroCivilite);
}

void TServicesBaseClientServeurServices::SupprimerNiveau(TBaseXi* ABase, Cardinal ANumeroNiveau) {
  ServiceDe<IServiceNiveau>(ABase, u"IServiceNiveau")->Supprimer(ANumeroNiveau);
}

void TServicesBaseClientServeurServices::ModifierPilierDeCompetenceMetaMatiere(TBaseXi* ABase, Cardinal ANumeroMetaMatiere,
                                                                              Cardinal ANumeroPilier) {
  ServiceDe<IServiceMetaMatiere>(ABase, u"IServiceMetaMatiere")->ModifierPilierDeCompetence(ANumeroMetaMatiere, ANumeroPilier);
}

void TServicesBaseClientServeurServices::ModifierEmailAutoriseEleve(TBaseXi* ABase, Cardinal ANumeroEleve,
                                                                    bool AEmailAutorise) {
  ServiceDe<IServiceEleve>(ABase, u"IServiceEleve")->ModifierEmailAutorise(ANumeroEleve, AEmailAutorise);
}

namespace {

TRef<IServiceFichierExterne> ServiceFichierExterne(TBaseXi* ABase) {
  TRef<IServiceFichierExterne> Service = ServiceDeListe<IServiceFichierExterne>(ABase ? ABase->Services() : nullptr);
  if (!Service) NonRecense(u"IServiceFichierExterne");
  return Service;
}

}  // namespace

bool TServicesBaseClientServeurServices::OffreServiceFichierExterne(TBaseXi* ABase) {
  return ServiceDeListe<IServiceFichierExterne>(ABase ? ABase->Services() : nullptr) != nullptr;
}

void TServicesBaseClientServeurServices::SupprimerFichiersObsoletes(TBaseXi* ABase) {
  ServiceFichierExterne(ABase)->SupprimerFichiersObsoletes();
}

void TServicesBaseClientServeurServices::RollBackFichiersExternes(TBaseXi* ABase) { ServiceFichierExterne(ABase)->RollBack(); }

void TServicesBaseClientServeurServices::SupprimerRollBackInformationsFichiersExternes(TBaseXi* ABase) {
  ServiceFichierExterne(ABase)->SupprimerRollBackInformations();
}

void PublierServicesBaseClientServeur() {
  const TRef<TServicesBaseClientServeurServices> Services{Construire<TServicesBaseClientServeurServices>()};
  TSingletonDictionnaireExtensions::SupprimerExtension(IServicesBaseClientServeur::IID);
  TSingletonDictionnaireExtensions::AjouterExtension(IServicesBaseClientServeur::IID, TRef<IInterface>(Services));
}

void RetirerServicesBaseClientServeur() {
  TSingletonDictionnaireExtensions::SupprimerExtension(IServicesBaseClientServeur::IID);
}

}  // namespace qv
