// The SMS gateway's client: every exchange is one HTTP POST of an XML document scrambled by
// CryptageSMS.h, answered by a scrambled XML document. Protocols "2.0" and "3.0" are the two
// subclasses; GestionnaireSMS() picks one from the option SMS.VersionGestionnaireSMS.
//
// Transport: libcurl (core/systeme/ClientHttp.h), whatever the option SMS.UtiliserWinInet says,
// with the system's proxy settings (the proxy environment variables). The scheme is the option
// SMS.Protocole: https unless it says "http", which is journalled once per run; the server's
// chain is verified against the system's store, or the PEM file of SMS.FichierAutorites. The
// endpoint is the gateway's host on the scheme's port, or in test mode SMS.NomServeurTest on
// SMS.PortServeurTest.
//
// Answers are untrusted: at most CTailleMaxReponseSMS bytes, parsed by the bounded XML layer
// (no DTD, no entity, no network: a DOCTYPE is refused); entries past the table's 10,000 are
// ignored. Telephone numbers are never journalled. The traces of requests and answers (options
// SMS.TracerEnvoi and SMS.TracerReponse, off by default) are written in the data folder,
// readable by the server's account only.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "core/base/ResourceString.h"
#include "core/base/Types.h"
#include "core/config/Xml.h"

namespace qv {

QV_RESOURCESTRING(SVersionSMSInexistante, u"Version %d du serveur de SMS inexistante")
QV_RESOURCESTRING(SServeurSMSNeRepondPas, u"Le serveur de SMS ne répond pas.")
QV_RESOURCESTRING(SContacterAssistanceSMS, u"Veuillez contacter l'assistance technique de Quorvale.")
QV_RESOURCESTRING(SIncidentServeurSMS, u"Un incident est survenu sur le serveur de SMS.")
QV_RESOURCESTRING(SClientSMSNonAutorise, u"Votre établissement n'est pas abonné au service d'envoi de SMS.")
QV_RESOURCESTRING(SClientSMSNonReference,
                  u"Vérifier que votre numéro d'établissement est correctement renseigné dans Paramètres > "
                  u"ETABLISSEMENT > Identité.")
QV_RESOURCESTRING(SContratSMSResilie, u"L'abonnement de votre établissement au service d'envoi de SMS a été résilié.")
QV_RESOURCESTRING(SErreurInconnueSMS, u"Erreur inconnue (%s). Le Serveur de SMS a répondu \"%s\".")
QV_RESOURCESTRING(SAucunSMSEnvoye, u"Aucun SMS envoyé")
QV_RESOURCESTRING(SEnvoiSMSImpossible, u"Envoi impossible")
QV_RESOURCESTRING(SErreurCommunicationSMS, u"Erreur de communication avec le serveur de SMS")
QV_RESOURCESTRING(SEnvoiSMSEchoue, u"L'envoi des SMS a échoué.")
QV_RESOURCESTRING(SConseilVerifiez, u"Vérifiez :")
QV_RESOURCESTRING(SConseilConnexion, u"- l'état de votre connexion,")
QV_RESOURCESTRING(SConseilProxy,
                  u"- la configuration de votre proxy dans les paramètres internet de Windows si vous en utilisez un.")
QV_RESOURCESTRING(SDetailErreurRenvoyee, u"Détail de l'erreur renvoyée :")
QV_RESOURCESTRING(SAucunSMSAMettreAJour, u"Aucun SMS à mettre à jour")
QV_RESOURCESTRING(SCommandeSMSIndisponible,
                  u"Cette commande est momentanément indisponible, veuillez réessayer ultérieurement")
QV_RESOURCESTRING(SMiseAJourSMSImpossible, u"Mise à jour impossible")
QV_RESOURCESTRING(SMajSMSEchouee, u"La mise à jour des SMS a échoué.")
QV_RESOURCESTRING(SMajGlobaleSMSEchouee, u"La remise à jour globale des SMS a échoué.")
QV_RESOURCESTRING(SDateSMSIncorrecte, u"'%s' n'est pas une date correcte")
QV_RESOURCESTRING(SIDSMSManquant, u"ID manquant")
QV_RESOURCESTRING(STelephoneSMSManquant, u"Numéro de téléphone manquant")
QV_RESOURCESTRING(SMessageSMSVide, u"Message vide")
QV_RESOURCESTRING(SPortServeurSMSIncorrect, u"Port du serveur de SMS de test incorrect : %d")
QV_RESOURCESTRING(SServeurSMSEnClair, u"Le serveur de SMS est joint en clair (http) : les réglages le demandent.")

// The gateway's host outside test mode.
inline constexpr char16_t CNomServeurSMS[] = u"sms.quorvale.fr";
inline constexpr size_t CTailleTabSMS = 10000;
inline constexpr size_t CTailleMaxReponseSMS = 8u * 1024 * 1024;
inline constexpr Cardinal CTailleLotEnvoiSMS = 100;
inline constexpr Cardinal CTailleLotMajSMS = 50;
inline constexpr size_t CLongueurMaxSMS = 160;
inline constexpr Integer CStatutSMSEnAttente = -1;
inline constexpr Integer CStatutSMSInvalide = 100;

struct TypeEnteteSMS {
  String NoClient;
  String NoEtablissement;
  String Produit;
  Cardinal Version = 0;
  Cardinal SousVersion = 0;
  Cardinal Release = 0;
  Cardinal SousRelease = 0;
  Cardinal IdentUtilConnecte = 0;
  String NomUtilConnecte;
  String NomCategorieSMSType;
  String LibelleSMSType;
  String IpLocale;
};

struct TypeSMS {
  String ID;
  String Telephone;
  String MessageSMS;
  Integer GenreRessourceInt = 0;
  String GenreRessourceStr;
  String NomRessource;
  String ClasseCible;
  String NomCible;
  Integer CodeStatut = 0;
  String Erreur;
  double Cout = 0;
  String NomCategorieSMSType;
  String LibelleSMSType;
};

// At most CTailleTabSMS entries; the operations' counts are bounded by its size.
using TypeTabSMS = std::vector<TypeSMS>;

enum CodeRetourServeurSMS : Byte {
  CRSS_OK,
  CRSS_ClientNonAutorise,
  CRSS_ClientNonReference,
  CRSS_ContratExpire,
  CRSS_ContratResilie,
  CRSS_Erreur
};

// What an exchange reports besides its answer.
struct TypeRetourSMS {
  CodeRetourServeurSMS CodeErreur = CRSS_OK;
  String TexteErreur;
  String TitreErreur;
  TDateTime DateFinContrat = 0;
};

class TGestionnaireSMS {
 public:
  virtual ~TGestionnaireSMS() = default;
  TGestionnaireSMS(const TGestionnaireSMS&) = delete;
  TGestionnaireSMS& operator=(const TGestionnaireSMS&) = delete;

