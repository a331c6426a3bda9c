#include "core/objets/ObjetInterfacable.h"

#include <atomic>
#include <cstdlib>
#include <vector>

#include "core/objets/PartageEntreThreads.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QV_ASAN_BLOCS 1
#endif
#endif
#if !defined(QV_ASAN_BLOCS) && defined(__SANITIZE_ADDRESS__)
#define QV_ASAN_BLOCS 1
#endif
#ifndef QV_ASAN_BLOCS
#define QV_ASAN_BLOCS 0
#endif
#if QV_ASAN_BLOCS
#include <sanitizer/asan_interface.h>
#endif

#include "core/base/Exception.h"
#include "core/base/Unicode.h"
#include "core/base/Verification.h"

namespace qv {

void PartagerEntreThreads(const TObjetInterfacable* AObjet) {
  const_cast<TObjetInterfacable*>(AObjet)->FPartage = true;
}

// ---------------------------------------------------------------------------------------------
// TObjetInterfacable

namespace {
// The count left at the end of the last destruction run on this thread (read by the
// destroying delete right after the destructors).
thread_local Integer GCompteFinDestruction = 0;
}  // namespace

TObjetInterfacable::TObjetInterfacable(bool ALiberationAutomatique)
    : FLiberationAutomatique(ALiberationAutomatique) {}

TObjetInterfacable::TObjetInterfacable(IInterface* AConteneur, bool ALiberationAutomatique)
    : FConteneur(AConteneur), FLiberationAutomatique(ALiberationAutomatique) {}

TObjetInterfacable::~TObjetInterfacable() {
  FConteneur = nullptr;  // never counted, so never released
  GCompteFinDestruction = FCompteReferences;
}

void TObjetInterfacable::operator delete(TObjetInterfacable* AObjet, std::destroying_delete_t) {
  QV_DCHECK(!AObjet->FDestruction);  // an object is destroyed once, by one owner
  AObjet->FDestruction = true;
  AObjet->FLiberationAutomatique = false;
  void* Bloc = dynamic_cast<void*>(AObjet);
  const Byte ClasseBloc = AObjet->FClasseBloc;
  AObjet->~TObjetInterfacable();
  // Memory is kept while references are still counted, so that a stale reference never reaches
  // reused memory; but an object freed under references that outlive it is a fault of its
  // owner (held by a TRef past its owner's end, deleted beside its counted holders).
  QV_DCHECK(GCompteFinDestruction == 0);
  if (GCompteFinDestruction != 0) return;
  if (ClasseBloc != 0)
    LibererBlocReutilisable(Bloc, ClasseBloc);
  else
    ::operator delete(Bloc);
}

// ---------------------------------------------------------------------------------------------
// Reusable blocks

namespace {

// Classes of 64 bytes up to 2 KiB; at most 16 MiB kept by a thread.
constexpr size_t CPasBloc = 64;
constexpr size_t CNombreClassesBlocs = 32;
constexpr size_t COctetsGardesParThread = 16u << 20;

// The blocks a thread keeps, by class; given back to operator delete when the thread ends.
struct TBlocsGardes {
  std::vector<void*> FLibres[CNombreClassesBlocs + 1];
  size_t FOctets = 0;
  ~TBlocsGardes();
};

// Set when the thread's blocks are gone: a block freed later on the thread goes to operator
// delete, and one made there comes from operator new.
thread_local bool GBlocsGardesFinis = false;
thread_local TBlocsGardes GBlocsGardes;

// A block kept is out of bounds for the sanitizer until it serves again.
void MasquerBloc([[maybe_unused]] void* ABloc, [[maybe_unused]] size_t ATaille) {
#if QV_ASAN_BLOCS
  __asan_poison_memory_region(ABloc, ATaille);
#endif
}
void DemasquerBloc([[maybe_unused]] void* ABloc, [[maybe_unused]] size_t ATaille) {
#if QV_ASAN_BLOCS
  __asan_unpoison_memory_region(ABloc, ATaille);
#endif
}

TBlocsGardes::~TBlocsGardes() {
  GBlocsGardesFinis = true;
  for (size_t Classe = 1; Classe <= CNombreClassesBlocs; ++Classe)
    for (void* Bloc : FLibres[Classe]) {
      DemasquerBloc(Bloc, Classe * CPasBloc);
      ::operator delete(Bloc);
    }
}

}  // namespace

void* AllouerBlocReutilisable(size_t ATaille, Byte& AClasse) {
  const size_t Classe = (ATaille + CPasBloc - 1) / CPasBloc;
  if (Classe == 0 || Classe > CNombreClassesBlocs) {
    AClasse = 0;
    return ::operator new(ATaille);
  }
  const size_t Taille = Classe * CPasBloc;
  AClasse = static_cast<Byte>(Classe);
  if (!GBlocsGardesFinis) {
    TBlocsGardes& Gardes = GBlocsGardes;
    if (std::vector<void*>& Libres = Gardes.FLibres[Classe]; !Libres.empty()) {
      void* Bloc = Libres.back();
      Libres.pop_back();
      Gardes.FOctets -= Taille;
      DemasquerBloc(Bloc, Taille);
      return Bloc;
    }
  }
  return ::operator new(Taille);
}

void LibererBlocReutilisable(void* ABloc, Byte AClasse) noexcept {
  if (!ABloc) return;
  const size_t Taille = size_t{AClasse} * CPasBloc;
  if (AClasse != 0 && AClasse <= CNombreClassesBlocs && !GBlocsGardesFinis) {
    TBlocsGardes& Gardes = GBlocsGardes;
    if (Gardes.FOctets + Taille <= COctetsGardesParThread) {
      try {
        Gardes.FLibres[AClasse].push_back(ABloc);
        Gardes.FOctets += Taille;
        MasquerBloc(ABloc, Taille);
        return;
      } catch (...) {
        // No room to keep it: it goes back to operator delete.
      }
    }
  }
  ::operator delete(ABloc);
}

HRESULT TObjetInterfacable::QueryInterface(const TGUID& AIID, void** AObjet) {
  if (FConteneur) return FConteneur->QueryInterface(AIID, AObjet);
  return ObtenirInterface(AIID, AObjet) ? S_OK : E_NOINTERFACE;
}

bool TObjetInterfacable::ObtenirInterface(const TGUID& AIID, void** AObjet) {
  *AObjet = nullptr;
  if (AIID == IInterface::IID || AIID == IAvecConteneur::IID) {
    IAvecConteneur* I = this;
    *AObjet = I;
    I->_AddRef();
    return true;
  }
  return false;
}

Integer TObjetInterfacable::_AddRef() {
  // A contained object's count is its container's, which checks its own thread.
  if (FConteneur) return FConteneur->_AddRef();
  if (FPartage) return std::atomic_ref<Integer>(FCompteReferences).fetch_add(1) + 1;
#ifndef NDEBUG
  QV_DCHECK(FThreadProprietaire == std::this_thread::get_id());  // counted on its owner thread only
#endif
  return ++FCompteReferences;
}

Integer TObjetInterfacable::_Release() {
#ifndef NDEBUG
  if (!FConteneur && !FPartage)
    QV_DCHECK(FThreadProprietaire == std::this_thread::get_id());  // released on its owner thread only
#endif
  Integer Resultat = -1;
  try {
    if (FConteneur) {
      // A container that is one of ours and is not being destroyed yet owns this object: if
      // this release brings it to 0, it destroys itself and this object with it (or, when it is
      // not self-destroying, its owner will), so nothing of this object is touched afterwards.
      // Only while the container is being destroyed (it releases its extensions) does the
      // count reaching 0 destroy this object here.
      const TObjetInterfacable* Conteneur = FConteneur->ObjetInterfacable();
      const bool ConteneurEnDestruction = Conteneur && Conteneur->EstEnDestruction();
      Resultat = FConteneur->_Release();
      if (Resultat == 0 && Conteneur && !ConteneurEnDestruction) return Resultat;
    } else {
      QV_DCHECK(FCompteReferences > 0);  // a release without its reference
      Resultat = FPartage ? std::atomic_ref<Integer>(FCompteReferences).fetch_sub(1) - 1 : --FCompteReferences;
    }
    if (Resultat == 0 && FLiberationAutomatique && FConstruit) delete this;
  } catch (...) {
    // A release never raises; the result already known stands.
    SignalerExceptionIgnoree("TObjetInterfacable._Release");
  }
  return Resultat;
}

bool TObjetInterfacable::DefinirConteneur(IInterface* AConteneur) {
  if (FConteneur) return false;
  FConteneur = AConteneur;
  if (FConteneur) {
    for (Integer I = 0; I < FCompteReferences; ++I) FConteneur->_AddRef();
    FCompteReferences = 0;
  }
  return true;
}

void TObjetInterfacable::Liberer() {
  if (FConstruit && !FConteneur && FCompteReferences == 0)
    delete this;
  else
    FLiberationAutomatique = true;
}

const TClasse& TObjetInterfacable::Classe() {
  static const TClasse LClasse("TObjetInterfacable", &ClasseTObject(), nullptr, nullptr);
  return LClasse;
}

const TClasse& TObjetInterfacable::ClasseObjet() const { return Classe(); }

// ---------------------------------------------------------------------------------------------
// Singleton holders

namespace {
std::vector<TClasseFinalisable::TypeClasseFinalisable>& ClassesAFinaliser() {
  static auto* LListe = new std::vector<TClasseFinalisable::TypeClasseFinalisable>();
  return *LListe;
}
bool GFinalisationInscrite = false;
}  // namespace

void TClasseFinalisable::DemanderFinalisation(TypeClasseFinalisable AFinaliser) {
  ClassesAFinaliser().push_back(AFinaliser);
  if (!GFinalisationInscrite) {
    GFinalisationInscrite = true;
    std::atexit(&TClasseFinalisable::FinaliserTout);
  }
}

void TClasseFinalisable::FinaliserTout() {
  auto& Liste = ClassesAFinaliser();
  int Croissances = 0;
  while (!Liste.empty()) {
    TypeClasseFinalisable Finaliser = Liste.back();
    Liste.pop_back();
    const size_t Taille = Liste.size();
    try {
      Finaliser();
    } catch (...) {
      // A finaliser that raises does not stop the others.
      SignalerExceptionIgnoree("Finalisation");
    }
    if (Liste.size() > Taille && ++Croissances > 100) break;
  }
  Liste.clear();
}

// ---------------------------------------------------------------------------------------------

[[noreturn]] void LeverInterfaceNonSupportee() { throw EIntfCastError(u"Interface non supportée"); }

}  // namespace qv
