// The inspectors' logins: own, digital workspace and CAS.
#pragma once

#include "school/tables/people/Requetes_Authentifiant.h"

namespace qv {

// Ties the shared login queries to the inspectors' table and the connection kind GConnex_Academie;
// the extern declaration keeps including files from instantiating the template again themselves.
class TXiInspecteurPedagogique;
extern template class TRequetesAuthentifiantDe<TXiInspecteurPedagogique>;

class TRequetesAuthentifiantInspecteur : public TRequetesAuthentifiantDe<TXiInspecteurPedagogique> {
 public:
  TRequetesAuthentifiantInspecteur(TXiAuthentifiant* AAuthentifiants, TXiInspecteurPedagogique* APersonnes)
      : TRequetesAuthentifiantDe(AAuthentifiants, APersonnes, GConnex_Academie) {}
};

}  // namespace qv
