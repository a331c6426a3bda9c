// The connection settings form without its display: the user's fields, the frame of the server
// part, the checks, the profiles offered by the server, and the SMS gateway's test with its
// messages. TDemandeParametresInternet::EditerParametres runs it on a copy of the settings
// through the display the screens give; installed as the settings' form
// (DefinirDemandeParametresSmtp), it completes the settings before a mail is sent.
#pragma once

#include <functional>

#include "core/base/ResourceString.h"
#include "messaging/FrameParametresMessagerie.h"
#include "messaging/ServiceProfilsMessagerie.h"

namespace qv {

QV_RESOURCESTRING(SNomExpediteurObligatoire, u"Vous devez spécifier le nom de l'expéditeur.")
QV_RESOURCESTRING(SAdresseExpediteurObligatoire, u"Vous devez spécifier l'adresse électronique de l'expéditeur.")
QV_RESOURCESTRING(SAdresseCopiesObligatoire, u"Vous devez spécifier l'adresse électronique de destination des copies.")
QV_RESOURCESTRING(STitreSMSEtablie, u"La communication avec le serveur de SMS a pu être établie à partir de ce poste")
QV_RESOURCESTRING(SRappelIdentifiantSMS,
                  u"Pensez à renseigner le numéro d'identification de l'établissement dans « Paramètres > "
                  u"Etablissement > Identité ».")
QV_RESOURCESTRING(STitreSMSImpossible, u"L'envoi de SMS est impossible")
QV_RESOURCESTRING(SConseilProxyWindows,
                  u"- Si vous utilisez un proxy, vérifiez que ce dernier est bien déclaré dans les paramètres internet "
                  u"de windows.")
QV_RESOURCESTRING(SConseilPanneauProxy,
                  u"  Allez dans « Panneau de configuration > Options internet > Connexion > Paramètres réseau ».")
QV_RESOURCESTRING(SConseilAntiVirus, u"- Vérifiez que votre anti-virus ne bloque pas le processus %0:s.")
QV_RESOURCESTRING(SConseilPareFeuPoste,
                  u"- Vérifiez que le pare-feu de votre ordinateur autorise le processus %0:s à utiliser le port http (80).")
QV_RESOURCESTRING(SConseilPareFeuReseau,
                  u"- Le cas échéant, vérifiez que le pare-feu de votre réseau ne filtre pas ce qui transite par le port "
                  u"http (80).")

class TFicheParametresInternet {
 public:
  // The server's profiles, when a service is given (a failure counts as no profile).
  explicit TFicheParametresInternet(TRef<IServiceProfilsMessagerie> AProfils = {});

  void Charger(const TypeParametresSmtp& AParametres);
  void Lire(TypeParametresSmtp& AParametres) const;
  // The user's fields, then the frame; on success the settings are confirmed.
  bool Valider(TypeEchecValidation& AEchec);

  // "Récupérer un profil de messagerie" is shown when the server offers profiles; choosing one
  // loads its server part into the frame, the user's fields left as they are.
  bool BoutonProfilsVisible() const { return !FProfils.empty(); }
  const TArrayProfilMessagerie& Profils() const { return FProfils; }
  void ChoisirProfil(size_t AIndice);

  String NomExpediteur;
  String AdresseExpediteur;
  String AdresseReponse;
  bool ConserverUneCopie = false;
  String AdresseDesCopies;
  TFrameParametresMessagerie Frame;

 private:
  bool FConfirmes = false;
  TArrayProfilMessagerie FProfils;
};

// The outcome of "Tester l'envoi de SMS", as its box shows it.
struct TypeResultatTestSMS {
  bool Reussi = false;
  String Titre;
  String Message;
};
// Asks the gateway (GestionnaireSMS) its contract's end date with the test header; succeeds
// when no exception was raised, whatever the gateway answered. The system's proxy flags are not
// read here: a failure gives the advice on the proxy, the anti-virus and the firewalls.
// No caller on this server: the form is the administration window's, which it does not show,
// and neither its served operations nor the messaging profiles' service offer these tests.
TypeResultatTestSMS TesterEnvoiSMS();

class TDemandeParametresInternet {
 public:
  // Shows the form modally; true when the operator validated it.
  using TAffichage = std::function<bool(TFicheParametresInternet& AFiche)>;
  // The form loaded from AParametres, with the profiles' service when the server offers one;
  // validated, AParametres receives what it holds; otherwise it is unchanged.
  static bool EditerParametres(TypeParametresSmtp& AParametres, const TAffichage& AAffichage,
                               TRef<IServiceProfilsMessagerie> AProfils = {});
};

}  // namespace qv
