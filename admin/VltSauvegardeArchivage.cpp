/*
 * Names and schedules the numbered backups and dated archives of a base, purges the old ones, and
 * writes new ones by a copy that touches its target only through a rename. What may be deleted is
 * decided from names read back strictly, so the routines that make names and those that read them
 * must change together. A copy killed midway leaves a "<target>.tmp-" name, from which the
 * cleaning routines find the target and hence the owner. No state is kept between calls: the
 * content of the folders is the only record. Links are passed over by the folder scans, and a
 * folder that cannot be opened counts as empty.
 */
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
  // With 4 backups a day, counter 4 gives slot 4 and counter 5 starts again at 1. A frequency of 0
  // gives 1 for every counter.
  return (ACompteur <= 0 || ACompteur > AFrequence) ? 1 : ACompteur;
}

String NomFichierSauvegarde(const String& AFichierBase, Integer ACreneau) {
  // The slot must stay below 100: "%2.2d" pads to two digits but does not cut, and
  // EstFichierCreneau reads exactly two.
  return ChangeFileExt(ExtractFileName(AFichierBase), Format(u"%2.2d%s", {ACreneau, String(CExtensionSauvegarde)}));
}

namespace {
// "<name>NN<ext>" exactly.
bool EstFichierCreneau(StringView AFichier, const String& ANomBase, StringView AExtension, Integer* ACreneau) {
  const size_t N = ANomBase.size();
  // The exact length comes first, as it makes the two digit positions below readable.
  // "College03.sauv" is 7 + 2 + 5 = 14 characters; "College203.sauv", slot 3 of a base "College2",
  // has 15 and is refused for "College".
  if (N == 0 || AExtension.empty() || AFichier.size() != N + 2 + AExtension.size()) return false;
  if (AFichier.substr(0, N) != ANomBase || !EstChiffre(AFichier[N]) || !EstChiffre(AFichier[N + 1]) ||
      AFichier.substr(N + 2) != AExtension)
    return false;
  // Written on a full match only; after a refusal the caller's value is unchanged.
  if (ACreneau) *ACreneau = (AFichier[N] - u'0') * 10 + (AFichier[N + 1] - u'0');
  return true;
}
}  // namespace

bool EstSauvegardeDeLaBase(const String& AFichier, const String& ANomBase, Integer* ACreneau) {
  return EstFichierCreneau(AFichier, ANomBase, CExtensionSauvegarde, ACreneau);
}

TDateTime PeriodeSauvegarde(Integer AFrequence, bool AEnMinutes) {
  // A TDateTime counts days: 4 backups a day give 0.25, six hours, and the division by 60 makes
  // that six minutes.
  TDateTime Periode = 1.0 / (AFrequence > 0 ? AFrequence : 4);
  if (AEnMinutes) Periode /= 60;
  return Periode;
}

TDateTime ProchaineSauvegarde(TDateTime AMaintenant, TDateTime APointInitial, Integer AFrequence,
                              TDateTime ADateDerniere, bool AEnMinutes) {
  const TDateTime Periode = PeriodeSauvegarde(AFrequence, AEnMinutes);
  // AMaintenant gives only the day. The result is later than the last backup but may be earlier
  // than now: with a start at midnight, 4 a day and no backup since yesterday, it is 06:00 today
  // even at 20:00.
  const TDateTime Depart = DateOf(AMaintenant) + APointInitial;
  // The periods counted rather than added one by one: no drift of the sums, and a last date
  // far away costs nothing. A last backup on a period's end (to the millisecond) moves past it.
  double Periodes = 1;
  // Start at midnight, 4 a day, last backup at 13:00: 0.5417 / 0.25 is 2.17, so two periods are
  // over and the third ends at 18:00. A last backup at 12:00 gives 2 and also 18:00; the
  // millisecond added, expressed in periods, keeps a rounding just under 2 from giving 12:00
  // again.
  if (ADateDerniere >= Depart + Periode - 1.0 / MSecsPerDay)
    Periodes = std::floor((ADateDerniere - Depart) / Periode + 1.0 / MSecsPerDay / Periode) + 1;
  return Depart + Periodes * Periode;
}

