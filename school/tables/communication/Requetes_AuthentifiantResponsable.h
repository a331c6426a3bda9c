// The guardians' logins: own, digital workspace and CAS.
#pragma once

#include "school/tables/people/Requetes_Authentifiant.h"

namespace qv {

class TXiResponsable;
extern template class TRequetesAuthentifiantDe<TXiResponsable>;

class TRequetesAuthentifiantResponsable : public TRequetesAuthentifiantDe<TXiResponsable> {
 public:
  TRequetesAuthentifiantResponsable(TXiAuthentifiant* AAuthentifiants, TXiResponsable* APersonnes)
      : TRequetesAuthentifiantDe(AAuthentifiants, APersonnes, GConnex_Resp) {}
};

}  // namespace qv
