/*
 * Publishes the messaging profile store as an extension, offers its service to clients, and owns
 * the single message sender. PublierProfilsMessagerie has to come before
 * OffrirServiceProfilsMessagerie, which looks the store up.
 */
#include "program/ProfilsMessagerieServeur.h"

#include "core/objets/DictionnaireExtensions.h"
#include "core/ordres/I_GestionnaireInterlocuteurs.h"
#include "messaging/ExpediteurMessagesServeur.h"
#include "messaging/ImplGestionProfilsMessagerie.h"
#include "messaging/ServiceProfilsMessagerie.h"
#include "server/ChargementProxiesBaseServeur.h"

namespace qv {

void PublierProfilsMessagerie(const TRef<IPersistanceParametresApplicatif>& APersistance) {
  TSingletonDictionnaireExtensions::AjouterExtension(
      IGestionProfilsMessagerie::IID, TRef<IInterface>(Creer<TGestionProfilsMessagerie>(true, APersistance).get()));
}

void OffrirServiceProfilsMessagerie() {
  const TRef<IGestionProfilsMessagerie> Gestion = GetGestionProfilsMessagerie();
  TListeProxiesServicesInvocables* Liste = GetListeProxiesGenreClient(CGenreInterlocuteurBaseUtilisateurs);
  if (Gestion && Liste) Creer<TServiceProfilsMessagerie>(Liste, Gestion);
}

namespace {

// Owns the sender; DefinirExpediteurMessages receives just the raw pointer.
std::unique_ptr<TExpediteurMessagesServeur> GExpediteur;

}  // namespace

void InstallerExpediteurMessages(const String& ANomProduit, const String& AVersion) {
  // A second install first withdraws the previous sender, so the registered pointer never outlives
  // its object.
  RetirerExpediteurMessages();
  GExpediteur = std::make_unique<TExpediteurMessagesServeur>(ANomProduit, ANomProduit + u" " + AVersion);
  DefinirExpediteurMessages(GExpediteur.get());
}

void RetirerExpediteurMessages() {
  // Unregisters before freeing, and only when the registered sender is this one; a sender set
  // elsewhere stays. Calling it with nothing installed is harmless.
  if (ExpediteurMessages() == GExpediteur.get()) DefinirExpediteurMessages(nullptr);
  GExpediteur.reset();
}

void RetirerProfilsMessagerie() { TSingletonDictionnaireExtensions::SupprimerExtension(IGestionProfilsMessagerie::IID); }

}  // namespace qv
