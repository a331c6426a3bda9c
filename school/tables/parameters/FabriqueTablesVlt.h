// How the school base creates a table or parameter object built for real without knowing its
// class: the class's source gives the base its factory in one line,
//
//   QV_FABRIQUE_TABLE_VLT(TXiEleve)              // in TableDor_Eleve.fabrique.cpp, written from its schema
//   QV_FABRIQUE_PARAMETRES_VLT(TParametresAnnee) // in school/tables/parameters/ParametresDor_Annee.cpp
//
// and the base (school/tables/core/BaseXiVlt.cpp) binds it to the class's slot of
// school/tables/core/ListeBaseXiVlt.inc, which stays the one place that says where the object comes
// and which objects its constructor takes. The factory hands the constructor the listed objects
// in the list's order; each is checked against the class of the constructor's parameter, so a
// list that does not match the constructor stops the base's creation with the slot's name.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

#include "core/base/Types.h"
#include "tables/ParametresBase.h"
#include "tables/XiCS.h"

namespace qv {

// The objects that the list gives one slot's constructor, in the list's order.
class TObjetsListeVlt {
 public:
  virtual Integer Nombre() const noexcept = 0;
  // The table (the parameter object) at that place of the slot's list; raises when the place
  // holds none of that kind.
  virtual TXiClientServeur_* Table(Integer AIndice) const = 0;
  virtual TParametresBase* Parametres(Integer AIndice) const = 0;
  // Raises: the object at that place is not of the class the constructor asks there.
  [[noreturn]] virtual void ErreurClasse(Integer AIndice) const = 0;
  // Raises: no constructor of the class takes that many objects.
  [[noreturn]] virtual void ErreurNombre() const = 0;

 protected:
  ~TObjetsListeVlt() = default;
};

namespace detail_vlt {

// One listed object, turned into the pointer that the constructor's parameter asks.
struct TArgumentListeVlt {
  const TObjetsListeVlt* FObjets;
  Integer FIndice;

  template <class U>
  operator U*() const {
    U* R;
    if constexpr (std::is_base_of_v<TParametresBase, U>)
      R = dynamic_cast<U*>(FObjets->Parametres(FIndice));
    else
      R = dynamic_cast<U*>(FObjets->Table(FIndice));
    if (!R) FObjets->ErreurClasse(FIndice);
    return R;
  }
};

template <class T, std::size_t N>
using TArgumentNVlt = TArgumentListeVlt;

template <class T, std::size_t... I>
constexpr bool ConstructibleVlt(std::index_sequence<I...>) {
  return std::is_constructible_v<T, TArgumentNVlt<T, I>...>;
}

template <class T, class TBase, std::size_t... I>
std::unique_ptr<TBase> ConstruireVlt(const TObjetsListeVlt& AObjets, std::index_sequence<I...>) {
  return std::unique_ptr<TBase>(new T(TArgumentListeVlt{&AObjets, static_cast<Integer>(I)}...));
}

// The construction from N objects, or nullptr when no constructor of T takes N objects: only the
// constructors that exist are compiled, each once, whatever the number of counts tried.
template <class T, class TBase, std::size_t N, bool = ConstructibleVlt<T>(std::make_index_sequence<N>{})>
struct TConstructionVlt {
  static constexpr std::unique_ptr<TBase> (*Fonction)(const TObjetsListeVlt&) = nullptr;
};
template <class T, class TBase, std::size_t N>
struct TConstructionVlt<T, TBase, N, true> {
  static std::unique_ptr<TBase> Construire(const TObjetsListeVlt& AObjets) {
    return ConstruireVlt<T, TBase>(AObjets, std::make_index_sequence<N>{});
  }
  static constexpr std::unique_ptr<TBase> (*Fonction)(const TObjetsListeVlt&) = &Construire;
};

template <class T, class TBase, std::size_t... N>
std::unique_ptr<TBase> FabriquerParNombreVlt(const TObjetsListeVlt& AObjets, std::index_sequence<N...>) {
  static constexpr std::unique_ptr<TBase> (*cConstructions[])(const TObjetsListeVlt&) = {
      TConstructionVlt<T, TBase, N>::Fonction...};
  const auto LNombre = static_cast<std::size_t>(AObjets.Nombre());
  if (LNombre >= sizeof...(N) || !cConstructions[LNombre]) AObjets.ErreurNombre();
  return cConstructions[LNombre](AObjets);
}

// The constructor that takes as many objects as the slot lists (at most cObjetsListeMaxVlt).
inline constexpr std::size_t cObjetsListeMaxVlt = 24;
template <class T, class TBase>
std::unique_ptr<TBase> FabriquerVlt(const TObjetsListeVlt& AObjets) {
  return FabriquerParNombreVlt<T, TBase>(AObjets, std::make_index_sequence<cObjetsListeMaxVlt + 1>{});
}

}  // namespace detail_vlt

using TFabriqueTableVlt = std::unique_ptr<TXiClientServeur_> (*)(const TObjetsListeVlt&);
using TFabriqueParametresVlt = std::unique_ptr<TParametresBase> (*)(const TObjetsListeVlt&);

// The factory of the slot of class C, bound by name by the base.
#define QV_FABRIQUE_TABLE_VLT(C)         \
  extern const ::qv::TFabriqueTableVlt GFabriqueVlt_##C; \
  const ::qv::TFabriqueTableVlt GFabriqueVlt_##C = &::qv::detail_vlt::FabriquerVlt<C, ::qv::TXiClientServeur_>;
#define QV_FABRIQUE_PARAMETRES_VLT(C)         \
  extern const ::qv::TFabriqueParametresVlt GFabriqueVlt_##C; \
  const ::qv::TFabriqueParametresVlt GFabriqueVlt_##C = &::qv::detail_vlt::FabriquerVlt<C, ::qv::TParametresBase>;

}  // namespace qv
