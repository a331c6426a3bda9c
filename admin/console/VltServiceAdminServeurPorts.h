// The console's ports over the server core that the program assembles: the server's state
// ("PortEtatServeur"), users ("PortGestionUtilisateurs"), publication ("PortPublicationServeur") and DozeZod ("PortDozeZod").
// Each call looks up its administration interface in the extension dictionary.
//
// - GetClientsConnectes: the TCP connections, then the UDP peers; both login codes travel empty
//   (a connection's logins are never deciphered for the console).
// - ArreterMiseEnService: the stop asks TIHMGestionPublicationConsoleAdmin whether to go on while
//   clients are connected; a refused stop is REDesactivationImpossibleClientsConnectes.
// - SetMotDePasseSPR changes the supervisor's password in the users base only (8 characters at
//   least, upper-cased); RemplacerFichierProfils takes only a file of the download folder
//   ("|TELECHARGEMENT|\\..."), which the users-base manager opens as a users base before it
//   replaces the base whole.
// - The DozeZod exports and report go to the DozeZod synchronisation manager
//   (IGestionSynchroDozeZod) only while the stored settings are active, APath a file name of its
//   exchange folder; active without a manager they are refused.
#pragma once

#include "http/InvocateurSoap.h"
#include "admin/served/AdminPublication.h"

namespace qv {

// The console's answer to "stop while clients are connected?": AForcerArret.
class TIHMGestionPublicationConsoleAdmin : public TObjetInterfacable, public virtual IConfirmationArret {
  QV_INTERFACES(TObjetInterfacable, IConfirmationArret)
 public:
  explicit TIHMGestionPublicationConsoleAdmin(bool AForcerArret) : TObjetInterfacable(true), FForcerArret(AForcerArret) {}
  bool Confirmer(const String& AQuestion) override;
  // Raises REDesactivationImpossibleClientsConnectes with the question kept when the stop was
  // refused.
  void Verifier() const;

 private:
  bool FForcerArret;
  String FMessage;
  bool FRefus = false;
};

TPortSoap PortEtatServeur();
TPortSoap PortGestionUtilisateurs();
TPortSoap PortPublicationServeur();
TPortSoap PortDozeZod();

}  // namespace qv
