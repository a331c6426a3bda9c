// The pattern of the older stored layouts, which are read only: their short texts, how their
// conversions find a referenced article from its ident, and the stored table of a table kept in an
// older layout. A short text of width W is a length byte then W - 1 single-byte (Windows-1252)
// characters; it has no type information of its own, so the field-by-field form writes it as one
// buffer of its width.
#pragma once

#include <functional>

#include "core/base/ResourceString.h"
#include "core/base/ShortString.h"
#include "core/serial/Erreur.h"
#include "school/stored/core/ChampsStockesDor.h"
#include "store/NetXiDor.h"
#include "store/SchemaNet.h"

namespace qv {

QV_RESOURCESTRING(SIdentReferenceInconnu, u"%0:s : aucun article d'ident %1:d")

// A short text of W bytes in a stored record: a length byte then W - 1 characters.
template <size_t W>
struct TypeTexteCourtNet {
  static_assert(W >= 2 && W <= 256, "a short text is 2 to 256 bytes wide");
  TShortString<W - 1> FTexte;
  // The text, its length cut at the width.
  String EnChaine() const {
    TShortString<W - 1> Borne = FTexte;
    if (Borne.FLongueur > W - 1) Borne.FLongueur = static_cast<Byte>(W - 1);
    return Borne.VersString();
  }
  friend bool operator==(const TypeTexteCourtNet& A, const TypeTexteCourtNet& B) { return A.FTexte == B.FTexte; }
};

// No type information of its own: one buffer of its width, wherever it is written.
template <size_t W>
const TInfoType* InfoTypeDe(TypeTexteCourtNet<W>*) {
  static_assert(sizeof(TypeTexteCourtNet<W>) == W);
  static const TInfoType LInfo = InfoTypeBlocOctets(static_cast<Integer>(W));
  return &LInfo;
}

// The widths the older layouts use.
using TypeTexteCourtNet31 = TypeTexteCourtNet<31>;
using TypeTexteCourtNet9 = TypeTexteCourtNet<9>;
using TypeTexteCourtNet54 = TypeTexteCourtNet<54>;

// The tables whose articles the older layouts reference by ident.
enum class TypeReferenceAncienne { Departement, Pays, Etablissement, Professeur };

// The number of the article of that ident in the referenced table of the in-memory base;
// false when there is none.
using TResolveurIdent = std::function<bool(TypeReferenceAncienne ATable, Cardinal AIdent, Cardinal& ANumero)>;

// The stored table of a table kept in an older layout TNet: the read-only stored table of
// store/SchemaNet.h (writing raises, an older layout is never written, even where TNet and T are
// alike), with the layout's conversion of the instance (TNetXiDorType's raises EAbstractError
// until it is given) and the lookup of referenced articles by ident.
template <class T, class TNet>
class TNetXiDorTypeAncien : public TNetXiDorLecture<T, TNet> {
 public:
  using TNetXiDorLecture<T, TNet>::TNetXiDorLecture;

  // How the conversions find the number of a referenced article from its ident (set by the
  // store with the in-memory base).
  void SetResolveurIdent(TResolveurIdent AResolveur) { FResolveur = std::move(AResolveur); }

 protected:
  TResolveurIdent FResolveur;
};

// An older-layout table whose conversion is the free ConvertirNetEnXi of its layout (the flag
// as the mode byte).
template <class T, class TNet>
class TNetXiDorConversionAncienne : public TNetXiDorTypeAncien<T, TNet> {
 public:
  using TNetXiDorTypeAncien<T, TNet>::TNetXiDorTypeAncien;
  void ConvertirNetEnXi(const TNet& ANet, T& AXi, TRef<IErreur>& AErreur, Integer AFlag) override {
    detail_netxidor::NetEnXi(ANet, AXi, AErreur, static_cast<Byte>(AFlag), this->FResolveur);
  }
};

}  // namespace qv
