// The registry file
// =================
//
// One file holds the keys and values of one root (see FichierRegistre.h). All integers are
// unsigned 32-bit little-endian. The file is a 16-byte header followed by the body:
//
//   Offset  Size  Content
//        0     4  magic: the bytes "QVRG"
//        4     4  format version: 1
//        8     4  B: the size of the body in bytes; the file's size is exactly 16 + B
//       12     4  CRC-32 of the B bytes of the body (ISO-HDLC, as zlib's crc32)
//       16     B  body
//
// The body is K, the number of keys, followed by K key records, and nothing after them:
//
//   Size  Content
//      4  L: byte length of the key's path (at most 32767); 0 is the root
//      L  the path in UTF-8: names separated by "\", none empty, none longer than 255
//         UTF-16 units, no "\" at either end
//      4  V: the number of values of the key
//         followed by V value records:
//      4    N: byte length of the value's name (at most 65535); 0 is the key's default value
//      N    the name in UTF-8
//      4    the value's type, numbered as in Windows: 1 REG_SZ, 2 REG_EXPAND_SZ, 3 REG_BINARY,
//           4 REG_DWORD, 7 REG_MULTI_SZ, 11 REG_QWORD; other numbers are kept as they are
//      4    D: byte length of the data (at most 16 MiB; exactly 4 for REG_DWORD and 8 for
//           REG_QWORD)
//      D    the data as Windows keeps it: texts in UTF-16LE (written without a closing NUL),
//           numbers little-endian, binary data as it is
//
// No two keys have the same path, and no key two values of the same name, names being compared
// without regard to case. The parent of every key (its path without its last name; the root
// for a top-level key) is a key of the file; the root may be left out when it has no value.
// Keys are written in the order of their upper-cased paths, so parents come first; a reader
// does not rely on that order. The whole file is at most 64 MiB.
//
// A reader checks the size and the CRC first, then every length against both its limit and
// the bytes left before it reads what the length announces; any fault refuses the whole file.

#include "core/systeme/FichierRegistre.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>

#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"
#include "core/base/ResourceString.h"
#include "core/base/Unicode.h"

