// The web entry of end-of-internship appraisals and of the internship's follow-up events (kind
// AppreciationFinDeStage), by a teacher or a tutor who follows the internship (his own link to it).
//
//   Stage            N the internship (none: nothing is done); under it:
//     AppreciationUser  G the person's kind (3 a teacher, 32 a tutor, any other ignored), N the
//                       person, the string Appreciation: written on that person's link to the
//                       internship (none: ignored)
//     SuiviStage        N the event (its provisional number in a creation), E its state (1 made,
//                       2 changed, 3 deleted), Evenement and Lieu (N each), the date Date, the
//                       string Commentaire
//
// An internship the user does not follow, another person's link or an event of another internship
// is refused with "Droits insuffisants", nothing written. A change a service refuses is skipped.
#pragma once

#include "webentry/SaisieHttp.h"

namespace qv {

class TSaisieHttpStage : public TSaisieHttp {
 public:
  using TSaisieHttp::TSaisieHttp;

 protected:
  void TraiterSaisie(const TypeParametresHttpSaisie& AParametres, TRef<IResultat>& AResultat) override;
};

}  // namespace qv
