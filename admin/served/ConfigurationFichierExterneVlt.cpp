/*
 * Gives each genre of external files its root and sub-folder, and moves the served base's files
 * out of the former numbered folders. The constructor fills a provisional table; a later
 * Initialiser rebuilds it with the base's identifier and, when FMigrer is set, moves the files
 * genre by genre. Completed moves are listed as they happen, and an exception has Remettre undo
 * that list. The failed genre's entry is then pointed back at its former folder, so that the table
 * agrees with the disk, and the next genre is handled.
 */
#include "admin/served/ConfigurationFichierExterneVlt.h"

#include <filesystem>
#include <utility>
#include <vector>

#include "core/base/ResourceString.h"
#include "core/base/Unicode.h"
#include "core/config/DonneesApplication.h"
#include "core/config/JournalEvenements.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/systeme/I_GestionnaireRepertoire.h"
#include "core/systeme/QVPath.h"
#include "school/tables/parameters/ParametresDor_Propriete.h"
#include "school/tables/core/BaseXiVlt.h"

namespace qv {

namespace fs = std::filesystem;

QV_RESOURCESTRING(SSousRepertoireCourrier, u"Courrier")
QV_RESOURCESTRING(SSousRepertoireOriginaux, u"Originaux")
QV_RESOURCESTRING(SSousRepertoireRapportsImport, u"Rapports import")
QV_RESOURCESTRING(STitreDeplacementFichiersExternes, u"Déplacement des fichiers externes")
QV_RESOURCESTRING(SFichierExterneDeplace, u"Fichier externe déplacé : %s vers %s")
QV_RESOURCESTRING(SEchecDeplacementFichiersExternes,
                  u"Les fichiers externes du genre %d restent dans %s : le déplacement de %s vers %s a échoué (%s)")

namespace {

// Without a journal the event is dropped and the move goes on.
void Journaliser(const String& APriorite, const String& ADetail) {
  if (const auto Journaux = GetJournauxEvenements())
    Journaux->AjouterEvenement(String(CATEGORIE_BASE), APriorite, Texte(STitreDeplacementFichiersExternes), ADetail, 1);
}

// Moves AFichier to ACible (folders made; a copy then a removal across file systems); an existing
// target is never replaced.
void Deplacer(const fs::path& AFichier, const fs::path& ACible) {
  std::error_code E;
  // symlink_status does not follow links, so a dangling link at the target also counts as
  // existing; a rename could otherwise replace it.
  if (fs::exists(fs::symlink_status(ACible, E))) throw std::system_error(std::make_error_code(std::errc::file_exists));
  fs::create_directories(ACible.parent_path());
  fs::rename(AFichier, ACible, E);
  if (!E) return;
  // Only a move between file systems is retried as a copy; any other error goes to the caller.
  if (E != std::errc::cross_device_link) throw std::system_error(E);
  fs::copy_file(AFichier, ACible, fs::copy_options::none);
  // An original that cannot be removed has its copy withdrawn, so that the file is not left in
  // both places. remove can return false with E clear, hence the two tests and the substitute
  // error code.
  if (!fs::remove(AFichier, E) || E) {
    fs::remove(ACible, E);
    throw std::system_error(E ? E : std::make_error_code(std::errc::io_error));
  }
}

// The files (links included, not followed) below AAncien, except those below AExclu.
std::vector<fs::path> FichiersSous(const fs::path& AAncien, const fs::path& AExclu) {
  // The list is complete before the first move, because a folder changed during its own iteration
  // gives unspecified results. Paths are relative so that one entry serves both roots: "1/a/b.pdf"
  // below "1" gives "a/b.pdf".
  std::vector<fs::path> Fichiers;
  for (fs::recursive_directory_iterator I(AAncien), Fin; I != Fin; ++I) {
    // The comparison is on the path as written, so AExclu must be built from AAncien, as the
    // caller does.
    if (!AExclu.empty() && I->path() == AExclu) {
      I.disable_recursion_pending();
      continue;
    }
    std::error_code E;
    // is_directory follows links, so a link to a folder needs the second test: it is listed as one
    // entry and not entered.
    if (!I->is_directory(E) || I->is_symlink(E)) {
      if (I->is_symlink(E)) I.disable_recursion_pending();
      Fichiers.push_back(I->path().lexically_relative(AAncien));
    }
  }
  return Fichiers;
}

// Removes the empty folders below ADossier, and ADossier itself when it is left empty.
void RetirerDossiersVides(const fs::path& ADossier) {
  std::error_code E;
  if (!fs::is_directory(fs::symlink_status(ADossier, E))) return;
  for (const fs::directory_entry& D : fs::directory_iterator(ADossier, E))
    if (D.is_directory(E) && !D.is_symlink(E)) RetirerDossiersVides(D.path());
  // Sub-folders are handled first, so a chain of empty ones goes entirely, while a remaining file
  // keeps all its parents.
  if (fs::is_empty(ADossier, E)) fs::remove(ADossier, E);
}

// Moves every file below AAncien (those below AExclu left) to the same place below ANouveau,
// journalling each, and adds it to ADeplaces.
void DeplacerDossier(const fs::path& AAncien, const fs::path& ANouveau, const fs::path& AExclu,
                     std::vector<std::pair<fs::path, fs::path>>& ADeplaces) {
  for (const fs::path& F : FichiersSous(AAncien, AExclu)) {
    Deplacer(AAncien / F, ANouveau / F);
    // Listed after the move succeeded and before it is journalled: the file that failed is not in
    // the list, and an exception from the journal still leaves this move to be undone.
    ADeplaces.emplace_back(AAncien / F, ANouveau / F);
    Journaliser(Texte(SPrioriteInformations), Texte(SFichierExterneDeplace, {detail::DepuisCheminSysteme(AAncien / F),
                                                                         detail::DepuisCheminSysteme(ANouveau / F)}));
  }
}

// Puts the moved files back, last first; one that cannot go back stays where its move was
// journalled.
void Remettre(const std::vector<std::pair<fs::path, fs::path>>& ADeplaces) {
  for (auto I = ADeplaces.rbegin(); I != ADeplaces.rend(); ++I) {
    // Caught file by file, so that one that cannot go back does not stop the others.
    try {
      Deplacer(I->second, I->first);
    } catch (const std::exception&) {
    }
  }
}

}  // namespace

TConfigurationFichierExterneVlt::TConfigurationFichierExterneVlt(TBaseXi* ABaseXi, const String& ARepertoireParDefaut,
                                                                 bool AMigrer)
    : FBaseXi(ABaseXi), FMigrer(false) {
  FRepertoireRacinePrincipal = ARepertoireParDefaut.empty()
                                   ? TPath::Make(RepertoireDonneesApplication(), u"FichiersExternes")
                                   : ARepertoireParDefaut;
  // FMigrer is still false here: this first table has identifier 0, and files must not be moved
  // into folders named after it.
  Initialiser(nullptr, 0);
  FMigrer = AMigrer;
}

// A base that is null or not a TBaseXiDor, or has no property parameters, gives identifier 0. The
// file name is not used.
void TConfigurationFichierExterneVlt::Initialiser(const String&) {
  auto* Base = dynamic_cast<TBaseXiDor*>(FBaseXi);
  TParametresPropriete* Propriete = Base ? Base->Parametres<TParametresPropriete>() : nullptr;
  const TRef<IGestionnaireRepertoire> Gestionnaire =
      Supports<IGestionnaireRepertoire>(TSingletonDictionnaireExtensions::GetExtension(IGestionnaireRepertoire::IID));
  Initialiser(Gestionnaire.get(), Propriete ? Propriete->GetIdentificateurBase() : 0);
}

// May be called again, as the table is rebuilt from nothing. FMigrer stays set: a genre already
// moved no longer has its former folder and is passed over, while one that failed is tried again.
void TConfigurationFichierExterneVlt::Initialiser(IGestionnaireRepertoire* AGestionnaire, Cardinal AIdentifiant) {
  // For identifier 42, genre 1 goes to DocJoint/42. Genres 2 and 8 do not carry the identifier in
  // their sub-folder.
  const String Identifiant = Utf8VersString(std::to_string(AIdentifiant));
  FGenres.clear();
  // ACodeDeclare tells an empty code that is still looked up (genre 2) from no lookup at all
  // (genre 8).
  const auto Genre = [&](Cardinal ANumero, const String& ACode, bool ACodeDeclare, const String& ASousRepertoire,
                         const String& AOriginaux = String()) {
    TInfosGenreFichierExterne& Infos = AjouterGenre(ANumero, ASousRepertoire, AOriginaux);
    if (ACodeDeclare)
      Infos.FRepertoireRacinePrincipal = RepertoireDeCodeOuDefaut(AGestionnaire, ACode, FRepertoireRacinePrincipal);
  };
  Genre(2, String(), true, Texte(SSousRepertoireCourrier), Texte(SSousRepertoireOriginaux));
  Genre(3, u"COURRIERARCHIVES", true, TPath::Make(u"Archive", Identifiant));
  Genre(8, String(), false, Texte(SSousRepertoireRapportsImport));
  Genre(1, u"DOCUMENTJOINT", true, TPath::Make(u"DocJoint", Identifiant));
  Genre(6, u"INTERNETCATEGORIE", true, TPath::Make(u"InternetCategorie", Identifiant));
  Genre(7, u"DOCJOINTETABLISSEMENT", true, TPath::Make(u"DocJointEtablissement", Identifiant));
  if (!FMigrer) return;

  // The former layout: each genre under the default root, in the sub-folder of its number.
  const fs::path Ancienne = detail::CheminSysteme(FRepertoireRacinePrincipal);
  for (auto& [Numero, Infos] : FGenres) {
    const String AncienSousRepertoire = Utf8VersString(std::to_string(Numero));
    const fs::path Ancien = Ancienne / detail::CheminSysteme(AncienSousRepertoire);
    std::error_code E;
    if (!fs::is_directory(fs::symlink_status(Ancien, E))) continue;
    const fs::path Nouveau = detail::CheminSysteme(Infos->GetRepertoireRacine());
    // A genre's folder registered inside its former one stays where it is.
    const fs::path Relatif = Nouveau.lexically_relative(Ancien);
    // From FichiersExternes/1 to FichiersExternes/DocJoint/42 the relative path is
    // ../../FichiersExternes-free, that is ../DocJoint/42, and the move goes on. The same folder
    // gives "." and one inside it gives a plain name: both are skipped, as is an empty result,
    // when the two paths cannot be related.
    if (Relatif.empty() || *Relatif.begin() != "..") continue;
    const fs::path AncienOriginaux = Infos->FSousRepertoireOriginaux.empty() ? fs::path() : Ancien / "Originaux";
    const fs::path NouveauOriginaux =
        detail::CheminSysteme(TPath::Make(Infos->FRepertoireRacinePrincipal, Infos->FSousRepertoireOriginaux, true));
    // The pass under way, kept outside the try so that the journal can name the move that failed.
    fs::path Etape = Ancien, Cible = Nouveau;
    std::vector<std::pair<fs::path, fs::path>> Deplaces;
    try {
      // The originals lie inside the genre's former folder but have a destination of their own, so
      // they go first and the second pass excludes them.
      if (!AncienOriginaux.empty() && fs::is_directory(fs::symlink_status(AncienOriginaux, E))) {
        Etape = AncienOriginaux;
        Cible = NouveauOriginaux;
        DeplacerDossier(AncienOriginaux, NouveauOriginaux, {}, Deplaces);
      }
      Etape = Ancien;
      Cible = Nouveau;
      DeplacerDossier(Ancien, Nouveau, AncienOriginaux, Deplaces);
      RetirerDossiersVides(Ancien);
    } catch (const std::exception& X) {
      // The files go back before the entry is changed. For genre 2 the entry then reads "2" and
      // "2/Originaux" under the default root, whatever folder the manager registered.
      Remettre(Deplaces);
      Journaliser(Texte(SPrioriteAnomalie),
                  Texte(SEchecDeplacementFichiersExternes,
                        {Integer(Numero), detail::DepuisCheminSysteme(Ancien), detail::DepuisCheminSysteme(Etape),
                         detail::DepuisCheminSysteme(Cible), Utf8VersString(X.what())}));
      Infos->FRepertoireRacinePrincipal = FRepertoireRacinePrincipal;
      Infos->FSousRepertoireGenre = AncienSousRepertoire;
      if (!Infos->FSousRepertoireOriginaux.empty()) Infos->FSousRepertoireOriginaux = TPath::Make(AncienSousRepertoire, u"Originaux");
    }
  }
}

// Only a base numbered 0 has its files moved; without a base nothing is moved.
TRef<IConfigurationFichierExterne> TInstanciateurConfigurationFichierExterneVlt::InstancierConfiguration() {
  return TRef<IConfigurationFichierExterne>(
      Creer<TConfigurationFichierExterneVlt>(FBaseXi, String(), FBaseXi && FBaseXi->NumeroBase() == 0).get());
}

}  // namespace qv