namespace qv {

QV_DEFINIR_EXCEPTION(ERegistre)
QV_DEFINIR_EXCEPTION(ERegistreInvalide)

namespace fs = std::filesystem;

namespace {

QV_RESOURCESTRING(SRegistreInvalide, u"Le fichier de registre \"%s\" est invalide : %s. Il n'a pas été modifié.")
QV_RESOURCESTRING(SRegistreLecture, u"Impossible de lire le fichier de registre \"%s\" : %s")
QV_RESOURCESTRING(SRegistreEcriture, u"Impossible d'écrire le fichier de registre \"%s\" : %s")
QV_RESOURCESTRING(SRegistreCleIncorrecte, u"Chemin de clé de registre incorrect : \"%s\"")
QV_RESOURCESTRING(SRegistreValeurTropGrande, u"Valeur de registre trop grande ou mal formée : \"%s\"")
QV_RESOURCESTRING(SRegistreFichierTropGrand, u"Le fichier de registre \"%s\" dépasserait la taille permise")
QV_RESOURCESTRING(SRegistreRaisonTaille, u"sa taille ne correspond pas à son en-tête")
QV_RESOURCESTRING(SRegistreRaisonSignature, u"ce n'est pas un fichier de registre")
QV_RESOURCESTRING(SRegistreRaisonVersion, u"sa version n'est pas gérée")
QV_RESOURCESTRING(SRegistreRaisonControle, u"son contenu ne correspond pas à sa somme de contrôle")
QV_RESOURCESTRING(SRegistreRaisonLongueur, u"une longueur dépasse sa limite ou la fin du fichier")
QV_RESOURCESTRING(SRegistreRaisonChemin, u"un chemin de clé est incorrect")
QV_RESOURCESTRING(SRegistreRaisonDouble, u"une clé ou une valeur y figure deux fois")
QV_RESOURCESTRING(SRegistreRaisonParent, u"une clé n'a pas de clé parente")
QV_RESOURCESTRING(SRegistreRaisonDonnee, u"une valeur numérique n'a pas la bonne taille")
QV_RESOURCESTRING(SRegistreRaisonFin, u"des octets suivent la dernière clé")
QV_RESOURCESTRING(SRegistreRaisonPasUnFichier, u"ce n'est pas un fichier ordinaire")

constexpr Byte Signature[4] = {'Q', 'V', 'R', 'G'};
constexpr uint32_t VersionFormat = 1;
constexpr size_t TailleEntete = 16;

struct TEntreeValeur {
  String Nom;
  TValeurRegistre Valeur;
};

struct TCle {
  String Chemin;
  std::map<String, TEntreeValeur> Valeurs;  // by upper-cased name
};

// The keys of a file by upper-cased path; the root ("") is always there.
using TContenu = std::map<String, TCle>;

String Maj(StringView A) { return detail::MajusculesNom(A); }

String Parent(StringView AChemin) {
  const size_t P = AChemin.rfind(u'\\');
  return P == StringView::npos ? String() : String(AChemin.substr(0, P));
}

// A path as kept: no "\" at either end, no empty name, no name longer than the limit.
bool CheminValide(StringView AChemin) {
  if (AChemin.empty()) return true;
  if (StringVersUtf8(AChemin).size() > REGISTRE_TAILLE_CHEMIN_MAX) return false;
  size_t Debut = 0;
  for (;;) {
    const size_t Fin = AChemin.find(u'\\', Debut);
    const size_t Longueur = (Fin == StringView::npos ? AChemin.size() : Fin) - Debut;
    if (Longueur == 0 || Longueur > REGISTRE_TAILLE_NOM_CLE_MAX) return false;
    if (Fin == StringView::npos) return true;
    Debut = Fin + 1;
  }
}

String NormaliserCle(StringView ACle) {
  size_t Debut = 0, Fin = ACle.size();
  while (Debut < Fin && ACle[Debut] == u'\\') ++Debut;
  while (Fin > Debut && ACle[Fin - 1] == u'\\') --Fin;
  String Chemin(ACle.substr(Debut, Fin - Debut));
  if (!CheminValide(Chemin)) throw ERegistre(Texte(SRegistreCleIncorrecte, {String(ACle)}));
  return Chemin;
}

void VerifierValeur(const String& ANom, const TValeurRegistre& AValeur) {
  const bool Correcte = StringVersUtf8(ANom).size() <= REGISTRE_TAILLE_NOM_MAX &&
                        AValeur.Donnees.size() <= REGISTRE_TAILLE_DONNEE_MAX &&
                        (AValeur.Genre != REG_DWORD || AValeur.Donnees.size() == 4) &&
                        (AValeur.Genre != REG_QWORD || AValeur.Donnees.size() == 8);
  if (!Correcte) throw ERegistre(Texte(SRegistreValeurTropGrande, {ANom}));
}

String TexteErreurSysteme(int AErreur) { return Utf8VersString(std::strerror(AErreur)); }

class TDescripteur {
 public:
  explicit TDescripteur(int AFd) : FFd(AFd) {}
  ~TDescripteur() {
    if (FFd >= 0) ::close(FFd);
  }
  TDescripteur(const TDescripteur&) = delete;
  TDescripteur& operator=(const TDescripteur&) = delete;
  int Fd() const { return FFd; }
  int Fermer() { return FFd >= 0 ? ::close(std::exchange(FFd, -1)) : 0; }

 private:
  int FFd;
};

// ---------------------------------------------------------------------------------------------
// Decoding

uint32_t LireU32(const Byte* P) { return uint32_t(P[0]) | uint32_t(P[1]) << 8 | uint32_t(P[2]) << 16 | uint32_t(P[3]) << 24; }

class TDecodeur {
 public:
  TDecodeur(const String& AFichier, const Byte* AOctets, size_t ANombre)
      : FFichier(AFichier), FP(AOctets), FReste(ANombre) {}

  [[noreturn]] void Refuser(const TResourceString& ARaison) const {
    throw ERegistreInvalide(Texte(SRegistreInvalide, {FFichier, Texte(ARaison)}));
  }
  uint32_t U32() {
    if (FReste < 4) Refuser(SRegistreRaisonLongueur);
    const uint32_t V = LireU32(FP);
    FP += 4;
    FReste -= 4;
    return V;
  }
  // A length, checked against its limit and against the bytes left.
  size_t Longueur(size_t AMax) {
    const uint32_t N = U32();
    if (N > AMax || N > FReste) Refuser(SRegistreRaisonLongueur);
    return N;
  }
  const Byte* Octets(size_t N) {
    const Byte* R = FP;
    FP += N;
    FReste -= N;
    return R;
  }
  String Texte8(size_t N) {
    const Byte* P = Octets(N);
    return Utf8VersString(std::string_view(reinterpret_cast<const char*>(P), N));
  }
  size_t Reste() const { return FReste; }

