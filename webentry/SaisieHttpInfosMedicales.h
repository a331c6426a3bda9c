// The web entry of a pupil's medical file (kind InfoMedicales): the doctor's name and telephone,
// the parents' comment, and the allergies and restrictions the file names.
//
//   Eleve          N the pupil (none: nothing is done)
//   NomMedecin, TelephoneMedecin, Commentaire   strings, an absent one written empty
//   Allergies      Allergie children, Restrictions  Restriction children: N a medical
//                  information, the Boolean Actif (absent: false); an active one is linked to the
//                  file, an inactive one's link deleted
//
// A file is made with the doctor's name for a pupil who has none and given to him; when it
// cannot be made, the allergies and restrictions are left. Only the request's member pupil's file
// is written (the guardian's child, the pupil himself), or, in the staff's space, by a staff
// member whose group holds the infirmary right; anyone else is refused with "Droits
// insuffisants", nothing written. A change a service refuses is skipped.
#pragma once

#include "webentry/SaisieHttp.h"

namespace qv {

class TSaisieHttpInfosMedicales : public TSaisieHttp {
 public:
  using TSaisieHttp::TSaisieHttp;

 protected:
  void TraiterSaisie(const TypeParametresHttpSaisie& AParametres, TRef<IResultat>& AResultat) override;
};

}  // namespace qv
