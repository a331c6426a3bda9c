/*
 * Gives each grading rhythm its resource text through a switch in which every case returns, and
 * raises when none matched.
 */
#include "school/tables/parameters/Type_GenreNotation.h"

#include "core/base/Exception.h"
#include "core/base/ResourceString.h"

namespace qv {

QV_RESOURCESTRING(SGenreNotationAucun, u"Indéterminée")
QV_RESOURCESTRING(SGenreNotationTrimestrielle, u"Trimestrielle")
QV_RESOURCESTRING(SGenreNotationSemestrielle, u"Semestrielle")
QV_RESOURCESTRING(SGenreNotationAnnuelle, u"Continue")
QV_RESOURCESTRING(SGenreNotationMultiple, u"Multiple")

String LibelleGenreNotation(TypeGenreNotation AGenre) {
  switch (AGenre) {
    case Aucun: return Texte(SGenreNotationAucun);
    case Trimestrielle: return Texte(SGenreNotationTrimestrielle);
    case Semestrielle: return Texte(SGenreNotationSemestrielle);
    case Annuelle: return Texte(SGenreNotationAnnuelle);
    case Multiple: return Texte(SGenreNotationMultiple);
  }
  // Reached only by a byte outside the five enumerators, 5 for example. The call must not return,
  // since no text follows it.
  LeverErreurEtendue();
}

}  // namespace qv
