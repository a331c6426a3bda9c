/*
 * Sends a file's bytes to a scan engine in one in-memory message and turns the start of the answer
 * into a verdict. AnalyserDonnees drives the exchange: it opens a TSocketSse, which connects,
 * sends and reads with a separate deadline for each step and reports failures as errno values,
 * stored as the result's code. A null result means either that scanning is off or that nothing was
 * found, so a caller that must tell them apart tests FInterrogerServeur first, as TesterServeur
 * does. The text setters of the settings throw before they change a field, so a refused text
 * leaves the old value in place.
 */
#include "http/AntiVirusSse.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>

#include "core/base/Chaines.h"
#include "core/base/Exception.h"
#include "core/base/Format.h"
#include "core/base/Unicode.h"

namespace qv {

QV_RESOURCESTRING(SEicarNonDetecte,
                  u"Symantec Scan Engine sur %s n'a pas détecté la trace virale pourtant présente dans eicar.com")

namespace {

constexpr char16_t CActive[] = u"Activé";
constexpr char16_t CDesactive[] = u"Désactivé";

// The EICAR test file, each byte masked by the 32-bit mask below (little-endian order), so that
// no scanner takes the program for the test file.
constexpr Cardinal CMasqueEicar = 0x5A3C96E1;
constexpr Byte KEicarMasque[68] = {0xB9, 0xA3, 0x73, 0x7B, 0xB1, 0xB3, 0x7C, 0x1B, 0xB1, 0xCD, 0x08, 0x06, 0xB1, 0xCC,
                                   0x64, 0x6F, 0xD5, 0xBE, 0x6C, 0x04, 0xC8, 0xA1, 0x7F, 0x19, 0xC8, 0xA1, 0x41, 0x7E,
                                   0xA4, 0xDF, 0x7F, 0x1B, 0xB3, 0xBB, 0x6F, 0x0E, 0xA0, 0xD8, 0x78, 0x1B, 0xB3, 0xD2,
                                   0x11, 0x1B, 0xAF, 0xC2, 0x75, 0x0C, 0xA8, 0xC4, 0x69, 0x09, 0xCC, 0xC2, 0x79, 0x09,
                                   0xB5, 0xBB, 0x7A, 0x13, 0xAD, 0xD3, 0x1D, 0x7E, 0xA9, 0xBD, 0x74, 0x70};

// The 47 bytes of the encapsulated response header.
constexpr std::string_view CEnTeteReponse = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
static_assert(CEnTeteReponse.size() == 47);

bool LireAdresseIPv4(const String& ATexte, std::array<Byte, 4>& AAdresse) {
  if (ATexte.empty() || ATexte.size() > 15) return false;
  for (const char16_t C : ATexte)
    if (C > 0x7F) return false;
  in_addr A{};
  if (inet_pton(AF_INET, StringVersUtf8(ATexte).c_str(), &A) != 1) return false;
  std::array<Byte, 4> Lue{};
  std::memcpy(Lue.data(), &A.s_addr, 4);
  if (Lue == std::array<Byte, 4>{255, 255, 255, 255}) return false;
  AAdresse = Lue;
  return true;
}

// Printable ASCII as it stands, blanks as "_", anything else as "?"; empty gives "/".
std::string NomEnAscii(const String& ANom) {
  std::string R;
  for (const char16_t C : ANom) R += C == u' ' ? '_' : (C > 0x20 && C < 0x7F ? static_cast<char>(C) : '?');
  return R.empty() ? "/" : R;
}

// Blanks are kept here, unlike in NomEnAscii, but CR and LF become "?", so a setting's text cannot
// leave the header line it is put in.
std::string Ascii(const String& ATexte) {
  std::string R;
  for (const char16_t C : ATexte) R += C >= 0x20 && C < 0x7F ? static_cast<char>(C) : '?';
  return R;
}

String DepuisAscii(std::string_view AOctets) {
  String R;
  R.reserve(AOctets.size());
  // The cast matters where char is signed: a byte such as 0xE9 would be negative there and pass
  // the test as ASCII.
  for (const char C : AOctets) R += static_cast<unsigned char>(C) < 0x80 ? static_cast<char16_t>(C) : u'?';
  return R;
}

using THorloge = std::chrono::steady_clock;

// Clamped at 0 because poll takes a negative time-out as "wait for ever".
int MsRestantes(THorloge::time_point AFin) {
  return static_cast<int>(
      std::max<Int64>(0, std::chrono::duration_cast<std::chrono::milliseconds>(AFin - THorloge::now()).count()));
}

// Waits for AEvenements on the socket until AFin; the error (ETIMEDOUT at the end) or 0.
int Attendre(int AFd, short AEvenements, THorloge::time_point AFin) {
  // A signal restarts the wait with the time left recomputed from AFin, so interruptions do not
  // lengthen it.
  for (;;) {
    pollfd P{AFd, AEvenements, 0};
    const int N = ::poll(&P, 1, MsRestantes(AFin));
    // This also covers an error or hang-up on the socket; the caller's next socket call brings out
    // the actual error.
    if (N > 0) return 0;
    if (N == 0) return ETIMEDOUT;
    if (errno != EINTR) return errno;
  }
}

// Owns one descriptor, closed by the destructor on every way out; a copy would close it twice. The
// descriptor is non-blocking, so that waiting happens in Attendre, under a deadline.
class TSocketSse {
 public:
  TSocketSse() : FFd(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)) {}
  ~TSocketSse() {
    if (FFd >= 0) ::close(FFd);
  }
  TSocketSse(const TSocketSse&) = delete;
  TSocketSse& operator=(const TSocketSse&) = delete;

