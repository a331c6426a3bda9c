// A timetable resource of any kind: its kind and its number in that kind's table.
#pragma once

#include <vector>

#include "core/base/Types.h"
#include "core/objets/Enregistrement.h"
#include "school/tables/parameters/TypesGenresVlt.h"

namespace qv {

#define QV_CHAMPS_TypeGenreRessourceEtNumero(C) \
  C(TypeGenreRessource, Genre)                  \
  C(Cardinal, Numero)
QV_ENREGISTREMENT(TypeGenreRessourceEtNumero)

// The same two fields without padding (5 bytes), for the stored forms.
#define QV_CHAMPS_TypeGenreRessourceEtNumeroPacked(C) \
  C(TypeGenreRessource, Genre)                        \
  C(Cardinal, Numero)
QV_ENREGISTREMENT_COMPACT(TypeGenreRessourceEtNumeroPacked)

using TGenreRessourceEtNumeroDynArray = std::vector<TypeGenreRessourceEtNumero>;

inline void Initialiser(TypeGenreRessourceEtNumero& ARessource, TypeGenreRessource AGenre, Cardinal ANumero) {
  ARessource.Genre = AGenre;
  ARessource.Numero = ANumero;
}
inline TypeGenreRessourceEtNumero GenreRessourceEtNumero(TypeGenreRessource AGenre, Cardinal ANumero) {
  TypeGenreRessourceEtNumero R;
  Initialiser(R, AGenre, ANumero);
  return R;
}
inline bool GenreRessourceEtNumeroEgaux(const TypeGenreRessourceEtNumero& A, const TypeGenreRessourceEtNumero& B) {
  return A.Genre == B.Genre && A.Numero == B.Numero;
}
// Ordered by kind, then by number.
inline bool GenreRessourceEtNumeroInferieur(const TypeGenreRessourceEtNumero& A, const TypeGenreRessourceEtNumero& B) {
  return A.Genre != B.Genre ? A.Genre < B.Genre : A.Numero < B.Numero;
}

}  // namespace qv
