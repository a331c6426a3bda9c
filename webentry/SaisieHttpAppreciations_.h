// What the web entries of appraisals share (report cards, transcripts, year summaries, diploma
// sheets and school records): one appraisal of a report card, the ECTS credits of a service, one
// year appraisal, and the user's comment bank, which every one of these entries treats last.
//
// An Appreciation element: E (1 creation, 2 modification, 3 deletion), N (the appraisal; for
// the rank 8 the distinction), G the rank, L the text. The rank 8 is the pupil's distinction for
// the period, any other rank an appraisal; a modification with an empty text deletes.
// The comment bank: TypeAppreciation* (G the family kind) holding Categorie* (E, N, L: the
// user's families) each holding Appreciation* (E 1 or 3, N, L: its ready-made appraisals).
//
// Only a teacher writes here: per-service appraisals and credits for a service he teaches,
// general appraisals, distinctions and diploma sheets in a class of his teaching team, the
// comment bank in his own families; an appraisal or family changed or deleted is checked by what
// it is, not by what the request says. Anything else is "Droits insuffisants", nothing written.
// A closed (class, period) skips its pupil or service silently; a change a service refuses is
// skipped; nothing is answered.
#pragma once

#include "webentry/SaisieHttp.h"

namespace qv {

class TSaisieHttpAppreciations_ : public TSaisieHttp {
 public:
  using TSaisieHttp::TSaisieHttp;

 protected:
  // The teacher's check, the kind's appraisals, then the comment bank.
  void TraiterSaisie(const TypeParametresHttpSaisie& AParametres, TRef<IResultat>& AResultat) final;
  virtual void TraiterAppreciations(const TypeParametresHttpSaisie& AParametres) = 0;

  // One Appreciation element of pupil AEleve in period APeriode, service AService (0: none),
  // class AClasse.
  void TraiterAppreciation(const TypeParametresHttpSaisie& AParametres, const TNoeudXml& AAppreciation, Cardinal AEleve,
                           Cardinal APeriode, Cardinal AService, Cardinal AClasse) const;
  // The pupil's credits of the service in the period from the value ECTS of AElement: set
  // unless the service's ceiling is positive and below it, deleted without the value.
  void TraiterECTS(const TNoeudXml& AElement, Cardinal AEleve, Cardinal AService, Cardinal APeriode) const;
  // One year appraisal (the Appreciation element under AElement) of the pupil for the
  // meta-subject, the level and the service it is made with; for the diploma sheets
  // (AFicheScolaire false) the appraisal changed must be in a class of the teacher's team, for
  // the school record of a service he teaches.
  void TraiterAppreciationAnnuelle(const TypeParametresHttpSaisie& AParametres, const TNoeudXml& AElement,
                                   Cardinal AEleve, Cardinal AMetaMatiere, Cardinal ANiveau, Cardinal AService,
                                   bool AFicheScolaire) const;
  // The appraisals of (class, period) are closed.
  bool EstCloture(Cardinal AClasse, Cardinal APeriode) const;
  // The pupil's first subject service of the meta-subject over the school year; 0 when none.
  Cardinal PremierServiceEleveMetaMatiere(Cardinal AEleve, Cardinal AMetaMatiere) const;
  // An entry on the pupil's diploma sheet: in a class of the teacher's team (his class of the
  // year).
  void VerifierProfesseurDeLEleve(const TypeParametresHttpSaisie& AParametres, Cardinal AEleve) const;

 private:
  void TraiterBanque(const TypeParametresHttpSaisie& AParametres) const;
  // The rights on an appraisal of (service, class): the service's teacher, or for service 0 one
  // of the class's team.
  void VerifierAppreciation(const TypeParametresHttpSaisie& AParametres, Cardinal AService, Cardinal AClasse) const;
};

}  // namespace qv
