// Routines that a type declares for itself, and the ready-made routines of the basic types.
//
// A value type says how two of its values compare, how a value is written and read through a
// formatter, and how it is shown as text, by three optional members of its run-time type
// descriptor (core/objets/InfoType.h): FComparateur, FSerialiseur and FStringRepr. It declares them
// next to its descriptor with the attributes below, each built from a declaration class:
//
//   class TComparerDuree : public TComparerDecl {               // a stateless singleton
//    public:
//     static const TComparerDuree& Instance();
//     TComparateur_ GetComparateur() const override { return &ComparerDurees; }
//   };
//   QV_INFOTYPE_VALEUR(TypeDuree, tkRecord, DefaultComparer(TComparerDuree::Instance()))
//
// Declaration classes are used as class references only: a reference is a pointer to the
// singleton (`TClassComparerDecl`, `TClassSerializerDecl`, `TClassStringReprDecl`).
//
// Types that declare nothing fall back on the defaults of their descriptor, registered at
// start-up (InitialiserCore) in two tables keyed by `const TInfoType*`: ComparateurParDefaut
// and SerialiseurParDefaut.
//
// Comparison routines answer -1, 0 or 1. Floating-point comparisons put an undefined value
// (NaN) before every number and equal to any other NaN, so that a sort stays consistent.
#pragma once

#include "core/objets/InfoType.h"
#include "core/base/ShortString.h"

namespace qv {

// ---------------------------------------------------------------------------------------------
// Comparison routines

// a and b equal when they differ by at most max(min(|a|, |b|) x ATolerance, ATolerance);
// otherwise ordered by value.
Integer ComparerReelsAvecTolerance(Double A, Double B, Double ATolerance);
// The exact order of two doubles.
Integer ComparerReelsExacts(Double A, Double B);

// Each routine takes the addresses of two values of its type. Used through its routines and
// its declaration subclasses only.
class TBaseComparer {
 public:
  static Integer ComparerAnsiChar(const void* A, const void* B);  // unsigned 8-bit
  static Integer ComparerBoolean(const void* A, const void* B);
  static Integer ComparerByte(const void* A, const void* B);
  static Integer ComparerChar(const void* A, const void* B);  // unsigned 16-bit
  static Integer ComparerWord(const void* A, const void* B);
  static Integer ComparerCardinal(const void* A, const void* B);
  static Integer ComparerInteger(const void* A, const void* B);  // signed 32-bit
  static Integer ComparerLongInt(const void* A, const void* B);
  static Integer ComparerInt64(const void* A, const void* B);
  // Exact double order.
  static Integer ComparerDate(const void* A, const void* B);
  static Integer ComparerDouble(const void* A, const void* B);
  // 0 for the same eight bytes; otherwise tolerant (1E-12).
  static Integer ComparerReal(const void* A, const void* B);
  // Dates by month (year x 12 + month), days ignored; a value that is no date raises
  // EConvertError.
  static Integer ComparerMois(const void* A, const void* B);
  // ShortString texts; in the French collation, with case, or ignoring it.
  static Integer ComparerShortString(const void* A, const void* B);
  static Integer ComparerShortTexte(const void* A, const void* B);
  // Strings (String); in the French collation, with case, or ignoring it.
  static Integer ComparerString(const void* A, const void* B);
  static Integer ComparerTexte(const void* A, const void* B);
  // Object references (pointers) by unsigned address.
  static Integer ComparerTObject(const void* A, const void* B);
  // The 16 bytes of two GUIDs in memory order, each unsigned; the first difference decides.
  static Integer ComparerTGUID(const void* A, const void* B);

 protected:
  TBaseComparer() = default;
  ~TBaseComparer() = default;
};

// A declaration class of a comparison routine.
class TComparerDecl : public TBaseComparer {
 public:
  virtual TComparateur_ GetComparateur() const = 0;

