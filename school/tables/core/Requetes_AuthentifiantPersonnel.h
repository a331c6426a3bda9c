// The staff's logins: own, digital workspace and CAS, of the connection kind they share with
// the teachers.
#pragma once

#include "school/tables/people/Requetes_Authentifiant.h"

namespace qv {

class TXiPersonnel;
extern template class TRequetesAuthentifiantDe<TXiPersonnel>;

class TRequetesAuthentifiantPersonnel : public TRequetesAuthentifiantDe<TXiPersonnel> {
 public:
  TRequetesAuthentifiantPersonnel(TXiAuthentifiant* AAuthentifiants, TXiPersonnel* APersonnes)
      : TRequetesAuthentifiantDe(AAuthentifiants, APersonnes, GConnex_PersonnelProfs) {}
};

}  // namespace qv