  // 0 or the error.
  int Connecter(const std::array<Byte, 4>& AAdresse, Word APort) {
    // This errno was set by socket() in the constructor, so nothing that may change errno should
    // run between building the object and this call.
    if (FFd < 0) return errno;
    // 0.0.0.0 names no server (Linux would take it for this machine).
    if (AAdresse == std::array<Byte, 4>{}) return EADDRNOTAVAIL;
    sockaddr_in A{};
    A.sin_family = AF_INET;
    A.sin_port = htons(APort);
    std::memcpy(&A.sin_addr.s_addr, AAdresse.data(), 4);
    if (::connect(FFd, reinterpret_cast<sockaddr*>(&A), sizeof A) == 0) return 0;
    // EINPROGRESS is the normal answer of a non-blocking connect: the attempt goes on in the
    // background.
    if (errno != EINPROGRESS) return errno;
    if (const int E = Attendre(FFd, POLLOUT, THorloge::now() + std::chrono::milliseconds(CDelaiSseMs))) return E;
    // A writable socket only shows that the attempt is over. SO_ERROR tells how it ended: 0 when
    // connected, otherwise an error such as ECONNREFUSED.
    int Erreur = 0;
    socklen_t L = sizeof Erreur;
    if (::getsockopt(FFd, SOL_SOCKET, SO_ERROR, &Erreur, &L) != 0) return errno;
    return Erreur;
  }

  // One deadline is shared by all the partial sends of the message, not renewed for each.
  int Envoyer(std::string_view AOctets) {
    const auto Fin = THorloge::now() + std::chrono::milliseconds(CDelaiSseMs);
    for (size_t Fait = 0; Fait < AOctets.size();) {
      // Without MSG_NOSIGNAL, a peer that has closed would raise SIGPIPE, which ends the process
      // by default; here it gives EPIPE.
      const ssize_t N = ::send(FFd, AOctets.data() + Fait, AOctets.size() - Fait, MSG_NOSIGNAL);
      if (N > 0) {
        Fait += static_cast<size_t>(N);
      } else if (N < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
        // Retrying loses and repeats nothing, since Fait advances only by what send accepted.
        if (const int E = Attendre(FFd, POLLOUT, Fin)) return E;
      } else {
        return N == 0 ? EPIPE : errno;
      }
    }
    return 0;
  }

  // Reads into AReponse until its header's blank line, the peer's close, ATailleMax bytes or the
  // time-out; the error of a read that failed (ETIMEDOUT at the end), else 0.
  int RecevoirEnTete(std::string& AReponse, size_t ATailleMax) {
    const auto Fin = THorloge::now() + std::chrono::milliseconds(CDelaiSseMs);
    char Tampon[4096];
    // The whole buffer is searched after each read, so a blank line split between two reads is
    // still found.
    while (AReponse.size() < ATailleMax && AReponse.find("\r\n\r\n") == std::string::npos) {
      const ssize_t N = ::recv(FFd, Tampon, std::min(sizeof Tampon, ATailleMax - AReponse.size()), 0);
      if (N > 0) {
        AReponse.append(Tampon, static_cast<size_t>(N));
      } else if (N == 0) {
        // A close by the peer returns 0, just like a complete header; the caller must look for the
        // blank line to tell them apart.
        return 0;
      } else if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) {
        if (const int E = Attendre(FFd, POLLIN, Fin)) return E;
      } else {
        return errno;
      }
    }
    return 0;
  }

