// The reference-counted object that implements interfaces, and the roots of static classes and
// process-wide singletons.
//
// A TObjetInterfacable either manages its own lifetime (created with ALiberationAutomatique
// true, it destroys itself when its last reference is released) or is freed by its one owner.
// Inside a container (aggregation) it forwards its interface queries and its counting to the
// container, which it holds uncounted.
//
// Objects are built by Construire/Creer/CreerPossede, which run the after-construction step:
// references taken and dropped inside a constructor never destroy a half-built object.
//
// An object is counted on one thread, the one that built it (its owner thread): a debug build
// stops at an _AddRef or a _Release made on another one, since the count takes no lock. Work
// that builds objects off the loop hands each to the loop whole, with nothing else holding it
// (TransfererAuThreadCourant on the loop, core/base/TravailArrierePlan.h). The few objects
// that every thread may hold by design (process-wide registries' entries, the translations'
// dictionary) are declared shared (core/objets/PartageEntreThreads.h): their count is atomic.
#pragma once

#include <memory>
#include <new>
#ifndef NDEBUG
#include <thread>
#endif

#include "core/base/Classe.h"
#include "core/base/Interface.h"

namespace qv {

struct IAvecConteneur : virtual IInterface {
  static constexpr TGUID IID = GUID("{9F05F894-1D75-4419-9290-49726A62FAA8}");
  virtual bool DefinirConteneur(IInterface* AConteneur) = 0;
};

class TObjetInterfacable : public virtual IAvecConteneur {
 public:
  explicit TObjetInterfacable(bool ALiberationAutomatique);
  // CreateAvecConteneur: the container is kept uncounted.
  TObjetInterfacable(IInterface* AConteneur, bool ALiberationAutomatique);
  TObjetInterfacable(const TObjetInterfacable&) = delete;
  TObjetInterfacable& operator=(const TObjetInterfacable&) = delete;

  HRESULT QueryInterface(const TGUID& AIID, void** AObjet) override;
  Integer _AddRef() override;
  Integer _Release() override;
  bool DefinirConteneur(IInterface* AConteneur) override;
  TObjetInterfacable* ObjetInterfacable() override { return this; }

  // The object's own interface lookup: the interfaces its class and its ancestors list.
  // Clears AObjet first; a found interface is returned counted.
  virtual bool ObtenirInterface(const TGUID& AIID, void** AObjet);

  // Destroys the object now when it is built, has no container and no reference; otherwise
  // lets the last release destroy it.
  void Liberer();
  void AnnulerLiberationAutomatique() { FLiberationAutomatique = false; }
  // The after-construction step, run once the most derived constructor has returned: the
  // object becomes destroyable by its last release. A class that must act on its whole self
  // (register itself where others find it) does so here, after its parent's step; when the
  // step raises, Construire frees the object.
  virtual void ApresConstruction() { FConstruit = true; }
  // Frees an object whose after-construction step raised (Construire does).
  void DetruireNonConstruit() { delete this; }
  // The calling thread becomes the object's owner thread: for an object built off the loop and
  // handed over whole, which no other thread holds any more.
  void TransfererAuThreadCourant() {
#ifndef NDEBUG
    FThreadProprietaire = std::this_thread::get_id();
#endif
  }

  // The object lies in a block of AllouerBlocReutilisable of class AClasse: its destruction gives
  // the block back there. Set by the maker of the block before the after-construction step.
  void MarquerBlocReutilisable(Byte AClasse) { FClasseBloc = AClasse; }

  Integer CompteReferences() const { return FCompteReferences; }
  IInterface* Conteneur() const { return FConteneur; }
  bool LiberationAutomatique() const { return FLiberationAutomatique; }
  bool EstConstruit() const { return FConstruit; }
  bool EstEnDestruction() const { return FDestruction; }

  // Every destruction (delete, the last release, Liberer) passes here: the destroying flag is
  // set first, and the memory is kept when references are still counted at the end, so that a
  // stale reference never reaches reused memory.
  static void operator delete(TObjetInterfacable* AObjet, std::destroying_delete_t);

  static const TClasse& Classe();
  virtual const TClasse& ClasseObjet() const;

  template <class T>
  static IInterface* ConstruireVirtuel(bool ALiberationAutomatique);