std::vector<String> PurgerSauvegardesHorsCreneaux(const String& ARepertoire, const String& ANomBase, Integer AFrequence,
                                                  const std::vector<String>& AExtensions,
                                                  const std::function<bool()>& AArrete) {
  std::vector<String> Supprimes;
  // An empty base name could match no file, and an empty folder name designates none.
  if (ARepertoire.empty() || ANomBase.empty()) return Supprimes;
  const Integer Creneaux = AFrequence > 0 ? AFrequence : 1;
  std::error_code Erreur;
  for (const fs::directory_entry& E : fs::directory_iterator(detail::CheminSysteme(ARepertoire), Erreur)) {
    if (AArrete && AArrete()) break;
    std::error_code ErreurType;
    // The link test is needed beside the other one, because is_regular_file follows a link to its
    // target.
    if (E.is_symlink(ErreurType) || !E.is_regular_file(ErreurType)) continue;
    const String Nom = detail::DepuisCheminSysteme(E.path().filename());
    Integer Creneau = 0;
    // Creneau is filled by the extension that matches, and the test below reads it only after a
    // match. With 4 slots, "College05.sauv" is deleted while "College04.sauv" stays.
    const auto DuCreneau = [&](StringView AExtension) { return EstFichierCreneau(Nom, ANomBase, AExtension, &Creneau); };
    if (!(DuCreneau(CExtensionSauvegarde) || std::any_of(AExtensions.begin(), AExtensions.end(), DuCreneau)) ||
        Creneau <= Creneaux)
      continue;
    std::error_code ErreurSuppression;
    // remove gives false for a file already gone as well as on an error, so the list holds only
    // what this call deleted.
    if (fs::remove(E.path(), ErreurSuppression)) Supprimes.push_back(Nom);
  }
  // The order of a folder scan is unspecified; sorting makes the result repeatable.
  std::sort(Supprimes.begin(), Supprimes.end());
  return Supprimes;
}

// --- Archives

TDateTime ProchainArchivage(TDateTime AMaintenant, TDateTime AHeureArchivage) {
  // TimeOf drops any day held in the setting. The comparison below includes equality, so at 22:00
  // sharp an hour of 22:00 gives tomorrow, never the present moment.
  TDateTime Prochain = DateOf(AMaintenant) + TimeOf(AHeureArchivage);
  while (Prochain <= AMaintenant) Prochain += 1;
  return Prochain;
}

String NomRepertoireJourArchivage(TDateTime ADate) {
  Word Annee = 0, Mois = 0, Jour = 0;
  DecodeDate(ADate, Annee, Mois, Jour);
  // LireRepertoireJourArchivage compares names with this very layout: were it changed, the day
  // folders already on disk would no longer be recognised, nor purged.
  return Format(u"%d-%d-%d", {Integer(Mois), Integer(Jour), Integer(Annee)});
}

bool LireRepertoireJourArchivage(const String& ANom, TDateTime& ADate) {
  // Three numbers joined by "-", each of at most four digits, then checked as a date whose own
  // name is this one (no leading zero, no sign, nothing more).
  Integer Nombres[3] = {0, 0, 0};
  size_t I = 0;
  // Four digits at most keep each number under 10000, so the sum cannot overflow. The dash is
  // required and consumed after the first two numbers only.
  for (Integer& N : Nombres) {
    const size_t Debut = I;
    while (I < ANom.size() && EstChiffre(ANom[I]) && I - Debut < 4) N = N * 10 + (ANom[I++] - u'0');
    if (I == Debut) return false;
    if (&N != &Nombres[2] && (I >= ANom.size() || ANom[I++] != u'-')) return false;
  }
  if (I != ANom.size()) return false;
  TDateTime Date = 0;
  // The order in the name is month, day, year. Limiting month and day to 99 leaves an impossible
  // value impossible, and TryEncodeDate also refuses days such as "2-30-2012".
  if (Nombres[2] < 1 || Nombres[2] > 9999 ||
      !TryEncodeDate(static_cast<Word>(Nombres[2]), static_cast<Word>(std::min(Nombres[0], 99)),
                     static_cast<Word>(std::min(Nombres[1], 99)), Date))
    return false;
  // Writing the date again catches what the digits alone let through: "03-7-2012" gives back
  // "3-7-2012" and is refused. ADate is set only past this point.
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
    // symlink_status does not follow links, so a link bearing the archive's name does not make its
    // folder a candidate.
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
    // The whole day folder goes, with the zips beside the archive. A failure is noted and the next
    // folder is still tried.
    fs::remove_all(detail::CheminSysteme(Chemin), ErreurSuppression);
    if (ErreurSuppression) AEchecs.push_back(Chemin);
  }
}