 private:
  int FFd;
};

}  // namespace

// AAdresse is left alone on failure. The call lasts as long as the system's resolver takes;
// CDelaiSseMs does not apply to it.
bool ResoudreNomIPv4(const String& ANom, std::array<Byte, 4>& AAdresse) {
  if (ANom.empty()) return false;
  addrinfo Indices{};
  // Asking for IPv4 only is what makes the cast to sockaddr_in below valid.
  Indices.ai_family = AF_INET;
  addrinfo* Resultat = nullptr;
  if (getaddrinfo(StringVersUtf8(ANom).c_str(), nullptr, &Indices, &Resultat) != 0 || !Resultat) return false;
  const auto* Adresse = reinterpret_cast<const sockaddr_in*>(Resultat->ai_addr);
  std::memcpy(AAdresse.data(), &Adresse->sin_addr.s_addr, 4);
  freeaddrinfo(Resultat);
  return true;
}

String TypeParametresSse::InterrogerServeurEnTexte() const { return FInterrogerServeur ? CActive : CDesactive; }

void TypeParametresSse::SetInterrogerServeurEnTexte(const String& ATexte) {
  if (ATexte == CActive)
    FInterrogerServeur = true;
  else if (ATexte == CDesactive)
    FInterrogerServeur = false;
  else
    throw Exception(Texte(SEtatInterrogationSseInvalide, {ATexte}));
}

// The name is stored even when it does not resolve or AResolution is null; the address then stays
// the earlier one.
void TypeParametresSse::SetNomServeur(const String& ANom, TResolutionNomIPv4 AResolution) {
  FNomServeur = ANom;
  std::array<Byte, 4> Resolue{};
  if (AResolution && AResolution(ANom, Resolue)) FAdresseIpServeur = Resolue;
}

String TypeParametresSse::AdresseIpEnTexte() const {
  const auto& A = FAdresseIpServeur;
  return IntToStr(A[0]) + u"." + IntToStr(A[1]) + u"." + IntToStr(A[2]) + u"." + IntToStr(A[3]);
}

void TypeParametresSse::SetAdresseIpEnTexte(const String& ATexte) {
  if (!LireAdresseIPv4(ATexte, FAdresseIpServeur)) throw Exception(Texte(SAdresseIpV4Invalide, {ATexte}));
}

String TypeParametresSse::PortEnTexte() const { return IntToStr(FPortIpServeur); }

void TypeParametresSse::SetPortEnTexte(const String& ATexte) {
  Int64 N = 0;
  // The digit test refuses signs and blanks, such as "+80"; the bounds then refuse a number such
  // as "70000", which is five digits long but too large.
  const bool Chiffres = !ATexte.empty() && ATexte.size() <= 5 &&
                        std::all_of(ATexte.begin(), ATexte.end(), [](char16_t C) { return C >= u'0' && C <= u'9'; });
  if (!Chiffres || !EssayerEntierDecimal(ATexte, N, 0, 65535)) throw Exception(Texte(SPortIpInvalide, {ATexte}));
  FPortIpServeur = static_cast<Word>(N);
}

String TypeParametresSse::AdresseEtPort() const {
  return FPortIpServeur == CPortSseParDefaut ? AdresseIpEnTexte() : AdresseIpEnTexte() + u":" + PortEnTexte();
}

String TypeParametresSse::DescriptionServeur() const {
  const String A = AdresseEtPort();
  if (FNomServeur.empty()) return A;
  if (FNomServeur.find(A) != String::npos) return FNomServeur;
  return FNomServeur + u" (" + A + u")";
}

const TypeParametresSse& ParametresSseParDefaut() {
  static const TypeParametresSse L;
  return L;
}

