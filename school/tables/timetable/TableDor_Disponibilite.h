// The availabilities of teachers, classes, rooms and courses over places of the grid week. The
// record, the reference of the article by its kind and the index come from
// TableDor_Disponibilite.schema.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Domaine.h"
#include "school/tables/timetable/TableDor_Disponibilite.schema.h"

namespace qv {

class TXiDisponibilite : public TXiDisponibilite_Base {
  QV_CLASSE(TXiDisponibilite)
 public:
  using TXiDisponibilite_Base::TXiDisponibilite_Base;

  // The article's availabilities in index order: all, those whose weeks meet ADomaine, and
  // those of one kind among them.
  TCardinalDynArray NumerosDisponibilitesDeArticle(Cardinal AArticle, TypeGenreArticleDispo AGenre) const;
  TCardinalDynArray NumerosDisponibilitesDeArticleSurDomaine(Cardinal AArticle, TypeGenreArticleDispo AGenre,
                                                             TypeDomaine ADomaine) const;
  TCardinalDynArray NumerosDisponibilitesDeArticleEtGenreSurDomaine(Cardinal AArticle, TypeGenreArticleDispo AGenre,
                                                                    TypeDomaine ADomaine,
                                                                    TypeGenreDisponibilite AGenreDisponibilite) const;
};

}  // namespace qv