Integer ZipperDossiersArchive(const String& AZip, const std::vector<TDossierZipArchive>& ADossiers) {
  // Pointers into ADossiers, which outlives them as the caller's list.
  std::vector<const TDossierZipArchive*> Presents;
  for (const TDossierZipArchive& D : ADossiers)
    if (!D.Dossier.empty() && TDirectory::Exists(D.Dossier)) Presents.push_back(&D);
  // Left before the writer is built, so that no zip is started for nothing.
  if (Presents.empty()) return 0;
  TEcrivainZip Zip(AZip);
  // Declared after the writer, whose address it holds, and hence destroyed before it.
  TCompresseurAbZipper Compresseur(AZip, &Zip);
  Integer Nombre = 0;
  for (const TDossierZipArchive* D : Presents) {
    // Changed for each folder, since the names stored in the zip are relative to its own root.
    Compresseur.FBaseDirectory = IncludeTrailingPathDelimiter(D->Racine);
    Nombre += Compresseur.AjouterFichiersAvecFiltre(D->Dossier, D->Masque, true);
  }
  Zip.Terminer();
  return Nombre;
}

// --- Temporaries left by a copy killed before its rename

namespace {
// These two constants describe the ".tmp-XXXXXX" pattern of EcrireTemporaire; if one side changes
// alone, the leftovers of killed copies are no longer found.
constexpr StringView CSuffixeTemporaire = u".tmp-";
constexpr size_t CLettresTemporaire = 6;

bool EstAlphanumerique(char16_t C) { return EstChiffre(C) || (C >= u'a' && C <= u'z') || (C >= u'A' && C <= u'Z'); }

// The real folders and regular files of a folder (never a link), by name.
template <class F>
void ParcourirEntrees(const String& ADossier, F AVisiter) {
  std::error_code Erreur;
  for (const fs::directory_entry& E : fs::directory_iterator(detail::CheminSysteme(ADossier), Erreur)) {
    std::error_code ErreurType;
    if (E.is_symlink(ErreurType)) continue;
    // The visitor learns which of the two kinds it gets; sockets, pipes and devices are dropped on
    // the next line.
    const bool Dossier = E.is_directory(ErreurType);
    if (!Dossier && !E.is_regular_file(ErreurType)) continue;
    AVisiter(E.path(), detail::DepuisCheminSysteme(E.path().filename()), Dossier);
  }
}

// "yyyy_mm_dd_hh_nn.zip" or "yyyy_mm_dd_hh_nn_k.zip", as the special archives are named.
bool EstNomArchiveSpeciale(StringView ANom) {
  static constexpr StringView Modele = u"0000_00_00_00_00";
  // 16 characters of stamp and 4 of ".zip" are the least, which keeps the indexes and the substr
  // below in range.
  if (ANom.size() < Modele.size() + 4 || ANom.substr(ANom.size() - 4) != u".zip") return false;
  for (size_t I = 0; I < Modele.size(); ++I)
    if (Modele[I] == u'_' ? ANom[I] != u'_' : !EstChiffre(ANom[I])) return false;
  // What stands between the stamp and ".zip": nothing, or "_" and at least one digit. Only the
  // shape is checked, so a month of 99 passes.
  const StringView Reste = ANom.substr(Modele.size(), ANom.size() - 4 - Modele.size());
  if (Reste.empty()) return true;
  if (Reste.size() < 2 || Reste[0] != u'_') return false;
  return std::all_of(Reste.begin() + 1, Reste.end(), [](char16_t C) { return EstChiffre(C); });
}
}  // namespace

String CibleTemporaireCopie(const String& ANom) {
  const size_t Fin = CSuffixeTemporaire.size() + CLettresTemporaire;
  // A name made of the suffix alone has no target, hence "<=". "College03.sauv.tmp-a1B2c3" loses
  // its last 11 characters and gives "College03.sauv".
  if (ANom.size() <= Fin) return String();
  const StringView N(ANom);
  if (N.substr(N.size() - Fin, CSuffixeTemporaire.size()) != CSuffixeTemporaire) return String();
  const StringView Lettres = N.substr(N.size() - CLettresTemporaire);
  if (!std::all_of(Lettres.begin(), Lettres.end(), EstAlphanumerique)) return String();
  return String(N.substr(0, N.size() - Fin));
}

