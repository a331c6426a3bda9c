// Multicast events: any number of handlers of one event type, called in the order they
// subscribed whenever the owner raises the event.
//
// An event type is a handler type, `TGestionnaireEvenement<Signature, Etiquette>`. The label is
// an incomplete struct that gives each event type its own identity, so that two event types
// with the same parameters are still two events for the manager:
//
//   using TNotifFermetureApplication = TGestionnaireEvenement<void(), struct TNotifFermetureApplication_>;
//
//   TMulticastEvent<TNotifFermetureApplication> Evenement;
//   Evenement.Add(TNotifFermetureApplication(&Abonne, &TAbonne::SurFermeture));
//   Evenement.Invoke()();                                 // raises it
//   Evenement.Remove(TNotifFermetureApplication(&Abonne, &TAbonne::SurFermeture));
//
// A handler is either an object plus one of its member functions, or a plain callable with an
// identity key (a plain function is its own key). Handlers are compared by identity only:
//  - object and member function: the same object address (as a pointer to the member
//    function's class) and the same member function, compared with the member-function
//    pointer's own == on the exact same pointer type. That comparison is defined by the
//    language, virtual functions included; comparing the bytes of member-function pointers
//    would depend on the compiler's representation, and a std::function has no equality.
//  - a callable with a key: the same key type and equal keys, whatever the callable. A lambda
//    has no equality of its own, and the lambda written at the Remove call is not the one
//    written at the Add call, so the key is what the subscriber names itself by.
//
// Raising while handlers subscribe or unsubscribe: the number of handlers is read once when
// the raise starts. A handler added meanwhile is not called by that raise (only by the next
// ones); a handler removed meanwhile, itself included, is not called afterwards by that raise,
// and removing it never disturbs the others: during a raise a removed entry is only marked,
// and the list is compacted when the outermost raise ends. A handler being called stays alive
// until it returns, even when it removes itself.
//
// Nothing is locked: an event is raised and changed on its owner's thread.
#pragma once

#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/base/Types.h"
#include "core/base/Verification.h"

namespace qv {

namespace detail {

template <class... Args>
class TLienEvenement {
 public:
  virtual ~TLienEvenement() = default;
  virtual void Appeler(Args... AArguments) = 0;
  virtual bool MemeIdentite(const TLienEvenement& AAutre) const = 0;
};

// An object and one of its member functions.
template <class O, class M, class... Args>
class TLienMethode final : public TLienEvenement<Args...> {
 public:
  TLienMethode(O* AObjet, M AMethode) : FObjet(AObjet), FMethode(AMethode) {}
  void Appeler(Args... AArguments) override { (FObjet->*FMethode)(std::forward<Args>(AArguments)...); }
  bool MemeIdentite(const TLienEvenement<Args...>& AAutre) const override {
    const auto* L = dynamic_cast<const TLienMethode*>(&AAutre);
    return L && L->FObjet == FObjet && L->FMethode == FMethode;
  }

 private:
  O* FObjet;
  M FMethode;
};

// The key's part of a keyed callable: identity does not depend on the callable's type.
template <class K, class... Args>
class TLienCle : public TLienEvenement<Args...> {
 public:
  explicit TLienCle(K ACle) : FCle(std::move(ACle)) {}
  bool MemeIdentite(const TLienEvenement<Args...>& AAutre) const override {
    const auto* L = dynamic_cast<const TLienCle*>(&AAutre);
    return L && L->FCle == FCle;
  }

 private:
  K FCle;
};

template <class K, class F, class... Args>
class TLienFonction final : public TLienCle<K, Args...> {
 public:
  TLienFonction(K ACle, F AFonction) : TLienCle<K, Args...>(std::move(ACle)), FFonction(std::move(AFonction)) {}
  void Appeler(Args... AArguments) override { FFonction(std::forward<Args>(AArguments)...); }

