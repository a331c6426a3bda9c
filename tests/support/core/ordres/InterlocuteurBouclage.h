// A client's side for the tests of orders: each order goes through a receiving transport of the
// same process, as if it came on connection FExpediteur, and its reply is read back into it.
#pragma once

#include <gtest/gtest.h>

#include "core/ordres/ComportementSynchrone.h"
#include "core/ordres/Interlocuteur.h"
#include "core/ordres/TransportOrdresReseau.h"

namespace qv::test {

class TInterlocuteurBouclageEssai : public TInterlocuteur, public virtual IComportementSynchrone {
  QV_INTERFACES(TInterlocuteur, IComportementSynchrone)
 public:
  TInterlocuteurBouclageEssai(TTransportOrdresReseau& ATransport, Integer AGenreServeur, Cardinal AExpediteur)
      : TInterlocuteur(AGenreServeur, &TComportementSynchrone::Instance()), FExpediteur(AExpediteur), FTransport(ATransport) {}
  void ExecuterOrdre(TOrdreReseau* AOrdre, Integer, TRef<IResultat>& AResultat) override {
    Requete = TTransportOrdresReseau::EcrireRequete(AOrdre);
    Reponse.clear();
    ASSERT_TRUE(FTransport.ReceptionOrdre(GetTypeClient(), Requete, FExpediteur, Reponse));
    TTransportOrdresReseau::LireReponse(AOrdre, Reponse, AResultat);
  }
  Cardinal FExpediteur;
  TBytes Requete, Reponse;

 private:
  TTransportOrdresReseau& FTransport;
};

}  // namespace qv::test
