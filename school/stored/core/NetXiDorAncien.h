// What the older stored layouts, which are read only, share: their short texts and how their
// conversions find a referenced article from its ident (the layouts are written from their
// tables' schemas, declared 'ancien', and keep the resolver). A short text of width W is a
// length byte then W - 1 single-byte (Windows-1252) characters; it has no type information of
// its own, so the field-by-field form writes it as one buffer of its width.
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
enum class TypeReferenceAncienne {
  Departement, Pays, Etablissement, Professeur, Eleve, Zone, Classe, Groupe, InternetInfosDiverses, InternetEvenement
};

// The number of the article of that ident in the referenced table of the in-memory base;
// false when there is none.
using TResolveurIdent = std::function<bool(TypeReferenceAncienne ATable, Cardinal AIdent, Cardinal& ANumero)>;

}  // namespace qv
