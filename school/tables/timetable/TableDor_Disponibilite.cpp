/*
 * Lists the availabilities of an article in three steps, each function narrowing the result of the
 * one before: by article and genre through the index, then by weeks, then by kind of availability.
 * A change to the first therefore reaches all three.
 */
#include "school/tables/timetable/TableDor_Disponibilite.h"

#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/timetable/TableDor_Salle.h"

namespace qv {

TCardinalDynArray TXiDisponibilite::NumerosDisponibilitesDeArticle(Cardinal AArticle,
                                                                   TypeGenreArticleDispo AGenre) const {
  TypeDisponibilite LCle{};
  LCle.GenreArticle = AGenre;
  LCle.NumeroArticle = AArticle;
  // The 2 limits the comparison to the genre and the number of the article. Both are needed, as
  // articles of different genres may share a number.
  return ListeNumerosDeCle(FIndexArticle, LCle, 2);
}

TCardinalDynArray TXiDisponibilite::NumerosDisponibilitesDeArticleSurDomaine(Cardinal AArticle,
                                                                             TypeGenreArticleDispo AGenre,
                                                                             TypeDomaine ADomaine) const {
  TCardinalDynArray R = NumerosDisponibilitesDeArticle(AArticle, AGenre);
  // Keeps a row when at least one week is common; an empty ADomaine therefore empties the list.
  std::erase_if(R, [&](Cardinal N) { return (Lire(N).DomaineDisponibilite * ADomaine).EstVide(); });
  return R;
}

TCardinalDynArray TXiDisponibilite::NumerosDisponibilitesDeArticleEtGenreSurDomaine(
    Cardinal AArticle, TypeGenreArticleDispo AGenre, TypeDomaine ADomaine,
    TypeGenreDisponibilite AGenreDisponibilite) const {
  TCardinalDynArray R = NumerosDisponibilitesDeArticleSurDomaine(AArticle, AGenre, ADomaine);
  std::erase_if(R, [&](Cardinal N) { return Lire(N).GenreDisponibilite != AGenreDisponibilite; });
  return R;
}

}  // namespace qv