 private:
  F FFonction;
};

// What a member-function pointer is bound to, and the signature it has.
template <class M>
struct TraitsMethode {
  static constexpr bool Valide = false;
};
#define QV_TRAITS_METHODE(QUALIFICATIFS, OBJET)                  \
  template <class C, class R, class... A>                        \
  struct TraitsMethode<R (C::*)(A...) QUALIFICATIFS> {           \
    static constexpr bool Valide = true;                         \
    using Objet = OBJET;                                         \
    using Signature = R(A...);                                   \
  };
QV_TRAITS_METHODE(, C)
QV_TRAITS_METHODE(const, const C)
QV_TRAITS_METHODE(noexcept, C)
QV_TRAITS_METHODE(const noexcept, const C)
#undef QV_TRAITS_METHODE

}  // namespace detail

// Marks the constructor of a handler that is a callable with an identity key.
struct TCleIdentite {};
inline constexpr TCleIdentite CleIdentite{};

template <class Signature, class Etiquette = void>
class TGestionnaireEvenement;

template <class Etiquette, class... Args>
class TGestionnaireEvenement<void(Args...), Etiquette> {
  static_assert((!std::is_rvalue_reference_v<Args> && ...),
                "every handler receives the same arguments: no parameter may be moved from");

 public:
  using Signature = void(Args...);

  // The empty handler: calling it does nothing.
  TGestionnaireEvenement() = default;

  // An object and one of its member functions (const and noexcept ones too). The object is
  // taken as a pointer to the member function's class. A null object or member function gives
  // the empty handler.
  template <class M>
    requires detail::TraitsMethode<M>::Valide &&
             std::is_same_v<typename detail::TraitsMethode<M>::Signature, void(Args...)>
  TGestionnaireEvenement(typename detail::TraitsMethode<M>::Objet* AObjet, M AMethode) {
    using O = typename detail::TraitsMethode<M>::Objet;
    if (AObjet && AMethode) FLien = std::make_shared<detail::TLienMethode<O, M, Args...>>(AObjet, AMethode);
  }

  // A plain function, which is its own identity key; a null function gives the empty handler.
  TGestionnaireEvenement(void (*AFonction)(Args...)) {
    if (AFonction) FLien = std::make_shared<detail::TLienFonction<void (*)(Args...), void (*)(Args...), Args...>>(AFonction, AFonction);
  }

  // A callable named by a key (compared with ==): CleIdentite, this, [this](...) { ... }.
  template <class K, class F>
    requires std::is_invocable_v<std::decay_t<F>&, Args...>
  TGestionnaireEvenement(TCleIdentite, K ACle, F&& AFonction)
      : FLien(std::make_shared<detail::TLienFonction<K, std::decay_t<F>, Args...>>(std::move(ACle),
                                                                                   std::forward<F>(AFonction))) {}

  explicit operator bool() const noexcept { return FLien != nullptr; }

  void operator()(Args... AArguments) const {
    if (FLien) FLien->Appeler(std::forward<Args>(AArguments)...);
  }

  friend bool operator==(const TGestionnaireEvenement& A, const TGestionnaireEvenement& B) {
    if (!A.FLien || !B.FLien) return !A.FLien && !B.FLien;
    return A.FLien == B.FLien || A.FLien->MemeIdentite(*B.FLien);
  }

 private:
  std::shared_ptr<detail::TLienEvenement<Args...>> FLien;
};

// What every event has, whatever its handler type: the disable counter.
class TMulticastEventBase {
 public:
  TMulticastEventBase() = default;
  TMulticastEventBase(const TMulticastEventBase&) = delete;
  TMulticastEventBase& operator=(const TMulticastEventBase&) = delete;
  virtual ~TMulticastEventBase() = default;

  // Calls nest: an event disabled twice needs two Enable before it calls its handlers again.
  void Disable() { ++FDisableCount; }
  void Enable() {
    QV_DCHECK(FDisableCount > 0);  // each Enable ends one Disable
    --FDisableCount;
  }
  bool EstDesactive() const { return FDisableCount > 0; }

 protected:
  Integer FDisableCount = 0;
};

template <class T>
class TMulticastEvent;

template <class Etiquette, class... Args>
class TMulticastEvent<TGestionnaireEvenement<void(Args...), Etiquette>> : public TMulticastEventBase {
 public:
  using T = TGestionnaireEvenement<void(Args...), Etiquette>;