  bool EnvoyerSMS(const TypeEnteteSMS& AEnteteSMS, Cardinal ANombreSMS, TypeTabSMS& ATabSMS, TypeRetourSMS& ARetour);
  bool RecupererListeDeSMS(const TypeEnteteSMS& AEnteteSMS, Cardinal& ANombreSMS, TypeTabSMS& ATabSMS,
                           TypeRetourSMS& ARetour);
  bool RecupererTousLesSMS(const TypeEnteteSMS& AEnteteSMS, Cardinal& ANombreSMS, TypeTabSMS& ATabSMS,
                           TDateTime ADateDebutImport, TDateTime ADateFinImport, TypeRetourSMS& ARetour);
  // Lets transport failures pass.
  bool GetDateEcheance(const TypeEnteteSMS& AEnteteSMS, TypeRetourSMS& ARetour);
  String URLPourFacture(const String& ARNE) const;
  String URLPourEtats(const String& AProduit, const String& AReference, TDateTime ADebut, TDateTime AFin, Integer AGenre,
                      Integer AHauteur, const std::array<Cardinal, 7>& ACouleurs) const;

  bool ModeTest() const { return FModeTest; }
  const String& VersionISMS() const { return FVersionISMS; }
  // The current document: the last request, or the answer that replaced it.
  const TDocumentXml* Document() const { return FXMLDoc ? &*FXMLDoc : nullptr; }
  // The base URL, "scheme://host:port".
  String URLBase() const;

 protected:
  explicit TGestionnaireSMS(bool AModeTest) : FModeTest(AModeTest) {}

