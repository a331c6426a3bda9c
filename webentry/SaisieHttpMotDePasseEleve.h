// The web entry of a guardian setting the password of one of his pupils (kind MotDePasseEleve).
//
//   Eleve              the pupil, required
//   MotDePasseNouveau  string, required
//
// Accepted only in the parents' spaces (2, 7) from a guardian linked to the pupil, the pupil
// being the request's member; a pupil changes his own through the kind MotDePasse, with his old
// one. Any other request, or a change the service refuses, is the error "Modifier mot de passe
// eleve echec", nothing changed. The password is stored upper-cased and ciphered.
#pragma once

#include "webentry/SaisieHttp.h"

namespace qv {

class TSaisieHttpMotDePasseEleve : public TSaisieHttp {
 public:
  using TSaisieHttp::TSaisieHttp;

 protected:
  void TraiterSaisie(const TypeParametresHttpSaisie& AParametres, TRef<IResultat>& AResultat) override;
};

}  // namespace qv
