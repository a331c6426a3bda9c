//
// A relation overlaps the period [ADebut, AFin] when its DateDebut <= AFin and its DateFin >=
// ADebut (both bounds included, dates compared as reals). Lists hold relation numbers in the
// order of the index used; sets are ascending without repetition.
#pragma once

#include "core/base/DateHeure.h"
#include "core/base/EnsembleCardinal.h"
#include "core/base/Types.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.schema.h"
#include "school/tables/parameters/TypesGenresVlt.h"

namespace qv {

// The last day of a membership without end: 2 to the power 63.
inline constexpr TDateTime DateSansFin = 9223372036854775808.0;

// The relation overlaps [ADebut, AFin], bounds included.
inline bool RelationSurPeriode(const TypeRelationRessourceEleve& ARelation, TDateTime ADebut, TDateTime AFin) {
  return ARelation.DateDebut <= AFin && ARelation.DateFin >= ADebut;
}

class TXiRelationRessourceEleve : public TXiRelationRessourceEleve_Base {
  QV_CLASSE(TXiRelationRessourceEleve)
 public:
  using TXiRelationRessourceEleve_Base::TXiRelationRessourceEleve_Base;

  // Zeroed, then GenreRessource Classe and DateFin DateSansFin (DateDebut stays 0): a new
  // relation overlaps every period.
  void InitialiserContenu(TypeRelationRessourceEleve& AEnregistrement) override;

  // The relation with exactly that key; 0 when none.
  Cardinal ChercherRelation(TypeGenreRessource AGenre, Cardinal ANumeroRessource, Cardinal ANumeroEleve,
                            TDateTime ADateFin) const;
  // The resource's relations, all dates (index 4).
  TCardinalDynArray NumerosRelationsDeRessource(Cardinal ANumeroRessource, TypeGenreRessource AGenre) const;
  // The student's relations, all genres and dates (index 5).
  TCardinalDynArray NumerosRelationsDEleve(Cardinal ANumeroEleve) const;
  // The student's relations with resources of that genre overlapping the period (index 5).
  TCardinalDynArray RelationsDElevePourGenreSurPeriode(Cardinal ANumeroEleve, TypeGenreRessource AGenre,
                                                       TDateTime ADebut, TDateTime AFin) const;

  // The student's relations with resources of that genre overlapping the period.
  TCardinalDynArray NumerosRelationsDElevePourGenreSurPeriode(TypeGenreRessource AGenre, Cardinal ANumeroEleve,
                                                              TDateTime ADebut, TDateTime AFin) const;
  // The relations of that genre (any resource, any student) overlapping the period; their count.
  TCardinalDynArray NumerosRelationsDeGenreSurPeriode(TypeGenreRessource AGenre, TDateTime ADebut,
                                                      TDateTime AFin) const;
  Integer NombreRelationsDeGenreSurPeriode(TypeGenreRessource AGenre, TDateTime ADebut, TDateTime AFin) const;
  // The resources of that genre the student belongs to during the period, or on the date.
  TypeEnsembleCardinal RessourcesDElevePourGenreSurPeriode(TypeGenreRessource AGenre, Cardinal ANumeroEleve,
                                                           TDateTime ADebut, TDateTime AFin) const;
  TypeEnsembleCardinal RessourcesDElevePourGenreALaDate(TypeGenreRessource AGenre, Cardinal ANumeroEleve,
                                                        TDateTime ADate) const;
  // The smallest resource number of that genre among the student's relations over the period, 0
  // without one: the first element of RessourcesDElevePourGenreSurPeriode, without its set.
  Cardinal PlusPetiteRessourceDElevePourGenreSurPeriode(TypeGenreRessource AGenre, Cardinal ANumeroEleve,
                                                        TDateTime ADebut, TDateTime AFin) const;
  // The student's relations for that genre, all dates (index 3), and the first of them (0 when
  // none).
  TCardinalDynArray NumerosRelationsDElevePourGenre(TypeGenreRessource AGenre, Cardinal ANumeroEleve) const;
  Cardinal PremiereRelationDElevePourGenre(TypeGenreRessource AGenre, Cardinal ANumeroEleve) const;
  // The students of the resource during the period; every student who ever belonged to it.
  TypeEnsembleCardinal ElevesDeRessourceSurPeriode(Cardinal ANumeroRessource, TypeGenreRessource AGenre,
                                                   TDateTime ADebut, TDateTime AFin) const;
  TypeEnsembleCardinal ElevesDeRessource(Cardinal ANumeroRessource, TypeGenreRessource AGenre) const;
  // Whether the resource has a student during the period: the walk above, stopped at the first.
  bool RessourceAElevesSurPeriode(Cardinal ANumeroRessource, TypeGenreRessource AGenre, TDateTime ADebut,
                                  TDateTime AFin) const;
  // The resource's relations overlapping the period (index 4).
  TCardinalDynArray NumerosRelationsDeRessourceSurPeriode(TypeGenreRessource AGenre, Cardinal ANumeroRessource,
                                                          TDateTime ADebut, TDateTime AFin) const;
  // The relations between that resource and that student overlapping the period, by ascending
  // DateFin; the last of them, the one that ends latest (0 when none).
  TCardinalDynArray RelationsDeRessourceEtEleveSurPeriode(Cardinal ANumeroEleve, TypeGenreRessource AGenre,
                                                          Cardinal ANumeroRessource, TDateTime ADebut,
                                                          TDateTime AFin) const;
  Cardinal DerniereRelationDeRessourceEtEleveSurPeriode(Cardinal ANumeroEleve, TypeGenreRessource AGenre,
                                                        Cardinal ANumeroRessource, TDateTime ADebut,
                                                        TDateTime AFin) const;
  // At least one relation between them overlaps the period.
  bool EleveEstDansRessourceSurPeriode(Cardinal ANumeroEleve, TypeGenreRessource AGenre, Cardinal ANumeroRessource,
                                       TDateTime ADebut, TDateTime AFin) const;
  // The relations of that genre whose DateDebut is after their DateFin (index 1).
  TCardinalDynArray NumerosRelationsIncoherentes(TypeGenreRessource AGenre) const;

 protected:
  // The articles of the index whose AN leading key fields equal the key's and that overlap the
  // period, in index order; only the first with APremiereSeulement.
  TCardinalDynArray RelationsDeCleSurPeriode(TIndexComparaison_* AIndex, const TypeRelationRessourceEleve& ACle,
                                             Integer AN, TDateTime ADebut, TDateTime AFin,
                                             bool APremiereSeulement = false) const;
  // Walks the index from the key on AN fields while AMeme(article, key) holds, calling
  // AAction(relation number, record) for each article that overlaps the period.
  template <class TAction>
  void ParcourirSurPeriode(TIndexComparaison_* AIndex, const TypeRelationRessourceEleve& ACle, Integer AN,
                           bool (*AMeme)(const TypeRelationRessourceEleve&, const TypeRelationRessourceEleve&),
                           TDateTime ADebut, TDateTime AFin, TAction&& AAction) const {
    TypeParcoursXi LParcours;
    InitialiserParcoursSurCle(AIndex, ACle, AN, LParcours);
    while (Suivant(LParcours)) {
      const TypeRelationRessourceEleve& L = ArticleParcours(LParcours)->FContenu;
      if (!AMeme(L, ACle)) break;
      if (RelationSurPeriode(L, ADebut, AFin)) AAction(LParcours.FNumero, L);
    }
  }
};

}  // namespace qv