std::vector<String> SupprimerTemporairesCopies(const String& ADossier,
                                               const std::function<bool(const String& ACible)>& AEstNotreCible) {
  std::vector<String> Supprimes;
  if (ADossier.empty()) return Supprimes;
  ParcourirEntrees(ADossier, [&](const fs::path& AChemin, const String& ANom, bool ADossierEntree) {
    // A folder gets an empty target and goes no further, so AEstNotreCible is asked about files
    // only, and never with an empty name.
    const String Cible = ADossierEntree ? String() : CibleTemporaireCopie(ANom);
    std::error_code Erreur;
    if (!Cible.empty() && AEstNotreCible(Cible) && fs::remove(AChemin, Erreur)) Supprimes.push_back(ANom);
  });
  std::sort(Supprimes.begin(), Supprimes.end());
  return Supprimes;
}

std::vector<String> SupprimerProvisoiresEcrivainZip(const String& ADossier) {
  std::vector<String> Supprimes;
  if (ADossier.empty()) return Supprimes;
  ParcourirEntrees(ADossier, [&](const fs::path& AChemin, const String& ANom, bool ADossierEntree) {
    std::error_code Erreur;
    if (!ADossierEntree && EstProvisoireEcrivainZip(ANom) && fs::remove(AChemin, Erreur)) Supprimes.push_back(ANom);
  });
  // The work folders are found by their prefix, the loose files above by their name. Both lists
  // are joined before the sort.
  for (const String& S : SupprimerDossiersTravailAbandonnes(ADossier, CPrefixeEcritureZip)) Supprimes.push_back(S);
  std::sort(Supprimes.begin(), Supprimes.end());
  return Supprimes;
}

std::vector<String> SupprimerTravauxAbandonnes(const String& ADossier) {
  std::vector<String> Supprimes = SupprimerProvisoiresEcrivainZip(ADossier);
  // Adds the extraction folders to a list already sorted, hence the second sort.
  for (const String& S : SupprimerDossiersTravailAbandonnes(ADossier, CPrefixeExtraction)) Supprimes.push_back(S);
  std::sort(Supprimes.begin(), Supprimes.end());
  return Supprimes;
}

std::vector<String> SupprimerTemporairesSauvegardes(const String& ADossier, const String& ANomBase,
                                                    const std::vector<String>& AExtensions) {
  return SupprimerTemporairesCopies(ADossier, [&](const String& ACible) {
    // No slot is asked for: a temporary of any two-digit slot belongs to the base, even one above
    // the present number of backups a day.
    if (EstFichierCreneau(ACible, ANomBase, CExtensionSauvegarde, nullptr)) return true;
    return std::any_of(AExtensions.begin(), AExtensions.end(),
                       [&](const String& E) { return EstFichierCreneau(ACible, ANomBase, E, nullptr); });
  });
}

std::vector<String> SupprimerTemporairesArchives(const String& ARacine, const String& ANomBase,
                                                 const std::vector<String>& AExtensions) {
  std::vector<String> Supprimes;
  if (ARacine.empty() || ANomBase.empty()) return Supprimes;
  // Archives bear no slot, so the whole name is compared: base name and extension, nothing
  // between.
  const auto DeLaBase = [&](const String& ACible) {
    if (ACible == ANomBase + String(CExtensionArchive)) return true;
    return std::any_of(AExtensions.begin(), AExtensions.end(), [&](const String& E) { return ACible == ANomBase + E; });
  };
  ParcourirEntrees(ARacine, [&](const fs::path& AChemin, const String& ANom, bool ADossierEntree) {
    TDateTime Date = 0;
    // Only folders named as a day are entered; files of the root and other folders stay untouched.
    if (!ADossierEntree || !LireRepertoireJourArchivage(ANom, Date)) return;
    const String Jour = IncludeTrailingPathDelimiter(ARacine) + ANom;
    // The day is put before the name, as the same name may occur under several days.
    for (const String& S : SupprimerTemporairesCopies(Jour, DeLaBase)) Supprimes.push_back(ANom + PathDelim + S);
    // The zips follow the copy: a day folder holding this base's archive holds its zips' leftovers.
    std::error_code Erreur;
    // The zip writer's leftovers are not matched against the base name, so the archive beside them
    // is what ties them to this base.
    if (fs::is_regular_file(fs::symlink_status(AChemin / detail::CheminSysteme(ANomBase + String(CExtensionArchive)), Erreur)))
      for (const String& S : SupprimerProvisoiresEcrivainZip(Jour)) Supprimes.push_back(ANom + PathDelim + S);
  });
  std::sort(Supprimes.begin(), Supprimes.end());
  return Supprimes;
}

