// The web entry of punishments carried out (kind Punitions), by a staff member of the
// establishment's space:
//
//   Punition*   N the punishment, with Programmation: N one of its schedulings and the value
//               DateRealisation (date and time)
//
// A user who is not a staff member is refused ("Droits insuffisants"). A scheduling is marked
// done only when it is the punishment's, watched by nobody or by the user, and the user looks
// after one of the pupil's classes or groups on the punishment's date; otherwise, or when the
// service refuses, the element is skipped.
#pragma once

#include "webentry/SaisieHttp.h"

namespace qv {

class TSaisieHttpPunitions : public TSaisieHttp {
 public:
  using TSaisieHttp::TSaisieHttp;

 protected:
  void TraiterSaisie(const TypeParametresHttpSaisie& AParametres, TRef<IResultat>& AResultat) override;
};

}  // namespace qv
