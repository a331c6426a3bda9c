// The school base's student queries: a student's class at a date or over a period, and whether
// he is in a group at a date, read from the student-resource relations. They never write.
#pragma once

#include "core/base/EnsembleCardinal.h"
#include "core/base/Types.h"
#include "core/objets/Domaine.h"
#include "school/tables/core/TypesGenresVlt.h"
#include "tables/BaseXi.h"

namespace qv {

class TParametresAnnee;
class TXiGroupe;
class TXiRelationRessourceEleve;

class TRequetesEleveVlt : public TRequetesXi {
 public:
  // None of the objects is owned; without the year no week is answered, without the groups no
  // group is left out by the kind of update.
  explicit TRequetesEleveVlt(TXiRelationRessourceEleve* ARelations, TParametresAnnee* AAnnee = nullptr,
                             TXiGroupe* AGroupes = nullptr)
      : FRelations(ARelations), FAnnee(AAnnee), FGroupes(AGroupes) {}

  // The first class (lowest number) the student belongs to on the date; 0 when none.
  Cardinal GetClasseDeLEleveALaDate(Cardinal ANumeroEleve, TDateTime ADate) const;
  // The class of the student's class relation overlapping the period that ends latest; 0 when
  // none.
  Cardinal GetClasseDeLElevePourLaPeriode(Cardinal ANumeroEleve, TDateTime ADebut, TDateTime AFin) const;
  // The class of GetClasseDeLElevePourLaPeriode over the school year; 0 without the year.
  Cardinal GetClasseDeLEleve(Cardinal ANumeroEleve) const;
  // The students whose class over the school year is that class, ascending; none without the
  // year.
  TCardinalDynArray GetListeElevesDeLaClassePourLAnnee(Cardinal ANumeroClasse) const;
  // The student belongs to the group on the date.
  bool EstEleveDuGroupeALaDate(Cardinal ANumeroEleve, Cardinal ANumeroGroupe, TDateTime ADate) const;

  // The student's groups, classes or class parts between the dates (class parts have no
  // students: none). For groups, AOption 1 keeps those not updated from the timetabling
  // product, 3 only those; any other value keeps all.
  TypeEnsembleCardinal RessourcesDEleveDeGenre(TypeGenreRessource AGenre, Cardinal AEleve, Byte AOption,
                                               TDateTime ADebut, TDateTime AFin) const;
  // The weeks (1 to 52) in which the student belongs to the resource (a group, a class or a class
  // part) between the dates, each membership cut to them. The option and the history flag change
  // nothing here.
  TypeDomaine DomaineDEleveDansRessource(Cardinal AEleve, TypeGenreRessource AGenre, Byte AOption,
                                         bool AAvecHistorique, TDateTime ADebut, TDateTime AFin,
                                         Cardinal ARessource) const;
  // The same between the year's first and last dates; none without the year.
  TypeDomaine DomaineDEleveDansRessourceSurAnneeScolaire(Cardinal AEleve, TypeGenreRessource AGenre,
                                                         Cardinal ARessource) const;
  // The students who belong to the resource at some time of the school year; none without the
  // year.
  TypeEnsembleCardinal ElevesDeRessourceSurAnneeScolaire(TypeGenreRessource AGenre, Cardinal ARessource) const;
  // The resources of genre AGenreResultat the students of the source resource have while they
  // belong to it between the dates: a group's classes, a class's groups.
  TypeEnsembleCardinal RessourcesLieesParEleves(TypeGenreRessource AGenreResultat, TypeGenreRessource AGenreSource,
                                                TDateTime ADebut, TDateTime AFin, Cardinal ASource) const;

 private:
  TXiRelationRessourceEleve* FRelations;
  TParametresAnnee* FAnnee;
  TXiGroupe* FGroupes;
};

}  // namespace qv
