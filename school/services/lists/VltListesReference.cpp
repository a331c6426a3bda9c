/*
 * Turns labels into article numbers and numbers back into labels for the reference lists of the
 * current school base. The public functions are thin: each gives a private template the table, the
 * index and the text field to use. ParTexte does the tolerant search, LibelleDe the reading by
 * number, and PaysExact tests a country text as it is given. The current table is asked for at
 * each call and nothing is kept in between, so a change of current base counts from the next call.
 */
#include "school/services/lists/VltListesReference.h"

#include "core/base/Chaines.h"
#include "core/base/ResourceString.h"
#include "school/services/core/AideServicesVlt.h"
#include "school/tables/people/TableDor_LienParente.h"
#include "school/tables/people/TableDor_Profession.h"
#include "school/tables/people/TableDor_Situation.h"
#include "school/tables/lists/TableDor_Civilite.h"
#include "school/tables/lists/TableDor_Pays.h"
#include "school/tables/lists/TableDor_StatutEleve.h"

namespace qv {

// This text is searched for, not merely shown: its translation has to match the country's name in
// the base for GetArticlesParDefaut to find it.
QV_RESOURCESTRING(SPaysParDefaut, u"France")

namespace {

// AIndex and AChamp must concern the same column, since the index gives the place to look and the
// field the text to compare. The index is taken from the table only once the table is known to
// exist.
template <class T, class TRecord>
Cardinal ParTexte(TIndexComparaison_* (*AIndex)(T&), String TRecord::*AChamp, const String& ATexte) {
  T* Table = TableCourante<T>();
  return Table ? Table->ChercherTexteSansCasseNiAccents(AIndex(*Table), AChamp, Trim(ATexte)) : 0;
}

template <class T, class TRecord>
String LibelleDe(String TRecord::*AChamp, Cardinal ANumero) {
  T* Table = TableCourante<T>();
  TRecord R;
  // The tests run from left to right: without a table, or with number 0, nothing is read, and R is
  // used only after a successful reading.
  return Table && ANumero != 0 && Table->LireArticle(ANumero, R) ? R.*AChamp : String();
}

template <class T>
TIndexComparaison_* IndexLibelle(T& ATable) { return ATable.FIndexLibelleLong; }

// Unlike ParTexte, does not trim: with a country named "France", the text " France" is found by
// GetArticleNumeroDeNom but not here.
template <class TChamp>
bool PaysExact(TIndexComparaison_* (*AIndex)(TXiPays&), TChamp TypePays::*AChamp, const String& ATexte) {
  TXiPays* Table = TableCourante<TXiPays>();
  return Table && Table->NumeroDeChamp(AIndex(*Table), AChamp, ATexte) != 0;
}

TIndexComparaison_* IndexNom(TXiPays& T) { return T.FIndexNom; }
TIndexComparaison_* IndexNationalite(TXiPays& T) { return T.FIndexNationalite; }

}  // namespace

Cardinal TLienParente::GetArticleNumero(const String& L) { return ParTexte(&IndexLibelle<TXiLienParente>, &TypeLienParente::LibelleLong, L); }
String TLienParente::StrLibelleLong(Cardinal N) { return LibelleDe<TXiLienParente>(&TypeLienParente::LibelleLong, N); }
Cardinal TProfession::GetArticleNumero(const String& L) { return ParTexte(&IndexLibelle<TXiProfession>, &TypeProfession::LibelleLong, L); }
String TProfession::StrLibelleLong(Cardinal N) { return LibelleDe<TXiProfession>(&TypeProfession::LibelleLong, N); }
Cardinal TSituation::GetArticleNumero(const String& L) { return ParTexte(&IndexLibelle<TXiSituation>, &TypeSituation::LibelleLong, L); }
String TSituation::StrLibelleLong(Cardinal N) { return LibelleDe<TXiSituation>(&TypeSituation::LibelleLong, N); }
Cardinal TStatutEleve::GetArticleNumero(const String& L) { return ParTexte(&IndexLibelle<TXiStatutEleve>, &TypeStatutEleve::LibelleLong, L); }

Cardinal TPays::GetArticleNumeroDeNom(const String& ANom) { return ParTexte(&IndexNom, &TypePays::Nom, ANom); }
Cardinal TPays::GetArticleNumeroDeNationalite(const String& A) { return ParTexte(&IndexNationalite, &TypePays::Nationalite, A); }
String TPays::StrNom(Cardinal ANumero) { return LibelleDe<TXiPays>(&TypePays::Nom, ANumero); }

// Never holds a 0: a caller can take each number in the array as an existing country.
TCardinalDynArray TPays::GetArticlesParDefaut() {
  const Cardinal N = GetArticleNumeroDeNom(Texte(SPaysParDefaut));
  return N == 0 ? TCardinalDynArray{} : TCardinalDynArray{N};
}

// 0 stands for no ident and is turned away before the search, so a civility stored with ident 0
// would not count as found.
bool ExisteCiviliteParIdent(Cardinal AIdent) { return AIdent != 0 && NumeroDeIdentCourant<TXiCivilite>(AIdent) != 0; }
bool ExistePaysParIdent(Cardinal AIdent) { return AIdent != 0 && NumeroDeIdentCourant<TXiPays>(AIdent) != 0; }
bool ExistePaysParNom(const String& ANom) { return PaysExact(&IndexNom, &TypePays::Nom, ANom); }
bool ExistePaysParNationalite(const String& A) { return PaysExact(&IndexNationalite, &TypePays::Nationalite, A); }

}  // namespace qv