TRef<IResultatSse> AnalyserDonnees(const TBytes& AContenu, const String& ANomFichier, const TypeParametresSse& AParametres) {
  if (!AParametres.FInterrogerServeur) return nullptr;
  const std::string Requete = "GET " + NomEnAscii(ANomFichier) + " HTTP/1.1\r\n\r\n";
  const std::string Hote = Ascii(AParametres.AdresseEtPort());
  char Taille[24];
  // Chunk sizes are written in hexadecimal: 1000 bytes give "3E8".
  std::snprintf(Taille, sizeof Taille, "%llX", static_cast<unsigned long long>(AContenu.size()));
  // The offsets count from the start of the encapsulated part. For "a.txt" the request header is
  // 22 bytes long, so res-hdr is 22 and res-body is 22 + 47 = 69.
  std::string Message =
      "RESPMOD icap://" + Hote + "/AVSCAN?action=scan ICAP/1.0\r\nHost: " + Hote +
      "\r\nUser-Agent: " + Ascii(AParametres.FTypeDeClient) +
      "\r\nAllow: 204\r\nConnection: close\r\nEncapsulated: req-hdr=0, res-hdr=" + std::to_string(Requete.size()) +
      ", res-body=" + std::to_string(Requete.size() + CEnTeteReponse.size()) + "\r\n\r\n";
  // Reserved once so that appending the file does not reallocate: 24 covers the hexadecimal size
  // and its line end, 7 the closing sequence.
  Message.reserve(Message.size() + Requete.size() + CEnTeteReponse.size() + 24 + AContenu.size() + 7);
  Message += Requete;
  Message += CEnTeteReponse;
  Message += Taille;
  Message += "\r\n";
  Message.append(reinterpret_cast<const char*>(AContenu.data()), AContenu.size());
  // The first line end closes the data chunk; the zero-size chunk and the blank line close the
  // body.
  Message += "\r\n0\r\n\r\n";

  TRef<IResultatSse> R(Creer<TResultatSse>());
  R->SetServeur(AParametres.DescriptionServeur());
  R->SetNomFichier(ANomFichier);
  TSocketSse Socket;
  if (const int E = Socket.Connecter(AParametres.FAdresseIpServeur, AParametres.FPortIpServeur)) {
    R->SetNature(sseEchecConnexion);
    R->SetCode(E);
    return R;
  }
  if (const int E = Socket.Envoyer(Message)) {
    R->SetNature(sseEchecEnvoi);
    R->SetCode(E);
    return R;
  }
  std::string Reponse;
  // A message of 500 bytes allows a reply of 1500; from 64536 bytes on, the cap of 65536 applies.
  const int E = Socket.RecevoirEnTete(Reponse, std::min(Message.size() + 1000, CTailleMaxReponseSse));
  const size_t FinEnTete = Reponse.find("\r\n\r\n");
  // Without a blank line FinEnTete is npos and substr keeps everything received, so the result
  // still shows a truncated reply.
  R->SetReponse(DepuisAscii(std::string_view(Reponse).substr(0, FinEnTete)));
  // Nothing, a failed read, or a header that does not end: no verdict can be read.
  if (Reponse.empty() || FinEnTete == std::string::npos) {
    R->SetNature(sseEchecReception);
    // The code may be 0 here: the peer closed, or the size limit was reached, before the header
    // ended.
    R->SetCode(E);
    return R;
  }
  const std::string_view EnTete = std::string_view(Reponse).substr(0, FinEnTete);
  if (EnTete.starts_with("ICAP/1.0 204 ")) return nullptr;
  if (EnTete.starts_with("ICAP/1.0 200 ")) {
    R->SetNature(sseInfecte);
    static constexpr std::string_view Menace = "Threat=";
    // "Threat=X;" gives the name "X". Without the ";" the name is empty, and without "Threat=" it
    // is not set; the result is an infection in both cases.
    if (const size_t P = EnTete.find(Menace); P != std::string_view::npos) {
      const std::string_view Suite = EnTete.substr(P + Menace.size());
      const size_t PointVirgule = Suite.find(';');
      R->SetNomVirus(PointVirgule == std::string_view::npos ? String() : DepuisAscii(Suite.substr(0, PointVirgule)));
    }
    return R;
  }
  R->SetNature(sseEchecAnalyseReponse);
  return R;
}

void TesterServeur(const TypeParametresSse& AParametres) {
  if (!AParametres.FInterrogerServeur) return;
  TBytes Eicar(sizeof KEicarMasque);
  for (size_t I = 0; I < Eicar.size(); ++I) Eicar[I] = KEicarMasque[I] ^ static_cast<Byte>(CMasqueEicar >> (8 * (I % 4)));
  const TRef<IResultatSse> R = AnalyserDonnees(Eicar, u"eicar.com", AParametres);
  std::fill(Eicar.begin(), Eicar.end(), 0);
  // Scanning is known to be on at this point, so null can only mean that the engine answered
  // "nothing found".
  if (!R) throw Exception(Texte(SEicarNonDetecte, {AParametres.DescriptionServeur()}));
  if (R->GetNature() != sseInfecte || R->GetNomVirus() != u"EICAR Test String") R->Lever();
}

}  // namespace qv
