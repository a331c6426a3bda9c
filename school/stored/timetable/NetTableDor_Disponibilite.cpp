/*
 * Converts availabilities between stored and table form. The plain fields are copied first, then
 * the kind and the article it refers to, since the kind decides which table the article's number
 * or ident belongs to.
 */
#include "school/stored/timetable/NetTableDor_Disponibilite.h"

#include "core/base/ResourceString.h"
#include "school/stored/core/ReferencesParGenreDor.h"
#include "school/tables/timetable/TableDor_Disponibilite.h"

namespace qv {

QV_RESOURCESTRING(SArticleDispoInexistant, u"ArticleDispo référencé inexistant")

namespace {

// The article of kind AGenre, read or written: the four kinds in their table, any other 0 and
// the error.
Cardinal ConvertirArticle(TNetXiDor& T, Byte AGenre, Cardinal AValeur, bool ALire, TRef<IErreur>& E) {
  return ConvertirReferenceDeGenre<TypeGenreArticleDispo>(T, AGenre, GA_Professeur, GA_Cours, AValeur, ALire,
                                                          SArticleDispoInexistant, E);
}

}  // namespace

void TNetDisponibilite::ConvertirNetEnXi(const TypeNetDisponibilite& N, TypeDisponibilite& X, TRef<IErreur>& E,
                                         Integer) {
  E.Vider();
  CopierChampsNetEnXi(*this, N, X, E);
  X.GenreArticle = N.GenreArticle <= GA_Cours ? static_cast<TypeGenreArticleDispo>(N.GenreArticle) : GA_Professeur;
  // Takes the raw stored byte, not the corrected X.GenreArticle: a byte just above GA_Cours reads
  // as GA_Professeur but still gives article 0 and the error, instead of looking up the ident
  // among the teachers.
  X.NumeroArticle = ConvertirArticle(*this, N.GenreArticle, N.IdentArticle, true, E);
  X.GenreDisponibilite = N.GenreDisponibilite;
}

void TNetDisponibilite::ConvertirXiEnNet(const TypeDisponibilite& X, TypeNetDisponibilite& N, TRef<IErreur>& E,
                                         Cardinal, Integer) {
  E.Vider();
  CopierChampsXiEnNet(*this, X, N, E);
  N.GenreArticle = static_cast<Byte>(X.GenreArticle);
  // Reads N.GenreArticle, so the line above must come first.
  N.IdentArticle = ConvertirArticle(*this, N.GenreArticle, X.NumeroArticle, false, E);
  N.GenreDisponibilite = X.GenreDisponibilite;
}

QV_INSTANCIATEUR_NET_DOR(DISPONIBILITE, &TInstanciateurDisponibilite::Instancier)

}  // namespace qv
