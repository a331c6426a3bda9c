#include "core/systeme/ClientHttp.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cctype>
#include <cstring>
#include <type_traits>
#include <vector>

#include "core/base/Chaines.h"
#include "core/base/Unicode.h"
#include "core/base/Verification.h"

namespace qv {

void TAttenteTravailHttp::Attendre() {
  if (FAvancement && FAvancement->Arrete()) throw Exception(u"Arrêt du serveur");
  std::unique_lock<std::mutex> V(FVerrou);
  FSignal.wait_for(V, std::chrono::milliseconds(50), [this] { return FSignale; });
}

void TAttenteTravailHttp::Signaler() {
  std::lock_guard<std::mutex> V(FVerrou);
  FSignale = true;
  FSignal.notify_all();
}

static_assert(CURL_ERROR_SIZE <= 256, "the error buffer of a request holds CURL_ERROR_SIZE bytes");
static_assert(std::is_same_v<curl_off_t, Int64>, "the progress callback takes curl_off_t values");

namespace {

// A server name: a host name (letters, digits, '-', '.', '_', or non-ASCII for an
// internationalised name), an IPv4 address, or an IPv6 address with or without brackets.
// Nothing that could change what the URL means ("/", "@", "?", "#", spaces, controls...).
bool ServeurValide(std::string_view AServeur, std::string& ANormalise) {
  if (AServeur.empty() || AServeur.size() > 253 + 2) return false;
  std::string_view Nu = AServeur;
  const bool Crochets = Nu.front() == '[';
  if (Crochets) {
    if (Nu.size() < 3 || Nu.back() != ']') return false;
    Nu = Nu.substr(1, Nu.size() - 2);
  }
  if (Crochets || Nu.find(':') != std::string_view::npos) {
    for (char C : Nu)
      if (!(std::isxdigit(static_cast<unsigned char>(C)) || C == ':' || C == '.')) return false;
    ANormalise = "[" + std::string(Nu) + "]";
    return true;
  }
  for (char C : Nu) {
    const auto U = static_cast<unsigned char>(C);
    if (!(std::isalnum(U) || C == '-' || C == '.' || C == '_' || U >= 0x80)) return false;
  }
  ANormalise = std::string(Nu);
  return true;
}

// A method is an HTTP token.
bool MethodeValide(std::string_view AMethode) {
  if (AMethode.empty() || AMethode.size() > 64) return false;
  for (char C : AMethode) {
    const auto U = static_cast<unsigned char>(C);
    if (!(std::isalnum(U) || std::strchr("!#$%&'*+-.^_`|~", C))) return false;
  }
  return true;
}

// The path and query, with every byte that cannot appear in a request target percent-encoded
// (controls, spaces, non-ASCII bytes of the UTF-8 form, "#" and the like); "%" and the
// reserved characters are kept, so an already encoded path is sent as it is.
std::string EncoderCible(StringView AParamUrl) {
  static constexpr char Hexa[] = "0123456789ABCDEF";
  const std::string Utf8 = StringVersUtf8(AParamUrl);
  std::string R;
  if (Utf8.empty() || Utf8.front() != '/') R.push_back('/');
  for (char C : Utf8) {
    const auto U = static_cast<unsigned char>(C);
    if (U <= 0x20 || U >= 0x7F || std::strchr("\"#<>[\\]^`{|}", C)) {
      R.push_back('%');
      R.push_back(Hexa[U >> 4]);
      R.push_back(Hexa[U & 0xF]);
    } else {
      R.push_back(C);
    }
  }
  return R;
}

// The additional header lines; any CR or LF separates two lines, so a value cannot carry a
// line of its own into the request.
std::vector<std::string> LignesEntetes(StringView AEntetes) {
  std::vector<std::string> Lignes;
  const std::string Utf8 = StringVersUtf8(AEntetes);
  size_t Debut = 0;
  while (Debut <= Utf8.size()) {
    size_t Fin = Utf8.find_first_of("\r\n", Debut);
    if (Fin == std::string::npos) Fin = Utf8.size();
    if (Fin > Debut) Lignes.push_back(Utf8.substr(Debut, Fin - Debut));
    Debut = Fin + 1;
  }
  return Lignes;
}

bool EnteteDonne(const std::vector<std::string>& ALignes, std::string_view ANom) {
  for (const std::string& L : ALignes)
    if (L.size() > ANom.size() && L[ANom.size()] == ':' &&
        std::equal(ANom.begin(), ANom.end(), L.begin(),
                   [](char A, char B) { return std::tolower(static_cast<unsigned char>(A)) ==
                                               std::tolower(static_cast<unsigned char>(B)); }))
      return true;
  return false;
}

String ValeurEntete(std::string_view AValeur) {
  String R = Utf8VersString(AValeur);
  return R.size() < CTailleValeurEnteteHttp ? R : String();
}

// Sets an option of a request; a refused option raises.
template <class T>
void Definir(CURL* ARequete, CURLoption AOption, T AValeur) {
  const CURLcode Code = curl_easy_setopt(ARequete, AOption, AValeur);
  if (Code != CURLE_OK) throw EExceptionWinhttp(static_cast<Cardinal>(Code));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TClientHttp

TClientHttp::TClientHttp(TRef<IAttenteRetourAsynchrone> AAttente, StringView AServeur, Word APortIp)
    : FAttente(std::move(AAttente)) {
  const TypeSessionHttp& Session = TSingletonSessionWinHttp::GetSession(static_cast<bool>(FAttente));
  if (!ServeurValide(StringVersUtf8(AServeur), FConnexion.FServeur))
    throw EExceptionWinhttp(CURLE_URL_MALFORMAT, Texte(SServeurHttpInvalide, {AServeur}));
  FConnexion.FPortIp = APortIp;
  FConnexion.FAgentUtilisateur = Session.FAgentUtilisateur;
}

TClientHttp::~TClientHttp() = default;

// ---------------------------------------------------------------------------------------------
// TRequeteHttp

TRequeteHttp::TRequeteHttp(const TClientHttp& AClientHttp, StringView AMethode, StringView AParamUrl, Boolean AHttps)
    : FAttente(AClientHttp.Attente()), FHttps(AHttps) {
  FTamponErreur[0] = 0;
  FMethode = StringVersUtf8(AMethode);
  if (!MethodeValide(FMethode)) throw EExceptionWinhttp(CURLE_BAD_FUNCTION_ARGUMENT, Texte(SMethodeHttpInvalide, {AMethode}));
  FUrl = (AHttps ? "https://" : "http://") + AClientHttp.Serveur();
  if (AClientHttp.PortIp() != 0) FUrl += ":" + std::to_string(AClientHttp.PortIp());
  FUrl += EncoderCible(AParamUrl);
  FAgentUtilisateur = AClientHttp.AgentUtilisateur();
  FRequete = curl_easy_init();
  if (!FRequete) throw EExceptionWinhttp(CURLE_FAILED_INIT);
}

TRequeteHttp::~TRequeteHttp() {
  if (FFil.joinable()) {
    FAbandon = true;
    FFil.join();
  }
  curl_easy_cleanup(FRequete);
  curl_slist_free_all(FEntetes);
}

void TRequeteHttp::AjouterCertificatClient(const TypeCertificatClient& ACertificat) {
  FCertificat = ACertificat;
  FAvecCertificat = true;
}

void TRequeteHttp::Preparer(const TBytes& ACorps, StringView AEntetes) {
  CURL* H = FRequete;
  curl_easy_reset(H);
  curl_slist_free_all(FEntetes);
  FEntetes = nullptr;
  FReponse.clear();
  FStatutTexte.clear();
  FReponseTropGrande = false;
  FTamponErreur[0] = 0;
  FAbandon = false;
  {
    std::lock_guard<std::mutex> Verrou(FSectionCritique);
    FTraitee = false;
    FErreur = false;
    FCodeErreur = {};
  }

  Definir(H, CURLOPT_URL, FUrl.c_str());
  Definir(H, CURLOPT_PROTOCOLS_STR, "http,https");
  Definir(H, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
  Definir(H, CURLOPT_USERAGENT, FAgentUtilisateur.c_str());
  Definir(H, CURLOPT_NOSIGNAL, 1L);
  Definir(H, CURLOPT_ERRORBUFFER, FTamponErreur);
  // Redirections are followed as the platform does (at most 10, never from HTTPS to HTTP),
  // unless the request was told not to.
  Definir(H, CURLOPT_FOLLOWLOCATION, FSuivreRedirections ? 1L : 0L);
  Definir(H, CURLOPT_MAXREDIRS, 10L);
  Definir(H, CURLOPT_REDIR_PROTOCOLS_STR, FHttps ? "https" : "http,https");
  // Server certificates and names are always verified.
  Definir(H, CURLOPT_SSL_VERIFYPEER, 1L);
  Definir(H, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!FFichierAutorites.empty()) Definir(H, CURLOPT_CAINFO, StringVersUtf8(FFichierAutorites).c_str());
  Definir(H, CURLOPT_CONNECTTIMEOUT, CDelaiConnexionHttp);
  Definir(H, CURLOPT_LOW_SPEED_LIMIT, 1L);
  Definir(H, CURLOPT_LOW_SPEED_TIME, CDelaiInactiviteHttp);
  // The client certificate is handed over as it is: a bad one fails when the request is sent.
  if (FAvecCertificat) {
    curl_easy_setopt(H, CURLOPT_SSLCERTTYPE, "PEM");
    curl_easy_setopt(H, CURLOPT_SSLCERT, StringVersUtf8(FCertificat.FichierCertificat).c_str());
    curl_easy_setopt(H, CURLOPT_SSLKEY, StringVersUtf8(FCertificat.FichierCle).c_str());
    if (!FCertificat.MotDePasseCle.empty())
      curl_easy_setopt(H, CURLOPT_KEYPASSWD, StringVersUtf8(FCertificat.MotDePasseCle).c_str());
  }

  // The body, when there is one, goes as it is; the method is the one asked.
  FCorps = ACorps;
  const bool AvecCorps = !FCorps.empty() || FMethode == "POST";
  if (AvecCorps) {
    Definir(H, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(FCorps.size()));
    Definir(H, CURLOPT_POSTFIELDS, FCorps.empty() ? "" : reinterpret_cast<const char*>(FCorps.data()));
    if (FMethode != "POST") Definir(H, CURLOPT_CUSTOMREQUEST, FMethode.c_str());
  } else if (FMethode == "HEAD") {
    Definir(H, CURLOPT_NOBODY, 1L);
  } else {
    Definir(H, CURLOPT_HTTPGET, 1L);
    if (FMethode != "GET") Definir(H, CURLOPT_CUSTOMREQUEST, FMethode.c_str());
  }

  // The additional headers, and none of libcurl's own that the caller did not ask for.
  const std::vector<std::string> Lignes = LignesEntetes(AEntetes);
  auto Ajouter = [this](const std::string& ALigne) {
    curl_slist* Liste = curl_slist_append(FEntetes, ALigne.c_str());
    if (!Liste) throw EExceptionWinhttp(CURLE_OUT_OF_MEMORY);
    FEntetes = Liste;
  };
  for (const std::string& L : Lignes) Ajouter(L);
  if (!EnteteDonne(Lignes, "Accept")) Ajouter("Accept:");
  if (AvecCorps && !EnteteDonne(Lignes, "Content-Type")) Ajouter("Content-Type:");
  if (!EnteteDonne(Lignes, "Expect")) Ajouter("Expect:");
  Definir(H, CURLOPT_HTTPHEADER, FEntetes);

  Definir(H, CURLOPT_WRITEFUNCTION, &TRequeteHttp::RecevoirCorps);
  Definir(H, CURLOPT_WRITEDATA, this);
  Definir(H, CURLOPT_HEADERFUNCTION, &TRequeteHttp::RecevoirEntete);
  Definir(H, CURLOPT_HEADERDATA, this);
  Definir(H, CURLOPT_XFERINFOFUNCTION, &TRequeteHttp::Progression);
  Definir(H, CURLOPT_XFERINFODATA, this);
  Definir(H, CURLOPT_NOPROGRESS, 0L);
}

// The callbacks of the request are removed when Executer ends, normally or by an exception.
void TRequeteHttp::Terminer() {
  if (FFil.joinable()) {
    FAbandon = true;
    FFil.join();
  }
  curl_easy_setopt(FRequete, CURLOPT_WRITEFUNCTION, nullptr);
  curl_easy_setopt(FRequete, CURLOPT_WRITEDATA, nullptr);
  curl_easy_setopt(FRequete, CURLOPT_HEADERFUNCTION, nullptr);
  curl_easy_setopt(FRequete, CURLOPT_HEADERDATA, nullptr);
  curl_easy_setopt(FRequete, CURLOPT_XFERINFOFUNCTION, nullptr);
  curl_easy_setopt(FRequete, CURLOPT_NOPROGRESS, 1L);
}

void TRequeteHttp::LeverEchec(Cardinal ACode) {
  if (FReponseTropGrande)
    throw EExceptionWinhttp(ACode, Texte(SReponseHttpTropGrande, {static_cast<unsigned long long>(FTailleMaximaleReponse)}));
  String Detail = Utf8VersString(FTamponErreur);
  if (Detail.empty()) Detail = Utf8VersString(curl_easy_strerror(static_cast<CURLcode>(ACode)));
  throw EExceptionWinhttp(ACode, Detail);
}

void TRequeteHttp::Executer(const TBytes& ACorps, StringView AEntetes) {
  Terminer();  // a previous transfer of this request is over
  try {
    Preparer(ACorps, AEntetes);
    if (!FAttente) {
      const CURLcode Code = curl_easy_perform(FRequete);
      if (Code != CURLE_OK || FReponseTropGrande) LeverEchec(static_cast<Cardinal>(Code));
    } else {
      FFil = std::thread(&TRequeteHttp::Transferer, this);
      for (;;) {
        Boolean Traitee, Erreur;
        TypeResultatAsynchroneHttp CodeErreur;
        {
          std::lock_guard<std::mutex> Verrou(FSectionCritique);
          Traitee = FTraitee;
          Erreur = FErreur;
          CodeErreur = FCodeErreur;
        }
        if (Traitee) break;
        if (Erreur) {
          FFil.join();
          LeverEchec(CodeErreur.dwError);
        }
        FAttente->Attendre();
      }
      FFil.join();
    }
  } catch (...) {
    Terminer();
    throw;
  }
  Terminer();
}

void TRequeteHttp::Transferer() {
  const CURLcode Code = curl_easy_perform(FRequete);
  {
    std::lock_guard<std::mutex> Verrou(FSectionCritique);
    if (Code == CURLE_OK && !FReponseTropGrande) {
      FTraitee = true;
    } else {
      FErreur = true;
      FCodeErreur.dwResult = 0;
      FCodeErreur.dwError = static_cast<Cardinal>(Code);
    }
  }
  try {
    FAttente->Signaler();
  } catch (...) {
    // The requesting thread sees the result through the flags; a failing signal loses nothing.
    SignalerExceptionIgnoree("TClientHttp");
  }
}

size_t TRequeteHttp::RecevoirCorps(char* ADonnees, size_t ATaille, size_t ANombre, void* ARequete) {
  auto* Soi = static_cast<TRequeteHttp*>(ARequete);
  const size_t N = ATaille * ANombre;
  if (N > Soi->FTailleMaximaleReponse - std::min(Soi->FReponse.size(), Soi->FTailleMaximaleReponse)) {
    Soi->FReponseTropGrande = true;
    return CURL_WRITEFUNC_ERROR;
  }
  try {
    Soi->FReponse.insert(Soi->FReponse.end(), ADonnees, ADonnees + N);
  } catch (...) {
    return CURL_WRITEFUNC_ERROR;
  }
  return N;
}

size_t TRequeteHttp::RecevoirEntete(char* ADonnees, size_t ATaille, size_t ANombre, void* ARequete) {
  auto* Soi = static_cast<TRequeteHttp*>(ARequete);
  const size_t N = ATaille * ANombre;
  std::string_view Ligne(ADonnees, N);
  // A status line ("HTTP/1.1 200 OK"): its text is what follows the code; the last response
  // of a redirection or an interim answer is the one kept.
  if (Ligne.starts_with("HTTP/")) {
    while (!Ligne.empty() && (Ligne.back() == '\r' || Ligne.back() == '\n')) Ligne.remove_suffix(1);
    const size_t Espace1 = Ligne.find(' ');
    const size_t Espace2 = Espace1 == std::string_view::npos ? Espace1 : Ligne.find(' ', Espace1 + 1);
    try {
      Soi->FStatutTexte = Espace2 == std::string_view::npos ? std::string() : std::string(Ligne.substr(Espace2 + 1));
    } catch (...) {
      return CURL_WRITEFUNC_ERROR;
    }
  }
  return N;
}

int TRequeteHttp::Progression(void* ARequete, Int64, Int64, Int64, Int64) {
  return static_cast<TRequeteHttp*>(ARequete)->FAbandon.load() ? 1 : 0;
}

String TRequeteHttp::StatutReponse() const {
  if (FFil.joinable()) return String();
  long Code = 0;
  if (curl_easy_getinfo(FRequete, CURLINFO_RESPONSE_CODE, &Code) != CURLE_OK || Code == 0) return String();
  return IntToStr(Code);
}

String TRequeteHttp::StrStatutReponse() const {
  if (FFil.joinable()) return String();
  return ValeurEntete(FStatutTexte);
}

String TRequeteHttp::TypeMimeReponse() const {
  if (FFil.joinable()) return String();
  char* Type = nullptr;
  if (curl_easy_getinfo(FRequete, CURLINFO_CONTENT_TYPE, &Type) != CURLE_OK || !Type) return String();
  return ValeurEntete(Type);
}

}  // namespace qv
