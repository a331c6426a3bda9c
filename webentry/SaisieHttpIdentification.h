// The web entry of a user who logged in (kind Identification): the day of the connection marked
// in the user's statistics of the space, and a teacher's last connection date.
//
//   DerniereConnexion  date and time, required in the spaces 1 to 5 and 13 ("Erreur xml" when
//                      missing or no date)
//
// The day sets bit d of word m-1 of the user's connection days (rank 0), made when he has none;
// a day already marked changes nothing. A statistics change the service refuses is skipped.
#pragma once

#include "webentry/SaisieHttp.h"

namespace qv {

class TSaisieHttpIdentification : public TSaisieHttp {
 public:
  using TSaisieHttp::TSaisieHttp;

 protected:
  void TraiterSaisie(const TypeParametresHttpSaisie& AParametres, TRef<IResultat>& AResultat) override;
};

}  // namespace qv
