/*
 * Copies one grid out by index; an index outside the list raises ERangeError and leaves
 * ADestination unchanged.
 */
#include "tables/ParametresDor_Grille.h"

namespace qv {

void CopierGrille(const TypeParametresGrille& AParametres, Integer AIndice, TypeGrille& ADestination) {
  if (AIndice < 0 || AIndice >= static_cast<Integer>(AParametres.Grilles.size())) LeverErreurEtendue();
  ADestination = AParametres.Grilles[static_cast<size_t>(AIndice)];
}

}  // namespace qv