 protected:
  // Only the destroying delete runs it (the last release, Liberer, the owner's delete): an
  // interfaced object never lives on the stack nor as a member.
  ~TObjetInterfacable() override;

 private:
  Integer FCompteReferences = 0;
  IInterface* FConteneur = nullptr;
  bool FLiberationAutomatique;
  bool FConstruit = false;
  bool FDestruction = false;
  bool FPartage = false;  // counted atomically from any thread
  Byte FClasseBloc = 0;   // 0: a block of operator new

  friend void PartagerEntreThreads(const TObjetInterfacable* AObjet);
#ifndef NDEBUG
  std::thread::id FThreadProprietaire = std::this_thread::get_id();
#endif
};

// Blocks for objects a thread makes and frees by the thousand (a commit's commands). A block
// freed is kept by the freeing thread, up to a bound, for the next block of its size made there;
// otherwise, and above the largest size kept, blocks are operator new's. AClasse receives the
// block's class (0: a block of operator new), which its object is marked with
// (MarquerBlocReutilisable) or which is given back with the block.
void* AllouerBlocReutilisable(size_t ATaille, Byte& AClasse);
void LibererBlocReutilisable(void* ABloc, Byte AClasse) noexcept;

// Builds an object and runs its after-construction step. The raw pointer is for an owner that
// takes it at once (a TRef, a unique_ptr, a container).
template <class T, class... A>
T* Construire(A&&... AArguments) {
  T* P = new T(std::forward<A>(AArguments)...);
  try {
    P->ApresConstruction();
  } catch (...) {
    P->DetruireNonConstruit();
    throw;
  }
  return P;
}

// A self-destroying object, held by its first counted reference.
template <class T, class... A>
TRef<T> Creer(A&&... AArguments) {
  return TRef<T>(Construire<T>(std::forward<A>(AArguments)...));
}

// An object freed by its owner (not self-destroying).
template <class T, class... A>
std::unique_ptr<T> CreerPossede(A&&... AArguments) {
  return std::unique_ptr<T>(Construire<T>(std::forward<A>(AArguments)...));
}

template <class T>
IInterface* TObjetInterfacable::ConstruireVirtuel(bool ALiberationAutomatique) {
  if constexpr (std::is_constructible_v<T, bool>)
    return Construire<T>(ALiberationAutomatique);
  else
    return nullptr;
}

namespace detail {
template <class I, class Self>
bool ObtenirSi(Self* ASoi, const TGUID& AIID, void** AObjet) {
  if (AIID != I::IID) return false;
  I* P = static_cast<I*>(ASoi);
  P->_AddRef();
  *AObjet = P;
  return true;
}
template <class Self, class... Is>
bool ObtenirParmi(Self* ASoi, const TGUID& AIID, void** AObjet) {
  return (ObtenirSi<Is>(ASoi, AIID, AObjet) || ...);
}
}  // namespace detail

// Lists, once, the interfaces a class adds to those of its parent.
#define QV_INTERFACES(TParent, ...)                                                           \
 public:                                                                                      \
  bool ObtenirInterface(const ::qv::TGUID& AIID, void** AObjet) override {                    \
    *AObjet = nullptr;                                                                        \
    return ::qv::detail::ObtenirParmi<std::remove_pointer_t<decltype(this)>, __VA_ARGS__>(    \
               this, AIID, AObjet) ||                                                         \
           TParent::ObtenirInterface(AIID, AObjet);                                           \
  }

// Static classes: class operations and class state only; nobody creates one.
class TClasseNonInstanciable {
 public:
  TClasseNonInstanciable() = delete;
};

// Process-wide singleton holders: each creates its object on first use and calls
// DemanderFinalisation with its Finaliser; at program end the finalisers run, last registered
// first.
class TClasseFinalisable : public TClasseNonInstanciable {
 public:
  using TypeClasseFinalisable = void (*)();
  static void DemanderFinalisation(TypeClasseFinalisable AFinaliser);
  // Runs every finaliser registered (also run at exit). A finaliser that raises does not stop
  // the others; finalisers that keep registering new holders are stopped after 100 growths.
  static void FinaliserTout();
};

}  // namespace qv