std::vector<String> SupprimerTemporairesArchivesSpeciales(const String& ADossier, const String& AFichierBase) {
  std::vector<String> Supprimes;
  if (ADossier.empty() || AFichierBase.empty()) return Supprimes;
  Supprimes = SupprimerProvisoiresEcrivainZip(ADossier);
  ParcourirEntrees(ADossier, [&](const fs::path& AChemin, const String& ANom, bool ADossierEntree) {
    // A name that is no temporary gives an empty target, which is too short for an archive name
    // and is refused here too.
    if (!ADossierEntree || !EstNomArchiveSpeciale(CibleTemporaireCopie(ANom))) return;
    std::error_code Erreur;
    // The folder's name tells only a time, not a base; the base file inside shows whose it is.
    // Without it the folder stays.
    if (!fs::is_regular_file(fs::symlink_status(AChemin / detail::CheminSysteme(AFichierBase), Erreur))) return;
    fs::remove_all(AChemin, Erreur);
    // Listed only when the whole tree is gone; after a partial removal the name is left out.
    if (!Erreur) Supprimes.push_back(ANom);
  });
  std::sort(Supprimes.begin(), Supprimes.end());
  return Supprimes;
}

// --- The copy

namespace {
// Never returns, so callers need no code after it. A stop comes here as ECANCELED and thus reaches
// the caller as the same exception as a disk error.
[[noreturn]] void EchecCopie(const String& ACible, int ACode) {
  throw Exception(Texte(SCopieIncomplete, {ACible, Utf8VersString(std::strerror(ACode))}));
}
}  // namespace

namespace {
// The first ALongueur bytes of the open file into a new 0600 file beside ACible, forced to disk;
// its name in ATemporaire as soon as it exists (the caller removes it on failure).
void EcrireTemporaire(const TFichierACopier& AFichier, std::string& ATemporaire, const std::function<bool()>& AArrete,
                      const std::function<void(Int64)>& AAvancement) {
  const std::string Cible = detail::CheminSysteme(AFichier.Cible).string();
  // Beside the target on purpose: rename replaces a file in one step only within one file system.
  std::string Temporaire = Cible + ".tmp-XXXXXX";
  int Sortie = ::mkostemp(Temporaire.data(), O_CLOEXEC);
  if (Sortie < 0) EchecCopie(AFichier.Cible, errno);
  // Handed over before the next step can fail, since the caller removes by this name.
  ATemporaire = Temporaire;
  // The code comes by value, so the errno of the failed step survives the close. The test on
  // Sortie avoids closing twice once it has been set to -1.
  const auto Echec = [&](int ACode) {
    if (Sortie >= 0) ::close(Sortie);
    EchecCopie(AFichier.Cible, ACode);
  };
  if (::fchmod(Sortie, 0600) != 0) Echec(errno);
  std::vector<char> Tampon(size_t{1} << 20);
  // A length of 0 skips the loop and gives an empty file.
  for (Int64 Position = 0; Position < AFichier.Longueur;) {
    if (AArrete && AArrete()) Echec(ECANCELED);
    const size_t Morceau =
        static_cast<size_t>(std::min<Int64>(AFichier.Longueur - Position, static_cast<Int64>(Tampon.size())));
    // pread takes its own offset, so the position of the caller's descriptor neither matters nor
    // moves.
    const ssize_t Lus = ::pread(AFichier.Descripteur, Tampon.data(), Morceau, static_cast<off_t>(Position));
    if (Lus < 0 && errno == EINTR) continue;
    // A file shorter than the length noted is no copy of the base.
    if (Lus <= 0) Echec(Lus < 0 ? errno : EIO);
    // write may take only part of the piece; the rest is sent again from where it stopped.
    for (ssize_t Ecrits = 0; Ecrits < Lus;) {
      const ssize_t N = ::write(Sortie, Tampon.data() + Ecrits, static_cast<size_t>(Lus - Ecrits));
      if (N < 0 && errno == EINTR) continue;
      if (N <= 0) Echec(N < 0 ? errno : EIO);
      Ecrits += N;
    }
    Position += Lus;
    if (AAvancement) AAvancement(Lus);
  }
  // Before the rename, otherwise a power cut could leave the final name on a file whose bytes
  // never reached the disk.
  if (::fsync(Sortie) != 0) Echec(errno);
  // Sortie becomes -1 before the result is known, so that Echec does not close the descriptor
  // again. A late write error can still show here.
  if (::close(std::exchange(Sortie, -1)) != 0) Echec(errno);
}
}  // namespace

