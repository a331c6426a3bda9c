// The web entry of the competence evaluations (kind Evaluations): evaluations made, changed or
// deleted, the items they evaluate and the pupils' results on them.
//
//   Palier       read, no effect
//   Evaluation*  E (1 creation, 2 modification, 3 deletion, none: results only), N (the
//                evaluation; a provisional number in creation), L the title, values
//                DateValidation, Descriptif, AcquiseParDefaut, reference ServiceLVE; a teacher's
//                reference Service, a staff member's Ressource (G = 1 a class, else a group)
//     Competence*  G (25 an item, 28 a sub-item), N, E (1 links it, 3 unlinks it)
//     Eleve*       N the pupil; Competence* (G, N, value Date, reference NiveauDAcquisition,
//                  value Observation): his result on that item of the evaluation, dated today
//                  without Date
//
// The teacher needs the web right to enter evaluations, a staff member his web right likewise;
// without it the request stops with the critical "le professeur (le personnel) n'a pas
// l'autorisation pour modifier les evaluations", and any other user is refused with "Droits
// insuffisants". A teacher creates only on a service he teaches and a staff member only on one
// of his classes, or a group with one of them; an evaluation changed, deleted or given results
// must be the user's own or, both being teachers, of a service he teaches. A service or class
// outside his is "Droits insuffisants" for the whole request; the other refusals cancel one
// evaluation, gathered in the result, and the next one follows.
#pragma once

#include "webentry/SaisieHttp.h"

namespace qv {

class TSaisieHttpEvaluation : public TSaisieHttp {
 public:
  using TSaisieHttp::TSaisieHttp;

 protected:
  void TraiterSaisie(const TypeParametresHttpSaisie& AParametres, TRef<IResultat>& AResultat) override;

 private:
  void VerifierAutorisation(const TypeParametresHttpSaisie& AParametres) const;
  void TraiterEvaluation(const TypeParametresHttpSaisie& AParametres, const TNoeudXml& AEvaluation) const;
  Cardinal CreerEvaluation(const TypeParametresHttpSaisie& AParametres, const TNoeudXml& AEvaluation) const;
  void TraiterCompetences(const TNoeudXml& AEvaluation, Cardinal ANumero) const;
  void TraiterResultats(const TNoeudXml& AEvaluation, Cardinal ANumero) const;
};

// The author of what a web user enters on the competences: a teacher, else a staff member.
TypeGenreIndividu GenreIndividuSaisieHttp(const TypeParametresHttpSaisie& AParametres);

// The result of a pupil on the item of an evaluation ALien: made with the level and the date
// (and the observation when given) when he has none and the level is not 0; deleted at level 0;
// otherwise its level, then its date, then its observation changed, each only when the one
// before was accepted. A change a service refuses is skipped.
void SaisirResultatEvaluationEleve(const TBaseXiVlt& ABase, Cardinal ALien, Cardinal AEleve, Cardinal ANiveau,
                                   TDateTime ADate, const String* AObservation);

}  // namespace qv
