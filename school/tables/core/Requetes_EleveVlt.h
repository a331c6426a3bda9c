// The school base's student queries: a student's class at a date or over a period, whether he is
// in a group at a date, and the resources of a genre he belongs to between two dates with the
// weeks of each membership, read from the student-resource relations. They never write.
#pragma once

#include "core/base/EnsembleCardinal.h"
#include "core/base/Types.h"
#include "core/objets/Domaine.h"
#include "school/tables/core/Type_GenreRessource.h"
#include "tables/BaseXi.h"

namespace qv {

class TParametresAnnee;
class TXiRelationRessourceEleve;

class TRequetesEleveVlt : public TRequetesXi {
 public:
  // Neither object is owned; without the year parameters no membership has weeks.
  explicit TRequetesEleveVlt(TXiRelationRessourceEleve* ARelations, TParametresAnnee* AAnnee = nullptr)
      : FRelations(ARelations), FAnnee(AAnnee) {}

  // The first class (lowest number) the student belongs to on the date; 0 when none.
  Cardinal GetClasseDeLEleveALaDate(Cardinal ANumeroEleve, TDateTime ADate) const;
  // The class of the student's class relation overlapping the period that ends latest; 0 when
  // none.
  Cardinal GetClasseDeLElevePourLaPeriode(Cardinal ANumeroEleve, TDateTime ADebut, TDateTime AFin) const;
  // The student belongs to the group on the date.
  bool EstEleveDuGroupeALaDate(Cardinal ANumeroEleve, Cardinal ANumeroGroupe, TDateTime ADate) const;

  // The resources of that genre (group, class or class part) the student belongs to at some day
  // between the two dates, ascending. AOption is the caller's display option, handed on as it
  // is: no option changes which memberships count.
  TypeEnsembleCardinal RessourcesDEleveDeGenre(TypeGenreRessource AGenre, Cardinal ANumeroEleve, Integer AOption,
                                               TDateTime APremiereDate, TDateTime ADerniereDate) const;
  // The weeks (1 to 52) in which the student belongs to the resource between the two dates: for
  // each of his memberships of it, the weeks from the later of its start and APremiereDate to
  // the earlier of its end and ADerniereDate. A membership that ended stays one of his
  // relations, so past memberships count with or without AAvecHistorique.
  TypeDomaine DomaineDEleveDansRessource(Cardinal ANumeroEleve, TypeGenreRessource AGenre, Integer AOption,
                                         bool AAvecHistorique, TDateTime APremiereDate, TDateTime ADerniereDate,
                                         Cardinal ARessource) const;

 private:
  TXiRelationRessourceEleve* FRelations;
  TParametresAnnee* FAnnee;
};

}  // namespace qv
