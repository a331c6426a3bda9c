// The HTTP and HTTPS client with which the server calls out (over libcurl): a client is one
// host and port on a process-wide session; a request is one method and path on it, executed
// synchronously, or asynchronously when the client was given a waiting interface.
//
// Every failure raises EExceptionWinhttp. An HTTP status other than success is no failure:
// callers read StatutReponse and decide. Server certificates are always verified. The platform's
// default time-outs apply: 60 seconds to connect, and a transfer that stays idle 30 seconds
// fails. A response body is kept in memory up to TailleMaximaleReponse bytes; a longer one
// fails with a clear message.
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "core/base/I_AttenteRetourAsynchrone.h"
#include "core/base/TravailArrierePlan.h"
#include "core/objets/ObjetInterfacable.h"
#include "core/systeme/SessionWinHttp.h"

typedef void CURL;
struct curl_slist;

namespace qv {

QV_RESOURCESTRING(SReponseHttpTropGrande, u"La réponse http dépasse la taille maximale de %d octets.")
QV_RESOURCESTRING(SServeurHttpInvalide, u"Nom de serveur http invalide : \"%s\"")
QV_RESOURCESTRING(SMethodeHttpInvalide, u"Méthode http invalide : \"%s\"")

constexpr long CDelaiConnexionHttp = 60;    // seconds
constexpr long CDelaiInactiviteHttp = 30;   // seconds without a byte received or sent
constexpr size_t CTailleMaximaleReponseHttp = 64u * 1024 * 1024;
constexpr size_t CTailleValeurEnteteHttp = 500;  // characters, terminating zero included

class TClientHttp {
 public:
  // AAttente given: asynchronous requests; null: synchronous. APortIp 0 takes the scheme's
  // default port. An invalid server name raises EExceptionWinhttp.
  TClientHttp(TRef<IAttenteRetourAsynchrone> AAttente, StringView AServeur, Word APortIp);
  ~TClientHttp();
  TClientHttp(const TClientHttp&) = delete;
  TClientHttp& operator=(const TClientHttp&) = delete;

  const TRef<IAttenteRetourAsynchrone>& Attente() const { return FAttente; }
  const std::string& Serveur() const { return FConnexion.FServeur; }
  Word PortIp() const { return FConnexion.FPortIp; }
  const std::string& AgentUtilisateur() const { return FConnexion.FAgentUtilisateur; }

 private:
  struct TypeConnexionHttp {
    std::string FServeur;  // UTF-8, an IPv6 address between brackets
    Word FPortIp = 0;
    std::string FAgentUtilisateur;
  };
  TypeConnexionHttp FConnexion;
  TRef<IAttenteRetourAsynchrone> FAttente;
};

// The waits of a request made by a job of TTravailArrierePlan: a moment each (50 ms at most),
// the request abandoned (Attendre raises) when the pool is being freed, so that a server that
// stops never waits for an outside service.
class TAttenteTravailHttp : public TObjetInterfacable, public virtual IAttenteRetourAsynchrone {
  QV_INTERFACES(TObjetInterfacable, IAttenteRetourAsynchrone)
 public:
  explicit TAttenteTravailHttp(const TAvancementTravail* AAvancement)
      : TObjetInterfacable(true), FAvancement(AAvancement) {}
  void Attendre() override;
  void Signaler() override;

 private:
  const TAvancementTravail* FAvancement;
  std::mutex FVerrou;
  std::condition_variable FSignal;
  bool FSignale = false;
};

// The failing step and its code, as an asynchronous request reports them.
struct TypeResultatAsynchroneHttp {
  Cardinal dwResult = 0;
  Cardinal dwError = 0;
};

// A client certificate for a request: PEM files of the certificate and its private key.
struct TypeCertificatClient {
  String FichierCertificat;
  String FichierCle;
  String MotDePasseCle;  // empty when the key is not protected
};

class TRequeteHttp {
 public:
  // AParamUrl is the path and query; characters that cannot appear in a request line are
  // percent-encoded. The client's settings are copied: the request does not need it later.
  TRequeteHttp(const TClientHttp& AClientHttp, StringView AMethode, StringView AParamUrl, Boolean AHttps);
  // Abandons a transfer still running and waits for its thread.
  ~TRequeteHttp();
  TRequeteHttp(const TRequeteHttp&) = delete;
  TRequeteHttp& operator=(const TRequeteHttp&) = delete;

  // Sends the body (none when empty) with the additional headers (lines separated by CR LF)
  // and receives the response into Reponse.
  void Executer(const TBytes& ACorps = {}, StringView AEntetes = {});
  void AjouterCertificatClient(const TypeCertificatClient& ACertificat);
  // The PEM file of the authorities that the server's chain is verified against, in place of the
  // system's store (empty: the system's store).
  void SetFichierAutorites(StringView AFichier) { FFichierAutorites = AFichier; }

  // The status code as text ("200"), the status text ("OK") and the content type of the
  // response; empty before a response, when there is none, or past 499 characters.
  String StatutReponse() const;
  String StrStatutReponse() const;
  String TypeMimeReponse() const;
  const TBytes& Reponse() const { return FReponse; }

  size_t TailleMaximaleReponse() const { return FTailleMaximaleReponse; }
  void SetTailleMaximaleReponse(size_t ATaille) { FTailleMaximaleReponse = ATaille; }
  // Redirections are followed unless the caller wants the answer of the URL it named alone
  // (a redirection then comes back as its own status, "301", "302"...).
  Boolean SuivreRedirections() const { return FSuivreRedirections; }
  void SetSuivreRedirections(Boolean ASuivre) { FSuivreRedirections = ASuivre; }

 private:
  static size_t RecevoirCorps(char* ADonnees, size_t ATaille, size_t ANombre, void* ARequete);
  static size_t RecevoirEntete(char* ADonnees, size_t ATaille, size_t ANombre, void* ARequete);
  static int Progression(void* ARequete, Int64, Int64, Int64, Int64);

  void Preparer(const TBytes& ACorps, StringView AEntetes);
  void Transferer();  // on the transfer thread in asynchronous mode
  void Terminer();
  [[noreturn]] void LeverEchec(Cardinal ACode);

  CURL* FRequete = nullptr;
  TRef<IAttenteRetourAsynchrone> FAttente;
  TBytes FReponse;
  Boolean FTraitee = false;
  Boolean FErreur = false;
  TypeResultatAsynchroneHttp FCodeErreur;
  mutable std::mutex FSectionCritique;  // guards FTraitee, FErreur, FCodeErreur

  std::string FUrl;
  std::string FMethode;
  std::string FAgentUtilisateur;
  Boolean FHttps;
  TBytes FCorps;
  curl_slist* FEntetes = nullptr;
  TypeCertificatClient FCertificat;
  Boolean FAvecCertificat = false;
  String FFichierAutorites;
  size_t FTailleMaximaleReponse = CTailleMaximaleReponseHttp;
  Boolean FSuivreRedirections = true;
  // Written by the transfer only, read once it has ended.
  Boolean FReponseTropGrande = false;
  std::string FStatutTexte;
  char FTamponErreur[256];
  std::thread FFil;
  std::atomic<bool> FAbandon{false};
};

}  // namespace qv
