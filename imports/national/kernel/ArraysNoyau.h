// The typed arrays of the staging kernel: the tree's arrays (core/serial/CustomArray.h) with the
// removal of values by occurrence that the fields and the index manager use, and the arrays of
// the kernel's own values (article references, (base, table) pairs).
//
// An element outside the array reads as the element type's empty value: 0, False, nil, the null
// reference (TypeReferenceArticle's default is the null reference).
#pragma once

#include "core/serial/ArrayOfObject.h"
#include "core/serial/CustomArray.h"
#include "core/serial/ArrayOfCardinal.h"
#include "core/serial/ArrayOfString.h"
#include "core/serial/MethodesBooleen.h"
#include "core/serial/MethodesDateTime.h"
#include "core/serial/MethodesDuree.h"
#include "core/serial/MethodesInt64.h"
#include "core/serial/MethodesReal.h"
#include "core/serial/MethodesSingle.h"
#include "core/serial/ParametreDateTime.h"
#include "core/serial/ParametreDuree.h"
#include "core/serial/ParametreInt64.h"
#include "core/serial/ParametreReal.h"
#include "core/serial/ParametreSingle.h"
#include "core/serial/MethodesInteger.h"
#include "core/serial/MethodesInterface.h"
#include "core/serial/ParametreBooleen.h"
#include "core/serial/ParametreInteger.h"
#include "core/serial/ParametreInterface.h"
#include "imports/national/kernel/TypesNoyau.h"

namespace qv {

template <class T, class TM, class TP>
class TArrayNoyau : public TArrayDe<T, TM, TP> {
  using TBase_ = TArrayDe<T, TM, TP>;

 public:
  // Removes the first occurrence of AValeur, searched from position 0, at most ANombre times
  // (every occurrence when ANombre is -1); answers how many were removed.
  Integer Enlever(const T& AValeur, Integer ANombre) { return TBase_::Supprimer(AValeur, ANombre); }
  Boolean EnleverValeur(const T& AValeur) { return Enlever(AValeur, -1) > 0; }
  // Removes and answers the element at AIndice, without releasing it (the index manager takes
  // its smallest freed index so).
  T Extraire(Integer AIndice) {
    const T Valeur = TBase_::GetElement(AIndice);
    if (this->Dedans(AIndice)) this->RetirerA(AIndice);
    return Valeur;
  }

