// The article objects of the tables: a small header (transaction stamp, number) followed by the
// record, and the descriptor through which a table handles the records of its type without
// knowing it: construction, copy, move, reinitialisation and destruction are those C++ gives
// for the record type, never raw byte copies.
#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

#include "core/objets/InfoType.h"
#include "core/base/Types.h"
#include "tables/AllocateurObjets.h"

namespace qv {

// The header of every article.
class TArticleXi_ {
 public:
  // The transaction level that handles the article: S+1 when created in the level of stamp S,
  // S+2 when backed up in it; 0 for an article created outside any level, -2 once committed
  // at the outermost level. A backup keeps here the stamp of the article it saves.
  Integer FTampon = 0;
  // The article's number (1..); a backup holds the number of the article it saves.
  Cardinal FNumero = 0;
};

// The record descriptor of a table: what the table needs of its record type T.
struct TDescripteurEnregistrement {
  const TInfoType* FInfoType = nullptr;
  // T has fields that need finalisation (strings, dynamic arrays, interfaces).
  bool FFinalisationNecessaire = false;
  // Where the record starts inside an article object.
  size_t FDecalageContenu = 0;
  size_t FTaille = 0;
  // The article object TArticle<T> and the record T alone, for the allocators.
  const TDescripteurObjet* FArticle = nullptr;
  const TDescripteurObjet* FEnregistrement = nullptr;
  // *ADestination = *ASource.
  void (*FCopier)(const void* ASource, void* ADestination) = nullptr;
  // *ADestination = std::move(*ASource) (never fails).
  void (*FDeplacer)(void* ASource, void* ADestination) = nullptr;
  // *AEnregistrement = T{}: managed fields finalised, every field zero.
  void (*FReinitialiser)(void* AEnregistrement) = nullptr;
  // The article object TArticle<T> built in raw memory (its header zero) with its record copied
  // from ASource (may fail: nothing is then built), or taken from it by a move (never fails):
  // one step instead of a value-initialised article then written.
  void (*FConstruireCopie)(void* AEmplacement, const void* ASource) = nullptr;
  void (*FConstruireDeplace)(void* AEmplacement, void* ASource) = nullptr;
};

// The article of a table of T records.
template <class T>
class TArticle : public TArticleXi_ {
  static_assert(std::is_default_constructible_v<T> && std::is_copy_assignable_v<T> &&
                    std::is_nothrow_move_assignable_v<T>,
                "a record type is value-initialisable, copyable, and moves without failing");

 public:
  T FContenu{};

  TArticle() = default;
  explicit TArticle(const T& AContenu) : FContenu(AContenu) {}
  explicit TArticle(T&& AContenu) noexcept(std::is_nothrow_move_constructible_v<T>) : FContenu(std::move(AContenu)) {}

  // An article reference read with mode 0 is none when the article is absent.
  static bool EstNil(const TArticle* AArticle) noexcept { return AArticle == nullptr; }

  static const TDescripteurEnregistrement& Descripteur();
};

namespace detail {
template <class T>
size_t DecalageContenu() {
  _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Winvalid-offsetof\"")
  return offsetof(TArticle<T>, FContenu);
  _Pragma("GCC diagnostic pop")
}
}  // namespace detail

template <class T>
const TDescripteurEnregistrement& TArticle<T>::Descripteur() {
  static const TDescripteurEnregistrement LDescripteur = [] {
    TDescripteurEnregistrement D;
    if constexpr (AvecInfoType<T>) D.FInfoType = InfoTypeDe(static_cast<T*>(nullptr));
    D.FFinalisationNecessaire = !std::is_trivially_destructible_v<T>;
    D.FDecalageContenu = detail::DecalageContenu<T>();
    D.FTaille = sizeof(T);
    D.FArticle = &DescripteurObjet<TArticle<T>>();
    D.FEnregistrement = &DescripteurObjet<T>();
    D.FCopier = [](const void* S, void* Dst) { *static_cast<T*>(Dst) = *static_cast<const T*>(S); };
    D.FDeplacer = [](void* S, void* Dst) { *static_cast<T*>(Dst) = std::move(*static_cast<T*>(S)); };
    D.FReinitialiser = [](void* E) { *static_cast<T*>(E) = T{}; };
    D.FConstruireCopie = [](void* P, const void* S) { ::new (P) TArticle<T>(*static_cast<const T*>(S)); };
    D.FConstruireDeplace = [](void* P, void* S) {
      if constexpr (std::is_nothrow_move_constructible_v<T>) {
        ::new (P) TArticle<T>(std::move(*static_cast<T*>(S)));
      } else {
        // (A move that would construct with a possible failure: built empty, then moved into.)
        auto* A = ::new (P) TArticle<T>();
        A->FContenu = std::move(*static_cast<T*>(S));
      }
    };
    return D;
  }();
  return LDescripteur;
}

}  // namespace qv
