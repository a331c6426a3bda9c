/*
 * Creates, copies, deletes, lists and counts folders, and finds the user, configuration and
 * temporary folders. The folder operations start from one sorted listing that tells links, folders
 * and files apart. Copying and recursive counting go down through links, with a stack of folder
 * identities to stop loops, whereas deletion removes a link without entering it. File system
 * failures come back as false, an empty result or a skipped item.
 */
#include "core/systeme/QVDirectory.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "core/base/Progression.h"
#include "core/systeme/QVPath.h"
#include "core/base/Unicode.h"

namespace qv {

namespace fs = std::filesystem;

namespace {

// The link flag describes the entry itself, the other two its target. A link to a folder therefore
// has both EstLien and EstDossier set, and a broken link has neither EstDossier nor EstFichier.
struct TEntreeDossier {
  String Nom;
  fs::path Chemin;
  bool EstLien;     // the entry itself is a symbolic link
  bool EstDossier;  // a folder, links followed
  bool EstFichier;  // a regular file, links followed
};

// The folder's entries in order of name; false when it cannot be listed (AAbsent tells that
// it does not exist).
bool Lister(const fs::path& ADossier, std::vector<TEntreeDossier>& AEntrees, bool* AAbsent = nullptr) {
  AEntrees.clear();
  std::error_code Erreur;
  fs::directory_iterator It(ADossier, Erreur);
  if (Erreur) {
    if (AAbsent) *AAbsent = Erreur == std::errc::no_such_file_or_directory;
    return false;
  }
  // Advancing with an error code avoids an exception; a failure ends the loop and is reported
  // after it, when AEntrees may already hold part of the folder.
  for (; !Erreur && It != fs::directory_iterator(); It.increment(Erreur)) {
    std::error_code E1, E2;
    const fs::file_status Propre = It->symlink_status(E1);
    const fs::file_status Suivi = It->status(E2);
    AEntrees.push_back({detail::DepuisCheminSysteme(It->path().filename()), It->path(), fs::is_symlink(Propre),
                        !E2 && fs::is_directory(Suivi), !E2 && fs::is_regular_file(Suivi)});
  }
  if (Erreur) return false;
  std::sort(AEntrees.begin(), AEntrees.end(), [](const auto& A, const auto& B) { return A.Nom < B.Nom; });
  return true;
}

bool Lister(const String& ADossier, std::vector<TEntreeDossier>& AEntrees, bool* AAbsent = nullptr) {
  return Lister(detail::CheminSysteme(ADossier), AEntrees, AAbsent);
}

bool CommenceParPoint(const String& ANom) { return !ANom.empty() && ANom.front() == u'.'; }

// The folders of the current descent, by identity, so that a link never leads back into one.
class TParcours {
 public:
  // Device and inode identify a folder whatever path leads to it. If a/b is a link to a, entering
  // b finds the identity of a on the stack and gives false. Nothing is pushed on false, so Sortir
  // must follow only a successful call.
  bool Entrer(const fs::path& ADossier) {
    struct stat Infos;
    if (::stat(ADossier.c_str(), &Infos) != 0) return false;
    const std::pair<dev_t, ino_t> Identite{Infos.st_dev, Infos.st_ino};
    if (std::find(FPile.begin(), FPile.end(), Identite) != FPile.end()) return false;
    FPile.push_back(Identite);
    return true;
  }
  // Only the folders still open block a descent: two sibling links to the same folder are both
  // followed.
  void Sortir() { FPile.pop_back(); }

