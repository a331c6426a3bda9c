#include "school/services/ServicesConversionNetServices.h"

#include "core/base/Exception.h"
#include "core/base/ResourceString.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/I_ServiceAuthentifiant.h"

namespace qv {

QV_RESOURCESTRING(SServiceConversionNonRecense, u"Service non recensé %s")

TServicesConversionNetServices::TServicesConversionNetServices(TRef<IServicesConversionNet> AAutres)
    : TObjetInterfacable(true), FAutres(std::move(AAutres)) {}

IServicesConversionNet& TServicesConversionNetServices::Autres(const char16_t* AService) const {
  if (!FAutres) throw Exception(Texte(SServiceConversionNonRecense, {String(AService)}));
  return *FAutres;
}

TRef<IServiceAuthentifiant> TServicesConversionNetServices::ServiceAuthentifiant(TBaseXi* ABase) {
  const TListeProxiesServicesInvocables* Liste = ABase ? ABase->Services() : nullptr;
  if (!Liste) throw Exception(Texte(SServiceConversionNonRecense, {String(u"IServiceAuthentifiant")}));
  // Raises "Service non recensé" when the list has no login-record service; the one it has
  // serves the interface.
  return Supports<IServiceAuthentifiant>(Liste->GetService(IServiceAuthentifiant::IID));
}

Cardinal TServicesConversionNetServices::CreerAuthentifiant(TBaseXi* ABase, const TypeAuthentifiant& AAuthentifiant) {
  Cardinal Numero = 0;
  ServiceAuthentifiant(ABase)->Creer(AAuthentifiant, Numero);
  return Numero;
}

void TServicesConversionNetServices::SupprimerAuthentifiant(TBaseXi* ABase, Cardinal ANumero) {
  ServiceAuthentifiant(ABase)->Supprimer(ANumero);
}

void TServicesConversionNetServices::SupprimerCoordonnees(TBaseXi* ABase, Cardinal ANumero) {
  Autres(u"IServiceCoordonnees").SupprimerCoordonnees(ABase, ANumero);
}

Cardinal TServicesConversionNetServices::CreerCoordonnees(TBaseXi* ABase, const TypeCoordonnees& ACoordonnees) {
  return Autres(u"IServiceCoordonnees").CreerCoordonnees(ABase, ACoordonnees);
}

Cardinal TServicesConversionNetServices::CreerEleveHistorique(TBaseXi* ABase, const String& ANom, const String& APrenom,
                                                              TDateTime ADateNaissance, const String& ANumeroNational) {
  return Autres(u"IServiceEleveHistorique").CreerEleveHistorique(ABase, ANom, APrenom, ADateNaissance, ANumeroNational);
}

Cardinal TServicesConversionNetServices::CreerVille(TBaseXi* ABase, const TypeVille& AVille) {
  return Autres(u"IServiceVille").CreerVille(ABase, AVille);
}

Cardinal TServicesConversionNetServices::CreerRelationEleveResponsable(TBaseXi* ABase,
                                                                       const TypeRelationEleveResponsable& ARelation) {
  return Autres(u"IServiceRelationEleveResponsable").CreerRelationEleveResponsable(ABase, ARelation);
}

void TServicesConversionNetServices::ModifierDestinataireInfosGenerales(TBaseXi* ABase, Cardinal AResponsable,
                                                                        bool ADestinataire) {
  Autres(u"IServiceResponsable").ModifierDestinataireInfosGenerales(ABase, AResponsable, ADestinataire);
}

void PublierServicesConversionNet(TRef<IServicesConversionNet> AAutres) {
  const TRef<TServicesConversionNetServices> Services{Construire<TServicesConversionNetServices>(std::move(AAutres))};
  TSingletonDictionnaireExtensions::SupprimerExtension(IServicesConversionNet::IID);
  TSingletonDictionnaireExtensions::AjouterExtension(IServicesConversionNet::IID, TRef<IInterface>(Services));
}

void RetirerServicesConversionNet() { TSingletonDictionnaireExtensions::SupprimerExtension(IServicesConversionNet::IID); }

}  // namespace qv
