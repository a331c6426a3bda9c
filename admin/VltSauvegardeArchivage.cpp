#include "admin/VltSauvegardeArchivage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>

#include "admin/CompresseurAbZipper.h"
#include "admin/LecteurZip.h"
#include "core/base/Chaines.h"
#include "core/base/DateHeure.h"
#include "core/base/Exception.h"
#include "core/base/Format.h"
#include "core/base/Unicode.h"
#include "core/systeme/QVDirectory.h"
#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"

namespace qv {

namespace fs = std::filesystem;

// --- Backups

Integer CreneauSauvegarde(Integer ACompteur, Integer AFrequence) {
  return (ACompteur <= 0 || ACompteur > AFrequence) ? 1 : ACompteur;
}

String NomFichierSauvegarde(const String& AFichierBase, Integer ACreneau) {
  return ChangeFileExt(ExtractFileName(AFichierBase), Format(u"%2.2d%s", {ACreneau, String(CExtensionSauvegarde)}));
}

bool EstSauvegardeDeLaBase(const String& AFichier, const String& ANomBase, Integer* ACreneau) {
  if (ANomBase.empty() || AFichier.size() != ANomBase.size() + 2 + CExtensionSauvegarde.size()) return false;
  const StringView F(AFichier);
  const size_t N = ANomBase.size();
  if (F.substr(0, N) != ANomBase || !EstChiffre(F[N]) || !EstChiffre(F[N + 1]) || F.substr(N + 2) != CExtensionSauvegarde)
    return false;
  if (ACreneau) *ACreneau = (F[N] - u'0') * 10 + (F[N + 1] - u'0');
  return true;
}

TDateTime PeriodeSauvegarde(Integer AFrequence, bool AEnMinutes) {
  TDateTime Periode = 1.0 / (AFrequence > 0 ? AFrequence : 4);
  if (AEnMinutes) Periode /= 60;
  return Periode;
}

TDateTime ProchaineSauvegarde(TDateTime AMaintenant, TDateTime APointInitial, Integer AFrequence,
                              TDateTime ADateDerniere, bool AEnMinutes) {
  const TDateTime Periode = PeriodeSauvegarde(AFrequence, AEnMinutes);
  const TDateTime Depart = DateOf(AMaintenant) + APointInitial;
  // The periods counted rather than added one by one: no drift of the sums, and a last date
  // far away costs nothing. A last backup on a period's end (to the millisecond) moves past it.
  double Periodes = 1;
  if (ADateDerniere >= Depart + Periode - 1.0 / MSecsPerDay)
    Periodes = std::floor((ADateDerniere - Depart) / Periode + 1.0 / MSecsPerDay / Periode) + 1;
  return Depart + Periodes * Periode;
}

std::vector<String> PurgerSauvegardesHorsCreneaux(const String& ARepertoire, const String& ANomBase, Integer AFrequence,
                                                  const std::function<bool()>& AArrete) {
  std::vector<String> Supprimes;
  if (ARepertoire.empty() || ANomBase.empty()) return Supprimes;
  const Integer Creneaux = AFrequence > 0 ? AFrequence : 1;
  std::error_code Erreur;
  for (const fs::directory_entry& E : fs::directory_iterator(detail::CheminSysteme(ARepertoire), Erreur)) {
    if (AArrete && AArrete()) break;
    std::error_code ErreurType;
    if (E.is_symlink(ErreurType) || !E.is_regular_file(ErreurType)) continue;
    const String Nom = detail::DepuisCheminSysteme(E.path().filename());
    Integer Creneau = 0;
    if (!EstSauvegardeDeLaBase(Nom, ANomBase, &Creneau) || Creneau <= Creneaux) continue;
    std::error_code ErreurSuppression;
    if (fs::remove(E.path(), ErreurSuppression)) Supprimes.push_back(Nom);
  }
  std::sort(Supprimes.begin(), Supprimes.end());
  return Supprimes;
}

// --- Archives

TDateTime ProchainArchivage(TDateTime AMaintenant, TDateTime AHeureArchivage) {
  TDateTime Prochain = DateOf(AMaintenant) + TimeOf(AHeureArchivage);
  while (Prochain <= AMaintenant) Prochain += 1;
  return Prochain;
}

String NomRepertoireJourArchivage(TDateTime ADate) {
  Word Annee = 0, Mois = 0, Jour = 0;
  DecodeDate(ADate, Annee, Mois, Jour);
  return Format(u"%d-%d-%d", {Integer(Mois), Integer(Jour), Integer(Annee)});
}

bool LireRepertoireJourArchivage(const String& ANom, TDateTime& ADate) {
  // Three numbers joined by "-", each of at most four digits, then checked as a date whose own
  // name is this one (no leading zero, no sign, nothing more).
  Integer Nombres[3] = {0, 0, 0};
  size_t I = 0;
  for (Integer& N : Nombres) {
    const size_t Debut = I;
    while (I < ANom.size() && EstChiffre(ANom[I]) && I - Debut < 4) N = N * 10 + (ANom[I++] - u'0');
    if (I == Debut) return false;
    if (&N != &Nombres[2] && (I >= ANom.size() || ANom[I++] != u'-')) return false;
  }
  if (I != ANom.size()) return false;
  TDateTime Date = 0;
  if (Nombres[2] < 1 || Nombres[2] > 9999 ||
      !TryEncodeDate(static_cast<Word>(Nombres[2]), static_cast<Word>(std::min(Nombres[0], 99)),
                     static_cast<Word>(std::min(Nombres[1], 99)), Date))
    return false;
  if (NomRepertoireJourArchivage(Date) != ANom) return false;
  ADate = Date;
  return true;
}

void DetruireAnciennesArchives(const String& ARepertoire, const String& AFichierArchive, Cardinal ANombreGardes,
                               std::vector<String>& AEchecs) {
  if (ARepertoire.empty() || AFichierArchive.empty() || !TDirectory::Exists(ARepertoire)) return;
  const String Dossier = IncludeTrailingPathDelimiter(ARepertoire);
  struct TJour {
    TDateTime Date;
    String Nom;
  };
  std::vector<TJour> Jours;
  std::error_code Erreur;
  for (const fs::directory_entry& E : fs::directory_iterator(detail::CheminSysteme(Dossier), Erreur)) {
    std::error_code ErreurType;
    if (E.is_symlink(ErreurType) || !E.is_directory(ErreurType)) continue;
    const String Nom = detail::DepuisCheminSysteme(E.path().filename());
    TDateTime Date = 0;
    if (!LireRepertoireJourArchivage(Nom, Date)) continue;
    const fs::path Archive = E.path() / detail::CheminSysteme(AFichierArchive);
    if (!fs::is_regular_file(fs::symlink_status(Archive, ErreurType))) continue;
    Jours.push_back({Date, Nom});
  }
  const size_t Gardes = std::max<Cardinal>(ANombreGardes, 1);
  if (Jours.size() <= Gardes) return;
  // Oldest first; equal dates cannot occur (one name per day).
  std::sort(Jours.begin(), Jours.end(), [](const TJour& A, const TJour& B) { return A.Date < B.Date; });
  for (size_t I = 0; I + Gardes < Jours.size(); ++I) {
    const String Chemin = Dossier + Jours[I].Nom;
    std::error_code ErreurSuppression;
    fs::remove_all(detail::CheminSysteme(Chemin), ErreurSuppression);
    if (ErreurSuppression) AEchecs.push_back(Chemin);
  }
}

Integer ZipperDossiersArchive(const String& AZip, const std::vector<TDossierZipArchive>& ADossiers) {
  std::vector<const TDossierZipArchive*> Presents;
  for (const TDossierZipArchive& D : ADossiers)
    if (!D.Dossier.empty() && TDirectory::Exists(D.Dossier)) Presents.push_back(&D);
  if (Presents.empty()) return 0;
  TEcrivainZip Zip(AZip);
  TCompresseurAbZipper Compresseur(AZip, &Zip);
  Integer Nombre = 0;
  for (const TDossierZipArchive* D : Presents) {
    Compresseur.FBaseDirectory = IncludeTrailingPathDelimiter(D->Racine);
    Nombre += Compresseur.AjouterFichiersAvecFiltre(D->Dossier, D->Masque, true);
  }
  Zip.Terminer();
  return Nombre;
}

// --- The copy

namespace {
[[noreturn]] void EchecCopie(const String& ACible, int ACode) {
  throw Exception(Texte(SCopieIncomplete, {ACible, Utf8VersString(std::strerror(ACode))}));
}
}  // namespace

void CopierDebutFichierAtomique(int ADescripteur, Int64 ALongueur, const String& ACible, const std::function<bool()>& AArrete,
                                const std::function<void()>& AAvantRemplacement) {
  const std::string Cible = detail::CheminSysteme(ACible).string();
  std::string Temporaire = Cible + ".tmp-XXXXXX";
  int Sortie = ::mkostemp(Temporaire.data(), O_CLOEXEC);
  if (Sortie < 0) EchecCopie(ACible, errno);
  const auto Echec = [&](int ACode) {
    if (Sortie >= 0) ::close(Sortie);
    ::unlink(Temporaire.c_str());
    EchecCopie(ACible, ACode);
  };
  if (::fchmod(Sortie, 0600) != 0) Echec(errno);
  std::vector<char> Tampon(size_t{1} << 20);
  for (Int64 Position = 0; Position < ALongueur;) {
    if (AArrete && AArrete()) Echec(ECANCELED);
    const size_t Morceau = static_cast<size_t>(std::min<Int64>(ALongueur - Position, static_cast<Int64>(Tampon.size())));
    const ssize_t Lus = ::pread(ADescripteur, Tampon.data(), Morceau, static_cast<off_t>(Position));
    if (Lus < 0 && errno == EINTR) continue;
    // A file shorter than the length noted is no copy of the base.
    if (Lus <= 0) Echec(Lus < 0 ? errno : EIO);
    for (ssize_t Ecrits = 0; Ecrits < Lus;) {
      const ssize_t N = ::write(Sortie, Tampon.data() + Ecrits, static_cast<size_t>(Lus - Ecrits));
      if (N < 0 && errno == EINTR) continue;
      if (N <= 0) Echec(N < 0 ? errno : EIO);
      Ecrits += N;
    }
    Position += Lus;
  }
  if (::fsync(Sortie) != 0) Echec(errno);
  if (::close(std::exchange(Sortie, -1)) != 0) Echec(errno);
  if (AAvantRemplacement) AAvantRemplacement();
  if (AArrete && AArrete()) Echec(ECANCELED);
  if (::rename(Temporaire.c_str(), Cible.c_str()) != 0) Echec(errno);
  ForcerDossierSurDisque(ACible);
}

void AttendrePointArretSauvegarde(const std::function<bool()>& AArrete) {
  const char* PointArret = std::getenv("QV_POINT_ARRET_SAUVEGARDE");
  if (!PointArret || !*PointArret) return;
  const int Fd = ::open(PointArret, O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  if (Fd >= 0) ::close(Fd);
  while (::access(PointArret, F_OK) == 0 && !(AArrete && AArrete()))
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

}  // namespace qv