 private:
  std::vector<std::pair<dev_t, ino_t>> FPile;
};

fs::path Canonique(const fs::path& AChemin) {
  std::error_code Erreur;
  // Resolves links in the part of the path that exists and accepts a remainder that does not, as
  // the destination of a copy may not be there yet.
  fs::path R = fs::weakly_canonical(AChemin, Erreur);
  return Erreur ? AChemin.lexically_normal() : R;
}

void Copier(const fs::path& ASource, const fs::path& ADestination, bool AAvecVides, IProgression* AProgression,
            TParcours& AParcours, const fs::path& ACibleRacine) {
  std::vector<TEntreeDossier> Entrees;
  // The listing comes first, so a folder that cannot be read is never pushed and this early return
  // needs no Sortir.
  if (!Lister(ASource, Entrees) || !AParcours.Entrer(ASource)) return;
  if (AAvecVides) TDirectory::CreateDirectory(detail::DepuisCheminSysteme(ADestination));
  for (const auto& E : Entrees) {
    if (E.EstDossier) {
      // A destination inside the source is not copied into itself.
      if (CommenceParPoint(E.Nom) || Canonique(E.Chemin) == ACibleRacine) continue;
      Copier(E.Chemin, ADestination / E.Chemin.filename(), AAvecVides, AProgression, AParcours, ACibleRacine);
    } else if (E.EstFichier) {
      // Without AAvecVides a folder is created only when a file is about to go into it, which
      // leaves out branches holding no files. Repeating the call for later files is harmless.
      TDirectory::CreateDirectory(detail::DepuisCheminSysteme(ADestination));
      std::error_code Erreur;
      // A file already at the destination is kept as it is. A failed copy does not stop the
      // others, and the progress advances by one for each regular file met, copied or not.
      fs::copy_file(E.Chemin, ADestination / E.Chemin.filename(), fs::copy_options::skip_existing, Erreur);
      if (AProgression) AProgression->Avancer(1);
    }
  }
  AParcours.Sortir();
}

Integer CompterFichiers(const fs::path& ADossier, const String& AFiltre, bool AvecSousRepertoire, TParcours& AParcours) {
  std::vector<TEntreeDossier> Entrees;
  if (!Lister(ADossier, Entrees) || !AParcours.Entrer(ADossier)) return 0;
  Integer Nombre = 0;
  for (const auto& E : Entrees) {
    // The filter applies to folders too: a subfolder whose name does not match is not entered,
    // even if it holds matching files.
    if (!detail::CorrespondMasque(E.Nom, AFiltre)) continue;
    if (!E.EstDossier)
      ++Nombre;
    else if (AvecSousRepertoire && !CommenceParPoint(E.Nom))
      Nombre += CompterFichiers(E.Chemin, AFiltre, true, AParcours);
  }
  AParcours.Sortir();
  return Nombre;
}

String VariableAbsolue(const char* ANom) {
  const char* Valeur = std::getenv(ANom);
  // A relative value counts as unset, so callers move on to their fallback.
  return Valeur && Valeur[0] == '/' ? Utf8VersString(Valeur) : String();
}

}  // namespace

bool TDirectory::CreateDirectory(const String& APath) {
  if (APath.empty()) return false;
  const fs::path Chemin = detail::CheminSysteme(APath);
  std::error_code Erreur;
  fs::create_directories(Chemin, Erreur);
  // The answer comes from this test and not from create_directories, which returns false for a
  // folder that already exists.
  return fs::is_directory(Chemin, Erreur);
}

void TDirectory::CopyDirectory(const String& APath, const String& APathDest, bool AAvecRecopieDesRepertoireVide,
                               IProgression* AProgression) {
  TParcours Parcours;
  const fs::path Destination = detail::CheminSysteme(APathDest);
  // Made absolute first, because a relative path that does not exist yet could stay relative and
  // would then never equal the resolved path of a source folder.
  Copier(detail::CheminSysteme(APath), Destination, AAvecRecopieDesRepertoireVide, AProgression, Parcours,
         Canonique(fs::absolute(Destination)));
}

bool TDirectory::DeleteContent(const String& APath, const String& AFiltre) {
  std::vector<TEntreeDossier> Entrees;
  bool Absent = false;
  // A folder that does not exist has nothing to delete and counts as success; any other listing
  // failure gives false.
  if (!Lister(APath, Entrees, &Absent)) return Absent;
  for (const auto& E : Entrees) {
    if (!detail::CorrespondMasque(E.Nom, AFiltre)) continue;
    // A link is unlinked even when it leads to a folder, so the target keeps its content. The
    // first failure ends the work, and entries deleted before it stay deleted.
    if (E.EstLien || !E.EstDossier) {
      if (::unlink(E.Chemin.c_str()) != 0) return false;
    } else if (!Delete(detail::DepuisCheminSysteme(E.Chemin), true)) {
      return false;
    }
  }
  return true;
}

bool TDirectory::Delete(const String& APath, bool ARecursive) {
  if (APath.empty()) return false;
  const fs::path Chemin = detail::CheminSysteme(APath);
  std::error_code Erreur;
  // For a link to a folder only the link goes, whatever ARecursive says; a link to anything else
  // is refused.
  if (fs::is_symlink(fs::symlink_status(Chemin, Erreur)))
    return fs::is_directory(Chemin, Erreur) && ::unlink(Chemin.c_str()) == 0;
  if (ARecursive && !DeleteContent(APath, u"*.*")) return false;
  // rmdir removes only an empty folder, so without ARecursive a folder with content is left intact
  // and the result is false.
  return ::rmdir(Chemin.c_str()) == 0;
}

bool TDirectory::Exists(const String& APath) {
  if (APath.empty()) return false;
  std::error_code Erreur;
  return fs::is_directory(detail::CheminSysteme(APath), Erreur);
}

TStringDynArray TDirectory::GetDirectories(const String& APath) {
  std::vector<TEntreeDossier> Entrees;
  TStringDynArray R;
  if (Lister(APath, Entrees))
    for (const auto& E : Entrees)
      if (E.EstDossier && !CommenceParPoint(E.Nom)) R.push_back(E.Nom);
  return R;
}

// Gives bare names, not paths. The dot rule concerns folders only: a file named ".env" can be
// listed, a folder named ".git" cannot.
TStringDynArray TDirectory::GetFiles(const String& APath, const String& AMasque, bool UniquementLesFichiers) {
  std::vector<TEntreeDossier> Entrees;
  TStringDynArray R;
  if (Lister(APath, Entrees))
    for (const auto& E : Entrees)
      if (detail::CorrespondMasque(E.Nom, AMasque) &&
          (!E.EstDossier || (!UniquementLesFichiers && !CommenceParPoint(E.Nom))))
        R.push_back(E.Nom);
  return R;
}

Integer TDirectory::FilesCount(const String& APath) {
  std::vector<TEntreeDossier> Entrees;
  if (!Lister(APath, Entrees)) return 0;
  // Whatever is not a folder counts, including dot files and broken links; subfolders are not
  // entered.
  return static_cast<Integer>(std::count_if(Entrees.begin(), Entrees.end(), [](const auto& E) { return !E.EstDossier; }));
}

Integer TDirectory::AllFilesCount(const String& APath, const String& AFiltre, bool AvecSousRepertoire) {
  TParcours Parcours;
  return CompterFichiers(detail::CheminSysteme(APath), AFiltre, AvecSousRepertoire, Parcours);
}

String TDirectory::SpecialFolder(Integer ACSIDL_Folder, std::intptr_t /*AHandle*/) {
  switch (ACSIDL_Folder) {
    case CSIDL_APPDATA:
    case CSIDL_LOCAL_APPDATA: {
      const String Donnees = VariableAbsolue("XDG_DATA_HOME");
      if (!Donnees.empty()) return Donnees;
      const String Maison = RepertoireUtilisateur();
      return Maison.empty() ? String() : TPath::Make(Maison, u".local/share");
    }
    case CSIDL_PERSONAL:
    case CSIDL_PROFILE:
      return RepertoireUtilisateur();
    default:
      return {};
  }
}

String RepertoireUtilisateur() {
  if (const char* Maison = std::getenv("HOME"); Maison && *Maison) return Utf8VersString(Maison);
  struct passwd Entree, *Resultat = nullptr;
  std::vector<char> Tampon(16384);
  // A zero return with a null Resultat means that the user has no account entry. pw_dir points
  // into Tampon, so it is converted before the buffer goes away.
  if (getpwuid_r(getuid(), &Entree, Tampon.data(), Tampon.size(), &Resultat) == 0 && Resultat && Resultat->pw_dir)
    return Utf8VersString(Resultat->pw_dir);
  return {};
}

String RepertoireConfigurationServeur() {
  // This variable is taken as it stands, even if relative, and gets no application subfolder,
  // unlike the two cases below.
  if (const char* Dossier = std::getenv("QV_DOSSIER_CONFIG"); Dossier && *Dossier) return Utf8VersString(Dossier);
  const String Configuration = VariableAbsolue("XDG_CONFIG_HOME");
  if (!Configuration.empty()) return TPath::Make(Configuration, u"Quorvale");
  const String Maison = RepertoireUtilisateur();
  return Maison.empty() ? String() : TPath::Make(Maison, u".config/Quorvale");
}

String CreerDossierTemporairePrive(const String& APrefixe) {
  // mkdtemp needs the six X at the very end and overwrites them in this buffer, which then holds
  // the real name: the prefix "imp" may give "impa1B2c3". The folder is created with access for
  // its owner only.
  std::string Modele = StringVersUtf8(IncludeTrailingPathDelimiter(TPath::RepertoireTemporaire()) + APrefixe) + "XXXXXX";
  if (!::mkdtemp(Modele.data())) return {};
  return IncludeTrailingPathDelimiter(Utf8VersString(Modele));
}

}  // namespace qv
