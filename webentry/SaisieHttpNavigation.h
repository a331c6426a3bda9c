// The web entries of the pages a user visited (kinds Navigation, Presence and Deconnexion): one
// access counted per tab, space and day.
//
//   NavigationUtilisateur*  each with an element Onglet, G the tab (0 when missing)
//
// The day is today's local date without time; a tab's first access of the day makes its row.
#pragma once

#include "webentry/SaisieHttp.h"

namespace qv {

class TSaisieHttpNavigation : public TSaisieHttp {
 public:
  using TSaisieHttp::TSaisieHttp;

 protected:
  void TraiterSaisie(const TypeParametresHttpSaisie& AParametres, TRef<IResultat>& AResultat) override;
};

}  // namespace qv
