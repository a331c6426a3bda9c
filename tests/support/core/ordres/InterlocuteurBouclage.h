// A client's side for the tests of orders: each order goes through a receiving transport of the
// same process, as if it came on connection FExpediteur, and its reply is read back into it.
#pragma once

#include <gtest/gtest.h>

#include <memory>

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

// The order T made with AArguments and sent by connection AExpediteur through ATransport; raises
// the order's error.
template <class T, class... A>
std::unique_ptr<T> EnvoyerParBouclage(TTransportOrdresReseau& ATransport, Integer AGenreServeur, Cardinal AExpediteur,
                                      A&&... AArguments) {
  const auto Client = Creer<TInterlocuteurBouclageEssai>(ATransport, AGenreServeur, AExpediteur);
  std::unique_ptr<T> Ordre(Construire<T>(TRef<IInterlocuteur>(Client.get()), std::forward<A>(AArguments)...));
  TRef<IResultat> Resultat;
  Ordre->Executer(nullptr, 0, Resultat);
  return Ordre;
}

}  // namespace qv::test
