// TQvServeurHttp: the administration console's HTTP server, on the main thread's event loop,
// and TQvConnexionHttp, one accepted connection with the request it is reading.
//
// The socket layer is Boost.Beast's request parser over Asio (only ServeurHttp.cpp sees them):
// it reads the request line, the header lines and the body. What the server adds:
// - every GET, HEAD and POST goes to the dispatcher (AiguilleurHttp.h); a handler's exception
//   becomes a 500, carrying its message when it is of the program's Exception family (any
//   other's text goes to the traces only); no handler, 404; other methods "501 Unimplemented";
// - a POST's handler checks the caller (Verifier) on the header: a refused caller is answered
//   before the body is read and the connection closes; an accepted one's body is then read,
//   held as it arrives (never reserved from its declared length), and ComposerReponse runs;
// - the response is coded (GestionnaireCompresseursHttp.h) and its header written by
//   ComposerEntete in a fixed order; everything that happens is an event for the journals;
// - limits on what a client sends: a header of at most TailleMaxEntete bytes (else 400); a POST
//   must declare its length (else 411, a chunked body too), at most TailleMaxCorps bytes (else
//   413, the body not read); a request must be whole within DelaiRequeteSec seconds of its
//   first byte; what the parser refuses (no or a malformed version, a length that is not a
//   number, a bad header line) gets 400 in "HTTP/1.0"; each of these closes the connection;
// - a connection without traffic for KeepAliveTimeSec seconds is closed (checked every
//   IntervalleKeepAliveMs on a main-thread timer, so that tests drive it with the steady clock
//   of core/base/Timer.h); on each accepted connection, at most once every
//   IntervalleVerification seconds, the connections idle too long by their dates (Now(),
//   refreshed by each request line and each response) are closed.
// A response's header and body leave in one write, the body never copied into the header's
// buffer; a shared body (TCorpsHttpPartage) is sent from its own bytes, coded once. While no
// journal is active, no event is made.
// Bytes after a body are the next request; the number of requests on one connection is free.
#pragma once

#include <map>
#include <memory>
#include <optional>

#include "core/base/Asio.h"
#include "core/base/Timer.h"
#include "core/serial/FluxSerialisable.h"
#include "core/serial/QVIPAddress.h"
#include "http/AiguilleurHttp.h"
#include "http/EvenementHttp.h"
#include "http/FormatCompressionHttp.h"
#include "http/GestionnaireCompresseursHttp.h"
#include "http/ReponseHttp.h"

namespace qv {

class TQvServeurHttp;

class TQvConnexionHttp : public std::enable_shared_from_this<TQvConnexionHttp> {
 public:
  TQvConnexionHttp(TQvServeurHttp& AServeur, asio::ip::tcp::socket ASocket);
  ~TQvConnexionHttp();
  TQvConnexionHttp(const TQvConnexionHttp&) = delete;
  TQvConnexionHttp& operator=(const TQvConnexionHttp&) = delete;

  TQvServeurHttp& Serveur() const { return FServeur; }

  // The accepted codings of Accept-Encoding.
  TListeFormatsCompressionHttp FormatsCompressionAcceptes() const;
  // The Content-Type up to its first ";".
  String TypeContenu() const;
  // What follows "boundary=" in the Content-Type, as written (quotes included); empty when absent.
  String Frontiere() const;
  // A named parameter of the query, else (POST) of a URL-encoded body or a multipart part;
  // AHexa reads a query or URL-encoded value as hexadecimal pairs of UTF-8 bytes. Empty when
  // absent.
  void GetParametre(StringView ANom, Boolean AHexa, String& AValeur) const;
  // The content of the uploaded part ANom of a multipart POST (an empty stream otherwise) and
  // its file name.
  std::unique_ptr<TFluxSerialisable> FluxFichierPoste(StringView ANom, String& ANomFichier) const;
  // Closes the connection when it has been idle too long (see ServeurHttp.h).
  void VerifierInactivite();
  // Closes the socket now; the connection leaves the server.
  void Fermer();
  Boolean Fermee() const { return FFermee; }

  // The request.
  String Methode;         // upper-cased
  String Version;         // "HTTP/1.0" or "HTTP/1.1"
  String Cible;           // the target as received
  String Chemin;          // the path dispatched ("/" when empty)
  String Parametres;      // the query, after "?"
  TStringDynArray EnTetes;  // the header lines, "Name: value"
  Int64 ContentLength = 0;
  String ContentType, Accept, Referer, AcceptLanguage, AcceptEncoding, UserAgent, Authorization, Cookie, Host,
      HostNom, HostPort, Connection;
  Boolean KeepAlive = false;
  String PeerAddr;
  String LocalAddr;
  Word LocalPort = 0;

  // What the server adds to a connection.
  Integer NumeroConnexion;
  Integer TailleDonneesRecues = 0;
  String SuiviConnexion;
  String XForwardedFor;
  TDateTime DateCreation;
  TDateTime DateDerniereActivite;
  Integer DelaiSansActivite = 61;
  Integer DelaiInactivite = 301;
  TBytes DonneesRecues;

 private:
  friend class TQvServeurHttp;
  struct TTransport;

