// Record types, declared once by the list of their fields:
//
//   #define QV_CHAMPS_TypeLieu(C) C(Cardinal, Ident) C(Cardinal, NumeroDepartement) C(String, Libelle)
//   QV_ENREGISTREMENT(TypeLieu)
//
// (in a header, the list is usually written one field a line, each line ending with a
// backslash).
//
// gives the C++ struct (each field value-initialised, equality by fields) and its run-time type
// descriptor `InfoTypeDe(TypeLieu*)`: a tkRecord TInfoType whose FChamps lists every field with
// its name, its type's descriptor, its offset in the C++ struct and its offset in the stored
// layout of the original 32-bit build. Field descriptions of tables, generic serialisation,
// comparers and dumps all start from this one list; nobody writes per-record code for them.
//
// A field type must have a descriptor (`InfoTypeDe`): the scalars, String, GUIDs, enumerations
// and sets of core/objets/InfoType.h, std::vector<T> (dynamic arrays), TTableau<T, N> and
// TTableauIndexe<E, T> (fixed-size arrays), and other records. A type written with a comma
// needs an alias first.
//
// Stored layout (the byte layout of the original 32-bit build, aligned records, {$A8}): each
// field starts at the next multiple of min(its alignment, 8); pointers and references (strings,
// dynamic arrays, classes, interfaces) take 4 bytes; a record's alignment is its widest field's
// and its size is rounded up to it. QV_ENREGISTREMENT_COMPACT declares a packed record (every
// field at the next byte, alignment 1). Stored bytes are always written field by field from
// these offsets, never by copying a C++ struct.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "core/base/Verification.h"
#include "core/objets/InfoType.h"

namespace qv {

struct TChampEnregistrement {
  String FNom;
  const TInfoType* FType = nullptr;
  size_t FDecalage = 0;         // in the C++ struct
  Integer FDecalageStocke = 0;  // in the stored layout
};

// A fixed-size array of N elements indexed from 0 (a Pascal array[0..N-1]).
template <class T, size_t N>
using TTableau = std::array<T, N>;

// A fixed-size array indexed by an enumeration declared with QV_ENUMERATION or
// QV_BORNES_ENUMERATION (a Pascal array[TypeEnum] of T).
template <EnumerationDeclaree E, class T>
struct TTableauIndexe {
  static constexpr Integer Minimum = QvBornesEnumeration(static_cast<E*>(nullptr)).Minimum;
  static constexpr Integer Maximum = QvBornesEnumeration(static_cast<E*>(nullptr)).Maximum;
  static constexpr size_t Nombre = static_cast<size_t>(Maximum - Minimum + 1);

  std::array<T, Nombre> FElements{};

  // An index outside the enumeration is a fault of the caller: values from outside are checked
  // against the bounds where they are read.
  T& operator[](E AIndice) { return FElements[Position(AIndice)]; }
  const T& operator[](E AIndice) const { return FElements[Position(AIndice)]; }
  friend bool operator==(const TTableauIndexe&, const TTableauIndexe&) = default;

 private:
  static size_t Position(E AIndice) noexcept {
    QV_DCHECK(static_cast<Integer>(AIndice) >= Minimum && static_cast<Integer>(AIndice) <= Maximum);
    return static_cast<size_t>(static_cast<Integer>(AIndice) - Minimum);
  }
};

namespace detail {

struct TChampDeclare {
  const char16_t* FNom;
  const TInfoType* FType;
  size_t FDecalage;
};

// Builds a record's descriptor and computes its stored layout.
TInfoType InfoTypeEnregistrement(const char16_t* ANom, Integer ATaille, std::initializer_list<TChampDeclare> AChamps,
                                 bool ACompact);
TInfoType InfoTypeTableau(const TInfoType* AElement, const TInfoType* AIndex, Integer ANombre, Integer ATaille);

template <class T>
const TInfoType* InfoTypeChamp() {
  static_assert(AvecInfoType<T>, "a record field needs a type descriptor (InfoTypeDe)");
  return InfoTypeDe(static_cast<T*>(nullptr));
}

}  // namespace detail

template <class T, size_t N>
const TInfoType* InfoTypeDe(std::array<T, N>*) {
  static const TInfoType LInfo = detail::AvecCycleDeVie<std::array<T, N>>(
      detail::InfoTypeTableau(InfoTypeDe(static_cast<T*>(nullptr)), nullptr, static_cast<Integer>(N), sizeof(std::array<T, N>)));
  return &LInfo;
}

template <class E, class T>
  requires AvecInfoType<T>
const TInfoType* InfoTypeDe(TTableauIndexe<E, T>*) {
  static const TInfoType LInfo = detail::AvecCycleDeVie<TTableauIndexe<E, T>>(
      detail::InfoTypeTableau(InfoTypeDe(static_cast<T*>(nullptr)), InfoTypeDe(static_cast<E*>(nullptr)),
                              static_cast<Integer>(TTableauIndexe<E, T>::Nombre), sizeof(TTableauIndexe<E, T>)));
  return &LInfo;
}

#define QV_DECLARER_CHAMP_(TypeChamp, Nom) TypeChamp Nom{};
#define QV_DECRIRE_CHAMP_(TypeChamp, Nom) \
  ::qv::detail::TChampDeclare{u"" #Nom, ::qv::detail::InfoTypeChamp<TypeChamp>(), offsetof(TSoi, Nom)},

#define QV_VISITER_CHAMP_(TypeChamp, Nom) AV(R.Nom);

// A record's fields in their order, for the typed stored routines (store/SerialisationNetTypee.h):
// VisiterChampsNet(R, AV) calls AV on each field of R, read-only or not.
#define QV_ENREGISTREMENT_(T, ACompact)                                                          \
  struct T {                                                                                     \
    QV_CHAMPS_##T(QV_DECLARER_CHAMP_)                                                            \
    friend bool operator==(const T&, const T&) = default;                                        \
  };                                                                                             \
  inline const ::qv::TInfoType* InfoTypeDe(T*) {                                                 \
    using TSoi = T;                                                                              \
    _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Winvalid-offsetof\"")      \
    static const ::qv::TInfoType LInfo = ::qv::detail::AvecCycleDeVie<T>(::qv::detail::InfoTypeEnregistrement( \
        u"" #T, static_cast<::qv::Integer>(sizeof(T)), {QV_CHAMPS_##T(QV_DECRIRE_CHAMP_)}, ACompact)); \
    _Pragma("GCC diagnostic pop")                                                                \
    return &LInfo;                                                                               \
  }                                                                                              \
  template <class V>                                                                             \
  inline void VisiterChampsNet(const T& R, V& AV) {                                              \
    (void)R, (void)AV;                                                                           \
    QV_CHAMPS_##T(QV_VISITER_CHAMP_)                                                             \
  }                                                                                              \
  template <class V>                                                                             \
  inline void VisiterChampsNet(T& R, V& AV) {                                                    \
    (void)R, (void)AV;                                                                           \
    QV_CHAMPS_##T(QV_VISITER_CHAMP_)                                                             \
  }

#define QV_ENREGISTREMENT(T) QV_ENREGISTREMENT_(T, false)
#define QV_ENREGISTREMENT_COMPACT(T) QV_ENREGISTREMENT_(T, true)

}  // namespace qv
