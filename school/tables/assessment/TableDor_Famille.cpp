/*
 * Finds a family by name and tells which genres it has; a missing family is answered with a
 * default, not an exception.
 */
#include "school/tables/assessment/TableDor_Famille.h"

namespace qv {

Cardinal TXiFamille::ChercherParNom(const String& ANom) const { return NumeroDeChamp(FIndexNom, &TypeFamille::Nom, ANom); }

TypeGenresFamille TXiFamille::GenresDeFamille(Cardinal ANumero) const {
  if (const auto* Article = GetArticle(ANumero, gaNil)) return Article->FContenu.GenresFamille;
  return TypeGenresFamille{FAM_Aucun};
}

bool TXiFamille::EstDeGenre(Cardinal ANumero, TypeGenreFamille AGenre) const {
  // Genres past FAM_Cours are refused before the article is even read, so they give false for
  // every family.
  if (static_cast<Integer>(AGenre) > static_cast<Integer>(FAM_Cours)) return false;
  const auto* Article = GetArticle(ANumero, gaNil);
  return Article && Article->FContenu.GenresFamille.Contient(AGenre);
}

}  // namespace qv
