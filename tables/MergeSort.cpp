/*
 * The sort template calls these non-template functions to raise its failures, so its header needs
 * neither the exception class nor the texts.
 */
#include "tables/MergeSort.h"

#include "core/base/Exception.h"
#include "core/base/ResourceString.h"

namespace qv {

QV_RESOURCESTRING(STriDebutApresFin, u"fromIndex > toIndex")
QV_RESOURCESTRING(STriDebutNegatif, u"fromIndex < 0")
QV_RESOURCESTRING(STriFinApresLongueur, u"toIndex > arrayLen")
QV_RESOURCESTRING(STriContratComparaisonViole, u"Comparison method violates its general contract!")

namespace detail {

// SortRange tests this first: bounds 3 to -1 report this error, not a negative start.
void LeverTriDebutApresFin() { throw Exception(Texte(STriDebutApresFin)); }
void LeverTriDebutNegatif() { throw Exception(Texte(STriDebutNegatif)); }
void LeverTriFinApresLongueur() { throw Exception(Texte(STriFinApresLongueur)); }
void LeverTriContratComparaisonViole() { throw Exception(Texte(STriContratComparaisonViole)); }

}  // namespace detail
}  // namespace qv
