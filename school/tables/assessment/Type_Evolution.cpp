/*
 * Converts a trend to its sign and back. The two functions mirror each other, so a new trend needs
 * a case in both.
 */
#include "school/tables/assessment/Type_Evolution.h"

namespace qv {

TypeEvolution EvolutionDeChaine(StringView AChaine) {
  if (AChaine == u"=") return sTable;
  if (AChaine == u"+") return Hausse;
  if (AChaine == u"-") return Baisse;
  return Vide;
}

String ChaineDeEvolution(TypeEvolution AEvolution) {
  switch (AEvolution) {
    case Hausse: return u"+";
    case sTable: return u"=";
    case Baisse: return u"-";
    default: return String();
  }
}

}  // namespace qv
