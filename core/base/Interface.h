// Interfaces found by GUID, and the counted reference that holds them.
//
// An interface is an abstract struct deriving virtually from IInterface, with its GUID in
// `static constexpr TGUID IID`. Interfaces derive virtually from their parents so that an
// object has one sub-object per interface however many paths lead to it, and one
// implementation of each operation serves them all.
#pragma once

#include <type_traits>
#include <utility>

#include "core/base/Types.h"

namespace qv {

class TObjetInterfacable;

struct IInterface {
  static constexpr TGUID IID = GUID("{00000000-0000-0000-C000-000000000046}");
  virtual HRESULT QueryInterface(const TGUID& AIID, void** AObjet) = 0;
  virtual Integer _AddRef() = 0;
  virtual Integer _Release() = 0;
  // Objects that are not reference counted (streams, exceptions) are deleted by their owner
  // through any of their interfaces.
  virtual ~IInterface() = default;
  // The counted object behind the interface, nil for an object that is not one: what a
  // dynamic_cast to TObjetInterfacable gives, without walking the class hierarchy (the owners
  // and the containers ask it at every creation and release).
  virtual TObjetInterfacable* ObjetInterfacable() { return nullptr; }
};

// A counted reference: add-ref on copy, release on destruction (Pascal interface variables).
template <class I>
class TRef {
 public:
  TRef() noexcept = default;
  TRef(std::nullptr_t) noexcept {}
  TRef(I* APointeur) noexcept : FPointeur(APointeur) {
    if (FPointeur) FPointeur->_AddRef();
  }
  TRef(const TRef& AAutre) noexcept : TRef(AAutre.FPointeur) {}
  TRef(TRef&& AAutre) noexcept : FPointeur(std::exchange(AAutre.FPointeur, nullptr)) {}
  template <class J, class = std::enable_if_t<std::is_convertible_v<J*, I*>>>
  TRef(const TRef<J>& AAutre) noexcept : TRef(static_cast<I*>(AAutre.get())) {}
  template <class J, class = std::enable_if_t<std::is_convertible_v<J*, I*>>>
  TRef(TRef<J>&& AAutre) noexcept : FPointeur(AAutre.Detacher()) {}
  ~TRef() { Vider(); }

  TRef& operator=(TRef AAutre) noexcept {
    std::swap(FPointeur, AAutre.FPointeur);
    return *this;
  }

  // Takes over a reference already counted for us (a QueryInterface result).
  static TRef Adopter(I* APointeur) noexcept {
    TRef R;
    R.FPointeur = APointeur;
    return R;
  }
  // Gives up the reference without releasing it.
  I* Detacher() noexcept { return std::exchange(FPointeur, nullptr); }

  void Vider() noexcept {
    if (I* P = std::exchange(FPointeur, nullptr)) P->_Release();
  }

  I* get() const noexcept { return FPointeur; }
  I* operator->() const noexcept { return FPointeur; }
  I& operator*() const noexcept { return *FPointeur; }
  explicit operator bool() const noexcept { return FPointeur != nullptr; }

  template <class J>
  friend bool operator==(const TRef& A, const TRef<J>& B) noexcept {
    return A.get() == B.get();
  }
  friend bool operator==(const TRef& A, std::nullptr_t) noexcept { return A.FPointeur == nullptr; }

 private:
  I* FPointeur = nullptr;
};

// The object's I, or an empty reference when it does not support I.
template <class I>
TRef<I> Supports(IInterface* AObjet) {
  if (!AObjet) return {};
  void* P = nullptr;
  if (AObjet->QueryInterface(I::IID, &P) == S_OK && P) return TRef<I>::Adopter(static_cast<I*>(P));
  return {};
}

template <class I, class J>
TRef<I> Supports(const TRef<J>& AObjet) {
  return Supports<I>(static_cast<IInterface*>(AObjet.get()));
}

template <class I, class J, class = std::enable_if_t<std::is_base_of_v<IInterface, J>>>
TRef<I> Supports(J* AObjet) {
  return Supports<I>(static_cast<IInterface*>(AObjet));
}

// The object's I; raises EIntfCastError when it does not support it (a Pascal "as" cast).
[[noreturn]] void LeverInterfaceNonSupportee();
template <class I, class J>
TRef<I> Comme(const J& AObjet) {
  TRef<I> R = Supports<I>(AObjet);
  if (!R) LeverInterfaceNonSupportee();
  return R;
}

}  // namespace qv
