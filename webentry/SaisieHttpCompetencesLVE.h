// The web entry of the modern language that counts for a pupil's diploma record (kind
// Competences_LVE): the pupil's record at the stage "P3" is given his "LVE-A2" pillar link of
// that stage for the service, the record made when he has none.
//
//   Service   N the language's service, required
//   Eleve     N the pupil, required
//
// A teacher writes only for a service he teaches, a staff member only for a pupil of one of his
// classes; anyone else is refused with "Droits insuffisants", nothing written. A change the
// service refuses is skipped; nothing is answered.
#pragma once

#include "webentry/SaisieHttp.h"

namespace qv {

class TSaisieHttpCompetencesLVE : public TSaisieHttp {
 public:
  using TSaisieHttp::TSaisieHttp;

 protected:
  void TraiterSaisie(const TypeParametresHttpSaisie& AParametres, TRef<IResultat>& AResultat) override;
};

}  // namespace qv
