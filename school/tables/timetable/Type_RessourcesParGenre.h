// Resource numbers sorted by genre (one set or list per teacher, group, class, class part and
// room), and the (number, weeks) pairs the timetable's lookups hand out.
#pragma once

#include <vector>

#include "core/base/EnsembleCardinal.h"
#include "core/base/ListesValeurs.h"
#include "core/base/Types.h"
#include "core/objets/Domaine.h"
#include "core/objets/Enregistrement.h"
#include "school/tables/parameters/TypesGenresVlt.h"

namespace qv {

using TypeEnsemblesCardinalParGenre = TTableauIndexe<TypeGenreRessource, TypeEnsembleCardinal>;
using TypeListesCardinalParGenre = TTableauIndexe<TypeGenreRessource, TypeListeCardinal>;

inline constexpr TypeGenreRessource cGenresRessource[] = {Professeur, Groupe, Classe, PartieDivision, Salle};

// Whether a genre read from outside is one of the five.
inline bool EstGenreRessource(TypeGenreRessource AGenre) {
  return static_cast<Integer>(AGenre) >= static_cast<Integer>(Professeur) &&
         static_cast<Integer>(AGenre) <= static_cast<Integer>(Salle);
}

inline void ViderEnsemblesParGenre(TypeEnsemblesCardinalParGenre& AEnsembles) {
  for (TypeGenreRessource G : cGenresRessource) AEnsembles[G].Vider();
}
inline void ViderListesParGenre(TypeListesCardinalParGenre& AListes) {
  for (TypeGenreRessource G : cGenresRessource) AListes[G].Vider();
}
// Takes out of each of A's sets the values of B's set of the same genre.
inline void RetirerEnsemblesParGenre(TypeEnsemblesCardinalParGenre& A, const TypeEnsemblesCardinalParGenre& B) {
  for (TypeGenreRessource G : cGenresRessource) A[G].RetirerEnsemble(B[G]);
}

// A number (a course) with weeks and a count of occurrences.
struct TypeNumeroEtDomaine {
  Cardinal Numero = 0;
  TypeDomaine Domaine;
  Integer NbOccurrences = 0;
  friend bool operator==(const TypeNumeroEtDomaine&, const TypeNumeroEtDomaine&) = default;
};
using TypeNumerosEtDomaines = std::vector<TypeNumeroEtDomaine>;

}  // namespace qv
