#include "program/ProfilsMessagerieServeur.h"

#include "core/objets/DictionnaireExtensions.h"
#include "core/ordres/I_GestionnaireInterlocuteurs.h"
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

void RetirerProfilsMessagerie() { TSingletonDictionnaireExtensions::SupprimerExtension(IGestionProfilsMessagerie::IID); }

}  // namespace qv
