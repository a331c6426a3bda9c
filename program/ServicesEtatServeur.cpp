/*
 * Registers the server's state services in the extension dictionary under their interface GUIDs
 * and takes them out again. Publishing reads the settings store from that same dictionary, so the
 * store has to be there first. Removal finds the publication service through the dictionary too,
 * since no service is kept in a variable here.
 */
#include "program/ServicesEtatServeur.h"

#include "app/AdminJournalEvenement.h"
#include "admin/served/AdminPublication.h"
#include "admin/served/ControleurEtatApplication.h"
#include "admin/console/GestionSynchroDozeZodVT.h"
#include "core/objets/DictionnaireExtensions.h"
#include "server/GestionSSODozeZodServeur.h"
#include "server/ImplInfosDozeZodServeur.h"

namespace qv {

void PublierServicesEtatServeur(TRef<IServeur> AServeur) {
  // Failures go to the supervisor's messages: on a server without a screen they reach a
  // person through the client programs.
  const auto Controleur = Creer<TVltControleurEtatApplication>(true, false);
  // The store is handed over before the controller enters the dictionary, so whoever finds the
  // controller there finds it with its persistence set.
  Controleur->InitialiserPersistance(
      Supports<IPersistanceParametresApplicatif>(TSingletonDictionnaireExtensions::GetExtension(IPersistanceParametresApplicatif::IID)));
  TSingletonDictionnaireExtensions::AjouterExtension(
      IControleurEtatApplication::IID, TRef<IInterface>(static_cast<IControleurEtatApplication*>(Controleur.get())));
  PublierInfosDozeZodServeur(
      Supports<IPersistanceParametresApplicatif>(TSingletonDictionnaireExtensions::GetExtension(IPersistanceParametresApplicatif::IID)));
  PublierGestionSSODozeZodServeur();
  PublierGestionSynchroDozeZod();
  TSingletonDictionnaireExtensions::AjouterExtension(
      IAdminJournalEvenement::IID,
      TRef<IInterface>(static_cast<IAdminJournalEvenement*>(Creer<TAdminServeurJournalEvenement>(true).get())));
  const auto Publication = Creer<TAdminServeurPublication>(true);
  // The reference is moved out: AServeur must not be used below this line.
  Publication->SetServeurDonnees(std::move(AServeur));
  TSingletonDictionnaireExtensions::AjouterExtension(
      IAdministrationGestionPublication::IID,
      TRef<IInterface>(static_cast<IAdministrationGestionPublication*>(Publication.get())));
}

void RetirerServicesEtatServeur() {
  RetirerGestionSSODozeZodServeur();
  RetirerGestionSynchroDozeZod();
  RetirerInfosDozeZodServeur();
  // The data server is let go before the entry is deleted, because another holder could keep the
  // service alive longer than the dictionary does. A null extension, or one of another class,
  // gives a null cast and skips this step.
  const TRef<IInterface> Extension = TSingletonDictionnaireExtensions::GetExtension(IAdministrationGestionPublication::IID);
  if (auto* Publication = dynamic_cast<TAdminServeurPublication*>(Extension.get())) Publication->SetServeurDonnees({});
  for (const TGUID& G : {IAdministrationGestionPublication::IID, IAdminJournalEvenement::IID, IControleurEtatApplication::IID})
    TSingletonDictionnaireExtensions::SupprimerExtension(G);
}

}  // namespace qv
