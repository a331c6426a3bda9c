/*
 * Publishes interfaces under GUIDs and finds them again, through one dictionary created on first
 * use and freed by the finaliser. The static methods forward to it, and those that change it also
 * move a generation counter, by which a lookup result kept elsewhere can be seen to be out of
 * date. Releasing an extension may run a destructor that comes back to the dictionary, so entries
 * leave the table before their references are dropped.
 */
#include "core/objets/DictionnaireExtensions.h"

#include <atomic>
#include <vector>

#include "core/base/Exception.h"
#include "core/base/ResourceString.h"
#include "core/objets/GenerationExtensions.h"

namespace qv {

QV_RESOURCESTRING(SExtensionDejaPubliee, u"Une extension est déjà publiée sous le GUID %s.")

TDictionnaireExtensions::~TDictionnaireExtensions() { ViderExtensions(); }

void TDictionnaireExtensions::AjouterExtension(const TGUID& AGuid, const TRef<IInterface>& AInterface) {
  // try_emplace leaves an existing entry untouched, so the failed insertion itself is the
  // duplicate test.
  if (!FExtensions.try_emplace(AGuid, AInterface).second)
    throw EDuplicateKey(Texte(SExtensionDejaPubliee, {AGuid.VersChaine()}));
}

void TDictionnaireExtensions::AjouterExtension(std::initializer_list<TGUID> AGuids, const TRef<IInterface>& AInterface) {
  for (const TGUID& Guid : AGuids) AjouterExtension(Guid, AInterface);
}

TRef<IInterface> TDictionnaireExtensions::GetExtension(const TGUID& AGuid) const {
  const auto Trouve = FExtensions.find(AGuid);
  return Trouve == FExtensions.end() ? TRef<IInterface>() : Trouve->second;
}

void TDictionnaireExtensions::SupprimerExtension(const TGUID& AGuid) {
  const auto Trouve = FExtensions.find(AGuid);
  if (Trouve == FExtensions.end()) return;
  // The references are dropped once the dictionary is consistent again: an extension's
  // destructor may itself use the dictionary.
  std::vector<TRef<IInterface>> Retirees;
  Retirees.push_back(std::move(Trouve->second));
  FExtensions.erase(Trouve);
  IInterface* const Interface = Retirees.front().get();
  // Nil may be published too: without this exit, removing one nil entry would remove the others,
  // since they compare equal.
  if (!Interface) return;
  for (auto It = FExtensions.begin(); It != FExtensions.end();) {
    if (It->second.get() == Interface) {
      Retirees.push_back(std::move(It->second));
      It = FExtensions.erase(It);
    } else {
      ++It;
    }
  }
}

void TDictionnaireExtensions::ViderExtensions() {
  // The references die with the local map at the end of the method, when FExtensions is already
  // empty. The clear is needed because a moved-from map has no guaranteed content.
  auto Retirees = std::move(FExtensions);
  FExtensions.clear();
}

// ---------------------------------------------------------------------------------------------

namespace {
TDictionnaireExtensions* GDictionnaire = nullptr;
std::atomic<uint64_t> GGeneration{0};

// Moves the generation on when a change begins and when it ends: what an extension's destructor
// looks up meanwhile is not kept past the change.
struct TChangementDictionnaire {
  TChangementDictionnaire() noexcept { GGeneration.fetch_add(1, std::memory_order_acq_rel); }
  TChangementDictionnaire(const TChangementDictionnaire&) = delete;
  TChangementDictionnaire& operator=(const TChangementDictionnaire&) = delete;
  // Also runs when the change raises, for instance on a duplicate GUID. One change therefore adds
  // 2 to the counter.
  ~TChangementDictionnaire() { GGeneration.fetch_add(1, std::memory_order_acq_rel); }
};
}  // namespace

uint64_t GenerationExtensions() noexcept { return GGeneration.load(std::memory_order_acquire); }

TDictionnaireExtensions& TSingletonDictionnaireExtensions::Dictionnaire() {
  if (!GDictionnaire) {
    GDictionnaire = new TDictionnaireExtensions;
    // Asked for once per dictionary created, since Finaliser sets the pointer back to null.
    DemanderFinalisation(&TSingletonDictionnaireExtensions::Finaliser);
  }
  return *GDictionnaire;
}

void TSingletonDictionnaireExtensions::AjouterExtension(const TGUID& AGuid, const TRef<IInterface>& AInterface) {
  const TChangementDictionnaire Changement;
  Dictionnaire().AjouterExtension(AGuid, AInterface);
}

void TSingletonDictionnaireExtensions::AjouterExtension(std::initializer_list<TGUID> AGuids,
                                                        const TRef<IInterface>& AInterface) {
  const TChangementDictionnaire Changement;
  Dictionnaire().AjouterExtension(AGuids, AInterface);
}

TRef<IInterface> TSingletonDictionnaireExtensions::GetExtension(const TGUID& AGuid) {
  return Dictionnaire().GetExtension(AGuid);
}

void TSingletonDictionnaireExtensions::SupprimerExtension(const TGUID& AGuid) {
  const TChangementDictionnaire Changement;
  Dictionnaire().SupprimerExtension(AGuid);
}

void TSingletonDictionnaireExtensions::ViderExtensions() {
  const TChangementDictionnaire Changement;
  Dictionnaire().ViderExtensions();
}

void TSingletonDictionnaireExtensions::Finaliser() {
  const TChangementDictionnaire Changement;
  // The pointer is nulled before the delete, so that a destructor calling back does not reach the
  // dictionary being destroyed.
  delete std::exchange(GDictionnaire, nullptr);
}

}  // namespace qv