 protected:
  TComparerDecl() = default;
  ~TComparerDecl() = default;
  TComparerDecl(const TComparerDecl&) = delete;
  TComparerDecl& operator=(const TComparerDecl&) = delete;
};
using TClassComparerDecl = const TComparerDecl*;

// ---------------------------------------------------------------------------------------------
// Serialisation routines

// Each writes (mSerialise) or reads (mDeserialise) the value at AContenu with the formatter
// operation of its type, and answers the formatter's byte count. Used through its routines and
// its declaration subclasses only.
class TBaseSerialiseur {
 public:
  static Integer SerialiserBool(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
  static Integer SerialiserChar(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
  static Integer SerialiserShortInt(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
  static Integer SerialiserSmallInt(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
  static Integer SerialiserLongInt(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
  static Integer SerialiserInt64(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
  static Integer SerialiserInteger(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
  static Integer SerialiserByte(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
  static Integer SerialiserWord(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
  static Integer SerialiserLongWord(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
  static Integer SerialiserCardinal(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
  static Integer SerialiserSingle(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
  static Integer SerialiserDouble(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
  static Integer SerialiserExtended(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
  static Integer SerialiserReal(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
  static Integer SerialiserTDateTime(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
  // The string is emptied before it is read.
  static Integer SerialiserString(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
  // A ShortString, written as a string; read as a string, cut at 255 characters.
  static Integer SerialiserShortString(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
  // A class reference (const TClasse*), by its meta-information name.
  static Integer SerialiserTClass(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
  static Integer SerialiserGUID(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);

 protected:
  TBaseSerialiseur() = default;
  ~TBaseSerialiseur() = default;
};

// A declaration class of a serialisation routine.
class TSerializerDecl : public TBaseSerialiseur {
 public:
  virtual TSerialiseur_ GetSerialiseur() const = 0;

 protected:
  TSerializerDecl() = default;
  ~TSerializerDecl() = default;
  TSerializerDecl(const TSerializerDecl&) = delete;
  TSerializerDecl& operator=(const TSerializerDecl&) = delete;
};
using TClassSerializerDecl = const TSerializerDecl*;

// ---------------------------------------------------------------------------------------------
// Text forms

// A declaration class of a text form.
class TStringReprDecl {
 public:
  virtual String ToStringRepr(const void* AContenu) const = 0;
  // Reads ARepr into the value; false (the value unchanged) unless a subclass reads it back.
  virtual Boolean FromStrinRepr(void* AContenu, const String& ARepr) const;

 protected:
  TStringReprDecl() = default;
  ~TStringReprDecl() = default;
  TStringReprDecl(const TStringReprDecl&) = delete;
  TStringReprDecl& operator=(const TStringReprDecl&) = delete;
};
using TClassStringReprDecl = const TStringReprDecl*;

// ---------------------------------------------------------------------------------------------
// Attributes of a type

// Keeps the routine its declaration class gives at construction.
struct DefaultComparer {
  explicit DefaultComparer(const TComparerDecl& ADeclComparateur) : FComparateur(ADeclComparateur.GetComparateur()) {}
  TComparateur_ FComparateur;
};
struct DefaultSerializer {
  explicit DefaultSerializer(const TSerializerDecl& ADeclSerializer) : FSerialiseur(ADeclSerializer.GetSerialiseur()) {}
  TSerialiseur_ FSerialiseur;
};
// Keeps the declaration class itself.
struct DefaultStringRepr {
  explicit DefaultStringRepr(const TStringReprDecl& ADeclStringRepr) : FStringRepr(&ADeclStringRepr) {}
  TClassStringReprDecl FStringRepr;
};

inline void AppliquerAttribut(TInfoType& AInfo, const DefaultComparer& A) { AInfo.FComparateur = A.FComparateur; }
inline void AppliquerAttribut(TInfoType& AInfo, const DefaultSerializer& A) { AInfo.FSerialiseur = A.FSerialiseur; }
inline void AppliquerAttribut(TInfoType& AInfo, const DefaultStringRepr& A) { AInfo.FStringRepr = A.FStringRepr; }

// The descriptor with the attributes given.
template <class... TAttributs>
TInfoType AvecAttributs(TInfoType AInfo, const TAttributs&... AAttributs) {
  (AppliquerAttribut(AInfo, AAttributs), ...);
  return AInfo;
}

// The descriptor of a value type of kind AGenre (tkRecord...) named as the type, with its
// attributes; written next to the type, in its namespace.
#define QV_INFOTYPE_VALEUR(T, AGenre, ...)                                                        \
  inline const ::qv::TInfoType* InfoTypeDe(T*) {                                                  \
    static const ::qv::TInfoType LInfo = ::qv::AvecAttributs(                                     \
        ::qv::detail::InfoTypeSimple(::qv::TGenreType::AGenre, u"" #T, static_cast<::qv::Integer>(sizeof(T))), \
        __VA_ARGS__);                                                                             \
    return &LInfo;                                                                                \
  }

// ---------------------------------------------------------------------------------------------
// Defaults by type

// Filled at start-up (InitialiserCore), read afterwards; nil for a type without a default.
TComparateur_ ComparateurParDefaut(const TInfoType* AInfo);
TSerialiseur_ SerialiseurParDefaut(const TInfoType* AInfo);
void DeclarerComparateurParDefaut(const TInfoType* AInfo, TComparateur_ AComparateur);
void DeclarerSerialiseurParDefaut(const TInfoType* AInfo, TSerialiseur_ ASerialiseur);
// The defaults of the basic types.
void DeclarerAttributsParDefaut();

}  // namespace qv
