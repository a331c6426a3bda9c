// The web entry of a teacher changing his web login (kind Identifiant), confirmed by his
// password.
//
//   MotDePasse, IdentifiantNouveau  strings, required
//
// Only in the teachers' space (else the critical "[TSaisieHttpIdentifiant] Genre espace
// incorrect"). A password that does not match the stored one, or a login the service refuses,
// is the error "Modifier identifiant professeur echec", nothing changed. The login is stored
// trimmed and upper-cased.
#pragma once

#include "webentry/SaisieHttp.h"

namespace qv {

class TSaisieHttpIdentifiant : public TSaisieHttp {
 public:
  using TSaisieHttp::TSaisieHttp;

 protected:
  void TraiterSaisie(const TypeParametresHttpSaisie& AParametres, TRef<IResultat>& AResultat) override;
};

}  // namespace qv