void CopierFichiersAtomique(const std::vector<TFichierACopier>& AFichiers, const std::function<bool()>& AArrete,
                            const std::function<void()>& AAvantRemplacement,
                            const std::function<void(Int64 AFaits, Int64 ATotal)>& AAvancement) {
  Int64 Total = 0, Faits = 0;
  // A negative length counts as nothing, like the copy loop, which does not run for it.
  for (const TFichierACopier& F : AFichiers) Total += std::max<Int64>(F.Longueur, 0);
  const std::function<void(Int64)> Piece = [&](Int64 ALus) {
    Faits += ALus;
    if (AAvancement) AAvancement(Faits, Total);
  };
  // Same indexes as AFichiers. An empty string means nothing to remove: not created yet, or
  // already renamed.
  std::vector<std::string> Temporaires(AFichiers.size());
  size_t Renommes = 0;
  // The rename order: every other file, then the first.
  const auto Rang = [&AFichiers](size_t I) { return I + 1 < AFichiers.size() ? I + 1 : 0; };
  try {
    for (size_t I = 0; I < AFichiers.size(); ++I) EcrireTemporaire(AFichiers[I], Temporaires[I], AArrete, Piece);
    if (AAvantRemplacement) AAvantRemplacement();
    // Asked again because the call above may have waited a long time. This is the last moment when
    // every target is still the old one; the renames are not interrupted by a stop.
    if (AArrete && AArrete()) EchecCopie(AFichiers.empty() ? String() : AFichiers[0].Cible, ECANCELED);
    for (; Renommes < AFichiers.size(); ++Renommes) {
      const size_t I = Rang(Renommes);
      if (::rename(Temporaires[I].c_str(), detail::CheminSysteme(AFichiers[I].Cible).string().c_str()) != 0)
        EchecCopie(AFichiers[I].Cible, errno);
      // The file now lives under its final name, so the cleaning below must pass it over.
      Temporaires[I].clear();
    }
  } catch (...) {
    for (const std::string& T : Temporaires)
      if (!T.empty()) ::unlink(T.c_str());
    throw;
  }
  std::vector<String> Dossiers;
  for (const TFichierACopier& F : AFichiers)
    if (const String D = ExtractFilePath(F.Cible); std::find(Dossiers.begin(), Dossiers.end(), D) == Dossiers.end()) {
      Dossiers.push_back(D);
      // A rename lasts through a power cut only once its folder is on disk too. Each folder is
      // forced once, outside the try, as no temporary is left by then.
      ForcerDossierSurDisque(F.Cible);
    }
}

void CopierDebutFichierAtomique(int ADescripteur, Int64 ALongueur, const String& ACible, const std::function<bool()>& AArrete,
                                const std::function<void()>& AAvantRemplacement) {
  // A list of one file, which is both the first and the last renamed; no progress is reported.
  CopierFichiersAtomique({{ADescripteur, ALongueur, ACible}}, AArrete, AAvantRemplacement);
}

void AttendrePointArretSauvegarde(const std::function<bool()>& AArrete) {
  const char* PointArret = std::getenv("QV_POINT_ARRET_SAUVEGARDE");
  if (!PointArret || !*PointArret) return;
  const int Fd = ::open(PointArret, O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  // The file's existence is the whole signal, so it is closed at once. If it could not be created,
  // access fails on the first turn and the copy goes on without waiting.
  if (Fd >= 0) ::close(Fd);
  while (::access(PointArret, F_OK) == 0 && !(AArrete && AArrete()))
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

}  // namespace qv
