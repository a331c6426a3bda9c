// The web entry of the pupils' competences (kind Competences): per pupil and pillar of the
// framework, the pillar's level, date and observation, the levels of its items and sub-items and
// the results of evaluations.
//
//   Pilier, Service, Palier   the pillar, the request's service, the stage
//   Eleve*     N the pupil, or, N missing, Eleve* children each with N; reference Service (the
//              pupil's service when the request has none), reference NiveauDAcquisition, values
//              Observation, Date, LanguePourBrevet (optional)
//     Competence*  G (25 an item, 28 a sub-item, 29 an evaluation), N, reference
//                  NiveauDAcquisition, value Date; for 29 CompetencePere (G 25 or 28, N): the
//                  evaluated item
//
// A pupil's pillar link is his link of (pillar, stage, service), the service without class
// replaced by its group's service in the pupil's class of the year. A pupil who left the school
// before today is left out. An item or sub-item acquired before the school year began keeps its
// level; a level 0 deletes, and creates nothing.
//
// A teacher writes only for the services he teaches and the evaluations that are his (or of a
// service he teaches), a staff member only for the pupils of his classes and his own
// evaluations; anyone else, or anything outside, is refused with "Droits insuffisants" and
// nothing is written. A change a service refuses is skipped; nothing is answered.
#pragma once

#include "webentry/SaisieHttp.h"

namespace qv {

class TSaisieHttpCompetences : public TSaisieHttp {
 public:
  using TSaisieHttp::TSaisieHttp;

 protected:
  void TraiterSaisie(const TypeParametresHttpSaisie& AParametres, TRef<IResultat>& AResultat) override;

 private:
  struct TypeHttpParametresSaisiesCompetences {
    Cardinal NumeroUtilisateur = 0;
    TypeHttpRessource GenreUtilisateur = HttpRessource_Aucune;
    Cardinal NumeroPilier = 0;
    Cardinal NumeroService = 0;
    Cardinal NumeroPalier = 0;
    Cardinal NumeroCompetence = 0;
    TCardinalDynArray ListeEleves;
    Cardinal NumeroServiceEleve = 0;
  };
  // The pupil's pillar link, 0 when none.
  Cardinal LienPilier(const TypeHttpParametresSaisiesCompetences& P, Cardinal AEleve) const;
  // The pupils of an Eleve element who are still at school.
  TCardinalDynArray ElevesDeLElement(const TNoeudXml& AEleve) const;
  void VerifierDroitsEleve(const TypeParametresHttpSaisie& AParametres, const TypeHttpParametresSaisiesCompetences& P,
                           Cardinal AEleve) const;
  void TraiterPilier(const TNoeudXml& AEleve, const TypeHttpParametresSaisiesCompetences& P, Cardinal AEleve_) const;
  void TraiterCompetence(const TypeParametresHttpSaisie& AParametres, const TypeHttpParametresSaisiesCompetences& P,
                         const TNoeudXml& ACompetence) const;
  // An acquired level recorded before the school year began.
  bool EstFige(Cardinal ANiveau, TDateTime ADate) const;
};

}  // namespace qv