 protected:
  using TBase_::TBase_;
};

#define QV_ARRAY_NOYAU(TNom, T, TM, TP)                                                            \
  QV_CLASSE(TNom)                                                                                  \
 public:                                                                                           \
  explicit TNom(bool ALiberationAutomatique = false, ::qv::Integer ATaille = 0, ::qv::Integer AIncrement = 100) \
      : ::qv::TArrayNoyau<T, TM, TP>(ALiberationAutomatique, ATaille, AIncrement) {}               \
  static ::qv::TRef<::qv::IMetaInfoClasse> DeclarerMetaInfoClasse() {                              \
    return ::qv::TCustomArray::DeclarerMetaInfoClasseArray(Classe(), &TM::DeclarerMetaInfo);        \
  }

class TArrayOfInteger : public TArrayNoyau<Integer, TMethodesInteger, TParametreInteger> {
  QV_ARRAY_NOYAU(TArrayOfInteger, Integer, TMethodesInteger, TParametreInteger)
};

// A Boolean as an array element: one byte of its own (a vector of bool packs its bits and
// hands out no reference to an element).
struct TBooleen {
  Boolean Valeur = false;
  constexpr TBooleen() = default;
  constexpr TBooleen(Boolean AValeur) : Valeur(AValeur) {}  // NOLINT: a Boolean stands for it
  constexpr operator Boolean() const { return Valeur; }
};

// The Boolean's value methods over its element form.
class TMethodesBooleenNoyau : public TMethodes<TBooleen> {
 public:
  static TRef<IMetaInfo> DeclarerMetaInfo() { return TMethodesBooleen::DeclarerMetaInfo(); }
  static TypeResultatComparaison Comparer(const TBooleen& AValeur1, const TBooleen& AValeur2, Integer AMode,
                                          IInterface* AParam = nullptr) {
    return TMethodesBooleen::Comparer(AValeur1.Valeur, AValeur2.Valeur, AMode, AParam);
  }
  static String Tracer(const TBooleen& AValeur, Boolean AComplet, TCustomTraceur* ATraceur) {
    return TMethodesBooleen::Tracer(AValeur.Valeur, AComplet, ATraceur);
  }
  static void Serialiser(const TBooleen& AValeur, IFormatter* AFormateur, const TCustomFormatSerialisation* AFormat) {
    TMethodesBooleen::Serialiser(AValeur.Valeur, AFormateur, AFormat);
  }
  static TBooleen Deserialiser(IFormatter* AFormateur, const TCustomFormatSerialisation* AFormat) {
    return TMethodesBooleen::Deserialiser(AFormateur, AFormat);
  }
};

class TParametreBooleenNoyau : public TParametreType<TBooleen, TMethodesBooleenNoyau> {
  QV_PARAMETRE(TParametreBooleenNoyau, TBooleen, TMethodesBooleenNoyau)
};

class TArrayOfBooleen : public TArrayNoyau<TBooleen, TMethodesBooleenNoyau, TParametreBooleenNoyau> {
  QV_ARRAY_NOYAU(TArrayOfBooleen, TBooleen, TMethodesBooleenNoyau, TParametreBooleenNoyau)
};

class TArrayOfInterface : public TArrayNoyau<TRef<IInterface>, TMethodesInterface, TParametreInterface> {
  QV_ARRAY_NOYAU(TArrayOfInterface, TRef<IInterface>, TMethodesInterface, TParametreInterface)
};

class TArrayOfInt64 : public TArrayNoyau<Int64, TMethodesInt64, TParametreInt64> {
  QV_ARRAY_NOYAU(TArrayOfInt64, Int64, TMethodesInt64, TParametreInt64)
};
class TArrayOfReal : public TArrayNoyau<Double, TMethodesReal, TParametreReal> {
  QV_ARRAY_NOYAU(TArrayOfReal, Double, TMethodesReal, TParametreReal)
};
class TArrayOfSingle : public TArrayNoyau<Single, TMethodesSingle, TParametreSingle> {
  QV_ARRAY_NOYAU(TArrayOfSingle, Single, TMethodesSingle, TParametreSingle)
};
class TArrayOfDateTime : public TArrayNoyau<TDateTime, TMethodesDateTime, TParametreDateTime> {
  QV_ARRAY_NOYAU(TArrayOfDateTime, TDateTime, TMethodesDateTime, TParametreDateTime)
};
class TArrayOfDuree : public TArrayNoyau<TypeDuree, TMethodesDuree, TParametreDuree> {
  QV_ARRAY_NOYAU(TArrayOfDuree, TypeDuree, TMethodesDuree, TParametreDuree)
};

// Value methods of article references. A reference is null when its index is 2147483647 or it
// has no table. Without parameter two references compare by table address, then by index; with
// a parameter (a TParametreInteger holding a field number N) they compare by their values in
// field N of their tables (Comparer of the fields, mode 0), mode 1 reversing the result.
// Nothing is written or read for a reference: one read back is the null reference.
class TMethodesReferenceArticle : public TMethodes<TypeReferenceArticle> {
 public:
  static TRef<IMetaInfo> DeclarerMetaInfo();
  static Boolean EstValeurNulle(const TypeReferenceArticle& AValeur) { return EstReferenceNulle(AValeur); }
  static TypeResultatComparaison Comparer(const TypeReferenceArticle& AValeur1, const TypeReferenceArticle& AValeur2,
                                          Integer AMode, IInterface* AParam = nullptr);
  static String Tracer(const TypeReferenceArticle& AValeur, Boolean AComplet, TCustomTraceur* ATraceur);
  static void Serialiser(const TypeReferenceArticle&, IFormatter*, const TCustomFormatSerialisation*) {}
  static TypeReferenceArticle Deserialiser(IFormatter*, const TCustomFormatSerialisation*) { return {}; }
};

class TParametreReferenceArticle : public TParametreType<TypeReferenceArticle, TMethodesReferenceArticle> {
  QV_PARAMETRE(TParametreReferenceArticle, TypeReferenceArticle, TMethodesReferenceArticle)
};

class TArrayOfReferenceArticle
    : public TArrayNoyau<TypeReferenceArticle, TMethodesReferenceArticle, TParametreReferenceArticle> {
  QV_ARRAY_NOYAU(TArrayOfReferenceArticle, TypeReferenceArticle, TMethodesReferenceArticle,
                 TParametreReferenceArticle)
};

}  // namespace qv
