// The next lesson of a teaching: from a reference course of a teacher in a week, the first later
// lesson of the same teacher, subject and resources (rooms aside).
#pragma once

#include "core/base/Types.h"
#include "tables/BaseXi.h"

namespace qv {

class TXiCours;
class TXiGroupe;
class TXiRelationCoursRessource;
class TParametresAnnee;
class TRequetesCoursDeRessource;
class TRequetesPlaces;
class TRequetesSubstituts;

class TRequetesEmploiDuTempsVT : public TRequetesXi {
 public:
  // None of the objects is owned.
  TRequetesEmploiDuTempsVT(TXiCours* ACours, TRequetesSubstituts* ASubstituts, TRequetesPlaces* APlaces,
                           TRequetesCoursDeRessource* ACoursDeRessource, TParametresAnnee* AAnnee, TXiGroupe* AGroupes,
                           TXiRelationCoursRessource* ALiens)
      : FCours(ACours), FSubstituts(ASubstituts), FPlaces(APlaces), FCoursDeRessource(ACoursDeRessource),
        FAnnee(AAnnee), FGroupes(AGroupes), FLiens(ALiens) {}

  // The date and time of the teacher's next lesson after the reference course in week ASemaine:
  // a course of the teacher (normal, replacement or permanence, no father course) from that week
  // on, where he teaches the same subject to the same resources but rooms, at a later working
  // place (a later date too unless AToutesDates); unavailable weeks are skipped unless
  // AGarderIndisponibles. 0, with week and course 0, when none (or when the week is past the
  // year's last week).
  TDateTime ProchainCours(Cardinal AProfesseur, Integer ASemaine, Integer& ASemaineTrouvee, Cardinal& ACoursTrouve,
                          bool AGarderIndisponibles, bool AToutesDates, Cardinal ACoursReference) const;
  TDateTime DateProchainCours(Cardinal AProfesseur, Integer ASemaine, bool AGarderIndisponibles, bool AToutesDates,
                              Cardinal ACoursReference) const;
  // The date and time of the next lesson of ACours that AProfesseur gives, from week ASemaine on:
  // the first week of the course's weeks, up to the year's last, in which the teacher takes part
  // in it and its place is a working one. 0 when none (or when the week lies outside the year).
  TDateTime DateCoursSuivant(Cardinal AProfesseur, Integer ASemaine, Cardinal ACours) const;

 private:
  TXiCours* FCours;
  TRequetesSubstituts* FSubstituts;
  TRequetesPlaces* FPlaces;
  TRequetesCoursDeRessource* FCoursDeRessource;
  TParametresAnnee* FAnnee;
  TXiGroupe* FGroupes;
  TXiRelationCoursRessource* FLiens;
};

}  // namespace qv
