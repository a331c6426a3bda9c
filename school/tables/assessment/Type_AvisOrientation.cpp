/*
 * Gives the long and short labels of a council's opinion. Both public functions pass their own
 * array to LibelleDe, which uses the opinion's value as the index.
 */
#include "school/tables/assessment/Type_AvisOrientation.h"

#include "core/base/ResourceString.h"

namespace qv {

QV_RESOURCESTRING(SAvisOrientationAucun, u"Avis non rempli")
QV_RESOURCESTRING(SAvisOrientationFavorable, u"Avis favorable")
QV_RESOURCESTRING(SAvisOrientationReserve, u"Avis réservé")
QV_RESOURCESTRING(SAvisOrientationDefavorable, u"Avis défavorable")
QV_RESOURCESTRING(SAvisOrientationTresFavorable, u"Avis très favorable")
QV_RESOURCESTRING(SAvisOrientationCourtAucun, u"")
QV_RESOURCESTRING(SAvisOrientationCourtFavorable, u"Fav")
QV_RESOURCESTRING(SAvisOrientationCourtReserve, u"Rés")
QV_RESOURCESTRING(SAvisOrientationCourtDefavorable, u"Déf")
QV_RESOURCESTRING(SAvisOrientationCourtTresFavorable, u"t.fav")

namespace {

// The entries follow the order of TypeAvisOrientationConseil. AVO_Reserve is 2, so it takes the
// third entry here and in the short labels.
const TResourceString* const cLibelles[] = {&SAvisOrientationAucun, &SAvisOrientationFavorable,
                                            &SAvisOrientationReserve, &SAvisOrientationDefavorable,
                                            &SAvisOrientationTresFavorable};
const TResourceString* const cLibellesCourts[] = {&SAvisOrientationCourtAucun, &SAvisOrientationCourtFavorable,
                                                  &SAvisOrientationCourtReserve, &SAvisOrientationCourtDefavorable,
                                                  &SAvisOrientationCourtTresFavorable};
// Stops the build when an opinion is added without its labels, or the reverse. It checks the
// counts only: two swapped entries would still compile.
static_assert(std::size(cLibelles) == AVO_TresFavorable + 1 && std::size(cLibellesCourts) == AVO_TresFavorable + 1);

// The array's size is part of the parameter's type, so an array of another length is refused.
// Converted to size_t, a negative value would become very large and fail the same range test as
// one that is too high.
String LibelleDe(const TResourceString* const (&ALibelles)[AVO_TresFavorable + 1], TypeAvisOrientationConseil AAvis) {
  const auto N = static_cast<size_t>(AAvis);
  return N < std::size(ALibelles) ? Texte(*ALibelles[N]) : String();
}

}  // namespace

String LibelleAvisOrientation(TypeAvisOrientationConseil AAvis) { return LibelleDe(cLibelles, AAvis); }
String LibelleCourtAvisOrientation(TypeAvisOrientationConseil AAvis) { return LibelleDe(cLibellesCourts, AAvis); }

}  // namespace qv