  TMulticastEvent() = default;

  // Appends the handler; the same handler may be subscribed several times.
  void Add(const T& AMethod) { FHandlers.push_back({AMethod, false}); }

  // Removes the first handler equal to AMethod and returns the index it had, or -1.
  Integer Remove(const T& AMethod) {
    Integer Index = 0;
    for (auto It = FHandlers.begin(); It != FHandlers.end(); ++It) {
      if (It->FRetire) continue;
      if (It->FMethode == AMethod) {
        if (FDeclenchementsEnCours > 0) {
          It->FRetire = true;  // indexes stay put until the outermost raise ends
          FCompacter = true;
        } else {
          FHandlers.erase(It);
        }
        return Index;
      }
      ++Index;
    }
    return -1;
  }

  // Index of the first handler equal to AMethod, -1 when none.
  Integer IndexOf(const T& AMethod) const {
    Integer Index = 0;
    for (const auto& E : FHandlers) {
      if (E.FRetire) continue;
      if (E.FMethode == AMethod) return Index;
      ++Index;
    }
    return -1;
  }

  // A handler of the event's own type that raises the event: what the owner calls, or hands
  // to a single-handler slot. Made on the first request (most events are never asked for it,
  // and a handler costs an allocation), then the same one each time.
  const T& Invoke() const {
    if (!FInvoke) FInvoke = T(const_cast<TMulticastEvent*>(this), &TMulticastEvent::Declencher);
    return FInvoke;
  }

  // Raising: nothing while disabled; otherwise each handler subscribed when the raise starts,
  // in order, with the same arguments. A handler's exception stops the raise and reaches the
  // owner.
  void Declencher(Args... AArguments) {
    if (FDisableCount > 0) return;
    const size_t Nombre = FHandlers.size();
    TGardeDeclenchement Garde(*this);
    for (size_t I = 0; I < Nombre; ++I) {
      if (FHandlers[I].FRetire) continue;
      const T Gestionnaire = FHandlers[I].FMethode;  // alive until it returns, even if removed
      Gestionnaire(AArguments...);
    }
  }

 private:
  struct TEntree {
    T FMethode;
    bool FRetire;
  };

  class TGardeDeclenchement {
   public:
    explicit TGardeDeclenchement(TMulticastEvent& AEvenement) : FEvenement(AEvenement) {
      ++FEvenement.FDeclenchementsEnCours;
    }
    ~TGardeDeclenchement() {
      if (--FEvenement.FDeclenchementsEnCours == 0 && FEvenement.FCompacter) {
        std::erase_if(FEvenement.FHandlers, [](const TEntree& E) { return E.FRetire; });
        FEvenement.FCompacter = false;
      }
    }
    TGardeDeclenchement(const TGardeDeclenchement&) = delete;
    TGardeDeclenchement& operator=(const TGardeDeclenchement&) = delete;

   private:
    TMulticastEvent& FEvenement;
  };

  std::vector<TEntree> FHandlers;
  mutable T FInvoke;
  Integer FDeclenchementsEnCours = 0;
  bool FCompacter = false;
};

// One event per event type, created on first request and freed with the manager.
class TMulticastEventsManager {
 public:
  TMulticastEventsManager() = default;
  TMulticastEventsManager(const TMulticastEventsManager&) = delete;
  TMulticastEventsManager& operator=(const TMulticastEventsManager&) = delete;

  template <class T>
  TMulticastEvent<T>& Event() {
    auto& Emplacement = FMultiCastEventDict[std::type_index(typeid(T))];
    if (!Emplacement) Emplacement = std::make_unique<TMulticastEvent<T>>();
    // The dictionary is keyed by T, so the event found is a TMulticastEvent<T>.
    return static_cast<TMulticastEvent<T>&>(*Emplacement);
  }

 private:
  std::unordered_map<std::type_index, std::unique_ptr<TMulticastEventBase>> FMultiCastEventDict;
};

// Raised by the application object, first thing in its outermost finalisation.
using TNotifFermetureApplication = TGestionnaireEvenement<void(), struct TNotifFermetureApplication_>;

}  // namespace qv
