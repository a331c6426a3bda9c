/*
 * Reads the links between imported groups and divisions from both ends, using one index that
 * starts with the group and another that starts with the division.
 */
#include "school/tables/timetable/TableDor_RelationGroupeDivisionGEP.h"

#include "school/tables/people/TableDor_DivisionGEP.h"
#include "school/tables/timetable/TableDor_GroupeGEP.h"

namespace qv {

TCardinalDynArray TXiRelationGroupeDivisionGEP::NumerosDeGroupe(Cardinal ANumeroGroupe,
                                                                TypeGenreRelationRessourceGEP AGenre) const {
  TypeRelationGroupeDivisionGEP LCle{};
  LCle.GenreRelationRessourceGEP = AGenre;
  LCle.NumeroGroupe = ANumeroGroupe;
  // Two key fields are filled and 2 is passed, so the division, left at 0, does not restrict the
  // result.
  return ListeNumerosDeCle(FIndexGenreGroupeDivision, LCle, 2);
}

TCardinalDynArray TXiRelationGroupeDivisionGEP::DivisionsDeClassePartie(Cardinal ANumeroGroupe) const {
  TCardinalDynArray LResultat;
  for (Cardinal N : NumerosDeGroupe(ANumeroGroupe, tgr_ClassePartie)) LResultat.push_back(Lire(N).NumeroDivision);
  return LResultat;
}

Cardinal TXiRelationGroupeDivisionGEP::ClassePartieDeDivision(Cardinal ANumeroDivision) const {
  TypeRelationGroupeDivisionGEP LCle{};
  LCle.GenreRelationRessourceGEP = tgr_ClassePartie;
  LCle.NumeroDivision = ANumeroDivision;
  // Here the group is the open field; only the first link found gives the answer.
  const TCardinalDynArray L = ListeNumerosDeCle(FIndexGenreDivisionGroupe, LCle, 2);
  return L.empty() ? 0 : Lire(L.front()).NumeroGroupe;
}

}  // namespace qv
