// Run-time type information: a small descriptor of a value's type, so that a value can be
// written and read knowing only its address and its descriptor (formatters, typed
// parameters, record fields).
//
//   InfoType<Integer>()              integer, signed 32-bit
//   InfoType<std::vector<String>>()  dynamic array of strings
//   InfoType<const TClasse*>()       class reference
//
// Enumerations are declared once with their range, next to the type (any namespace):
//
//   QV_ENUMERATION(TypeJour, Lundi, Mardi, Mercredi)          declares it, its range and names
//   enum class TypeMois : Byte { Janvier, ..., Decembre };
//   QV_BORNES_ENUMERATION(TypeMois, 0, 11)                    the range of one declared elsewhere
//
// and sets of them are TEnsemble<TypeJour>, laid out in memory as a Pascal set: the bytes from
// the one holding the lowest possible element to the one holding the highest, bit
// (element mod 8) of each.
#pragma once

#include <array>
#include <concepts>
#include <initializer_list>
#include <new>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "core/base/Classe.h"
#include "core/base/Types.h"

namespace qv {

struct IFormatterTypesSimples;
class TStringReprDecl;

// Routines that a type declares for itself (core/objets/AttributsRTTI.h): how two values compare
// (negative, 0 or positive, each argument the address of a value), and how a value is written
// (mSerialise) or read into (mDeserialise) through a formatter (the byte count it answered).
enum TypeModeSerialisation : Byte { mSerialise, mDeserialise };
using TComparateur_ = Integer (*)(const void* AValeur1, const void* AValeur2);
using TSerialiseur_ = Integer (*)(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);

// The kinds, with the names the messages show.
enum class TGenreType : Byte {
  tkUnknown, tkInteger, tkChar, tkEnumeration, tkFloat, tkString, tkSet, tkClass, tkMethod,
  tkWChar, tkLString, tkWString, tkVariant, tkArray, tkRecord, tkInterface, tkInt64, tkDynArray,
  tkUString, tkClassRef, tkPointer, tkProcedure
};
String NomGenreType(TGenreType AGenre);

// Width and sign of integers and enumerations.
enum class TTypeOrdinal : Byte { otSByte, otUByte, otSWord, otUWord, otSLong, otULong };
enum class TTypeFlottant : Byte { ftSingle, ftDouble, ftExtended, ftComp, ftCurr };

struct TInfosEnumeration;
struct TChampEnregistrement;

struct TInfoType {
  TGenreType FGenre = TGenreType::tkUnknown;
  String FNom;
  Integer FTaille = 0;  // bytes in memory
  TTypeOrdinal FTypeOrdinal = TTypeOrdinal::otSLong;  // integers, enumerations
  TTypeFlottant FTypeFlottant = TTypeFlottant::ftDouble;
  // The routines the type declares (DefaultComparer, DefaultSerializer, DefaultStringRepr of
  // core/objets/AttributsRTTI.h); nil when it declares none.
  TComparateur_ FComparateur = nullptr;
  TSerialiseur_ FSerialiseur = nullptr;
  const TStringReprDecl* FStringRepr = nullptr;  // a stateless singleton
  // Enumerations: their range. Sets: the range of their elements (0..255).
  Integer FMinimum = 0;
  Integer FMaximum = 0;
  // Sets: their elements' type. Dynamic arrays: their elements' type, nil when the elements
  // have no type information.
  const TInfoType* FTypeElement = nullptr;
  // Dynamic arrays.
  Int64 (*FNombreElements)(const void* ATableau) = nullptr;
  void (*FRedimensionner)(void* ATableau, Int64 ANombre) = nullptr;
  void* (*FElement)(void* ATableau, Int64 AIndex) = nullptr;
  // How to build a value of the type in place (value-initialised) and destroy it; nil for
  // plain bytes, which are zero-filled and need no destruction. Set by every descriptor made
  // from a C++ type that needs them (strings, dynamic arrays, interfaces, records...).
  void (*FConstruire)(void* AValeur) = nullptr;
  void (*FDetruire)(void* AValeur) = nullptr;
  // References to interfaced objects: interfaces (TRef<I>, tkInterface, I's GUID in FGuid) and
  // objects (T* of a class T deriving from IInterface, tkClass, T's class in FClasse; a class
  // reference, const TClasse*, is tkClass without FClasse). FObjetDe gives the object held
  // (uncounted, nil for none); FAffecterObjet stores AObjet (nil empties) and answers false,
  // leaving the value unchanged, when AObjet is not an I or a T.
  TGUID FGuid{};
  const TClasse* FClasse = nullptr;
  IInterface* (*FObjetDe)(const void* AValeur) = nullptr;
  bool (*FAffecterObjet)(void* AValeur, IInterface* AObjet) = nullptr;
  // Enumerations declared with QV_ENUMERATION: the names of their values.
  const TInfosEnumeration* FNomsValeurs = nullptr;
  // Records (core/objets/Enregistrement.h): their fields in declaration order. Fixed-size arrays:
  // FTypeElement, FNombre elements, and FTypeIndex, the enumeration that indexes them (nil for
  // an array indexed by integers from 0).
  const std::vector<TChampEnregistrement>* FChamps = nullptr;
  const TInfoType* FTypeIndex = nullptr;
  Integer FNombre = 0;
  // A value of this type in a stored record of the original 32-bit build: its size and its
  // alignment (pointers and references take 4 bytes there).
  Integer FTailleStockee = 0;
  Integer FAlignementStocke = 1;
};

// ---------------------------------------------------------------------------------------------
// Enumerations and sets

struct TBornesEnumeration {
  Integer Minimum;
  Integer Maximum;
  const char16_t* Nom;
};

// The range of an enumeration declared elsewhere.
#define QV_BORNES_ENUMERATION(E, AMinimum, AMaximum)                            \
  [[maybe_unused]] constexpr ::qv::TBornesEnumeration QvBornesEnumeration(E*) { \
    return {AMinimum, AMaximum, u"" #E};                                        \
  }

// The names of an enumeration's values, in ordinal order.
struct TInfosEnumeration {
  String Nom;
  std::vector<String> Valeurs;
};
// Splits the text of an enumerator list ("cA, cB, cC").
TInfosEnumeration DecrireEnumeration(const char16_t* ANom, const char* AValeurs);
namespace detail {
constexpr Integer CompterEnumerateurs(const char* AValeurs) {
  Integer N = 1;
  for (const char* P = AValeurs; *P; ++P) N += *P == ',';
  return N;
}
}  // namespace detail

// Declares an enumeration of one byte whose values take the ordinals 0, 1, 2... in order,
// with its range and the names of its values:
//   QV_ENUMERATION(TypeOptionAssert, cAssertStd, cAssertAsmInt3, cAssertDialogue)
#define QV_ENUMERATION(TNom, ...)                                                                     \
  enum TNom : ::qv::Byte { __VA_ARGS__ };                                                              \
  [[maybe_unused]] constexpr ::qv::TBornesEnumeration QvBornesEnumeration(TNom*) {                     \
    return {0, ::qv::detail::CompterEnumerateurs(#__VA_ARGS__) - 1, u"" #TNom};                         \
  }                                                                                                    \
  inline const ::qv::TInfosEnumeration& InfosEnumeration(TNom*) {                                      \
    static const ::qv::TInfosEnumeration LInfos = ::qv::DecrireEnumeration(u"" #TNom, #__VA_ARGS__);   \
    return LInfos;                                                                                     \
  }

template <class E>
concept EnumerationDeclaree = std::is_enum_v<E> && requires(E* P) {
  { QvBornesEnumeration(P) } -> std::same_as<TBornesEnumeration>;
};

template <EnumerationDeclaree E>
class TEnsemble {
  static constexpr TBornesEnumeration Bornes = QvBornesEnumeration(static_cast<E*>(nullptr));

 public:
  static constexpr Integer Minimum = Bornes.Minimum;
  static constexpr Integer Maximum = Bornes.Maximum;
  static_assert(0 <= Minimum && Minimum <= Maximum && Maximum <= 255, "a set holds elements 0 to 255");
  static constexpr Integer Taille = Maximum / 8 - Minimum / 8 + 1;

  constexpr TEnsemble() = default;
  constexpr TEnsemble(std::initializer_list<E> AElements) {
    for (E Element : AElements) Inclure(Element);
  }

  constexpr bool Contient(E AElement) const {
    const Integer V = static_cast<Integer>(AElement);
    return V >= Minimum && V <= Maximum && (FOctets[Octet(V)] >> (V % 8)) & 1;
  }
  constexpr TEnsemble& Inclure(E AElement) {
    const Integer V = static_cast<Integer>(AElement);
    if (V >= Minimum && V <= Maximum) FOctets[Octet(V)] |= static_cast<Byte>(1 << (V % 8));
    return *this;
  }
  constexpr TEnsemble& Exclure(E AElement) {
    const Integer V = static_cast<Integer>(AElement);
    if (V >= Minimum && V <= Maximum) FOctets[Octet(V)] &= static_cast<Byte>(~(1 << (V % 8)));
    return *this;
  }
  constexpr bool EstVide() const { return *this == TEnsemble(); }

  friend constexpr bool operator==(const TEnsemble&, const TEnsemble&) = default;
  friend constexpr TEnsemble operator|(TEnsemble A, const TEnsemble& B) {
    for (Integer I = 0; I < Taille; ++I) A.FOctets[I] |= B.FOctets[I];
    return A;
  }
  friend constexpr TEnsemble operator&(TEnsemble A, const TEnsemble& B) {
    for (Integer I = 0; I < Taille; ++I) A.FOctets[I] &= B.FOctets[I];
    return A;
  }
  friend constexpr TEnsemble operator-(TEnsemble A, const TEnsemble& B) {
    for (Integer I = 0; I < Taille; ++I) A.FOctets[I] &= static_cast<Byte>(~B.FOctets[I]);
    return A;
  }

  // The Pascal layout: byte k holds elements (Minimum div 8 + k) * 8 to that plus 7.
  std::array<Byte, Taille> FOctets{};

 private:
  static constexpr Integer Octet(Integer AValeur) { return AValeur / 8 - Minimum / 8; }
};

// ---------------------------------------------------------------------------------------------
// Descriptors of the C++ types

namespace detail {
// Gives AInfo the construction and destruction of T when T is not plain bytes.
template <class T>
TInfoType AvecCycleDeVie(TInfoType AInfo) {
  if constexpr (!std::is_trivially_default_constructible_v<T> || !std::is_trivially_destructible_v<T>) {
    AInfo.FConstruire = [](void* AValeur) { new (AValeur) T(); };
    AInfo.FDetruire = [](void* AValeur) { static_cast<T*>(AValeur)->~T(); };
  }
  return AInfo;
}
TInfoType InfoTypeEntier(const char16_t* ANom, TTypeOrdinal AType, Integer ATaille);
TInfoType InfoTypeFlottant(const char16_t* ANom, TTypeFlottant AType, Integer ATaille);
TInfoType InfoTypeSimple(TGenreType AGenre, const char16_t* ANom, Integer ATaille);
TInfoType InfoTypeEnumeration(const TBornesEnumeration& ABornes, Integer ATaille);
TInfoType InfoTypeEnsemble(const TInfoType* AElement, Integer ATaille);
String NomTypeCpp(const std::type_info& AType);
}  // namespace detail

#define QV_INFOTYPE_DE(T, Expression)                                           \
  inline const TInfoType* InfoTypeDe(T*) {                                      \
    static const TInfoType LInfo = detail::AvecCycleDeVie<T>(detail::Expression); \
    return &LInfo;                                                              \
  }
QV_INFOTYPE_DE(ShortInt, InfoTypeEntier(u"ShortInt", TTypeOrdinal::otSByte, 1))
QV_INFOTYPE_DE(Byte, InfoTypeEntier(u"Byte", TTypeOrdinal::otUByte, 1))
QV_INFOTYPE_DE(SmallInt, InfoTypeEntier(u"SmallInt", TTypeOrdinal::otSWord, 2))
QV_INFOTYPE_DE(Word, InfoTypeEntier(u"Word", TTypeOrdinal::otUWord, 2))
QV_INFOTYPE_DE(Integer, InfoTypeEntier(u"Integer", TTypeOrdinal::otSLong, 4))
QV_INFOTYPE_DE(Cardinal, InfoTypeEntier(u"Cardinal", TTypeOrdinal::otULong, 4))
QV_INFOTYPE_DE(Int64, InfoTypeSimple(TGenreType::tkInt64, u"Int64", 8))
QV_INFOTYPE_DE(uint64_t, InfoTypeSimple(TGenreType::tkInt64, u"UInt64", 8))
QV_INFOTYPE_DE(Single, InfoTypeFlottant(u"Single", TTypeFlottant::ftSingle, 4))
QV_INFOTYPE_DE(Double, InfoTypeFlottant(u"Double", TTypeFlottant::ftDouble, 8))
QV_INFOTYPE_DE(TExtended, InfoTypeFlottant(u"Extended", TTypeFlottant::ftExtended, 10))
QV_INFOTYPE_DE(String, InfoTypeSimple(TGenreType::tkUString, u"string", sizeof(String)))
QV_INFOTYPE_DE(const TClasse*, InfoTypeSimple(TGenreType::tkClass, u"TClass", sizeof(void*)))
QV_INFOTYPE_DE(Boolean, InfoTypeEnumeration(TBornesEnumeration{0, 1, u"Boolean"}, 1))
QV_INFOTYPE_DE(WideChar, InfoTypeSimple(TGenreType::tkWChar, u"Char", 2))
QV_INFOTYPE_DE(AnsiChar, InfoTypeSimple(TGenreType::tkChar, u"AnsiChar", 1))
QV_INFOTYPE_DE(TGUID, InfoTypeSimple(TGenreType::tkRecord, u"TGUID", sizeof(TGUID)))
#undef QV_INFOTYPE_DE

// TDateTime is a double in C++: the descriptor of a double that holds a date-time, which a
// field or a table names explicitly ("TDateTime", compared and written as a date).
const TInfoType* InfoTypeDateTime();
// An interface reference.
template <class I>
  requires std::derived_from<I, IInterface>
const TInfoType* InfoTypeDe(TRef<I>*) {
  static const TInfoType LInfo = [] {
    TInfoType Info = detail::InfoTypeSimple(TGenreType::tkInterface, u"", sizeof(TRef<I>));
    Info.FNom = detail::NomTypeCpp(typeid(I));
    Info.FGuid = I::IID;
    Info.FObjetDe = [](const void* A) -> IInterface* { return static_cast<const TRef<I>*>(A)->get(); };
    Info.FAffecterObjet = [](void* A, IInterface* AObjet) {
      auto& Reference = *static_cast<TRef<I>*>(A);
      if (!AObjet) {
        Reference = nullptr;
        return true;
      }
      TRef<I> Interface = Supports<I>(AObjet);
      if (!Interface) return false;
      Reference = std::move(Interface);
      return true;
    };
    return detail::AvecCycleDeVie<TRef<I>>(Info);
  }();
  return &LInfo;
}

// An object reference: a pointer to an object of a class that has a class descriptor.
template <class T>
  requires std::derived_from<T, IInterface> && requires {
    { T::Classe() } -> std::same_as<const TClasse&>;
  }
const TInfoType* InfoTypeDe(T**) {
  static const TInfoType LInfo = [] {
    TInfoType Info = detail::InfoTypeSimple(TGenreType::tkClass, u"", sizeof(T*));
    Info.FClasse = &T::Classe();
    Info.FNom = Info.FClasse->NomClasse();
    Info.FObjetDe = [](const void* A) -> IInterface* { return *static_cast<T* const*>(A); };
    Info.FAffecterObjet = [](void* A, IInterface* AObjet) {
      T* Objet = dynamic_cast<T*>(AObjet);
      if (AObjet && !Objet) return false;
      *static_cast<T**>(A) = Objet;
      return true;
    };
    return Info;
  }();
  return &LInfo;
}

template <class T>
  requires(!std::same_as<T, bool>)
const TInfoType* InfoTypeDe(std::vector<T>*);
// Fixed-size arrays (TTableau, core/objets/Enregistrement.h, which defines it): declared here so
// that arrays of scalars or strings, which argument-dependent lookup does not bring to this
// namespace, have a descriptor.
template <class T, size_t N>
const TInfoType* InfoTypeDe(std::array<T, N>*);

template <EnumerationDeclaree E>
const TInfoType* InfoTypeDe(E*) {
  static const TInfoType LInfo = [] {
    TInfoType Info = detail::InfoTypeEnumeration(QvBornesEnumeration(static_cast<E*>(nullptr)), sizeof(E));
    if constexpr (requires { InfosEnumeration(static_cast<E*>(nullptr)); })
      Info.FNomsValeurs = &InfosEnumeration(static_cast<E*>(nullptr));
    return Info;
  }();
  return &LInfo;
}

template <class E>
const TInfoType* InfoTypeDe(TEnsemble<E>*) {
  static const TInfoType LInfo = detail::InfoTypeEnsemble(InfoTypeDe(static_cast<E*>(nullptr)), TEnsemble<E>::Taille);
  return &LInfo;
}

template <class T>
concept AvecInfoType = requires(T* P) {
  { InfoTypeDe(P) } -> std::same_as<const TInfoType*>;
};

template <class T>
  requires(!std::same_as<T, bool>)
const TInfoType* InfoTypeDe(std::vector<T>*) {
  static const TInfoType LInfo = [] {
    TInfoType Info;
    Info.FGenre = TGenreType::tkDynArray;
    Info.FTaille = sizeof(std::vector<T>);
    Info.FTailleStockee = Info.FAlignementStocke = 4;
    if constexpr (AvecInfoType<T>) {
      Info.FTypeElement = InfoTypeDe(static_cast<T*>(nullptr));
      Info.FNom = u"TArray<" + Info.FTypeElement->FNom + u">";
    } else {
      Info.FNom = u"TArray<" + detail::NomTypeCpp(typeid(T)) + u">";
    }
    Info.FNombreElements = [](const void* A) { return static_cast<Int64>(static_cast<const std::vector<T>*>(A)->size()); };
    Info.FRedimensionner = [](void* A, Int64 N) { static_cast<std::vector<T>*>(A)->resize(static_cast<size_t>(N)); };
    Info.FElement = [](void* A, Int64 I) -> void* { return &(*static_cast<std::vector<T>*>(A))[static_cast<size_t>(I)]; };
    return detail::AvecCycleDeVie<std::vector<T>>(Info);
  }();
  return &LInfo;
}

// The descriptor of T.
template <AvecInfoType T>
const TInfoType* InfoType() {
  return InfoTypeDe(static_cast<T*>(nullptr));
}

}  // namespace qv
