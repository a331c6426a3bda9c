/*
 * Puts each kind of content of a base into a zip, describes it in the XML table of contents and
 * takes it out again. Locations write first; folders and photos note whether anything went in, and
 * their description step reads that note, so a kind without files gets no element. Extraction
 * starts from the elements having an Emplacement and plans the matching entries in
 * TExtractionArchive. Preparer then stages all the planned files in private folders inside their
 * roots and flushes them, and MettreEnPlace, which must come after it, renames them to their
 * targets.
 */
#include "admin/EmplacementAArchiver.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>

#include "core/base/Chaines.h"
#include "core/base/Collation.h"
#include "core/base/Format.h"
#include "core/base/ResourceString.h"
#include "core/base/Unicode.h"
#include "core/systeme/QVDirectory.h"
#include "core/systeme/QVFactoryGUID.h"
#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"
#include "store/NetBase.h"

namespace qv {

QV_RESOURCESTRING(SExtractionHorsRacine, u"L'entrée « %s » de l'archive sortirait du dossier %s")
QV_RESOURCESTRING(SExtractionMiseEnPlace, u"Le fichier %s ne peut être mis en place : %s")
QV_RESOURCESTRING(SExtractionBakPleins, u"Le fichier %s ne peut être mis en place : ses %s copies .bak sont toutes présentes")

namespace {

namespace fs = std::filesystem;

// The value as a folder prefix of stored names: "/" between folders, one at the end.
String PrefixeDossier(StringView AEmplacement) {
  // "Archive\12" and "Archive/12/" both give "Archive/12/". An empty value stays empty, so a mask
  // built on it has no leading slash.
  String R = detail::NormaliserDelimiteurs(AEmplacement);
  if (!R.empty() && R.back() != u'/') R.push_back(u'/');
  return R;
}

// The file AFichier moved to "<AFichier>.bak", or to the first free "<AFichier>.bak.N": never over
// a name that exists (the kernel refuses the rename then), so that an earlier backup, or a file
// of that name, is never lost. The name it was kept under.
String ConserverSansEcraser(const String& AFichier) {
  constexpr int CMaxConserves = 1000;
  const std::string Fichier = detail::CheminSysteme(AFichier).string();
  for (int N = 0; N <= CMaxConserves; ++N) {
    // N = 0 tries "f.bak", N = 1 "f.bak.1", and so on until a name is free.
    const String Nom = AFichier + u".bak" + (N ? u"." + IntToStr(N) : String());
    const std::string Cible = detail::CheminSysteme(Nom).string();
    // The kernel tests the name and renames in one step, so a file created meanwhile under the
    // same name cannot be overwritten, as it could after a separate existence test.
    if (::renameat2(AT_FDCWD, Fichier.c_str(), AT_FDCWD, Cible.c_str(), RENAME_NOREPLACE) == 0) return Nom;
    if (errno == EEXIST) continue;
    // These two errors mean that the flag is not supported and lead to the hard link below. With
    // any other error, another suffix would not help, so the search stops.
    if (errno != EINVAL && errno != ENOSYS)
      throw EArchiveZipRefusee(Texte(SExtractionMiseEnPlace, {AFichier, MessageErreurSysteme()}));
    // A file system without the no-replace rename: a hard link fails as well on a name taken.
    if (::link(Fichier.c_str(), Cible.c_str()) == 0) {
      // After the link the file has both names; removing the old one completes the move.
      if (::unlink(Fichier.c_str()) == 0) return Nom;
      // The message is taken before the new link is removed, because that call may change errno.
      const String Message = MessageErreurSysteme();
      ::unlink(Cible.c_str());
      throw EArchiveZipRefusee(Texte(SExtractionMiseEnPlace, {AFichier, Message}));
    }
    if (errno == EEXIST) continue;
    throw EArchiveZipRefusee(Texte(SExtractionMiseEnPlace, {AFichier, MessageErreurSysteme()}));
  }
  throw EArchiveZipRefusee(Texte(SExtractionBakPleins, {AFichier, IntToStr(CMaxConserves)}));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TExtractionArchive

TExtractionArchive::~TExtractionArchive() { Nettoyer(); }

// Adds one file to the plan without touching the disk. Folder entries are skipped, since folders
// are made as files need them. The plan keeps the address of AEntree, so the archive's entries
// must outlive it. When two entries lead to the same target, the later one replaces the earlier at
// its place in the list: A, B, then A again gives the second A followed by B.
void TExtractionArchive::Planifier(const TEntreeZipLue& AEntree, const String& ARacine, const String& AChemin) {
  if (AEntree.Dossier) return;
  const String Racine = ExpandFileName(ARacine);
  const String Cible = CheminContenuDansRacine(Racine, AChemin);
  // An empty result from either call is a refusal: the path leaves the root or the name is not
  // admitted.
  if (Cible.empty() || NomEntreeZipAdmis(AChemin).empty())
    throw EArchiveZipRefusee(Texte(SExtractionHorsRacine, {AEntree.Nom, Racine}));
  const auto [Position, Nouvelle] = FIndexCibles.emplace(Cible, FFichiers.size());
  if (!Nouvelle) {
    FFichiers[Position->second].Entree = &AEntree;
    return;
  }
  FFichiers.push_back({&AEntree, Racine, detail::NormaliserDelimiteurs(AChemin), Cible, {}});
}

// The stored name serves as the path below the root, so the folders of the archive are reproduced
// there.
void TExtractionArchive::PlanifierMasque(StringView AMasque, const String& ARacine) {
  for (const TEntreeZipLue* E : FArchive.Correspondant(AMasque)) Planifier(*E, ARacine, E->Nom);
}

// Usable as soon as the plan is made, before anything is staged; the targets come in planning
// order.
std::vector<String> TExtractionArchive::Cibles() const {
  std::vector<String> R;
  for (const TFichierPlanifie& F : FFichiers) R.push_back(F.Cible);
  return R;
}

// The staging folders lie inside the roots, so they are released before the created roots are
// tried. These were noted outermost first and are removed in reverse, a folder having to be empty
// to go. Both lists are emptied, so a second call, such as the destructor's, does nothing.
void TExtractionArchive::Nettoyer() {
  FDossiersPreparation.clear();
  for (auto I = FRacinesCreees.rbegin(); I != FRacinesCreees.rend(); ++I) {
    std::error_code E;
    fs::remove(detail::CheminSysteme(*I), E);  // only when still empty
  }
  FRacinesCreees.clear();
}

// Extracts every planned file into one staging folder per distinct root. The staging folder is
// made inside the root because a rename cannot cross file systems. Any failure cleans up and is
// raised again, with no target changed yet.
void TExtractionArchive::Preparer() {
  std::map<String, String> Preparations;  // root -> its staging folder
  std::set<String> Crees;                  // the staging sub-folders made
  try {
    for (TFichierPlanifie& F : FFichiers) {
      auto I = Preparations.find(F.Racine);
      if (I == Preparations.end()) {
        if (!TDirectory::Exists(F.Racine)) {
          // The folders created for the root, outermost first, to take back on failure.
          std::vector<String> Manquants;
          // For the root "/a/b/c" with only "/a" present, this collects "/a/b/" and "/a/b/c", in
          // that order, each parent being inserted at the front.
          for (String D = F.Racine; !D.empty() && !TDirectory::Exists(D);
               D = ExtractFilePath(D.substr(0, D.size() - (D.back() == u'/' ? 1 : 0)))) {
            Manquants.insert(Manquants.begin(), D);
            if (D == u"/") break;
          }
          if (!TDirectory::CreateDirectory(F.Racine))
            throw EArchiveZipRefusee(Texte(SExtractionMiseEnPlace, {F.Racine, MessageErreurSysteme()}));
          FRacinesCreees.insert(FRacinesCreees.end(), Manquants.begin(), Manquants.end());
        }
        // What killed extractions staged in this root goes first.
        SupprimerDossiersTravailAbandonnes(F.Racine, CPrefixeExtraction);
        FDossiersPreparation.push_back(std::make_unique<TDossierTravailPrive>(F.Racine, CPrefixeExtraction));
        // Later files of the same root find this path in the map and share the staging folder.
        I = Preparations.emplace(F.Racine, FDossiersPreparation.back()->Chemin()).first;
      }
      // The path is checked again, this time against the staging folder, before anything is
      // written through it.
      F.Prepare = CheminContenuDansRacine(I->second, F.Relatif);
      if (F.Prepare.empty()) throw EArchiveZipRefusee(Texte(SExtractionHorsRacine, {F.Entree->Nom, F.Racine}));
      // The set makes each sub-folder be created once, however many files it receives.
      if (Crees.insert(ExtractFilePath(F.Prepare)).second) TDirectory::CreateDirectory(ExtractFilePath(F.Prepare));
      FArchive.ExtraireVers(*F.Entree, F.Prepare, false);
    }
    // Every staged file on the disk before any is renamed into place: one flush per file system.
    for (const auto& P : FDossiersPreparation) {
      const String& D = P->Chemin();
      // syncfs flushes the whole file system that the descriptor belongs to, so opening the
      // staging folder is enough for all the files in it. Without this, a crash after the renames
      // could leave final names on incomplete contents.
      const int Fd = ::open(detail::CheminSysteme(D).string().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      if (Fd < 0 || ::syncfs(Fd) != 0) {
        if (Fd >= 0) ::close(Fd);
        throw EArchiveZipRefusee(Texte(SExtractionMiseEnPlace, {D, MessageErreurSysteme()}));
      }
      ::close(Fd);
    }
  } catch (...) {
    Nettoyer();
    throw;
  }
}

// Needs Preparer to have filled the staged paths. Files are placed one by one and FPlaces grows
// with each, so after an exception it tells which files are already in place.
void TExtractionArchive::MettreEnPlace() {
  std::map<String, String> Dossiers;  // each folder whose entries changed, by one of its files: forced once
  for (const TFichierPlanifie& F : FFichiers) {
    // The target checked again, the staging done: a link put on its way meanwhile is refused.
    if (CheminContenuDansRacine(F.Racine, F.Relatif) != F.Cible)
      throw EArchiveZipRefusee(Texte(SExtractionHorsRacine, {F.Entree->Nom, F.Racine}));
    if (!Dossiers.count(ExtractFilePath(F.Cible))) {
      // The folders this placing creates, noted outermost first.
      std::vector<String> Manquants;
      // For "/r/x/y/f" with only "/r" present, the walk collects "/r/x/y" then "/r/x"; the
      // reversed insertion below records "/r/x" first.
      std::error_code E;
      for (std::filesystem::path D = detail::CheminSysteme(F.Cible).parent_path();
           !D.empty() && D != D.root_path() && !std::filesystem::exists(D, E); D = D.parent_path())
        Manquants.push_back(detail::DepuisCheminSysteme(D));
      TDirectory::CreateDirectory(ExtractFilePath(F.Cible));
      FPlaces.Dossiers.insert(FPlaces.Dossiers.end(), Manquants.rbegin(), Manquants.rend());
    }
    const std::string Cible = detail::CheminSysteme(F.Cible).string();
    struct stat Etat;
    String Conserve;
    // lstat does not follow links, so a symbolic link at the target, even a dangling one, counts
    // as present and is itself moved aside, not the file it points to. A folder there is refused.
    if (::lstat(Cible.c_str(), &Etat) == 0) {
      if (S_ISDIR(Etat.st_mode)) throw EArchiveZipRefusee(Texte(SExtractionMiseEnPlace, {F.Cible, String(u"dossier")}));
      Conserve = ConserverSansEcraser(F.Cible);
    }
    if (::rename(detail::CheminSysteme(F.Prepare).string().c_str(), Cible.c_str()) != 0)
      throw EArchiveZipRefusee(Texte(SExtractionMiseEnPlace, {F.Cible, MessageErreurSysteme()}));
    // Conserve is the backup's name, or empty when the target was free.
    FPlaces.Fichiers.push_back({F.Cible, Conserve});
    Dossiers.emplace(ExtractFilePath(F.Cible), F.Cible);
  }
  // The contents were flushed in Preparer; this makes the new names in the folders durable, once
  // per folder.
  for (const auto& [Dossier, Fichier] : Dossiers) ForcerDossierSurDisque(Fichier);
  // The roots created are now to be kept, so they are forgotten before Nettoyer, which then has
  // just the staging folders to release.
  FRacinesCreees.clear();
  Nettoyer();
}

// ---------------------------------------------------------------------------------------------
// TEmplacementAArchiver

TNoeudXml TEmplacementAArchiver::AjouterAuDescriptif(TNoeudXml& AParent) { return AParent.AjouterElement(GetNomNoeud()); }

namespace {

// The location's element (the first child of the root of that name) and each element at or below
// it that has an Emplacement, in document order; none when the root has no such child.
std::vector<TNoeudXml> ElementsAvecEmplacement(const TNoeudXml& ARacine, const String& ANomNoeud) {
  // Stays null when no child matches. The first match wins, and a second child of the same name is
  // ignored.
  TNoeudXml Element;
  for (const TNoeudXml& E : ARacine.Enfants())
    if (E.EstElement() && E.Nom() == ANomNoeud) {
      Element = E;
      break;
    }
  if (Element.EstNul()) return {};
  std::vector<TNoeudXml> Elements;
  // The descendant axis leaves out the element itself, so it is tested apart. A base carries its
  // Emplacement directly, whereas the photos carry it on their sub-elements.
  if (Element.AttributPresent(u"Emplacement")) Elements.push_back(Element);
  for (const TNoeudXml& E : Element.SelectionnerElements(u"descendant::*"))
    if (E.AttributPresent(u"Emplacement")) Elements.push_back(E);
  return Elements;
}

}  // namespace

// Nom stays the location's own node name even for a nested element, whose own name is available
// from the node passed last.
void TEmplacementAArchiver::Extraire(TExtractionArchive& AExtraction, const TNoeudXml& ARacine) {
  const String Nom = GetNomNoeud();
  for (const TNoeudXml& E : ElementsAvecEmplacement(ARacine, Nom))
    ExtraireElement(AExtraction, Nom, E.Attribut(u"Emplacement"), E);
}

void TEmplacementAArchiver::MiseTags(TQVAbUnZipper& AUnZipper, const TNoeudXml& ARacine) {
  const String Nom = GetNomNoeud();
  for (const TNoeudXml& E : ElementsAvecEmplacement(ARacine, Nom)) MiseTagsElement(AUnZipper, Nom, E.Attribut(u"Emplacement"), E);
}

// ---------------------------------------------------------------------------------------------
// Base

TEmplacementAArchiver_Base::TEmplacementAArchiver_Base(const String& ANomBase, Cardinal AIdentificateurBase,
                                                       std::vector<String> AExtensionsIgnorees,
                                                       bool AAvecFichiersUtilisateurs, TNetBase* ABaseServie)
    : FNomBase(ExpandFileName(ANomBase)),
      FIdentificateurBase(AIdentificateurBase),
      FExtensionsIgnorees(std::move(AExtensionsIgnorees)),
      FAvecFichiersUtilisateurs(AAvecFichiersUtilisateurs),
      FBaseServie(ABaseServie) {}

// For extraction: FNomBase stays empty, so there is no base to archive.
TEmplacementAArchiver_Base::TEmplacementAArchiver_Base(const String& ADestination) { FDestinationExtraction = ADestination; }

// Makes the stored names relative to the base's folder, which ExtraireElement relies on when it
// looks for the base's files without any folder.
void TEmplacementAArchiver_Base::Initialiser(TCompresseurAbZipper& ACompresseur) {
  ACompresseur.FBaseDirectory = ExtractFilePath(FNomBase);
}

// Three sources are tried in order: the image when one was set, then the served base, then the
// files on disk.
void TEmplacementAArchiver_Base::AjouterALArchive(TCompresseurAbZipper& ACompresseur) {
  // The served base adds its own files only when it is the very file asked: another base of the
  // same name in another folder is archived from its own files.
  const auto Canonique = [](const String& ANom) {
    std::error_code E;
    // Links and relative parts are resolved, so two spellings of one file compare equal, and the
    // end of the path need not exist.
    return fs::weakly_canonical(detail::CheminSysteme(ANom), E);
  };
  if (!FImage.empty()) {
    std::vector<String> Propres;
    for (const TFichierACopier& F : FImage) {
      TMemoryStream Octets;
      Octets.SetSize(F.Longueur);
      // pread takes the offset explicitly and leaves the descriptor's position alone. A short read
      // continues from where it stopped, and an interrupted one is tried again.
      for (Int64 Lus = 0; Lus < F.Longueur;) {
        const ssize_t N = ::pread(F.Descripteur, Octets.Memory() + Lus, static_cast<size_t>(F.Longueur - Lus),
                                  static_cast<off_t>(Lus));
        if (N < 0 && errno == EINTR) continue;
        // Reaching the end early is an error too: with Longueur 100 and 60 bytes present, the
        // second read returns 0 and this raises with EIO instead of storing a truncated file.
        if (N <= 0) throw Exception(Texte(SCopieIncomplete, {F.Cible, Utf8VersString(std::strerror(N < 0 ? errno : EIO))}));
        Lus += N;
      }
      Propres.push_back(ExpandFileName(F.Cible));
      ACompresseur.AjouterFichierDepuisStream(Propres.back(), &Octets, true);
    }
    // Propres tells the listing which files were already stored from the image; the others are
    // read from disk.
    for (const String& Nom :
         TNetBase::ListerFichiersAnnexes(FNomBase, FExtensionsIgnorees, Propres, FAvecFichiersUtilisateurs, true))
      ACompresseur.AjouterFichier(Nom, true, Nom);
  } else if (FBaseServie && !FBaseServie->GetNomFichier().empty() &&
      Canonique(FBaseServie->GetNomFichier()) == Canonique(FNomBase))
    FBaseServie->ZipperFichiers(&ACompresseur, FExtensionsIgnorees, FAvecFichiersUtilisateurs, true);
  else
    TNetBase::ZipperFichiersAnnexes(FNomBase, &ACompresseur, FExtensionsIgnorees, FAvecFichiersUtilisateurs, true);
}

// "/srv/Ecole.vlt" gives the Emplacement "Ecole", from which ExtraireElement forms its masks.
TNoeudXml TEmplacementAArchiver_Base::AjouterAuDescriptif(TNoeudXml& AParent) {
  TNoeudXml E = AParent.AjouterElement(GetNomNoeud());
  E.DefinirAttribut(u"Emplacement", ExtractFileName(ChangeFileExt(FNomBase, u"")));
  E.DefinirAttribut(u"Identificateur", IntToStr(FIdentificateurBase));
  return E;
}

void TEmplacementAArchiver_Base::ExtraireElement(TExtractionArchive& AExtraction, const String&, const String& AEmplacement,
                                                 const TNoeudXml&) {
  // The base's own files directly below the destination, then its users' folder.
  const String Nom = detail::NormaliserDelimiteurs(AEmplacement);
  // Only entries without a folder are taken here; those of the users' folder have their own mask
  // below.
  for (const TEntreeZipLue* E : AExtraction.Archive().Correspondant(Nom + u"*.*"))
    if (E->Nom.find(u'/') == String::npos) AExtraction.Planifier(*E, FDestinationExtraction, E->Nom);
  AExtraction.PlanifierMasque(Nom + u"/UTILISATEURS/*.*", FDestinationExtraction);
}

// ---------------------------------------------------------------------------------------------
// Folders

TEmplacementAArchiver_Dossier::TEmplacementAArchiver_Dossier(const String& ANomNoeud, const String& ARacine,
                                                             const String& ASousDossier)
    : FNomNoeud(ANomNoeud), FRacine(ARacine), FSousDossier(detail::NormaliserDelimiteurs(ASousDossier)) {
  FDestinationExtraction = ARacine;
}

// Cleared for each build, so that a folder found empty or missing this time is not described from
// an earlier run.
void TEmplacementAArchiver_Dossier::Initialiser(TCompresseurAbZipper&) { FElementsDansArchive = false; }

void TEmplacementAArchiver_Dossier::AjouterALArchive(TCompresseurAbZipper& ACompresseur) {
  const String Dossier = TPath::Make(FRacine, FSousDossier);
  // An empty root is a valid state, used by EmplacementCourriersPourMiseTags, and archives
  // nothing.
  if (FRacine.empty() || !TDirectory::Exists(Dossier)) return;
  // The root, not the sub-folder, is the reference, so stored names begin with the sub-folder, as
  // the Emplacement attribute says.
  ACompresseur.FBaseDirectory = FRacine;
  FElementsDansArchive = ACompresseur.AjouterFichiersAvecFiltre(Dossier, u"*.*", true) > 0;
}

TNoeudXml TEmplacementAArchiver_Dossier::AjouterAuDescriptif(TNoeudXml& AParent) {
  if (!FElementsDansArchive) return {};
  TNoeudXml E = AParent.AjouterElement(FNomNoeud);
  // "Archive/12" is written as "Archive\12\"; PrefixeDossier turns it back at extraction.
  E.DefinirAttribut(u"Emplacement", detail::DelimiteursInverses(FSousDossier) + u"\\");
  return E;
}

void TEmplacementAArchiver_Dossier::ExtraireElement(TExtractionArchive& AExtraction, const String&, const String& AEmplacement,
                                                    const TNoeudXml&) {
  AExtraction.PlanifierMasque(PrefixeDossier(AEmplacement) + u"*", FDestinationExtraction);
}

void TEmplacementAArchiver_Dossier::MiseTagsElement(TQVAbUnZipper& AUnZipper, const String&, const String& AEmplacement,
                                                    const TNoeudXml&) {
  // Tagging concerns the letter templates alone; for the other folders this does nothing.
  if (FNomNoeud == u"Courriers") AUnZipper.TaggerItems(PrefixeDossier(AEmplacement) + u"*.*");
}

namespace {
// The identifier keeps apart the bases that share a root: "Archive" and 12 give "Archive/12". An
// unknown identifier, 0, gives "Archive/0".
String SousDossierBase(const char16_t* ANom, Cardinal AIdentificateur) { return String(ANom) + u"/" + IntToStr(AIdentificateur); }
}  // namespace

// The one folder here without an identifier in its path, so the templates are those of the whole
// root.
std::unique_ptr<TEmplacementAArchiver_Dossier> EmplacementCourriers(const String& ARacine) {
  return std::make_unique<TEmplacementAArchiver_Dossier>(u"Courriers", ARacine, u"Courrier");
}
std::unique_ptr<TEmplacementAArchiver_Dossier> EmplacementCourriersPourMiseTags() { return EmplacementCourriers(String()); }
std::unique_ptr<TEmplacementAArchiver_Dossier> EmplacementArchives(const String& ARacine, Cardinal AIdentificateurBase) {
  return std::make_unique<TEmplacementAArchiver_Dossier>(u"Archives", ARacine, SousDossierBase(u"Archive", AIdentificateurBase));
}
std::unique_ptr<TEmplacementAArchiver_Dossier> EmplacementDocJoints(const String& ARacine, Cardinal AIdentificateurBase) {
  return std::make_unique<TEmplacementAArchiver_Dossier>(u"DocJoints", ARacine, SousDossierBase(u"DocJoint", AIdentificateurBase));
}
std::unique_ptr<TEmplacementAArchiver_Dossier> EmplacementDocJointEtablissement(const String& ARacine,
                                                                               Cardinal AIdentificateurBase) {
  return std::make_unique<TEmplacementAArchiver_Dossier>(u"DocJointEtablissement", ARacine,
                                                         SousDossierBase(u"DocJointEtablissement", AIdentificateurBase));
}
std::unique_ptr<TEmplacementAArchiver_Dossier> EmplacementInternetCategorie(const String& ARacine,
                                                                           Cardinal AIdentificateurBase) {
  return std::make_unique<TEmplacementAArchiver_Dossier>(u"InternetCategorie", ARacine,
                                                         SousDossierBase(u"InternetCategorie", AIdentificateurBase));
}

// ---------------------------------------------------------------------------------------------
// Photos

namespace {
// The position is the kind's index in the folders, the named photos, the archived flags and the
// tag kind, so the order must not change alone.
constexpr const char16_t* CNoeudsPhotos[3] = {u"Eleve", u"Professeur", u"Personnel"};
}

TEmplacementAArchiver_Photos::TEmplacementAArchiver_Photos(const String& ARacinePhotos, std::vector<String> ADossiersGenres)
    : FRacinePhotos(ARacinePhotos), FDossiersGenres(std::move(ADossiersGenres)) {
  // Three slots are guaranteed so that the loops can index freely; a missing folder becomes an
  // empty one, which is skipped.
  FDossiersGenres.resize(3);
  FDestinationExtraction = ARacinePhotos;
}

// For tagging: the three folders stay empty, so this object would archive nothing.
TEmplacementAArchiver_Photos::TEmplacementAArchiver_Photos(Byte AGenreRessourceTag)
    : FDossiersGenres(3), FGenreRessourceTag(AGenreRessourceTag) {}

void TEmplacementAArchiver_Photos::Initialiser(TCompresseurAbZipper&) {
  for (bool& P : FPhotosDansArchive) P = false;
}

void TEmplacementAArchiver_Photos::SetModeNomme(std::vector<std::vector<TPhotoNommee>> APhotos, TReductionPhoto AReduire) {
  FModeNomme = true;
  FPhotosNommees = std::move(APhotos);
  FPhotosNommees.resize(3);
  FReduire = std::move(AReduire);
}

// Stores the photos of one kind under their new names and returns how many went in. A photo that
// is missing, unreadable or too large to be reduced is passed over without stopping the build.
Integer TEmplacementAArchiver_Photos::AjouterPhotosNommees(TCompresseurAbZipper& ACompresseur, size_t AGenre) {
  Integer Nombre = 0;
  for (const TPhotoNommee& Photo : FPhotosNommees[AGenre]) {
    const Int64 Taille = TFile::GetSize(Photo.Fichier);
    if (Taille < 0 || !TFile::Exists(Photo.Fichier)) continue;
    String Nom = MinusculesFr(Photo.NouveauNom);
    // A slash in a name would create a folder in the archive: "a/b.jpg" becomes "a_b.jpg".
    for (char16_t& C : Nom)
      if (C == u'/' || C == u'\\') C = u'_';
    // This path gives the stored name only; the bytes come from Photo.Fichier, which may lie
    // elsewhere.
    const String Stocke = IncludeTrailingPathDelimiter(FDossiersGenres[AGenre]) + Nom;
    try {
      if (Taille <= CTailleMaxPhotoNommee) {
        if (!ACompresseur.AjouterFichier(Stocke, true, Photo.Fichier)) continue;
      } else {
        // A photo of exactly the limit is still stored as it is. Above it, the reduced bytes are
        // stored, and without a reducer or with an empty result the photo is left out.
        const std::string Reduite = FReduire ? FReduire(Photo.Fichier) : std::string();
        if (Reduite.empty()) continue;
        TMemoryStream Flux;
        Flux.WriteBuffer(Reduite.data(), static_cast<Int64>(Reduite.size()));
        ACompresseur.AjouterFichierDepuisStream(Stocke, &Flux, true);
      }
    } catch (Exception&) {
      // One photo that cannot be read is only missing.
      continue;
    }
    ++ACompresseur.FNombreFichiersArchives;
    ++Nombre;
  }
  return Nombre;
}

void TEmplacementAArchiver_Photos::AjouterALArchive(TCompresseurAbZipper& ACompresseur) {
  for (size_t G = 0; G < 3; ++G) {
    if (FDossiersGenres[G].empty()) continue;
    ACompresseur.FBaseDirectory = FRacinePhotos;
    // Comes before the existence test because named photos use the kind's folder merely to form
    // stored names, so it need not exist.
    if (FModeNomme) {
      FPhotosDansArchive[G] = AjouterPhotosNommees(ACompresseur, G) > 0;
      continue;
    }
    if (!TDirectory::Exists(FDossiersGenres[G])) continue;
    FPhotosDansArchive[G] = ACompresseur.AjouterFichiersAvecFiltre(FDossiersGenres[G], u"*.jpg", true) > 0;
  }
}

TNoeudXml TEmplacementAArchiver_Photos::AjouterAuDescriptif(TNoeudXml& AParent) {
  if (!FPhotosDansArchive[0] && !FPhotosDansArchive[1] && !FPhotosDansArchive[2]) return {};
  TNoeudXml Photos = AParent.AjouterElement(GetNomNoeud());
  // Delimiteur and Nomenclature describe how the stored names are made up; MiseTagsElement reads
  // both back. Photos under their present names get neither.
  if (FModeNomme) Photos.DefinirAttribut(u"Delimiteur", u".");
  for (size_t G = 0; G < 3; ++G)
    if (FPhotosDansArchive[G]) {
      TNoeudXml Genre = Photos.AjouterElement(CNoeudsPhotos[G]);
      Genre.DefinirAttribut(u"Emplacement",
                            detail::DelimiteursInverses(TCompresseurAbZipper::NomRelatif(FRacinePhotos, FDossiersGenres[G])));
      if (FModeNomme) Genre.DefinirAttribut(u"Nomenclature", Format(u"%s;%s", {String(u"Nom"), String(u"Prenom")}));
    }
  return Photos;
}

void TEmplacementAArchiver_Photos::ExtraireElement(TExtractionArchive& AExtraction, const String&, const String& AEmplacement,
                                                   const TNoeudXml&) {
  AExtraction.PlanifierMasque(PrefixeDossier(AEmplacement) + u"*.jpg", FDestinationExtraction);
}

void TEmplacementAArchiver_Photos::MiseTagsElement(TQVAbUnZipper& AUnZipper, const String& , const String& AEmplacement,
                                                   const TNoeudXml& AElement) {
  // The range is tested first, since the kind then indexes a table of three.
  if (FGenreRessourceTag >= 3 || !detail::MemeNomSansCasse(AElement.Nom(), CNoeudsPhotos[FGenreRessourceTag])) return;
  AUnZipper.TaggerItems(PrefixeDossier(AEmplacement) + u"*.jpg");
  // The comparison ignores case: "numeronational" gives 0 and "prenom;nom" gives 2. Without the
  // attribute the previous value stays.
  if (AElement.AttributPresent(u"Nomenclature")) {
    const String Nomenclature = AElement.Attribut(u"Nomenclature");
    const auto Joints = [](const char16_t* A, const char16_t* B) { return Format(u"%s;%s", {String(A), String(B)}); };
    if (detail::MemeNomSansCasse(Nomenclature, u"NumeroNational"))
      FResultatsMiseTags.Nomenclature = 0;
    else if (detail::MemeNomSansCasse(Nomenclature, Joints(u"Prenom", u"Nom")))
      FResultatsMiseTags.Nomenclature = 2;
    else
      FResultatsMiseTags.Nomenclature = 1;  // "Nom;Prenom", and any other text
  }
  // The delimiter is on the parent element, shared by the three kinds, not on the kind's own
  // element.
  const TNoeudXml Parent = AElement.Parent();
  if (!Parent.EstNul() && Parent.AttributPresent(u"Delimiteur")) FResultatsMiseTags.DelimiteurFichier = Parent.Attribut(u"Delimiteur");
}

// ---------------------------------------------------------------------------------------------
// One stream

TEmplacementAArchiver_FluxMemoire::TEmplacementAArchiver_FluxMemoire(const String& ANomNoeud, const String& ANomEmplacement,
                                                                     std::string AOctets,
                                                                     const String& AComplementEmplacement)
    : FNomNoeud(ANomNoeud),
      FNomEmplacement(ANomEmplacement),
      FOctets(std::move(AOctets)),
      FComplementEmplacement(AComplementEmplacement) {}

// Empty content still makes an entry, of length zero; leaving the entry out is the derived
// optional stream's business.
void TEmplacementAArchiver_FluxMemoire::AjouterALArchive(TCompresseurAbZipper& ACompresseur) {
  TMemoryStream Flux;
  if (!FOctets.empty()) Flux.WriteBuffer(FOctets.data(), static_cast<Int64>(FOctets.size()));
  ACompresseur.AjouterFichierDepuisStream(FNomEmplacement, &Flux, false);
}

TNoeudXml TEmplacementAArchiver_FluxMemoire::AjouterAuDescriptif(TNoeudXml& AParent) {
  TNoeudXml E = AParent.AjouterElement(FNomNoeud);
  E.DefinirAttribut(u"Emplacement", FNomEmplacement);
  return E;
}

// Only the first matching entry counts, and without a match nothing changes. With a destination
// the entry joins the plan and reaches the disk through staging; without one its bytes are read
// into memory at once.
void TEmplacementAArchiver_FluxMemoire::ExtraireElement(TExtractionArchive& AExtraction, const String&,
                                                        const String& AEmplacement, const TNoeudXml&) {
  const auto Entrees = AExtraction.Archive().Correspondant(AEmplacement + FComplementEmplacement);
  if (Entrees.empty()) return;
  if (!FDestinationExtraction.empty()) {
    AExtraction.Planifier(*Entrees.front(), FDestinationExtraction, Entrees.front()->Nom);
    return;
  }
  FOctetsExtraits = AExtraction.Archive().Lire(*Entrees.front());
  FNomFichierExtrait = Entrees.front()->Nom;
}

}  // namespace qv