  virtual void Initialiser();
  virtual void PreparerEnteteSMS(const TypeEnteteSMS& AEnteteSMS) = 0;
  virtual bool PreparerEnvoiSMS(const TypeEnteteSMS& AEnteteSMS, Cardinal APremier, Cardinal ANombre,
                                TypeTabSMS& ATabSMS) = 0;
  virtual void PreparerMajSMS(Cardinal APremier, Cardinal ANombre, const TypeTabSMS& ATabSMS) = 0;
  virtual void PreparerMajGlobaleSMS(TDateTime ADebut, TDateTime AFin) = 0;
  virtual void LireReponseSMS(TypeTabSMS& ATabSMS, Cardinal& APosition) = 0;
  virtual bool LaReponseEstOK(TypeRetourSMS& ARetour) = 0;

  // The shared forms of the two protocols.
  void PreparerEnteteCommune(const TypeEnteteSMS& AEnteteSMS, bool AVersion30);
  bool PreparerEnvoiCommun(const TypeEnteteSMS& AEnteteSMS, Cardinal APremier, Cardinal ANombre, TypeTabSMS& ATabSMS,
                           bool AVersion30);
  void PreparerMajCommune(Cardinal APremier, Cardinal ANombre, const TypeTabSMS& ATabSMS);
  void PreparerMajGlobaleCommune(TDateTime ADebut, TDateTime AFin);
  void LireReponseCommune(TypeTabSMS& ATabSMS, Cardinal& APosition);
  bool ReponseCommuneEstOK(TypeRetourSMS& ARetour, bool AVerifierVersion);
  // Posts the document to the path, the answer replacing it; the traces' file names.
  void Poster(const String& AChemin, const char16_t* ATraceRequete, const char16_t* ATraceReponse);

  bool FModeTest;
  std::optional<TDocumentXml> FXMLDoc;
  String FVersionISMS;
  String FRequeteEnvoiSMS;
  String FRequeteMajSMS;
  String FRequeteMajGlobaleSMS;
  String FRequeteDateEcheanceSMS;
  String FRequeteFacturesSMS;
  String FRequeteEtatsSMS;
};

// The gateway's two versions: the same exchanges, the 3.0 one with its header's template label
// and its states' request.
template <bool AVersion30>
class TGestionnaireSMSVersion : public TGestionnaireSMS {
 public:
  explicit TGestionnaireSMSVersion(bool AModeTest) : TGestionnaireSMS(AModeTest) { Initialiser(); }

 protected:
  void Initialiser() override;
  void PreparerEnteteSMS(const TypeEnteteSMS& AEnteteSMS) override { PreparerEnteteCommune(AEnteteSMS, AVersion30); }
  bool PreparerEnvoiSMS(const TypeEnteteSMS& AEnteteSMS, Cardinal APremier, Cardinal ANombre, TypeTabSMS& ATabSMS) override {
    return PreparerEnvoiCommun(AEnteteSMS, APremier, ANombre, ATabSMS, AVersion30);
  }
  void PreparerMajSMS(Cardinal APremier, Cardinal ANombre, const TypeTabSMS& ATabSMS) override {
    PreparerMajCommune(APremier, ANombre, ATabSMS);
  }
  void PreparerMajGlobaleSMS(TDateTime ADebut, TDateTime AFin) override { PreparerMajGlobaleCommune(ADebut, AFin); }
  void LireReponseSMS(TypeTabSMS& ATabSMS, Cardinal& APosition) override { LireReponseCommune(ATabSMS, APosition); }
  bool LaReponseEstOK(TypeRetourSMS& ARetour) override { return ReponseCommuneEstOK(ARetour, !AVersion30); }
};
template <>
void TGestionnaireSMSVersion<false>::Initialiser();
template <>
void TGestionnaireSMSVersion<true>::Initialiser();
using TGestionnaireSMSV20 = TGestionnaireSMSVersion<false>;
using TGestionnaireSMSV30 = TGestionnaireSMSVersion<true>;

// The option SMS.VersionGestionnaireSMS: 20 or 30, in the mode of SMS.ModeTest; any other value
// raises "Version %d du serveur de SMS inexistante".
std::unique_ptr<TGestionnaireSMS> GestionnaireSMS();

// The three lines of advice after a communication failure, joined by CR LF.
String ConseilsCommunicationSMS();

}  // namespace qv
