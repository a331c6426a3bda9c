// The staging kernel's shared values: its enumerations, the article reference and the
// (base, table) pair, and the text forms of those values.
//
// An article is known in its table by its external index (its number less one), which never
// moves while the article lives; 2147483647 is no article, as an index and as a number.
#pragma once

#include <bitset>
#include <functional>

#include "core/base/Types.h"
#include "core/objets/InfoType.h"

namespace qv {

class TCustomTable;
class TBase;

QV_ENUMERATION(TypeOptionCollecte, OC_Globale, OC_AvecDestruction, OC_AvecTrace, OC_AvecMessage)
using TypeOptionsCollecte = TEnsemble<TypeOptionCollecte>;
QV_ENUMERATION(TypeEtatInstance, EI_Valide, EI_EnChargement, EI_Detruite)
QV_ENUMERATION(TypeRegleUniciteIndex, ruiSansRegle, ruiCleUnique, ruiCleUniqueSiNonNulle)
QV_ENUMERATION(TypeDirectionTri, dtTriCroissant, dtTriDecroissant)
QV_ENUMERATION(TypeDirection, dtAscendant, dtDescendant)
QV_ENUMERATION(TypeResultatRecherche, rrExact, rrSuivant, rrPasTrouve)
QV_ENUMERATION(TypeRegleSuppressionReference, RSR_Suppression, RSR_SuppressionInterdite, RSR_ValeurParDefaut)
QV_ENUMERATION(TypeGenreContenuExportXML, gceReferentiel, gceSchema, gceData)
using TypeSetGenreContenuExportXML = TEnsemble<TypeGenreContenuExportXML>;

// The field numbers 0 .. 255 of a table (the fields written by one change).
using TypeNumerosChamp = std::bitset<256>;

using TypeIndiceArticle = Integer;
// No article: the index, and the number, of nothing.
inline constexpr Integer KIndiceArticleNul = 2147483647;

// A default-built reference is the null reference, so that an array's or a field's empty value
// is null.
struct TypeReferenceArticle {
  TypeIndiceArticle IndiceArticle = KIndiceArticleNul;
  TCustomTable* TableArticle = nullptr;  // not owned
  friend bool operator==(const TypeReferenceArticle&, const TypeReferenceArticle&) = default;
};
inline constexpr TypeReferenceArticle ReferenceArticleNulle{};
inline bool EstReferenceNulle(const TypeReferenceArticle& AReference) {
  return AReference.IndiceArticle == KIndiceArticleNul || AReference.TableArticle == nullptr;
}

struct TypeBaseEtTable {
  TBase* Base = nullptr;          // not owned
  TCustomTable* Table = nullptr;  // not owned
  friend bool operator==(const TypeBaseEtTable&, const TypeBaseEtTable&) = default;
};

// A set as a Pascal set constant: "[]", members in order, a run of two or more consecutive
// members written first..last ("[OC_Globale,OC_AvecTrace..OC_AvecMessage]", "[0..2,5]").
String TexteEnsemble(Integer ADernier, const std::function<bool(Integer)>& AContient,
                     const std::function<String(Integer)>& ANom);

struct TChaineCollectable {
  // The option's name; "Inconnu" for any other ordinal.
  static String StrOptionCollecte(TypeOptionCollecte AOptionCollecte);
  static String StrOptionsCollecte(TypeOptionsCollecte AOptionsCollecte);
};

// Each value's name as its enumeration spells it; "Inconnu" for any other ordinal.
struct TChaineType {
  static String StrEtatInstance(TypeEtatInstance AValeur);
  static String StrRegleUniciteIndex(TypeRegleUniciteIndex AValeur);
  static String StrDirectionTri(TypeDirectionTri AValeur);
  static String StrDirection(TypeDirection AValeur);
  static String StrResultatRecherche(TypeResultatRecherche AValeur);
  static String StrRegleSuppression(TypeRegleSuppressionReference AValeur);
  // Members as decimal numbers: "[0..2,5]".
  static String StrNumerosChamp(const TypeNumerosChamp& ANumeros);
};

}  // namespace qv
