// The web entry of a roll call (kind Absences): one course and week, then, for each pupil
// listed, his absences, lateness, exclusions from the course and visits to the infirmary, and
// the punishments his teacher asks.
//
//   Cours        N the course (optional); with it NumeroSemaine (cardinal) and AppelFait
//                (Boolean): the week's roll call taken or not
//   Date         the date and time of the punishments asked
//   ListeEleves  Eleve* (N the pupil), each with
//     ListeAbsences   Absence* (E, G 13 absence, 14 lateness, 15 exclusion, 21 infirmary, N for
//                     E = 2 and 3; PlaceDebut, PlaceFin, Ouverte, Duree, Motif, Professeur,
//                     DateDebut, DateFin, Accompagnateur, Commentaire)
//     ListePunitions  Punition* (E, N; NaturePunition, Motif, Circonstance, Commentaire, Duree,
//                     Date)
//
// A teacher (teachers' spaces) acts for himself, on one of his own courses ("Droits
// insuffisants" otherwise, nothing written); a staff member (the establishment's space) acts as
// no teacher and asks no punishment; another user is refused. An absence, lateness, exclusion,
// visit or punishment a request names must be the listed pupil's ("Droits insuffisants"). Each
// pupil's continuous absences are regrouped after his absences, whatever they were. A teacher's
// rights on the web (his profile's AutInternet) decide what of his is entered: his absences and
// lateness with AutAbsence.AutoriserSaisie, his exclusions with AutAbsence.SaisieExclusion, his
// punishments with AutPunition.SaisiePunitions; an element his rights do not allow is skipped,
// as a refused change is. A changed
// absence is replaced in one nested level: when its replacement is refused the old one stays
// whole with its follow-ups. A change a service refuses is skipped.
#pragma once

#include "core/objets/Domaine.h"
#include "webentry/SaisieHttp.h"

namespace qv {

class TSaisieHttpAbsences : public TSaisieHttp {
 public:
  using TSaisieHttp::TSaisieHttp;

  // Whether the week's roll call must be toggled: "taken" is a week up to 55 within the
  // course's roll-call weeks, and it differs from what the request says.
  static bool AppelAModifier(const TypeDomaine& ADomaineAppel, Cardinal ASemaine, Boolean AAppelFait);

 protected:
  void TraiterSaisie(const TypeParametresHttpSaisie& AParametres, TRef<IResultat>& AResultat) override;

 private:
  struct TypeContexte {
    Cardinal Eleve = 0;
    // The acting teacher, 0 in the establishment's space.
    Cardinal Professeur = 0;
    TDateTime Date = 0;
    // What the acting user may enter (a staff member: absences, lateness and exclusions).
    bool SaisieAbsences = true, SaisieExclusions = true, SaisiePunitions = true;
  };
  void TraiterAbsence(const TypeContexte& C, const TNoeudXml& AAbsence) const;
  void ModifierAbsence(const TypeContexte& C, const TNoeudXml& AAbsence, Cardinal AAbsenceEleve) const;
  void TraiterPunition(const TypeContexte& C, const TNoeudXml& APunition) const;
  // "Droits insuffisants" unless the article's pupil is the listed one.
  static void VerifierEleve(Cardinal AEleveArticle, const TypeContexte& C);
  // The places of an absence element: PlaceDebut, and PlaceFin or the open end with Ouverte.
  void LirePlaces(const TNoeudXml& AAbsence, Cardinal& ADebut, Cardinal& AFin) const;
};

}  // namespace qv
