// Questions about one course that need its links, its father and child courses, the calendar and
// the grid: its duration, its number of weeks, whether it can be a co-teaching course, whether it
// is partial over a week set, whether its weeks fit a calendar.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Domaine.h"
#include "core/objets/Duree.h"
#include "core/objets/InfoType.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "tables/BaseXi.h"

namespace qv {

class TXiAlternance;
class TXiCalendrier;
class TXiClasse;
class TXiMatiere;
class TXiPartieDeClasse;
class TXiProfesseur;
class TXiRelationAlternancePeriodeCalendrierCalendrier;
class TXiRelationCoursRessource;
class TXiSalle;
class TParametresGrille;
class TParametresAnnee;
class TRequetesAlternance;
class TRequetesDomaines;
class TRequetesPlaces;

// What keeps a course from being a co-teaching course.
QV_ENUMERATION(TypeEmpechementCoEnseignement,
               ecMoinsDeDeuxProfesseurs,  // fewer than two teachers in the weeks
               ecCoursPere, ecCoursFils,
               ecModeRepartition,         // a distribution mode
               ecCoursPartiel,            // partial over the weeks, rooms included
               ecPrecisionProfesseur,     // a teacher link with an alternation, a weighting or a subject
               ecStatutCours)             // not a normal lesson
using TypeEmpechementsCoEnseignement = TEnsemble<TypeEmpechementCoEnseignement>;

class TRequetesCours : public TRequetesXi {
 public:
  // None of the objects is owned.
  TRequetesCours(TXiAlternance* AAlternances, TXiProfesseur* AProfesseurs, TXiClasse* AClasses,
                 TXiPartieDeClasse* AParties, TXiSalle* ASalles, TXiRelationAlternancePeriodeCalendrierCalendrier* ALiens,
                 TXiCalendrier* ACalendriers, TXiRelationCoursRessource* ARelations, TXiCours* ACours,
                 TXiMatiere* AMatieres, TParametresGrille* AGrille, TParametresAnnee* AAnnee,
                 TRequetesAlternance* ARequetesAlternance, TRequetesDomaines* ADomaines, TRequetesPlaces* APlaces);

  // The grid's place duration times the course's number of places.
  TypeDuree DureeCoursEnDuree(const TypeCours& ACours) const;
  // Zero for a course that does not exist.
  TypeDuree DureeDeCours(Cardinal ACours) const;
  // The open weeks of the course's potential weeks within ADomaine; half of them, rounded up, for
  // a course of week A, B or Q.
  Integer NombreSemainesPotentielles(const TypeCours& ACours, TypeDomaine ADomaine) const;
  // The open weeks of a placed course's weeks within ADomaine; the potential ones otherwise.
  Integer NombreSemainesDeCours(const TypeCours& ACours, TypeDomaine ADomaine) const;
  // Whether a father course has a teacher, class, class part or room that none of its children
  // takes (a class being taken through one of its parts); its groups are not looked at.
  bool PereAvecRessourcesNonReparties(Cardinal ACours) const;
  TypeEmpechementsCoEnseignement EmpechementsCoEnseignement(Cardinal ACours, TypeDomaine ADomaine) const;
  bool EstCoEnseignementPossible(Cardinal ACours, TypeDomaine ADomaine) const {
    return EmpechementsCoEnseignement(ACours, ADomaine).EstVide();
  }
  // Whether a normal course (its family, for a father or a child) misses some of the weeks of
  // ADomaine that it has, in its potential weeks or in a link's (rooms only with AAvecSalles).
  bool EstCoursPartielSurDomaine(Cardinal ACours, TypeDomaine ADomaine, bool AAvecSalles) const;
  // Whether a normal course's potential weeks hold a week neither in ADomaine nor closed, while
  // meeting ADomaine.
  bool DepasseDomaine(const TypeCours& ACours, TypeDomaine ADomaine) const;
  bool EstCoursDeClasseEtGroupe(Cardinal ACours, Cardinal AClasse, Cardinal AGroupe) const;
  bool EstCoursDeMatiereClasseEtGroupe(Cardinal ACours, Cardinal AClasse, Cardinal AMatiere, Cardinal AGroupe) const;
  // Whether the weeks of a normal course (of all its family) and of its links are whole periods
  // of the calendar (all weeks for calendar 0). A child whose fathers cannot be followed answers
  // as a course without weeks.
  bool EstCoursCompatibleCalendrier(Cardinal ACours, Cardinal ACalendrier) const;
  bool EstDomaineCompatibleCalendrier(TypeDomaine ADomaine, Cardinal ACalendrier) const;

 private:
  // The course itself, or for a child course the first ancestor that is not a child; 0 when the
  // way up leads to a missing course or round in a circle.
  Cardinal CoursHorsFils(Cardinal ACours) const;
  bool PasseCalendrier(Cardinal ACours, const TypeCours& ALu, Cardinal ACalendrier) const;

  TXiAlternance* FAlternances;
  TXiPartieDeClasse* FParties;
  TXiRelationCoursRessource* FRelations;
  TXiCours* FCours;
  TXiMatiere* FMatieres;
  TParametresGrille* FGrille;
  TRequetesDomaines* FDomaines;
};

}  // namespace qv