  void Demarrer();
  void Lire();
  void Traiter();
  bool TraiterEntete();
  void TraiterCorps();
  void Repondre(TypeGenreRequeteHttp AGenre, Boolean AAvecCorps);
  void RefuserEtFermer(TReponseHttp& (TReponseHttp::*AStatut)(), bool AVersion10);
  void Ecrire(std::string AOctets, bool AGarder);
  // The header, then the body (its own bytes or shared ones), in one write.
  void Ecrire(std::string AEntete, TBytes ACorps, std::shared_ptr<const TBytes> ACorpsPartage, bool AGarder);
  void Vidanger();
  void ViderRequete();

  TQvServeurHttp& FServeur;
  std::unique_ptr<TTransport> FTransport;
  Boolean FFermee = false;
};

class TQvServeurHttp {
 public:
  // A server of class T, built and given its journal manager, compressors and dispatcher (the
  // three virtual steps a subclass may replace).
  template <class T = TQvServeurHttp, class... A>
  static std::unique_ptr<T> Creer(A&&... AArguments) {
    auto S = std::make_unique<T>(std::forward<A>(AArguments)...);
    S->Initialiser();
    return S;
  }
  explicit TQvServeurHttp(asio::io_context& AContexte);
  TQvServeurHttp();
  virtual ~TQvServeurHttp();
  TQvServeurHttp(const TQvServeurHttp&) = delete;
  TQvServeurHttp& operator=(const TQvServeurHttp&) = delete;

  TAiguilleurHttp& Aiguilleur() { return *FAiguilleur; }
  TGestionnaireJournauxHttp& GestionnaireJournaux() { return *FGestionnaireJournaux; }
  TGestionnaireCompresseursHttp& GestionnaireCompresseurs() { return *FGestionnaireCompresseurs; }

  // Opens the listening socket (Addr, Port; port 0 takes a free one, PortLie gives it), then
  // SurServeurDemarre.
  virtual void Start();
  // Closes it, then SurServeurArrete when it was listening.
  void Stop();
  Word PortLie() const;
  Integer NombreConnexions() const { return static_cast<Integer>(FConnexions.size()); }

  // A new response whose connection header follows GestionKeepAlive.
  std::unique_ptr<TReponseHttp> CreerReponse(TQvConnexionHttp& AConnexion);
  virtual std::string ComposerEntete(TQvConnexionHttp& AConnexion, TReponseHttp& AReponse);
  // Codes the body, sends the header and (AAvecCorps) the body, logs, frees the response.
  void EnvoyerReponse(TQvConnexionHttp& AConnexion, std::unique_ptr<TReponseHttp> AReponse, Boolean AAvecCorps);
  void VerifierConnexionsInactives();
  // A message of the socket layer, for the journals.
  void SurMessageIcs(const String& AMessage);
  // Whether a journal listens (the events and their texts are made only then).
  Boolean JournauxEcoutent() const { return FGestionnaireJournaux->Ecoute(); }

  // Settings (before Start).
  String Addr = u"0.0.0.0";
  Word Port = 0;
  Integer KeepAliveTimeSec = 10;
  Cardinal IntervalleKeepAliveMs = 5000;
  Integer DelaiRequeteSec = 30;
  Int64 TailleMaxCorps = 209715200;
  Cardinal TailleMaxEntete = 65536;
  // Peers whose X-Forwarded-For names the caller (none by default).
  TPlagesAdressesIp ProxysDeConfiance;
  // 0 follows the request, 1 always keeps the connection, 2 always closes it.
  Integer GestionKeepAlive = 0;
  Integer IntervalleVerification = 20;

  Boolean Actif = false;
  TDateTime DateDerniereVerification;

 protected:
  // Once the journal manager, the compressors and the dispatcher exist (Creer).
  virtual void ApresInitialisation() {}
  virtual void SurServeurDemarre() {}
  virtual void SurServeurArrete() {}
  virtual std::unique_ptr<TGestionnaireJournauxHttp> CreerGestionnaireJournaux();
  virtual std::unique_ptr<TGestionnaireCompresseursHttp> CreerGestionnaireCompresseurs();
  virtual std::unique_ptr<TAiguilleurHttp> CreerAiguilleur();

 private:
  friend class TQvConnexionHttp;
  void Initialiser();
  void Accepter();
  void SurConnexion(asio::ip::tcp::socket ASocket);
  void VerifierKeepAlive();
  void Journaliser(std::unique_ptr<TEvenementHttp> AEvenement);
  // Ends the server's use of the journals' writer, which writes what is queued.
  void LibererEcrivainJournaux();

  asio::io_context& FContexte;
  // While it listens, the server's journals are written by the journals' writer.
  bool FEcrivainJournaux = false;
  std::unique_ptr<TGestionnaireJournauxHttp> FGestionnaireJournaux;
  std::unique_ptr<TGestionnaireCompresseursHttp> FGestionnaireCompresseurs;
  std::unique_ptr<TAiguilleurHttp> FAiguilleur;
  std::unique_ptr<asio::ip::tcp::acceptor> FAccepteur;
  Word FPortLie = 0;
  std::map<Integer, std::shared_ptr<TQvConnexionHttp>> FConnexions;
  TTimer FTimerKeepAlive;
  // Shared with the pending completions, which find it empty once the server is gone.
  std::shared_ptr<TQvServeurHttp*> FVivant;
};

}  // namespace qv
