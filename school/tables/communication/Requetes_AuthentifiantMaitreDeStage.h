// The internship tutors' logins: own, digital workspace and CAS.
#pragma once

#include "school/tables/people/Requetes_Authentifiant.h"

namespace qv {

class TXiMaitreDeStage;
extern template class TRequetesAuthentifiantDe<TXiMaitreDeStage>;

class TRequetesAuthentifiantMaitreDeStage : public TRequetesAuthentifiantDe<TXiMaitreDeStage> {
 public:
  TRequetesAuthentifiantMaitreDeStage(TXiAuthentifiant* AAuthentifiants, TXiMaitreDeStage* APersonnes)
      : TRequetesAuthentifiantDe(AAuthentifiants, APersonnes, GConnex_MaitresStages) {}
};

}  // namespace qv
