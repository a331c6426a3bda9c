/*
 * Runs an asynchronous HTTP server on an asio event loop: sockets are accepted, requests parsed
 * with Boost.Beast, handed to the handler found for their path, and answered. A connection
 * alternates between two phases, reading and parsing, then writing; the flags in its TTransport
 * keep them from overlapping. When a write ends, parsing resumes on the bytes already received, so
 * requests sent back to back are answered in order. The server's map holds a reference to each
 * open connection and pending operations hold another, so closing only marks the connection,
 * closes its socket and leaves the map. Two inactivity checks, one on a timer and one on new
 * arrivals, close the connections that stall.
 */
#include "http/ServeurHttp.h"

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <utility>

#include <boost/beast/core/buffer_traits.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/parser.hpp>

#include "core/base/ApplicationPlateforme.h"
#include "core/base/Chaines.h"
#include "core/base/DateHeure.h"
#include "core/base/Format.h"
#include "core/base/Unicode.h"
#include "core/base/Verification.h"
#include "http/OutilsHttp.h"

namespace qv {

namespace beast = boost::beast;
namespace bhttp = boost::beast::http;
using asio::ip::tcp;

namespace {

// The process-wide connection counter (main thread only); the first connection is 1.
Integer GCompteurConnexions = 0;

// Reading at most this much at a time keeps the work per wake-up bounded.
constexpr size_t KTailleLecture = 16384;
// After an answer that closes, what the client still sends is read and dropped (up to this)
// before the socket closes, so that the close does not reset the connection under the answer.
constexpr size_t KMaxOctetsIgnoresFermeture = 1 << 20;

String EnTexte(beast::string_view AOctets) { return OctetsRequeteVersString(std::string_view(AOctets.data(), AOctets.size())); }

// "Sun, 13 Dec 2026 09:05:00 GMT": the local date-time written in GMT.
std::string DateHttp(TDateTime ADate) {
  // The names are written out because strftime would take them from the locale, while HTTP dates
  // are in English.
  static const char* const KJours[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* const KMois[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const std::time_t T = std::chrono::system_clock::to_time_t(DateTimeVersInstant(ADate));
  std::tm G{};
  gmtime_r(&T, &G);
  char Texte[40];
  // The fields of tm are offset: for the date above tm_wday is 0, tm_mon is 11 and tm_year is 126,
  // hence the + 1900. The text takes 29 characters, so 40 leaves room for the terminator.
  std::snprintf(Texte, sizeof Texte, "%s, %02d %s %04d %02d:%02d:%02d GMT", KJours[G.tm_wday % 7], G.tm_mday,
                KMois[G.tm_mon % 12], G.tm_year + 1900, G.tm_hour, G.tm_min, G.tm_sec);
  return Texte;
}

Int64 SecondesDepuis(TDateTime ADepuis) {
  return (DateTimeVersTempsLocal(Now()) - DateTimeVersTempsLocal(ADepuis)).count() / 1000;
}

// Whole seconds, rounded down: 30.9 s gives 30, so a test "> 30" passes only once 31 s have gone
// by.
Int64 SecondesStablesDepuis(TInstantStable ADepuis) {
  return std::chrono::duration_cast<std::chrono::seconds>(MaintenantStable() - ADepuis).count();
}

// One step of a handler. An exception of the program's family becomes a 500 carrying its
// message, added to the connection's follow-up; any other becomes a 500 without its text, which
// only the traces keep (a library's message says nothing to a client and may say too much).
// False when the step raised.
template <class F>
bool EtapeTraitement(TQvConnexionHttp& AConnexion, TReponseHttp& AReponse, THttpGetFlag& AFlag, F AEtape) {
  try {
    AEtape();
    return true;
  } catch (const Exception& E) {
    const String Message = E.Message();
    if (AConnexion.SuiviConnexion.empty()) {
      AConnexion.SuiviConnexion = u"\"\", \"\", \"\", \"" + Message + u"\"";
    } else {
      // The closing quote is taken off so that the new message joins the last quoted field: after
      // A then B the text is "", "", "", "A<br>B".
      AConnexion.SuiviConnexion.pop_back();
      AConnexion.SuiviConnexion += u"<br>" + Message + u"\"";
    }
    AReponse.InternalServerError(Message);
  } catch (const std::exception& E) {
    AConnexion.Serveur().SurMessageIcs(
        Format(u"Connexion %d : échec du traitement (%s)", {AConnexion.NumeroConnexion, Utf8VersString(E.what())}));
    AReponse.InternalServerError({});
  }
  // The callers turn any other flag into a 404; setting it back here lets the 500 stand, even if
  // the step had changed the flag before raising.
  AFlag = hgWillSendMySelf;
  return false;
}

}  // namespace

// A request body that grows as its bytes arrive: the declared length bounds it but is never
// reserved ahead (a client that declares 200 MB and sends nothing costs nothing). Each growth at
// most doubles what is held, never past the declared length.
struct TCorpsProgressif {
  using value_type = TBytes;
  static std::uint64_t size(const value_type& ACorps) { return ACorps.size(); }

  // Beast builds one reader per message, calls init once, put for each piece received, then
  // finish. FCorps refers to the body inside the parser's message, so the bytes land directly
  // where TraiterCorps later moves them from.
  class reader {
   public:
    template <bool EstRequete, class Champs>
    reader(bhttp::header<EstRequete, Champs>&, value_type& ACorps) : FCorps(ACorps) {}
    void init(const boost::optional<std::uint64_t>& ALongueur, beast::error_code& AErreur) {
      // The length is capped before the cast so that a huge 64-bit value is not cut when narrowed.
      // With no declared length FLongueur is 0, and put then reserves just what each piece needs.
      FLongueur = ALongueur ? static_cast<size_t>(std::min<std::uint64_t>(*ALongueur, FCorps.max_size())) : 0;
      AErreur = {};
    }
    template <class Tampons>
    std::size_t put(const Tampons& ATampons, beast::error_code& AErreur) {
      const size_t N = beast::buffer_bytes(ATampons);
      const size_t Taille = FCorps.size();
      // Written as a subtraction because Taille + N could wrap around.
      if (N > FCorps.max_size() - Taille) {
        AErreur = bhttp::error::buffer_overflow;
        return 0;
      }
      // With 100000 bytes declared and a first piece of 10000, the reservation asked for is 16384;
      // when 20000 are held it becomes 32768, and from a capacity of 65536 it is 100000, not
      // 131072. The outer max guarantees room for the piece whatever the declared length.
      if (Taille + N > FCorps.capacity())
        FCorps.reserve(std::max(Taille + N, std::min(std::max(FCorps.capacity() * 2, KTailleLecture), FLongueur)));
      FCorps.resize(Taille + N);
      AErreur = {};
      // The address is taken after reserve and resize, which may have moved the bytes. The count
      // returned tells the parser how much of its input was used.
      return asio::buffer_copy(asio::buffer(FCorps.data() + Taille, N), ATampons);
    }
    void finish(beast::error_code& AErreur) { AErreur = {}; }

   private:
    value_type& FCorps;
    size_t FLongueur = 0;
  };
};

using TParseurEntete = bhttp::request_parser<bhttp::empty_body>;
using TParseurCorps = bhttp::request_parser<TCorpsProgressif>;

// The socket, parsers and buffers of one connection. The buffers given to asio are members because
// they must outlive the call that starts the operation.
struct TQvConnexionHttp::TTransport {
  explicit TTransport(tcp::socket ASocket) : Socket(std::move(ASocket)) {}
  tcp::socket Socket;
  // Bytes received and not yet parsed; they may already hold the start of a body or the next
  // request.
  beast::flat_buffer Tampon;
  // Set while a header is being read. A Beast parser serves a single message, so each request
  // builds a new one.
  std::optional<TParseurEntete> Entete;
  // Set only while the body of a POST is being read; it is built from Entete and takes its place.
  std::optional<TParseurCorps> Corps;
  std::string Envoi;
  TBytes EnvoiCorps;
  // When set, it is sent instead of EnvoiCorps; holding it keeps the shared bytes alive until the
  // write ends.
  std::shared_ptr<const TBytes> EnvoiPartage;
  std::array<char, 4096> Rebut{};
  size_t OctetsIgnores = 0;
  bool LectureEnCours = false;
  bool EcritureEnCours = false;
  bool FermetureEnCours = false;
  // True from the first bytes of a request until it is fully taken or refused; VerifierKeepAlive
  // applies DelaiRequeteSec only meanwhile.
  bool RequeteEnCours = false;
  // The handler that accepted the caller of the POST whose body is being read.
  TTraitementRequeteHttp* TraitementVerifie = nullptr;
  // Renewed by each successful read, and by a write when it starts and when it ends, not in
  // between.
  TInstantStable DernierTrafic = MaintenantStable();
  TInstantStable DebutRequete{};
};

// ---------------------------------------------------------------------------------------------
// The connection

TQvConnexionHttp::TQvConnexionHttp(TQvServeurHttp& AServeur, tcp::socket ASocket)
    : NumeroConnexion(++GCompteurConnexions), DateCreation(Now()), DateDerniereActivite(DateCreation), FServeur(AServeur),
      FTransport(std::make_unique<TTransport>(std::move(ASocket))) {
  // The error_code overloads do not throw: if the client has already gone, the addresses are left
  // unset and the connection is still built.
  asio::error_code E;
  const auto Pair = FTransport->Socket.remote_endpoint(E);
  if (!E) PeerAddr = Utf8VersString(Pair.address().to_string());
  const auto Local = FTransport->Socket.local_endpoint(E);
  if (!E) {
    LocalAddr = Utf8VersString(Local.address().to_string());
    LocalPort = Local.port();
  }
}

// Defined here because the unique_ptr needs the complete TTransport to destroy it.
TQvConnexionHttp::~TQvConnexionHttp() = default;

// Kept apart from the constructor because Lire calls shared_from_this, which works only once a
// shared_ptr owns the connection.
void TQvConnexionHttp::Demarrer() { Lire(); }

// Starts one read, unless the connection is closed, draining, or already reading or writing.
// Nothing is read during a write, so a client that sends many requests without taking its answers
// cannot fill Tampon.
void TQvConnexionHttp::Lire() {
  TTransport& T = *FTransport;
  if (FFermee || T.LectureEnCours || T.EcritureEnCours || T.FermetureEnCours) return;
  T.LectureEnCours = true;
  T.Socket.async_read_some(T.Tampon.prepare(KTailleLecture), [Soi = shared_from_this()](const asio::error_code& E, size_t N) {
    TTransport& T = *Soi->FTransport;
    T.LectureEnCours = false;
    // Closing the socket completes the pending read with an error, possibly after the server is
    // destroyed. This test must therefore come before any use of FServeur.
    if (Soi->FFermee) return;
    if (E) {
      // End of stream is the client closing its side, a normal end that is not reported.
      if (E != asio::error::eof)
        Soi->FServeur.SurMessageIcs(Format(u"Connexion %d : erreur de lecture %s", {Soi->NumeroConnexion, Utf8VersString(E.message())}));
      Soi->Fermer();
      return;
    }
    T.Tampon.commit(N);
    T.DernierTrafic = MaintenantStable();
    Soi->Traiter();
  });
}

// The same object serves every request of a kept connection, so values from the previous one must
// not show through. The received body is cleared in TraiterEntete instead.
void TQvConnexionHttp::ViderRequete() {
  Methode.clear();
  Version = u"HTTP/1.0";
  Cible.clear();
  Chemin = u"/";
  Parametres.clear();
  EnTetes.clear();
  ContentLength = 0;
  ContentType.clear();
  Accept.clear();
  Referer.clear();
  AcceptLanguage.clear();
  AcceptEncoding.clear();
  UserAgent.clear();
  Authorization.clear();
  Cookie.clear();
  Host.clear();
  HostNom.clear();
  HostPort.clear();
  Connection.clear();
  XForwardedFor.clear();
  KeepAlive = false;
}

// Feeds the bytes received to the parser, one request after the other, until more bytes are
// needed or an answer is being written.
void TQvConnexionHttp::Traiter() {
  QV_DCHECK(Application().SurThreadBoucle());
  TTransport& T = *FTransport;
  // An answer stops the loop by setting EcritureEnCours; the end of that write calls Traiter again
  // for what remains in Tampon.
  while (!FFermee && !T.EcritureEnCours) {
    asio::error_code E;
    if (!T.Corps) {
      // No parser is built without bytes, so an idle kept connection does not count as a request
      // in progress and is bound only by KeepAliveTimeSec.
      if (T.Tampon.size() == 0) break;
      if (!T.Entete) {
        ViderRequete();
        T.Entete.emplace();
        T.Entete->header_limit(FServeur.TailleMaxEntete);
        // With a limit here the parser itself would reject a long body as a parse error; left
        // open, TraiterEntete can compare the length and answer with RequestEntityTooLarge.
        T.Entete->body_limit(boost::none);
        T.RequeteEnCours = true;
        T.DebutRequete = MaintenantStable();
      }
      // Only what the parser used is removed. It stops at the end of the header, so body bytes
      // that came in the same read stay in Tampon for the body parser.
      T.Tampon.consume(T.Entete->put(T.Tampon.data(), E));
      if (E == bhttp::error::need_more) break;
      if (E) {
        FServeur.SurMessageIcs(Format(u"Connexion %d : requête refusée (%s)", {NumeroConnexion, Utf8VersString(E.message())}));
        // The header could not be parsed, so neither the client's version nor its accepted codings
        // can be relied on: the answer goes out as HTTP/1.0, uncoded.
        RefuserEtFermer(&TReponseHttp::BadRequest, true);
        return;
      }
      // On false the loop is left without calling Lire: either the connection is closed, or the
      // end of the write under way takes over and drains it.
      if (T.Entete->is_header_done() && !TraiterEntete()) return;
    } else {
      if (!T.Corps->is_done()) {
        if (T.Tampon.size() == 0) break;
        T.Tampon.consume(T.Corps->put(T.Tampon.data(), E));
        // Kept up to date after each piece, so the progress of a long body can be followed before
        // it is complete.
        TailleDonneesRecues = static_cast<Integer>(T.Corps->get().body().size());
        if (E == bhttp::error::need_more) break;
        if (E) {
          FServeur.SurMessageIcs(Format(u"Connexion %d : corps refusé (%s)", {NumeroConnexion, Utf8VersString(E.message())}));
          RefuserEtFermer(&TReponseHttp::BadRequest, true);
          return;
        }
      }
      if (T.Corps->is_done()) TraiterCorps();
    }
  }
  // Does nothing if the loop ended on a write or a close; otherwise the parser needs more bytes.
  Lire();
}

// The header is whole: the request's values are taken, then the request is answered or its
// body awaited. False when the connection is being closed.
bool TQvConnexionHttp::TraiterEntete() {
  TTransport& T = *FTransport;
  const auto& R = T.Entete->get();
  Methode = MajusculesAscii(EnTexte(R.method_string()));
  // Beast gives the version as one number: 11 becomes "HTTP/1.1".
  Version = Format(u"HTTP/%d.%d", {Integer(R.version() / 10), Integer(R.version() % 10)});
  Cible = EnTexte(R.target());
  String Cheminement = Cible;
  const size_t Interrogation = Cheminement.find(u'?');
  if (Interrogation != String::npos) {
    Parametres = Cheminement.substr(Interrogation + 1);
    Cheminement.resize(Interrogation);
  }
  // An absolute target ("http://host/path") gives its path.
  const size_t Schema = Cheminement.find(u"://");
  if (Schema != String::npos && Cheminement[0] != u'/') {
    const size_t Barre = Cheminement.find(u'/', Schema + 3);
    Cheminement = Barre == String::npos ? String() : Cheminement.substr(Barre);
  }
  Chemin = Cheminement.empty() ? String(u"/") : Cheminement;
  const bool Ecoute = FServeur.JournauxEcoutent();
  if (Ecoute)
    FServeur.Journaliser(std::make_unique<TLigneEnteteLue>(
        this, std::string(R.method_string()) + " " + std::string(R.target()) + " " + StringVersUtf8(Version)));
  for (const auto& Champ : R) {
    const String Nom = EnTexte(Champ.name_string());
    const String Valeur = EnTexte(Champ.value());
    EnTetes.push_back(Nom + u": " + Valeur);
    if (Ecoute)
      FServeur.Journaliser(std::make_unique<TLigneEnteteLue>(this, std::string(Champ.name_string()) + ": " + std::string(Champ.value())));
    // Header names ignore case, so they are compared in lower case. A header sent twice appears
    // twice in EnTetes, but the field keeps the last value only.
    const String N = MinusculesAscii(Nom);
    if (N == u"content-type") ContentType = Valeur;
    else if (N == u"accept") Accept = Valeur;
    else if (N == u"referer") Referer = Valeur;
    else if (N == u"x-forwarded-for") XForwardedFor = Valeur;
    else if (N == u"accept-language") AcceptLanguage = Valeur;
    else if (N == u"accept-encoding") AcceptEncoding = Valeur;
    else if (N == u"user-agent") UserAgent = Valeur;
    else if (N == u"authorization") Authorization = Valeur;
    else if (N == u"cookie") Cookie = Valeur;
    else if (N == u"connection") Connection = Valeur;
    else if (N == u"host") {
      Host = Valeur;
      // "h:8080" gives the name "h" and the port "8080"; "h" alone gives the port the server
      // listens on.
      const size_t DeuxPoints = Valeur.find(u':');
      HostNom = Valeur.substr(0, DeuxPoints);
      HostPort = DeuxPoints == String::npos ? IntToStr(FServeur.PortLie()) : Valeur.substr(DeuxPoints + 1);
    }
  }
  // Keep-alive: in 1.0 only when asked, in 1.1 unless refused; no Connection header, no
  // keep-alive.
  if (!Connection.empty()) {
    if (Version == u"HTTP/1.0") KeepAlive = EgauxSansCasseAscii(Connection, u"keep-alive");
    else if (Version == u"HTTP/1.1") KeepAlive = !EgauxSansCasseAscii(Connection, u"close");
  }
  const auto Longueur = T.Entete->content_length();
  // Capped so that the cast cannot turn a huge length negative and slip it under TailleMaxCorps.
  // Longueur is kept as well, since it tells a missing length from a length of 0, which a POST
  // treats differently.
  ContentLength = Longueur ? static_cast<Int64>(std::min<uint64_t>(*Longueur, uint64_t(INT64_MAX))) : 0;
  const bool CorpsAnnonce = T.Entete->chunked() || ContentLength > 0;
  DateDerniereActivite = Now();
  TailleDonneesRecues = 0;
  DonneesRecues.clear();

  if (Methode == u"GET" || Methode == u"HEAD") {
    // The body of a GET is not read: the connection closes after the answer.
    if (CorpsAnnonce) KeepAlive = false;
    // R refers to the message inside Entete and must not be used after this reset; what is needed
    // later has been copied into the fields.
    T.Entete.reset();
    T.RequeteEnCours = false;
    if (Methode == u"GET" && Ecoute) FServeur.Journaliser(std::make_unique<TReceptionEnteteRequeteHttp>(this));
    // A HEAD goes through the handler registered for GET, but only the header is sent, with the
    // length the body would have had.
    Repondre(GRH_Get, Methode == u"GET");
    return !FFermee;
  }
  if (Methode == u"POST") {
    if (Ecoute) FServeur.Journaliser(std::make_unique<TReceptionEnteteRequeteHttp>(this));
    // A POST must declare its length: 0 is accepted, while no length or a chunked body is refused
    // before any of the body is held.
    if (T.Entete->chunked() || !Longueur) {
      RefuserEtFermer(&TReponseHttp::LengthRequired, false);
      return false;
    }
    if (ContentLength > FServeur.TailleMaxCorps) {
      FServeur.SurMessageIcs(Format(u"Connexion %d : corps de %d octets refusé", {NumeroConnexion, ContentLength}));
      RefuserEtFermer(&TReponseHttp::RequestEntityTooLarge, false);
      return false;
    }
    TTraitementRequeteHttp* Traitement;
    if (!FServeur.Aiguilleur().TrouverTraitement(GRH_Post, Chemin, Traitement)) {
      // Answered before the body, which is not read: the connection closes after the answer.
      if (ContentLength > 0) KeepAlive = false;
      Chemin = u"/";
      T.Entete.reset();
      T.RequeteEnCours = false;
      // CreerReponse reads KeepAlive, which must be settled before this call.
      auto Reponse = FServeur.CreerReponse(*this);
      Reponse->NotFound();
      FServeur.EnvoyerReponse(*this, std::move(Reponse), true);
      return !FFermee;
    }
    // The caller is checked on the header: a refused one is answered before its body is read
    // (nor held), and the connection closes after the answer.
    auto Reponse = FServeur.CreerReponse(*this);
    THttpGetFlag Flag = hgWillSendMySelf;
    bool Accepte = false;
    // If Verifier raises, Accepte stays false and the prepared 500 goes out through the refusal
    // branch.
    EtapeTraitement(*this, *Reponse, Flag, [&] { Accepte = Traitement->Verifier(*this, Flag, *Reponse); });
    if (!Accepte) {
      if (Flag != hgWillSendMySelf) Reponse->NotFound();
      // The unread body would otherwise be parsed as the next request. Without a body the
      // connection can be kept.
      if (ContentLength > 0) Reponse->Connexion = u"Close";
      T.Entete.reset();
      T.RequeteEnCours = false;
      FServeur.EnvoyerReponse(*this, std::move(Reponse), true);
      return !FFermee;
    }
    // Kept only for Repondre to compare, never called through. What Verifier wrote into Reponse is
    // dropped at the end of this method: Repondre starts from a new answer.
    T.TraitementVerifie = Traitement;
    // There are no body bytes to wait for, so the request is answered at once instead of going
    // through a body parser.
    if (ContentLength == 0) {
      TraiterCorps();
      return !FFermee;
    }
    // The new parser takes over the parsed header and continues at the body. This has to come
    // before the reset, which destroys the source.
    T.Corps.emplace(std::move(*T.Entete));
    T.Corps->body_limit(static_cast<uint64_t>(FServeur.TailleMaxCorps));
    T.Entete.reset();
    return true;
  }
  // Any other method: answered here, then closed (a body it may carry is not read).
  const std::string Corps = "501 Unimplemented";
  T.Entete.reset();
  T.RequeteEnCours = false;
  // Composed by hand, without a TReponseHttp or a handler; false as last argument makes the end of
  // the write start the closing.
  Ecrire(StringVersUtf8(Version) + " 501 Unimplemented\r\nContent-Type: text/plain\r\nContent-Length: " +
             std::to_string(Corps.size()) + "\r\n\r\n" + Corps,
         false);
  return false;
}

// Reached when the body is complete, or straight from TraiterEntete for a length of 0; in that
// case Corps is not set and DonneesRecues, already cleared, stays empty. The body is moved out
// before its parser is destroyed.
void TQvConnexionHttp::TraiterCorps() {
  TTransport& T = *FTransport;
  if (T.Corps) {
    DonneesRecues = std::move(T.Corps->get().body());
    T.Corps.reset();
  }
  T.Entete.reset();
  T.RequeteEnCours = false;
  TailleDonneesRecues = static_cast<Integer>(DonneesRecues.size());
  if (FServeur.JournauxEcoutent()) FServeur.Journaliser(std::make_unique<TReceptionDonneesRequeteHttp>(this, &DonneesRecues));
  Repondre(GRH_Post, true);
}

void TQvConnexionHttp::Repondre(TypeGenreRequeteHttp AGenre, Boolean AAvecCorps) {
  // Taken and cleared in one step so that the next request cannot inherit it. For a GET it is
  // null, so the handler found below both checks the caller and composes the answer.
  TTraitementRequeteHttp* const Verifie = std::exchange(FTransport->TraitementVerifie, nullptr);
  auto Reponse = FServeur.CreerReponse(*this);
  TTraitementRequeteHttp* Traitement;
  if (FServeur.Aiguilleur().TrouverTraitement(AGenre, Chemin, Traitement)) {
    THttpGetFlag Flag = hgWillSendMySelf;
    // A POST's handler checked the caller on the header; a handler that took its place while
    // the body arrived checks it now.
    EtapeTraitement(*this, *Reponse, Flag, [&] {
      if (Traitement == Verifie) Traitement->ComposerReponse(*this, Flag, *Reponse);
      else Traitement->VerifierEtComposerReponse(*this, Flag, *Reponse);
    });
    if (Flag != hgWillSendMySelf) Reponse->NotFound();
  } else {
    Reponse->NotFound();
  }
  FServeur.EnvoyerReponse(*this, std::move(Reponse), AAvecCorps);
}

// An answer to a request the server refuses, then the close.
void TQvConnexionHttp::RefuserEtFermer(TReponseHttp& (TReponseHttp::*AStatut)(), bool AVersion10) {
  TTransport& T = *FTransport;
  // Both parsers are dropped because the request will not be continued. AStatut is the
  // TReponseHttp method that sets the status, such as BadRequest.
  T.Entete.reset();
  T.Corps.reset();
  T.TraitementVerifie = nullptr;
  T.RequeteEnCours = false;
  if (AVersion10) {
    Version = u"HTTP/1.0";
    AcceptEncoding.clear();
  }
  // Must precede CreerReponse, which reads it to choose what the answer says about the connection.
  KeepAlive = false;
  auto Reponse = FServeur.CreerReponse(*this);
  ((*Reponse).*AStatut)();
  FServeur.EnvoyerReponse(*this, std::move(Reponse), true);
}

void TQvConnexionHttp::Ecrire(std::string AOctets, bool AGarder) { Ecrire(std::move(AOctets), {}, nullptr, AGarder); }

// Takes ownership of the header and body and starts sending them. Only one write may be pending,
// as the members hold a single answer; Traiter ensures it by stopping while EcritureEnCours is
// set. On a closed connection the answer is dropped.
void TQvConnexionHttp::Ecrire(std::string AEntete, TBytes ACorps, std::shared_ptr<const TBytes> ACorpsPartage, bool AGarder) {
  TTransport& T = *FTransport;
  if (FFermee) return;
  T.EcritureEnCours = true;
  T.Envoi = std::move(AEntete);
  T.EnvoiCorps = std::move(ACorps);
  T.EnvoiPartage = std::move(ACorpsPartage);
  T.DernierTrafic = MaintenantStable();
  // Header and body go out as two buffers in one write, without being joined. They refer to the
  // members, which must not change until the handler runs.
  const std::array<asio::const_buffer, 2> Tampons{
      asio::buffer(T.Envoi), T.EnvoiPartage ? asio::buffer(*T.EnvoiPartage) : asio::buffer(T.EnvoiCorps)};
  asio::async_write(T.Socket, Tampons, [Soi = shared_from_this(), AGarder](const asio::error_code& E, size_t) {
    TTransport& T = *Soi->FTransport;
    T.EcritureEnCours = false;
    T.Envoi.clear();
    T.EnvoiCorps.clear();
    T.EnvoiPartage.reset();
    if (Soi->FFermee) return;
    if (E) {
      Soi->FServeur.SurMessageIcs(Format(u"Connexion %d : erreur d'écriture %s", {Soi->NumeroConnexion, Utf8VersString(E.message())}));
      Soi->Fermer();
      return;
    }
    T.DernierTrafic = MaintenantStable();
    Soi->DateDerniereActivite = Now();
    if (!AGarder) {
      // The answer is out: the sending side closes, what the client still sends is dropped
      // until it closes too.
      asio::error_code Ignoree;
      T.Socket.shutdown(tcp::socket::shutdown_send, Ignoree);
      T.FermetureEnCours = true;
      // Requests already received behind this one are dropped too, as no further answer can be
      // sent.
      T.Tampon.clear();
      Soi->Vidanger();
      return;
    }
    // Traiter rather than Lire: the next request may already be in Tampon, and waiting for new
    // bytes could then last forever.
    Soi->Traiter();
  });
}

// After an answer that closes: what the client still sends is read and dropped until it closes,
// errs, or sends too much; the keep-alive check closes a silent one.
void TQvConnexionHttp::Vidanger() {
  TTransport& T = *FTransport;
  // Reads directly, since Lire refuses to work once FermetureEnCours is set. The bytes overwrite
  // each other in Rebut; with full reads of 4096 the limit of 1048576 is passed on the 257th.
  T.Socket.async_read_some(asio::buffer(T.Rebut), [Soi = shared_from_this()](const asio::error_code& E, size_t N) {
    TTransport& T = *Soi->FTransport;
    if (Soi->FFermee) return;
    T.OctetsIgnores += N;
    if (E || T.OctetsIgnores > KMaxOctetsIgnoresFermeture) {
      Soi->Fermer();
      return;
    }
    T.DernierTrafic = MaintenantStable();
    Soi->Vidanger();
  });
}

// Can be called again without effect. Garde keeps the connection alive to the end of the method,
// as the erase may release the last other reference. FFermee is set before the socket closes, so
// the cancelled handlers find it and leave.
void TQvConnexionHttp::Fermer() {
  if (FFermee) return;
  const auto Garde = shared_from_this();
  FFermee = true;
  asio::error_code Ignoree;
  FTransport->Socket.close(Ignoree);
  if (FServeur.JournauxEcoutent()) FServeur.SurMessageIcs(Format(u"Connexion %d fermée", {NumeroConnexion}));
  // Invalidates an iterator standing on this entry, which is why the server's loops that may close
  // connections walk a copy of the map.
  FServeur.FConnexions.erase(NumeroConnexion);
}

void TQvConnexionHttp::VerifierInactivite() {
  const Int64 S = SecondesDepuis(DateDerniereActivite);
  // DateDerniereActivite starts as a copy of DateCreation and changes once a header has been read,
  // so equality means no request has come yet; DelaiSansActivite applies only then.
  if ((S > DelaiSansActivite && DateDerniereActivite == DateCreation) || S > DelaiInactivite) {
    FServeur.SurMessageIcs(Format(u"Connexion %d inactive depuis %d s", {NumeroConnexion, S}));
    Fermer();
  }
}

TListeFormatsCompressionHttp TQvConnexionHttp::FormatsCompressionAcceptes() const {
  return TListeFormatsCompressionHttp::Lire(AcceptEncoding);
}

// ---------------------------------------------------------------------------------------------
// The server

TQvServeurHttp::TQvServeurHttp(asio::io_context& AContexte)
    : DateDerniereVerification(Now()), FContexte(AContexte), FVivant(std::make_shared<TQvServeurHttp*>(this)) {}

TQvServeurHttp::TQvServeurHttp() : TQvServeurHttp(Application().Contexte()) {}

// FVivant is released so that an accept handler still queued fails to lock it and does not touch
// the destroyed server. Closing each connection likewise sets FFermee, which its pending handlers
// test before they use the server.
TQvServeurHttp::~TQvServeurHttp() {
  LibererEcrivainJournaux();
  FTimerKeepAlive.SetEnabled(false);
  FVivant.reset();
  if (FAccepteur) {
    asio::error_code Ignoree;
    FAccepteur->close(Ignoree);
  }
  const auto Connexions = FConnexions;
  for (const auto& [Numero, C] : Connexions) C->Fermer();
}

// Must run before Start and before anything is journaled, as the journal manager, the compressors
// and the dispatcher are created here. The timer only receives its action; Start sets it going.
void TQvServeurHttp::Initialiser() {
  FGestionnaireJournaux = CreerGestionnaireJournaux();
  FGestionnaireCompresseurs = CreerGestionnaireCompresseurs();
  FAiguilleur = CreerAiguilleur();
  FTimerKeepAlive.OnTimer = [this] { VerifierKeepAlive(); };
  ApresInitialisation();
}

std::unique_ptr<TGestionnaireJournauxHttp> TQvServeurHttp::CreerGestionnaireJournaux() {
  return std::make_unique<TGestionnaireJournauxHttp>();
}

std::unique_ptr<TGestionnaireCompresseursHttp> TQvServeurHttp::CreerGestionnaireCompresseurs() {
  return std::make_unique<TGestionnaireCompresseursHttp>();
}

std::unique_ptr<TAiguilleurHttp> TQvServeurHttp::CreerAiguilleur() { return std::make_unique<TAiguilleurHttp>(); }

void TQvServeurHttp::Journaliser(std::unique_ptr<TEvenementHttp> AEvenement) {
  FGestionnaireJournaux->EnregistrerPuisLibererEvenement(std::move(AEvenement));
}

void TQvServeurHttp::SurMessageIcs(const String& AMessage) { Journaliser(std::make_unique<TEvenementICS>(AMessage)); }

// Opens the listening socket in a local variable and stores it only when every step has succeeded.
// A failure is journaled, then raised again to the caller, and leaves FAccepteur and Actif as they
// were.
void TQvServeurHttp::Start() {
  try {
    asio::error_code E;
    const auto Adresse = asio::ip::make_address(StringVersUtf8(Addr), E);
    if (E) throw Exception(Format(u"Adresse d'écoute invalide : %s", {Addr}));
    auto A = std::make_unique<tcp::acceptor>(FContexte);
    const tcp::endpoint Point(Adresse, Port);
    A->open(Point.protocol(), E);
    // Has to be set before bind; it lets a restarted server take its port back while old
    // connections still linger in the system. Each step runs only if the one before succeeded, so
    // E keeps the first error.
    if (!E) A->set_option(asio::socket_base::reuse_address(true), E);
    if (!E) A->bind(Point, E);
    if (!E) A->listen(asio::socket_base::max_listen_connections, E);
    if (E) throw Exception(Format(u"Écoute impossible sur le port %d : %s", {Integer(Port), Utf8VersString(E.message())}));
    // The bound port, read once: the Host header of each request without a port takes it.
    const auto Lie = A->local_endpoint(E);
    // If Port is 0 the system chooses a free port, which only the bound socket knows.
    FPortLie = E ? Port : Lie.port();
    FAccepteur = std::move(A);
  } catch (const Exception&) {
    Journaliser(std::make_unique<TErreurActivationHttp>(this, std::current_exception()));
    throw;
  }
  Actif = true;
  // A second Start must not start the writer again: each DemarrerEcrivain is matched by one
  // ArreterEcrivain in LibererEcrivainJournaux.
  if (!FEcrivainJournaux) {
    TCustomJournal::DemarrerEcrivain();
    FEcrivainJournaux = true;
  }
  Journaliser(std::make_unique<TActivationHttp>(this));
  FTimerKeepAlive.SetInterval(IntervalleKeepAliveMs);
  FTimerKeepAlive.SetEnabled(true);
  Accepter();
  SurServeurDemarre();
}

// Ends only the listening: open connections go on, and the timer keeps watching them.
// SurServeurArrete is called only if the server was active, while the deactivation is journaled
// each time.
void TQvServeurHttp::Stop() {
  const bool Ecoutait = Actif;
  if (FAccepteur) {
    asio::error_code Ignoree;
    FAccepteur->close(Ignoree);
    FAccepteur.reset();
  }
  Actif = false;
  Journaliser(std::make_unique<TDesactivationHttp>(this));
  LibererEcrivainJournaux();
  if (Ecoutait) SurServeurArrete();
}

void TQvServeurHttp::LibererEcrivainJournaux() {
  if (!FEcrivainJournaux) return;
  FEcrivainJournaux = false;
  TCustomJournal::ArreterEcrivain();
}

Word TQvServeurHttp::PortLie() const { return FAccepteur ? FPortLie : Port; }

void TQvServeurHttp::Accepter() {
  if (!FAccepteur) return;
  // One accept is pending at a time. The handler holds a weak reference to FVivant rather than the
  // server itself, so a queued handler does not prolong or outlive the server's use.
  FAccepteur->async_accept([Vivant = std::weak_ptr<TQvServeurHttp*>(FVivant), A = FAccepteur.get()](const asio::error_code& E, tcp::socket S) {
    const auto V = Vivant.lock();
    // A is only compared, never dereferenced: after a Stop, or a Stop then Start, FAccepteur is no
    // longer the acceptor this handler belongs to.
    if (!V || (*V)->FAccepteur.get() != A) return;
    TQvServeurHttp& Serveur = **V;
    if (E) {
      if (E == asio::error::operation_aborted) return;
      Serveur.SurMessageIcs(Format(u"Erreur d'acceptation : %s", {Utf8VersString(E.message())}));
    } else {
      Serveur.SurConnexion(std::move(S));
    }
    Serveur.Accepter();
  });
}

void TQvServeurHttp::SurConnexion(tcp::socket ASocket) {
  auto C = std::make_shared<TQvConnexionHttp>(*this, std::move(ASocket));
  // This reference keeps the connection alive between operations, until Fermer removes it.
  FConnexions.emplace(C->NumeroConnexion, C);
  if (JournauxEcoutent()) SurMessageIcs(Format(u"Connexion %d acceptée de %s", {C->NumeroConnexion, C->PeerAddr}));
  // This check has no timer of its own: it runs when a connection arrives, if more than
  // IntervalleVerification seconds have passed since the last one.
  if (SecondesDepuis(DateDerniereVerification) > IntervalleVerification) {
    DateDerniereVerification = Now();
    VerifierConnexionsInactives();
  }
  // The check above also covers the new connection, which is already in the map and may have been
  // closed by it.
  if (!C->Fermee()) C->Demarrer();
}

void TQvServeurHttp::VerifierConnexionsInactives() {
  const auto Connexions = FConnexions;
  for (const auto& [Numero, C] : Connexions) C->VerifierInactivite();
}

void TQvServeurHttp::VerifierKeepAlive() {
  const auto Connexions = FConnexions;
  for (const auto& [Numero, C] : Connexions) {
    const auto& T = *C->FTransport;
    // The first test catches silence. The second catches a client that sends a few bytes now and
    // then: each renews DernierTrafic, but DebutRequete stays fixed until the request is complete.
    if (SecondesStablesDepuis(T.DernierTrafic) > KeepAliveTimeSec) {
      SurMessageIcs(Format(u"Connexion %d : délai de maintien dépassé", {Numero}));
      C->Fermer();
    } else if (T.RequeteEnCours && SecondesStablesDepuis(T.DebutRequete) > DelaiRequeteSec) {
      SurMessageIcs(Format(u"Connexion %d : requête incomplète après %d s", {Numero, DelaiRequeteSec}));
      C->Fermer();
    }
  }
}

std::unique_ptr<TReponseHttp> TQvServeurHttp::CreerReponse(TQvConnexionHttp& AConnexion) {
  // 1 keeps the connection whatever the client asked, 2 never does, and any other value follows
  // the request.
  const bool Garder = GestionKeepAlive == 1 ? true : GestionKeepAlive == 2 ? false : AConnexion.KeepAlive;
  return std::make_unique<TReponseHttp>(Garder);
}

std::string TQvServeurHttp::ComposerEntete(TQvConnexionHttp& AConnexion, TReponseHttp& AReponse) {
  std::string E = StringVersUtf8(Format(u"%s %d %s", {AConnexion.Version, Integer(AReponse.Statut), AReponse.Description}));
  // Each header starts with its line break instead of ending with it, so the final "\r\n\r\n" ends
  // the last one and adds the blank line. An empty value leaves the header out.
  const auto Ligne = [&E](const char* ANom, const String& AValeur) {
    if (!AValeur.empty()) E += std::string("\r\n") + ANom + ": " + StringVersUtf8(AValeur);
  };
  Ligne("Location", AReponse.Location);
  // Measures the bytes that will be sent, after any compression, so EnvoyerReponse must have set
  // one of the two bodies to send before calling this.
  const Int64 Taille = AReponse.CorpsPartageAEnvoyer ? static_cast<Int64>(AReponse.CorpsPartageAEnvoyer->size())
                       : AReponse.CorpsStreamAEnvoyer ? static_cast<Int64>(AReponse.CorpsStreamAEnvoyer->size())
                                                      : static_cast<Int64>(StringVersUtf8(AReponse.Corps).size());
  if (!AReponse.Corps.empty() || Taille > 0) {
    String Type = AReponse.TypeMime;
    if (!AReponse.Charset.empty()) Type += u"; charset=" + AReponse.Charset;
    if (!AReponse.Boundary.empty()) Type += u"; boundary=" + AReponse.Boundary;
    Ligne("Content-Type", Type);
  }
  // Written even when 0: on a kept connection it tells the client where the answer ends.
  E += "\r\nContent-Length: " + std::to_string(Taille);
  Ligne("Pragma", AReponse.Pragma);
  Ligne("Cache-Control", AReponse.CacheControl);
  Ligne("Connection", AReponse.Connexion);
  Ligne("Proxy-Connection", AReponse.ConnexionProxy);
  if (AReponse.Compresse()) Ligne("Content-Encoding", AReponse.FormatCompression());
  // A date of 0 means not set, and its header is left out.
  if (AReponse.LastModified != 0) E += "\r\nLast-Modified: " + DateHttp(AReponse.LastModified);
  if (AReponse.Date != 0) E += "\r\nDate: " + DateHttp(AReponse.Date);
  if (AReponse.Expires != 0) E += "\r\nExpires: " + DateHttp(AReponse.Expires);
  Ligne("WWW-Authenticate", AReponse.Authentification);
  E += "\r\n\r\n";
  return E;
}

// Prepares the body, then the header that depends on its size and coding, then starts the write. A
// shared body stays shared: compression yields another shared buffer and the original is left
// untouched. Any other body is brought to bytes and belongs to this answer alone.
void TQvServeurHttp::EnvoyerReponse(TQvConnexionHttp& AConnexion, std::unique_ptr<TReponseHttp> AReponse, Boolean AAvecCorps) {
  String NomFormat;
  Boolean Compresse = false;
  if (AReponse->CorpsPartage) {
    std::shared_ptr<const TBytes> AEnvoyer;
    if (FGestionnaireCompresseurs->CompresserPartage(*AReponse->CorpsPartage, AEnvoyer, AConnexion.FormatsCompressionAcceptes(),
                                                     AConnexion.UserAgent, NomFormat, Compresse)) {
      AReponse->StreamCompresse(Compresse, NomFormat);
      AReponse->CorpsPartageAEnvoyer = std::move(AEnvoyer);
    } else {
      AReponse->NotAcceptable();
      // An empty body is still needed, because the last branch below dereferences
      // CorpsStreamAEnvoyer.
      AReponse->CorpsStreamAEnvoyer.emplace();
    }
  } else {
    // No byte body was given, so the text in Corps is sent, as UTF-8 and labelled so.
    if (!AReponse->CorpsStream) {
      AReponse->Charset = u"UTF-8";
      const std::string Utf8 = StringVersUtf8(AReponse->Corps);
      AReponse->CorpsStream.emplace(Utf8.begin(), Utf8.end());
    }
    TBytes AEnvoyer;
    ICompresseurHttp* Compresseur = nullptr;
    if (AReponse->CorpsStream->empty()) {
      AReponse->StreamCompresse(false, {});
    } else if (FGestionnaireCompresseurs->ChoisirCodage(AConnexion.FormatsCompressionAcceptes(), AConnexion.UserAgent,
                                                        Compresseur, NomFormat)) {
      // Uncoded, the body itself is sent: a journal, when one listens, reads it after.
      AEnvoyer = Compresseur || JournauxEcoutent() ? *AReponse->CorpsStream : std::move(*AReponse->CorpsStream);
      // ChoisirCodage can succeed with a null Compresseur, meaning the body goes out as it is.
      // Otherwise it is compressed in place.
      if (Compresseur) Compresseur->Compresser(AEnvoyer);
      AReponse->StreamCompresse(Compresseur != nullptr, NomFormat);
    } else {
      AReponse->NotAcceptable();
    }
    AReponse->CorpsStreamAEnvoyer = std::move(AEnvoyer);
  }
  std::string Entete = ComposerEntete(AConnexion, *AReponse);
  // The answer has the last word, since a handler or a refusal may have changed Connexion. Any
  // value but "close", in any case, keeps the connection, an empty one included.
  AConnexion.KeepAlive = !EgauxSansCasseAscii(AReponse->Connexion, u"close");
  const bool Ecoute = JournauxEcoutent();
  // Copied before Ecrire takes the header, and only when a journal listens.
  std::string EnteteJournal = Ecoute ? Entete : std::string();
  if (!AAvecCorps) {
    AConnexion.Ecrire(std::move(Entete), AConnexion.KeepAlive);
  } else if (AReponse->CorpsPartageAEnvoyer) {
    AConnexion.Ecrire(std::move(Entete), {}, AReponse->CorpsPartageAEnvoyer, AConnexion.KeepAlive);
  } else {
    AConnexion.Ecrire(std::move(Entete), std::move(*AReponse->CorpsStreamAEnvoyer), nullptr, AConnexion.KeepAlive);
  }
  // The write has only been started here, but the answer object still exists and keeps the uncoded
  // body, which the event can read during this call.
  if (Ecoute) Journaliser(std::make_unique<TEnvoiReponseHttp>(&AConnexion, AReponse.get(), std::move(EnteteJournal)));
}

}  // namespace qv
