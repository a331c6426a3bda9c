// The SMTP client: one connection to the configured server, greeted (EHLO or HELO), secured
// with TLS (implicit from the first byte, or STARTTLS), authenticated with AUTH LOGIN, then any
// number of messages (MAIL FROM, RCPT TO, DATA) and QUIT.
//
// The exchange blocks the thread that runs it, so it runs off the event loop (a job of
// TTravailArrierePlan, as TEnvoiCourriersHtml launches it); Interrompre may be called from any
// thread, and every wait sees it within 50 ms. Commands are sent in US-ASCII (a character
// outside it becomes its best fit or "?"), replies read back the same way.
//
// What the server says is bounded: a reply longer than CTailleMaximaleReponseSmtp fails the step.
// Security: with STARTTLS chosen (neither implicit TLS nor IgnorerStartTls), a server that does
// not offer it, or greets without ESMTP, ends the session before anything is sent; AUTH LOGIN
// outside TLS is refused unless AutoriserAuthentificationEnClair; an address holding CR, LF or
// NUL is refused before the message's first command.
#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <vector>

#include "core/base/Exception.h"
#include "core/base/ResourceString.h"
#include "core/base/Types.h"
#include "core/systeme/Base64.h"
#include "messaging/SessionTLS.h"
#include "messaging/TypeParametresSmtp.h"

namespace qv {

class TCustomTraceur;

QV_RESOURCESTRING(SDelaiSmtpDepasse, u"Délai d'attente dépassé, le serveur SMTP n'a pas répondu.")
QV_RESOURCESTRING(SEnvoiCourrierInterrompu, u"L'envoi d'un courrier électronique a été interrompu.")
QV_RESOURCESTRING(SEchecEchangeSmtp, u"Echec de l'échange SMTP. Message du serveur : %s")
QV_RESOURCESTRING(SErreurSocketAsynchrone, u"Erreur socket asynchrone %d")
QV_RESOURCESTRING(SCourrierSansDestinataire, u"Impossible d'envoyer un courrier électronique sans destinataire.")
QV_RESOURCESTRING(SCourrierNonDelivreA, u"Le courrier électronique n'a pas pu être délivré à %s.")
QV_RESOURCESTRING(SCourrierNonDelivreAListe, u"Le courrier électronique n'a pas pu être délivré à :")
QV_RESOURCESTRING(SStartTlsNonPropose,
                  u"Le serveur SMTP ne propose pas STARTTLS : la session est abandonnée sans rien envoyer.")
QV_RESOURCESTRING(SAuthentificationEnClair,
                  u"L'authentification SMTP sans TLS est refusée : le mot de passe circulerait en clair.")
QV_RESOURCESTRING(SCaractereInterditSmtp, u"Caractère de fin de ligne ou nul interdit dans : %s")
QV_RESOURCESTRING(SDestinataireHorsDomaineInterne,
                  u"Message interne : destinataire hors du domaine interne écarté : %s")

// The end of a line of the dialogue and of the message texts.
inline const String CRLFSmtp = u"\r\n";

// A reply of the server, at most.
constexpr size_t CTailleMaximaleReponseSmtp = 1 << 20;

// Raises EConvertError with SCaractereInterditSmtp when AValeur holds CR, LF or NUL: a header
// value or an address that would end its line and start another.
void VerifierSansFinDeLigne(StringView AValeur);

// Base64 (core/systeme/Base64.h) over the text's Windows-1252 bytes.
String EncoderBase64Chaine(StringView ATexte);

class TClientSmtp {
 public:
  TClientSmtp(const TypeParametresSmtp& AParametres, TCustomTraceur* ATraceur);
  ~TClientSmtp();
  TClientSmtp(const TClientSmtp&) = delete;
  TClientSmtp& operator=(const TClientSmtp&) = delete;

  void DebutSessionSmtp();
  // One message: ADonnees its complete text (lines ending in CR LF), ADestinataires the bare
  // envelope addresses.
  void Envoyer(const String& ADonnees, const std::vector<String>& ADestinataires);
  // QUIT and disconnection; never raises.
  void FinSessionSmtp() noexcept;
  void Tester();
  // From any thread: the current or next wait raises the abort (EAbort); never cleared.
  void Interrompre() { FInterrompu = true; }

  const TSessionTLSClient& SessionTLS() const { return FSessionTLS; }
  // The recipients that the internal-mail filter dropped, in order (journalled by the caller).
  const std::vector<String>& DestinatairesEcartes() const { return FDestinatairesEcartes; }

 private:
  String Connecter();
  String EnvoyerEhlo();
  String EnvoyerStartTls();
  String DebutTLS();
  void FinTLS();
  String EnvoyerAuthLogin();
  String EnvoyerIdentifiantBase64();
  String EnvoyerMotDePasseBase64();
  String EnvoyerMailFrom();
  String EnvoyerRcptTo(const String& ADestinataire);
  String EnvoyerData();
  String EnvoyerDonnees(const String& ADonnees);
  String EnvoyerRSet();
  String EnvoyerQuit();
  void Deconnecter() noexcept;

  String EnvoyerCommande(const String& ALigne);
  String LireReponse();
  String LecteurClair();
  String LecteurTLS();
  void EtapeAttente(std::chrono::steady_clock::time_point ADebut, short AEvenements);
  void EnvoyerOctets(const TBytes& AOctets);
  void VerifierInterruption() const;
  void AjouterErreurSocket(int ACode);
  String SalutationEtReponse();
  void Tracer(const String& ATexte);
  static void VerifierReponse(const String& AReponse, StringView ACode);

  TCustomTraceur* FTraceur;
  TypeParametresSmtp FParametres;
  int FSocket = -1;
  String FErreursSocket;
  TSessionTLSClient FSessionTLS;
  Boolean FESmtp = false;
  Boolean FReinitialisationNecessaire = false;
  std::atomic<bool> FInterrompu{false};
  std::vector<String> FDestinatairesEcartes;
};

}  // namespace qv
