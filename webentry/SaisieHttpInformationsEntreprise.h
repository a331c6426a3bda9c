// The web entry of a tutor's company details (kind Entreprise), in the companies' space only:
// the strings Fax, TelephoneFixe, SIRET, URSSAF under the root, and under Responsable the person
// in charge's Nom, Prenoms, EMail, TelephoneFixe, Fax and Civilite (N the title; present without
// one, it clears the title). Every value is optional: an absent one changes nothing.
//
// Another space is refused with "Erreur espace", a user who is no tutor with "Erreur MaitreDeStage
// non trouvé", before anything changes. A change the service refuses is skipped.
#pragma once

#include "webentry/SaisieHttp.h"

namespace qv {

class TSaisieHttpInformationsEntreprise : public TSaisieHttp {
 public:
  using TSaisieHttp::TSaisieHttp;

 protected:
  void TraiterSaisie(const TypeParametresHttpSaisie& AParametres, TRef<IResultat>& AResultat) override;
};

}  // namespace qv
