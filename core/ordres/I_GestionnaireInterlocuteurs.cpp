#include "core/ordres/I_GestionnaireInterlocuteurs.h"

#include "core/objets/DictionnaireExtensions.h"
#include "core/objets/GenerationExtensions.h"
#include "core/base/Exception.h"
#include "core/base/ResourceString.h"

namespace qv {

QV_RESOURCESTRING(SGenreClientDejaEnregistre, u"Genre de client %d déjà enregistré")

void TGestionnaireInterlocuteurs::EnregistrerInterlocuteur(std::initializer_list<Integer> AGenresClient,
                                                           const TRef<IInterlocuteur>& AInterlocuteur) {
  // Kind by kind, as a dictionary's additions: the kinds before a refused one stay registered.
  for (Integer Genre : AGenresClient) {
    if (FInterlocuteurs.contains(Genre)) throw EDuplicateKey(Texte(SGenreClientDejaEnregistre, {Genre}));
    FInterlocuteurs.emplace(Genre, AInterlocuteur);
  }
}

TRef<IInterlocuteur> TGestionnaireInterlocuteurs::GetInterlocuteur(Integer AGenreClient) {
  const auto Trouve = FInterlocuteurs.find(AGenreClient);
  return Trouve == FInterlocuteurs.end() ? TRef<IInterlocuteur>() : Trouve->second;
}

TRef<IGestionnaireInterlocuteurs> GetGestionnaireInterlocuteurs() {
  // Asked for every modification command made (its interlocutor): the answer is kept on the
  // thread with the dictionary's generation (while it holds, the dictionary holds the manager). An
  // interface that is not the published object's own is looked up each time. The kept pointer
  // holds no reference: like every look-up in the dictionary, which takes no lock, it relies on
  // the dictionary changing only while no other thread asks it.
  struct TDernier {
    uint64_t FGeneration = ~uint64_t{0};
    IGestionnaireInterlocuteurs* FGestionnaire = nullptr;
  };
  thread_local TDernier Dernier;
  const uint64_t Generation = GenerationExtensions();
  if (Dernier.FGeneration == Generation) return TRef<IGestionnaireInterlocuteurs>(Dernier.FGestionnaire);
  const TRef<IInterface> Publie = TSingletonDictionnaireExtensions::GetExtension(IGestionnaireInterlocuteurs::IID);
  TRef<IGestionnaireInterlocuteurs> Gestionnaire = Supports<IGestionnaireInterlocuteurs>(Publie);
  if (!Gestionnaire || (Publie->ObjetInterfacable() && Gestionnaire->ObjetInterfacable() == Publie->ObjetInterfacable()))
    Dernier = {Generation, Gestionnaire.get()};
  else
    Dernier = {};
  return Gestionnaire;
}

TListeProxiesServicesInvocables* GetListeProxiesGenreClient(Integer AGenreClient) {
  const TRef<IGestionnaireInterlocuteurs> Gestionnaire = GetGestionnaireInterlocuteurs();
  if (!Gestionnaire) return nullptr;
  const TRef<IInterlocuteur> Interlocuteur = Gestionnaire->GetInterlocuteur(AGenreClient);
  return Interlocuteur ? Interlocuteur->GetListeProxiesPropre() : nullptr;
}

}  // namespace qv
