/*
 * Keeps the interlocutors by client kind and counts the changes made to them. Callers get the
 * published manager from the extensions, then the interlocutor of a kind, then its proxy list. The
 * counter is shared by all managers, so a change in one moves it for all.
 */
#include "core/ordres/I_GestionnaireInterlocuteurs.h"

#include <atomic>

#include "core/objets/GenerationExtensions.h"
#include "core/base/Exception.h"
#include "core/base/ResourceString.h"

namespace qv {

QV_RESOURCESTRING(SGenreClientDejaEnregistre, u"Genre de client %d déjà enregistré")

namespace {
std::atomic<uint64_t> GGenerationInterlocuteurs{0};
}  // namespace

uint64_t GenerationInterlocuteurs() noexcept { return GGenerationInterlocuteurs.load(std::memory_order_acquire); }

void TGestionnaireInterlocuteurs::EnregistrerInterlocuteur(std::initializer_list<Integer> AGenresClient,
                                                           const TRef<IInterlocuteur>& AInterlocuteur) {
  // Moved before the map is touched, so a registration refused halfway counts too: with kind 2
  // taken, registering {1, 2} raises but leaves 1 registered.
  GGenerationInterlocuteurs.fetch_add(1, std::memory_order_acq_rel);
  // Kind by kind, as a dictionary's additions: the kinds before a refused one stay registered.
  for (Integer Genre : AGenresClient) {
    if (FInterlocuteurs.contains(Genre)) throw EDuplicateKey(Texte(SGenreClientDejaEnregistre, {Genre}));
    FInterlocuteurs.emplace(Genre, AInterlocuteur);
  }
}

void TGestionnaireInterlocuteurs::ViderInterlocuteurs() {
  // Moved before the references are released, which may destroy interlocutors.
  GGenerationInterlocuteurs.fetch_add(1, std::memory_order_acq_rel);
  FInterlocuteurs.clear();
}

TRef<IInterlocuteur> TGestionnaireInterlocuteurs::GetInterlocuteur(Integer AGenreClient) {
  // Searching with find adds no entry for an unknown kind.
  const auto Trouve = FInterlocuteurs.find(AGenreClient);
  return Trouve == FInterlocuteurs.end() ? TRef<IInterlocuteur>() : Trouve->second;
}

TRef<IGestionnaireInterlocuteurs> GetGestionnaireInterlocuteurs() {
  // Asked for every modification command made (its interlocutor).
  return ExtensionMemorisee<IGestionnaireInterlocuteurs>();
}

TListeProxiesServicesInvocables* GetListeProxiesGenreClient(Integer AGenreClient) {
  const TRef<IGestionnaireInterlocuteurs> Gestionnaire = GetGestionnaireInterlocuteurs();
  if (!Gestionnaire) return nullptr;
  const TRef<IInterlocuteur> Interlocuteur = Gestionnaire->GetInterlocuteur(AGenreClient);
  // The pointer outlasts both local references, so it relies on the interlocutor staying
  // registered or held elsewhere.
  return Interlocuteur ? Interlocuteur->GetListeProxiesPropre() : nullptr;
}

}  // namespace qv