 private:
  const String& FFichier;
  const Byte* FP;
  size_t FReste;
};

TContenu Decoder(const String& AFichier, const std::vector<Byte>& AOctets) {
  TDecodeur Entete(AFichier, AOctets.data(), AOctets.size());
  if (AOctets.size() < TailleEntete) Entete.Refuser(SRegistreRaisonTaille);
  if (std::memcmp(AOctets.data(), Signature, 4) != 0) Entete.Refuser(SRegistreRaisonSignature);
  if (LireU32(AOctets.data() + 4) != VersionFormat) Entete.Refuser(SRegistreRaisonVersion);
  const size_t TailleCorps = LireU32(AOctets.data() + 8);
  if (TailleCorps != AOctets.size() - TailleEntete) Entete.Refuser(SRegistreRaisonTaille);
  if (LireU32(AOctets.data() + 12) != detail::Crc32Registre(AOctets.data() + TailleEntete, TailleCorps))
    Entete.Refuser(SRegistreRaisonControle);

  TDecodeur D(AFichier, AOctets.data() + TailleEntete, TailleCorps);
  TContenu Contenu;
  // Each key record takes at least 8 bytes, so the count is bounded by the body's size.
  const uint32_t NombreCles = D.U32();
  for (uint32_t K = 0; K < NombreCles; ++K) {
    TCle Cle;
    Cle.Chemin = D.Texte8(D.Longueur(REGISTRE_TAILLE_CHEMIN_MAX));
    if (!CheminValide(Cle.Chemin)) D.Refuser(SRegistreRaisonChemin);
    const uint32_t NombreValeurs = D.U32();
    for (uint32_t V = 0; V < NombreValeurs; ++V) {
      TEntreeValeur Entree;
      Entree.Nom = D.Texte8(D.Longueur(REGISTRE_TAILLE_NOM_MAX));
      Entree.Valeur.Genre = D.U32();
      const size_t Taille = D.Longueur(REGISTRE_TAILLE_DONNEE_MAX);
      if ((Entree.Valeur.Genre == REG_DWORD && Taille != 4) || (Entree.Valeur.Genre == REG_QWORD && Taille != 8))
        D.Refuser(SRegistreRaisonDonnee);
      const Byte* Donnees = D.Octets(Taille);
      Entree.Valeur.Donnees.assign(Donnees, Donnees + Taille);
      if (!Cle.Valeurs.emplace(Maj(Entree.Nom), std::move(Entree)).second) D.Refuser(SRegistreRaisonDouble);
    }
    if (!Contenu.emplace(Maj(Cle.Chemin), std::move(Cle)).second) D.Refuser(SRegistreRaisonDouble);
  }
  if (D.Reste() != 0) D.Refuser(SRegistreRaisonFin);
  Contenu.try_emplace(String());
  for (const auto& [CheminMaj, Cle] : Contenu)
    if (!CheminMaj.empty() && !Contenu.count(Parent(CheminMaj))) D.Refuser(SRegistreRaisonParent);
  return Contenu;
}

// ---------------------------------------------------------------------------------------------
// Encoding

void AjouterU32(std::vector<Byte>& A, uint32_t V) {
  for (int I = 0; I < 4; ++I) A.push_back(static_cast<Byte>(V >> (8 * I)));
}

void AjouterTexte8(std::vector<Byte>& A, StringView ATexte) {
  const std::string Utf8 = StringVersUtf8(ATexte);
  AjouterU32(A, static_cast<uint32_t>(Utf8.size()));
  A.insert(A.end(), Utf8.begin(), Utf8.end());
}

std::vector<Byte> Encoder(const String& AFichier, const TContenu& AContenu) {
  std::vector<Byte> R(TailleEntete);
  AjouterU32(R, static_cast<uint32_t>(AContenu.size()));
  for (const auto& [CheminMaj, Cle] : AContenu) {
    AjouterTexte8(R, Cle.Chemin);
    AjouterU32(R, static_cast<uint32_t>(Cle.Valeurs.size()));
    for (const auto& [NomMaj, Entree] : Cle.Valeurs) {
      AjouterTexte8(R, Entree.Nom);
      AjouterU32(R, Entree.Valeur.Genre);
      AjouterU32(R, static_cast<uint32_t>(Entree.Valeur.Donnees.size()));
      R.insert(R.end(), Entree.Valeur.Donnees.begin(), Entree.Valeur.Donnees.end());
    }
    if (R.size() > REGISTRE_TAILLE_FICHIER_MAX) throw ERegistre(Texte(SRegistreFichierTropGrand, {AFichier}));
  }
  const size_t TailleCorps = R.size() - TailleEntete;
  std::vector<Byte> Entete;
  Entete.insert(Entete.end(), Signature, Signature + 4);
  AjouterU32(Entete, VersionFormat);
  AjouterU32(Entete, static_cast<uint32_t>(TailleCorps));
  AjouterU32(Entete, detail::Crc32Registre(R.data() + TailleEntete, TailleCorps));
  std::memcpy(R.data(), Entete.data(), TailleEntete);
  return R;
}

// ---------------------------------------------------------------------------------------------
// Files

TContenu Charger(const String& AFichier) {
  const std::string Chemin = StringVersUtf8(AFichier);
  TDescripteur F(::open(Chemin.c_str(), O_RDONLY | O_CLOEXEC));
  if (F.Fd() < 0) {
    if (errno == ENOENT) {
      TContenu Vide;
      Vide.try_emplace(String());
      return Vide;
    }
    throw ERegistre(Texte(SRegistreLecture, {AFichier, TexteErreurSysteme(errno)}));
  }
  struct stat Infos;
  if (::fstat(F.Fd(), &Infos) != 0) throw ERegistre(Texte(SRegistreLecture, {AFichier, TexteErreurSysteme(errno)}));
  if (!S_ISREG(Infos.st_mode))
    throw ERegistreInvalide(Texte(SRegistreInvalide, {AFichier, Texte(SRegistreRaisonPasUnFichier)}));
  if (Infos.st_size < 0 || static_cast<uint64_t>(Infos.st_size) > REGISTRE_TAILLE_FICHIER_MAX)
    throw ERegistreInvalide(Texte(SRegistreInvalide, {AFichier, Texte(SRegistreRaisonTaille)}));
  std::vector<Byte> Octets(static_cast<size_t>(Infos.st_size));
  size_t Lus = 0;
  while (Lus < Octets.size()) {
    const ssize_t N = ::read(F.Fd(), Octets.data() + Lus, Octets.size() - Lus);
    if (N < 0 && errno == EINTR) continue;
    if (N < 0) throw ERegistre(Texte(SRegistreLecture, {AFichier, TexteErreurSysteme(errno)}));
    if (N == 0) break;  // shortened meanwhile: the size check below refuses it
    Lus += static_cast<size_t>(N);
  }
  Octets.resize(Lus);
  return Decoder(AFichier, Octets);
}

void CreerDossier(const String& AFichier) {
  const fs::path Dossier = detail::CheminSysteme(AFichier).parent_path();
  if (Dossier.empty()) return;
  std::error_code Erreur;
  if (fs::is_directory(Dossier, Erreur)) return;
  if (!fs::create_directories(Dossier, Erreur) && Erreur)
    throw ERegistre(Texte(SRegistreEcriture, {AFichier, Utf8VersString(Erreur.message())}));
  fs::permissions(Dossier, fs::perms::owner_all, Erreur);
}

// Writes the whole file or leaves it as it was; readable by its owner alone.
void Enregistrer(const String& AFichier, const TContenu& AContenu) {
  const std::vector<Byte> Octets = Encoder(AFichier, AContenu);
  if (const int Code = EcrireFichierAtomique(AFichier, Octets.data(), Octets.size(), 0600))
    throw ERegistre(Texte(SRegistreEcriture, {AFichier, TexteErreurSysteme(Code)}));
}

// Reads, changes and writes the file under its lock. AChanger answers whether it changed
// anything; nothing is written otherwise.
template <class F>
auto Modifier(const String& AFichier, F AChanger) {
  CreerDossier(AFichier);
  const std::string Verrou = StringVersUtf8(AFichier) + ".lock";
  TDescripteur V(::open(Verrou.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
  if (V.Fd() < 0) throw ERegistre(Texte(SRegistreEcriture, {AFichier, TexteErreurSysteme(errno)}));
  while (::flock(V.Fd(), LOCK_EX) != 0)
    if (errno != EINTR) throw ERegistre(Texte(SRegistreEcriture, {AFichier, TexteErreurSysteme(errno)}));
  TContenu Contenu = Charger(AFichier);
  bool Change = false;
  auto Resultat = AChanger(Contenu, Change);
  if (Change) Enregistrer(AFichier, Contenu);
  return Resultat;
}

// Adds the key and its missing parents, keeping the spelling of the path given.
bool AjouterCle(TContenu& AContenu, const String& AChemin) {
  bool Ajoute = false;
  size_t Fin = 0;
  while (Fin != String::npos) {
    Fin = AChemin.find(u'\\', Fin + 1);
    const String Prefixe = AChemin.substr(0, Fin);
    auto [It, Nouveau] = AContenu.try_emplace(Maj(Prefixe));
    if (Nouveau) {
      It->second.Chemin = Prefixe;
      Ajoute = true;
    }
  }
  return Ajoute;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

namespace detail {

uint32_t Crc32Registre(const Byte* AOctets, size_t ANombre) {
  static const std::array<uint32_t, 256> Table = [] {
    std::array<uint32_t, 256> T{};
    for (uint32_t I = 0; I < 256; ++I) {
      uint32_t C = I;
      for (int K = 0; K < 8; ++K) C = (C & 1) ? 0xEDB88320u ^ (C >> 1) : C >> 1;
      T[I] = C;
    }
    return T;
  }();
  uint32_t C = 0xFFFFFFFFu;
  for (size_t I = 0; I < ANombre; ++I) C = Table[(C ^ AOctets[I]) & 0xFF] ^ (C >> 8);
  return C ^ 0xFFFFFFFFu;
}

}  // namespace detail

TValeurRegistre TValeurRegistre::Chaine(StringView ATexte, Cardinal AGenre) {
  TValeurRegistre V{AGenre, {}};
  V.Donnees.reserve(ATexte.size() * 2);
  for (char16_t C : ATexte) {
    V.Donnees.push_back(static_cast<Byte>(C & 0xFF));
    V.Donnees.push_back(static_cast<Byte>(C >> 8));
  }
  return V;
}

TValeurRegistre TValeurRegistre::Entier(Cardinal AValeur) {
  TValeurRegistre V{REG_DWORD, {}};
  AjouterU32(V.Donnees, AValeur);
  return V;
}

TValeurRegistre TValeurRegistre::Entier64(uint64_t AValeur) {
  TValeurRegistre V{REG_QWORD, {}};
  AjouterU32(V.Donnees, static_cast<uint32_t>(AValeur));
  AjouterU32(V.Donnees, static_cast<uint32_t>(AValeur >> 32));
  return V;
}

TValeurRegistre TValeurRegistre::Binaire(TBytes AOctets) { return {REG_BINARY, std::move(AOctets)}; }

String TValeurRegistre::EnTexte() const {
  String R;
  for (size_t I = 0; I + 1 < Donnees.size(); I += 2) {
    const char16_t C = static_cast<char16_t>(Donnees[I] | (Donnees[I + 1] << 8));
    if (C == 0) break;
    R += C;
  }
  return R;
}

bool TValeurRegistre::EnEntier(Cardinal& AValeur) const {
  if (Genre != REG_DWORD || Donnees.size() != 4) return false;
  AValeur = LireU32(Donnees.data());
  return true;
}

bool TValeurRegistre::EnEntier64(uint64_t& AValeur) const {
  if (Genre != REG_QWORD || Donnees.size() != 8) return false;
  AValeur = uint64_t(LireU32(Donnees.data())) | uint64_t(LireU32(Donnees.data() + 4)) << 32;
  return true;
}

// ---------------------------------------------------------------------------------------------

TFichierRegistre::TFichierRegistre(String ANomFichier) : FNomFichier(std::move(ANomFichier)) {}

String TFichierRegistre::NomFichier(TRacineRegistre ARacine, const String& ADossier) {
  return TPath::Make(ADossier, ARacine == TRacineRegistre::HKEY_CURRENT_USER ? u"HKEY_CURRENT_USER.qvreg"
                                                                             : u"HKEY_LOCAL_MACHINE.qvreg");
}

bool TFichierRegistre::CleExiste(const String& ACle) const {
  const String Chemin = NormaliserCle(ACle);
  return Charger(FNomFichier).count(Maj(Chemin)) != 0;
}

void TFichierRegistre::CreerCle(const String& ACle) {
  const String Chemin = NormaliserCle(ACle);
  if (Charger(FNomFichier).count(Maj(Chemin))) return;
  Modifier(FNomFichier, [&](TContenu& C, bool& Change) {
    Change = AjouterCle(C, Chemin);
    return 0;
  });
}

bool TFichierRegistre::SupprimerCle(const String& ACle) {
  const String Chemin = NormaliserCle(ACle);
  if (Chemin.empty()) return false;
  return Modifier(FNomFichier, [&](TContenu& C, bool& Change) {
    const String Cle = Maj(Chemin);
    const String PrefixeEnfants = Cle + u"\\";
    for (auto It = C.begin(); It != C.end();) {
      if (It->first == Cle || It->first.starts_with(PrefixeEnfants)) {
        It = C.erase(It);
        Change = true;
      } else {
        ++It;
      }
    }
    return Change;
  });
}

TStringDynArray TFichierRegistre::SousCles(const String& ACle) const {
  const String Chemin = Maj(NormaliserCle(ACle));
  const String Prefixe = Chemin.empty() ? String() : Chemin + u"\\";
  TStringDynArray R;
  for (const auto& [CheminMaj, Cle] : Charger(FNomFichier))
    if (CheminMaj.size() > Prefixe.size() && CheminMaj.starts_with(Prefixe) &&
        CheminMaj.find(u'\\', Prefixe.size()) == String::npos)
      R.push_back(Cle.Chemin.substr(Prefixe.size()));
  return R;
}

TStringDynArray TFichierRegistre::NomsValeurs(const String& ACle) const {
  const TContenu Contenu = Charger(FNomFichier);
  const auto It = Contenu.find(Maj(NormaliserCle(ACle)));
  TStringDynArray R;
  if (It != Contenu.end())
    for (const auto& [NomMaj, Entree] : It->second.Valeurs) R.push_back(Entree.Nom);
  return R;
}

bool TFichierRegistre::LireValeur(const String& ACle, const String& ANom, TValeurRegistre& AValeur) const {
  const TContenu Contenu = Charger(FNomFichier);
  const auto It = Contenu.find(Maj(NormaliserCle(ACle)));
  if (It == Contenu.end()) return false;
  const auto Valeur = It->second.Valeurs.find(Maj(ANom));
  if (Valeur == It->second.Valeurs.end()) return false;
  AValeur = Valeur->second.Valeur;
  return true;
}

void TFichierRegistre::EcrireValeur(const String& ACle, const String& ANom, const TValeurRegistre& AValeur) {
  const String Chemin = NormaliserCle(ACle);
  VerifierValeur(ANom, AValeur);
  Modifier(FNomFichier, [&](TContenu& C, bool& Change) {
    AjouterCle(C, Chemin);
    auto& Valeurs = C[Maj(Chemin)].Valeurs;
    const String NomMaj = Maj(ANom);
    // A value written again keeps the spelling of its name.
    auto It = Valeurs.find(NomMaj);
    if (It == Valeurs.end())
      Valeurs.emplace(NomMaj, TEntreeValeur{ANom, AValeur});
    else
      It->second.Valeur = AValeur;
    Change = true;
    return 0;
  });
}

bool TFichierRegistre::SupprimerValeur(const String& ACle, const String& ANom) {
  const String Chemin = NormaliserCle(ACle);
  return Modifier(FNomFichier, [&](TContenu& C, bool& Change) {
    const auto It = C.find(Maj(Chemin));
    Change = It != C.end() && It->second.Valeurs.erase(Maj(ANom)) != 0;
    return Change;
  });
}

}  // namespace qv
