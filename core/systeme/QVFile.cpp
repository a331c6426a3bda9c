#include "core/systeme/QVFile.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <openssl/crypto.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <utility>

#include "core/systeme/CryptographieMS.h"
#include "core/base/DateHeure.h"
#include "core/base/Exception.h"
#include "core/base/Flux.h"
#include "core/systeme/QVFactoryGUID.h"
#include "core/systeme/QVPath.h"
#include "core/base/Unicode.h"

namespace qv {

namespace fs = std::filesystem;

namespace {

bool ContientJoker(StringView ANom) { return ANom.find_first_of(u"*?") != StringView::npos; }

// The names of a folder's entries, in order of name.
std::vector<String> NomsEntrees(const String& ADossier) {
  std::vector<String> Noms;
  std::error_code Erreur;
  fs::directory_iterator It(detail::CheminSysteme(ADossier.empty() ? String(u".") : ADossier), Erreur);
  for (; !Erreur && It != fs::directory_iterator(); It.increment(Erreur))
    Noms.push_back(detail::DepuisCheminSysteme(It->path().filename()));
  std::sort(Noms.begin(), Noms.end());
  return Noms;
}

// The first entry matching the path (a name with wildcards is looked for in its folder).
bool PremiereEntree(const String& APath, struct statx& AInfos) {
  const String Chemin = detail::NormaliserDelimiteurs(APath);
  const String Nom = ExtractFileName(Chemin);
  if (Nom.empty()) return false;
  String Trouve = Chemin;
  if (ContientJoker(Nom)) {
    const String Dossier = ExtractFilePath(Chemin);
    Trouve.clear();
    for (const String& N : NomsEntrees(Dossier))
      if (detail::CorrespondMasque(N, Nom)) {
        Trouve = Dossier + N;
        break;
      }
    if (Trouve.empty()) return false;
  }
  const std::string Systeme = StringVersUtf8(Trouve);
  return statx(AT_FDCWD, Systeme.c_str(), 0, STATX_BTIME | STATX_MTIME | STATX_SIZE, &AInfos) == 0;
}

int CreerExclusif(const String& ANom) {
  return ::open(StringVersUtf8(detail::NormaliserDelimiteurs(ANom)).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
}

}  // namespace

namespace detail {

TDateTime DateHeureLocale(Int64 ASecondes, Int64 ANanosecondes) {
  using namespace std::chrono;
  return InstantVersDateTime(system_clock::time_point(duration_cast<system_clock::duration>(
      seconds(ASecondes) + nanoseconds(ANanosecondes))));
}

}  // namespace detail

// ---------------------------------------------------------------------------------------------

bool TFile::Delete(const String& APath) {
  if (APath.empty()) {
    errno = ENOENT;
    return false;
  }
  return ::unlink(StringVersUtf8(detail::NormaliserDelimiteurs(APath)).c_str()) == 0;
}

bool TFile::Exists(const String& APath) {
  if (APath.empty()) return false;
  struct stat Infos;
  return ::stat(StringVersUtf8(detail::NormaliserDelimiteurs(APath)).c_str(), &Infos) == 0 && !S_ISDIR(Infos.st_mode);
}

bool TFile::SameFile(const String& APath1, const String& APath2) {
  TFileStream F1(APath1, fmOpenRead | fmShareDenyNone);
  TFileStream F2(APath2, fmOpenRead | fmShareDenyNone);
  if (F1.GetSize() != F2.GetSize()) return false;
  std::vector<Byte> T1(65536), T2(65536);
  for (;;) {
    const Int64 N1 = F1.Read(T1.data(), static_cast<Int64>(T1.size()));
    const Int64 N2 = F2.Read(T2.data(), static_cast<Int64>(T2.size()));
    if (N1 != N2) return false;
    if (N1 <= 0) return true;
    if (std::memcmp(T1.data(), T2.data(), static_cast<size_t>(N1)) != 0) return false;
  }
}

TDateTime TFile::CreationTime(const String& APath) {
  struct statx Infos;
  if (!PremiereEntree(APath, Infos)) return 0;
  const auto& T = (Infos.stx_mask & STATX_BTIME) ? Infos.stx_btime : Infos.stx_mtime;
  return detail::DateHeureLocale(T.tv_sec, T.tv_nsec);
}

TDateTime TFile::LastWriteTime(const String& APath) {
  struct statx Infos;
  if (!PremiereEntree(APath, Infos)) return 0;
  return detail::DateHeureLocale(Infos.stx_mtime.tv_sec, Infos.stx_mtime.tv_nsec);
}

Int64 TFile::GetSize(const String& APath) {
  struct statx Infos;
  if (!PremiereEntree(APath, Infos)) return 0;
  return static_cast<Int64>(Infos.stx_size);
}

String TFile::ReplaceIllegalChars(const String& APath, const String& AReplaceTo, const String& AExtraIllegal) {
  static constexpr StringView Interdits = u"\\/:*?\"<>|";
  String R;
  R.reserve(APath.size());
  for (char16_t C : APath) {
    if (Interdits.find(C) != StringView::npos || AExtraIllegal.find(C) != String::npos)
      R += AReplaceTo;
    else
      R += C;
  }
  return R;
}

String TFile::ExactFileCase(const String& APath) {
  const String Chemin = detail::NormaliserDelimiteurs(APath);
  const String Nom = ExtractFileName(Chemin);
  if (Nom.empty()) return {};
  const String Dossier = ExtractFilePath(Chemin);
  const String Absolu = IncludeTrailingPathDelimiter(ExpandFileName(Dossier.empty() ? String(u".") : Dossier));
  const std::vector<String> Noms = NomsEntrees(Absolu);
  if (std::find(Noms.begin(), Noms.end(), Nom) != Noms.end()) return Absolu + Nom;
  for (const String& N : Noms)
    if (detail::MemeNomSansCasse(N, Nom)) return Absolu + N;
  return {};
}

String TFile::ExpandName(const String& APath) {
  const String Chemin = detail::NormaliserDelimiteurs(APath);
  return ExtractFilePath(Chemin).empty() ? ExpandFileName(Chemin) : Chemin;
}

void TFile::ModifierDateDeCreationDuFichier(const String& /*ANomFichier*/, TDateTime /*ADateCreation*/) {}

bool TFile::DroitReelDEcrireDansRepertoire(const String& APathRep) {
  const String Nom = TPath::Make(APathRep, TQVFactoryGUID::CreateTGUID().VersChaine());
  const int Descripteur = CreerExclusif(Nom);
  if (Descripteur < 0) return false;
  ::close(Descripteur);
  TFile::Delete(Nom);  // a failed deletion changes nothing to the answer
  return true;
}

bool TFile::EstCheminUNC(const String& APathRep) {
  return APathRep.size() >= 2 && EstDelimiteur(APathRep[0]) && EstDelimiteur(APathRep[1]);
}

String TFile::NomFichierTemporaire(const String& APathRep, const String& APrefixe, const String& AExtension) {
  const String Dossier = APathRep.empty() ? TPath::RepertoireTemporaire() : APathRep;
  const String Prefixe = APrefixe.substr(0, 3);
  for (int Essai = 0; Essai < 1000; ++Essai) {
    uint32_t Unique;
    GenererOctetsAleatoires(&Unique, sizeof Unique);
    char Hexa[9];
    std::snprintf(Hexa, sizeof Hexa, "%08x", Unique);
    // With an extension the name is taken with it, so that the name returned is one that did
    // not exist; the file is then deleted again.
    const String Nom = TPath::Make(Dossier, Prefixe + S(Hexa) + (AExtension.empty() ? String(u".tmp") : AExtension));
    const int Descripteur = CreerExclusif(Nom);
    if (Descripteur < 0) {
      if (errno == EEXIST) continue;
      return {};
    }
    ::close(Descripteur);
    if (!AExtension.empty()) TFile::Delete(Nom);
    return Nom;
  }
  return {};
}

// ---------------------------------------------------------------------------------------------

void AjouterSuffixeAuNomDeFichier(const String& ASuffixe, String& ANomFichier) {
  if (std::all_of(ASuffixe.begin(), ASuffixe.end(), [](char16_t C) { return C <= u' '; })) return;
  const String Chemin = detail::NormaliserDelimiteurs(ANomFichier);
  String Dossier = ExtractFilePath(Chemin);
  if (Dossier.empty()) Dossier = IncludeTrailingPathDelimiter(ExpandFileName(u"."));
  const String Nom = ExtractFileName(Chemin);
  const String Extension = ExtractFileExt(Nom);
  ANomFichier = Dossier + Nom.substr(0, Nom.size() - Extension.size()) + ASuffixe + Extension;
}

void AjouterVersionAuNomDeFichier(const TypeVersion& AVersion, String& ANomFichier) {
  AjouterSuffixeAuNomDeFichier(u"_V_" + VersionEnChaine(TronquerVersion(AVersion, 3), u"_", 0), ANomFichier);
}

bool CopierFichier(const String& ASource, const String& ACible, bool AEcraser) {
  std::error_code Erreur;
  return fs::copy_file(detail::CheminSysteme(ASource), detail::CheminSysteme(ACible),
                       AEcraser ? fs::copy_options::overwrite_existing : fs::copy_options::none, Erreur) &&
         !Erreur;
}

void ForcerDossierSurDisque(const String& ANomFichier) {
  String Dossier = ExtractFilePath(ANomFichier);
  if (Dossier.empty()) Dossier = u".";
  const int Descripteur = ::open(detail::CheminSysteme(Dossier).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (Descripteur < 0) return;
  ::fsync(Descripteur);
  ::close(Descripteur);
}

void ForcerFichierSurDisque(const String& ANomFichier) {
  const int Descripteur = ::open(detail::CheminSysteme(ANomFichier).c_str(), O_RDONLY | O_CLOEXEC);
  if (Descripteur < 0) return;
  ::fsync(Descripteur);
  ::close(Descripteur);
}

int EcrireFichierAtomique(const String& ANomFichier, const void* AOctets, size_t ATaille, unsigned AMode) {
  const std::string Nom = detail::CheminSysteme(ANomFichier).string();
  std::string Temporaire = Nom + ".tmp-XXXXXX";
  int Descripteur = ::mkostemp(Temporaire.data(), O_CLOEXEC);
  if (Descripteur < 0) return errno;
  const auto Echec = [&](int ACode) {
    if (Descripteur >= 0) ::close(Descripteur);
    ::unlink(Temporaire.c_str());
    return ACode;
  };
  if (::fchmod(Descripteur, static_cast<mode_t>(AMode)) != 0) return Echec(errno);
  const auto* Octets = static_cast<const Byte*>(AOctets);
  for (size_t Ecrits = 0; Ecrits < ATaille;) {
    const ssize_t N = ::write(Descripteur, Octets + Ecrits, ATaille - Ecrits);
    if (N < 0 && errno == EINTR) continue;
    if (N <= 0) return Echec(N < 0 ? errno : EIO);
    Ecrits += static_cast<size_t>(N);
  }
  if (::fsync(Descripteur) != 0) return Echec(errno);
  const int Fermeture = ::close(std::exchange(Descripteur, -1));
  if (Fermeture != 0) return Echec(errno);
  if (::rename(Temporaire.c_str(), Nom.c_str()) != 0) return Echec(errno);
  ForcerDossierSurDisque(ANomFichier);
  return 0;
}

bool CreerFichierPrive(const String& ANom) {
  const int Descripteur = CreerExclusif(ANom);
  if (Descripteur < 0) return false;
  return ::close(Descripteur) == 0;
}

bool RemplacerParCopie(const String& ASource, const String& ACible) {
  const String Temporaire = ExtractFilePath(ACible) + TQVFactoryGUID::CreateGUID() + ExtractFileExt(ACible);
  if (!CreerFichierPrive(Temporaire)) return false;
  bool Copie = false;
  try {
    TFileStream Source(ASource, fmOpenRead | fmShareDenyNone);
    TFileStream Cible(Temporaire, fmCreate);
    const Int64 Taille = Source.GetSize();
    Copie = (Taille == 0 || Cible.CopyFrom(Source, 0) == Taille);
    if (Copie) Cible.Vider();
  } catch (const std::exception&) {
    Copie = false;
  }
  std::error_code Erreur;
  if (Copie) fs::rename(detail::CheminSysteme(Temporaire), detail::CheminSysteme(ACible), Erreur);
  if (!Copie || Erreur) {
    TFile::Delete(Temporaire);
    return false;
  }
  ForcerDossierSurDisque(ACible);
  return true;
}

TypeEchecLectureFichier LireFichierOrdinaire(const String& AFichier, size_t AMax, bool AProprietaireSeul,
                                             TBytes& AOctets, String* ARaison) {
  AOctets.clear();
  const auto Echec = [&](TypeEchecLectureFichier AEchec, String ATexte) {
    if (AProprietaireSeul && !AOctets.empty()) OPENSSL_cleanse(AOctets.data(), AOctets.size());
    AOctets.clear();
    if (ARaison) *ARaison = std::move(ATexte);
    return AEchec;
  };
  const auto MessageSysteme = [] { return Utf8VersString(std::strerror(errno)); };
  const int Descripteur =
      ::open(detail::CheminSysteme(AFichier).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
  if (Descripteur < 0) return Echec(TypeEchecLectureFichier::Ouverture, MessageSysteme());
  struct TFermeture {
    int F;
    ~TFermeture() { ::close(F); }
  } Fermeture{Descripteur};
  struct stat Etat {};
  if (::fstat(Descripteur, &Etat) != 0) return Echec(TypeEchecLectureFichier::Ouverture, MessageSysteme());
  if (!S_ISREG(Etat.st_mode)) return Echec(TypeEchecLectureFichier::PasOrdinaire, u"pas un fichier ordinaire");
  if (AProprietaireSeul && (Etat.st_uid != ::geteuid() || (Etat.st_mode & 077) != 0))
    return Echec(TypeEchecLectureFichier::Proprietaire, u"propriétaire ou droits d'accès");
  if (Etat.st_size < 0 || static_cast<unsigned long long>(Etat.st_size) > AMax)
    return Echec(TypeEchecLectureFichier::TropGrand, u"fichier trop grand");
  AOctets.resize(static_cast<size_t>(Etat.st_size));
  size_t Lus = 0;
  while (Lus < AOctets.size()) {
    const ssize_t N = ::read(Descripteur, AOctets.data() + Lus, AOctets.size() - Lus);
    if (N < 0 && errno == EINTR) continue;
    if (N < 0) return Echec(TypeEchecLectureFichier::Lecture, MessageSysteme());
    if (N == 0) return Echec(TypeEchecLectureFichier::Lecture, u"fichier tronqué pendant la lecture");
    Lus += static_cast<size_t>(N);
  }
  if (ARaison) ARaison->clear();
  return TypeEchecLectureFichier::Aucun;
}

}  // namespace qv
