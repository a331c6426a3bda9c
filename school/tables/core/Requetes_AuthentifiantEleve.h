// The students' logins: own, digital workspace and CAS.
#pragma once

#include "school/tables/people/Requetes_Authentifiant.h"

namespace qv {

class TXiEleve;
extern template class TRequetesAuthentifiantDe<TXiEleve>;

class TRequetesAuthentifiantEleve : public TRequetesAuthentifiantDe<TXiEleve> {
 public:
  TRequetesAuthentifiantEleve(TXiAuthentifiant* AAuthentifiants, TXiEleve* APersonnes)
      : TRequetesAuthentifiantDe(AAuthentifiants, APersonnes, GConnex_Eleves) {}
};

}  // namespace qv
