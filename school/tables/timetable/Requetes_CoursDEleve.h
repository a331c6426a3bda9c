// A student's courses: those of the groups, classes and class parts he belongs to, each in the
// weeks he belongs to it; which of them take place in a time window; through which resource he
// attends a course and which subject he follows there. Nothing is kept between calls.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Domaine.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "school/tables/timetable/Type_RessourcesParGenre.h"
#include "tables/BaseXi.h"

namespace qv {

class TParametresAnnee;
class TParametresGrille;
class TRequetesCoursDeRessource;
class TRequetesEleveVlt;
class TRequetesPlaces;
class TRequetesSubstituts;
class TXiCours;

class TRequetesCoursDEleve : public TRequetesXi {
 public:
  // None of the objects is owned.
  TRequetesCoursDEleve(TParametresAnnee* AAnnee, TParametresGrille* AGrille, TXiCours* ACours,
                       TXiRelationCoursRessource* ALiens, TRequetesCoursDeRessource* ACoursDeRessource,
                       TRequetesEleveVlt* AEleves, TRequetesPlaces* APlaces, TRequetesSubstituts* ASubstituts);

  // The courses of the student's groups, classes and class parts between the dates, each
  // resource's in the weeks he belongs to it; ascending, each once.
  TCardinalDynArray CoursDEleve(Cardinal AEleve, TypeStatutsCours AStatuts, TypeParentesCours AParentesExclues,
                                Byte AOption, TDateTime ADebut, TDateTime AFin) const;
  // The imposed or placed courses of the list that take place between the two date-times in one
  // of their weeks (and are available that week unless AGarderIndisponibles); the list's order.
  TCardinalDynArray CoursEffectifsEntreDates(const TCardinalDynArray& ACours, bool AGarderIndisponibles,
                                             TDateTime ADebut, TDateTime AFin) const;
  TCardinalDynArray CoursDEleveEntreDates(Cardinal AEleve, TypeStatutsCours AStatuts, TypeParentesCours AParentes,
                                          Byte AOption, bool AGarderIndisponibles, TDateTime ADebut,
                                          TDateTime AFin) const;
  // The course takes place between the two annual places, on open places, in one of its weeks.
  bool CoursALieuEntrePlaces(Cardinal ACours, Integer APremiere, Integer ADerniere, bool AGarderIndisponibles) const;
  TCardinalDynArray CoursDEleveEntrePlaces(Cardinal AEleve, Integer APremiere, Integer ADerniere,
                                           TypeStatutsCours AStatuts, TypeParentesCours AParentes, Byte AOption,
                                           bool AGarderIndisponibles) const;
  // The student's groups, classes and class parts present in the course over the weeks.
  bool RessourcesDEleveDansCours(Cardinal ACours, Cardinal AEleve, Byte AOption,
                                 TypeEnsemblesCardinalParGenre& AEnsembles, TypeDomaine ADomaine) const;
  // The resource through which the student attends the course: his class before his class part
  // before his group, the lowest of its genre; with AUnique, false when a genre has several.
  bool RessourcePrincipaleDEleveDansCours(Cardinal ACours, Cardinal AEleve, bool AUnique, Byte AOption,
                                          TypeGenreRessource& AGenre, Cardinal& ARessource, TypeDomaine& ASemaines,
                                          TypeDomaine ADomaine) const;
  // The subject the student follows in the course, 0 when he is not in it.
  Cardinal MatiereDEleveDansCours(Cardinal ACours, Cardinal AEleve, Byte AOption, TypeDomaine ADomaine) const;
  void RessourcesDuCoursPourEleve(Cardinal ACours, Cardinal AEleve, TypeGenreRessource AGenreDemande,
                                  bool AGarderComposantes, Byte AOption, bool AAjouter, TypeDomaine ADomaine,
                                  TypeEnsemblesCardinalParGenre& AEnsembles) const;
  // The course exists and is placed or imposed.
  bool EstPoseOuImpose(Cardinal ACours) const;
  // The course is given in the week: no substitution of any cause takes it away then.
  bool EstDisponible(Cardinal ACours, Integer ASemaine) const;

 private:

  TParametresAnnee* FAnnee;
  TParametresGrille* FGrille;
  TXiCours* FCours;
  TXiRelationCoursRessource* FLiens;
  TRequetesCoursDeRessource* FCoursDeRessource;
  TRequetesEleveVlt* FEleves;
  TRequetesPlaces* FPlaces;
  TRequetesSubstituts* FSubstituts;
};

}  // namespace qv
