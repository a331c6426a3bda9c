/*
 * Zips a base with its companion files and puts such zips back on disk. ArchiverBase and
 * CompresserFichierDastrel feed a TEcrivainZip, mainly through a TCompresseurAbZipper, and end
 * with Terminer. DecompresserFichierDastrel and RestaurerBase open a TArchiveZipLue, plan the
 * destinations on a TExtractionArchive, then call Preparer and MettreEnPlace in that order.
 * RestaurerBase picks each destination with GenreEntreeArchiveBase, so the folder names used when
 * archiving and those recognised there must stay in agreement.
 */
#include "admin/VltZipAbrevia.h"

#include <algorithm>

#include "admin/Chemin.h"
#include "admin/CompresseurAbZipper.h"
#include "admin/EmplacementAArchiver.h"
#include "app/GestionnaireFichier.h"
#include "core/base/Chaines.h"
#include "core/base/ResourceString.h"
#include "core/systeme/QVDirectory.h"
#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"
#include "store/NetBase.h"

namespace qv {

QV_RESOURCESTRING(SZipPresent, u"Le fichier %s est présent sur le disque : il n'est pas remplacé.")
QV_RESOURCESTRING(SBaseCiblePresente, u"La base %s existe déjà : elle n'est pas remplacée.")
QV_RESOURCESTRING(SArchiveSansBase, u"L'archive %s ne contient aucun fichier de base")
QV_RESOURCESTRING(SBaseIntrouvable, u"Le fichier n'existe pas ! %s")
QV_RESOURCESTRING(SDecompressionSurBaseChargee, u"L'archive remplacerait le fichier %s d'une base chargée")

namespace {

String Majuscules(StringView A) { return detail::MajusculesNom(A); }

// Every occurrence of AAncien (case ignored) replaced by ANouveau.
String RemplacerSansCasse(const String& ATexte, const String& AAncien, const String& ANouveau) {
  // An empty AAncien would be found again at the same place for ever, as Debut would never
  // advance.
  if (AAncien.empty()) return ATexte;
  // The search runs on upper-case copies and the pieces are cut from the original text with the
  // same positions, which holds only as long as Majuscules keeps the length.
  const String T = Majuscules(ATexte);
  const String A = Majuscules(AAncien);
  String R;
  size_t Debut = 0;
  for (size_t P = T.find(A); P != String::npos; P = T.find(A, Debut)) {
    R += ATexte.substr(Debut, P - Debut);
    R += ANouveau;
    Debut = P + A.size();
  }
  return R + ATexte.substr(Debut);
}

String SansExtension(const String& ANom) { return ExtractFileName(ChangeFileExt(ANom, u"")); }

}  // namespace

// The order of the tests matters: "Courrier/a.jpg" is a photo (2), not a letter. Only the
// immediate parent is compared for 3 and 4, so "Courrier/2023/a.rtf" comes out as 0 and
// RestaurerBase has to look at its first folder. A ".jpg" without a folder is not taken as a
// photo.
Integer GenreEntreeArchiveBase(StringView ANom) {
  const String Nom = detail::DelimiteursInverses(ANom);
  const TChemin Chemin(Nom);
  const String Parent = Chemin.FItems.size() >= 2 ? Chemin.FItems[Chemin.FItems.size() - 2] : String();
  if (ExtractFileExt(detail::NormaliserDelimiteurs(Nom)) == u".jpg" && !Parent.empty())
    return detail::MemeNomSansCasse(Parent, u"PHOTO") ? 1 : 2;
  if (detail::MemeNomSansCasse(Parent, u"Courrier")) return 3;
  if (detail::MemeNomSansCasse(Parent, u"Archive")) return 4;
  if (Majuscules(Nom).find(u"DOCJOINT") != String::npos) return 5;
  return 0;
}

String TUtilitaireZipAb::NomZipPropose(const String& ABase) {
  String Extension = ExtractFileExt(ABase);
  // Keeping the extension in the name gives N.vlt and N.dsl of one folder different zips. A base
  // without an extension gives plain N.zip.
  if (!Extension.empty()) Extension = u"(" + Extension.substr(1) + u")";
  return ChangeFileExt(ABase, u"") + Extension + u".zip";
}

String TUtilitaireZipAb::NomBaseProposee(const String& AZip) { return ChangeFileExt(AZip, u"") + u"_Archive.vlt"; }

// Added to the store's own list, these also keep the rotating backups and earlier zips out of a
// new archive. CompresserFichierDastrel uses a shorter list of its own.
std::vector<String> TUtilitaireZipAb::ExtensionsIgnorees() {
  std::vector<String> R = TNetBase::GetExtensionsFichiersAnnexes();
  for (const char16_t* E : {u".sauv", u".zip", u".HVLT", u".HPhotos", u".HCourriers", u".HDocJoints", u".HDocJointEtablissement"})
    R.emplace_back(E);
  return R;
}

Integer TUtilitaireZipAb::ArchiverBase(const String& ABase, const String& AZip, const TOptionsArchivageBase& AOptions,
                                       const TDossiersArchivageBase& ADossiers, bool ARemplacer, TNetBase* ABaseServie,
                                       const std::function<void(TEcrivainZip::TEtape)>& AEtape) {
  const String Base = ExpandFileName(ABase);
  const String Zip = ExpandFileName(AZip);
  // Both refusals come before the writer is created, so a refused call starts no zip.
  if (!TFile::Exists(Base)) throw EArchiveZipRefusee(Texte(SBaseIntrouvable, {Base}));
  if (TPath::Exists(Zip) && !ARemplacer) throw EArchiveZipRefusee(Texte(SZipPresent, {Zip}));
  TEcrivainZip Zipper(Zip);
  Zipper.FEtape = AEtape;
  TCompresseurAbZipper Compresseur(Zip, &Zipper);
  Compresseur.FBaseDirectory = ExtractFilePath(Base);
  TEmplacementAArchiver_Base(Base, 0, ExtensionsIgnorees(), true, ABaseServie).AjouterALArchive(Compresseur);
  const auto AjouterDossier = [&](const String& ARacine, const String& ASousDossier, const String& AMasque) {
    const String Dossier = TPath::Make(ARacine, ASousDossier);
    // An option whose folder is not configured or does not exist adds nothing and raises nothing.
    // The test on ASousDossier keeps an empty name from standing for the whole root.
    if (ARacine.empty() || ASousDossier.empty() || !TDirectory::Exists(Dossier)) return;
    // The base directory changes with each root so that stored names start at the sub-folder, such
    // as "Courrier/...", which is what the restore recognises.
    Compresseur.FBaseDirectory = ARacine;
    Compresseur.AjouterFichiersAvecFiltre(Dossier, AMasque, true);
  };
  // DossiersPhotos holds whole paths; they are made relative to the photo root here because
  // AjouterDossier joins them to it again.
  if (AOptions.Photos)
    for (const String& Dossier : ADossiers.DossiersPhotos)
      AjouterDossier(ADossiers.RacinePhotos, TCompresseurAbZipper::NomRelatif(ADossiers.RacinePhotos, Dossier), u"*.jpg");
  if (AOptions.LettresTypes) AjouterDossier(ADossiers.RacineCourriers, u"Courrier", u"*.*");
  if (AOptions.CourriersArchives) AjouterDossier(ADossiers.RacineArchives, u"Archive", u"*.*");
  if (AOptions.DocumentsJoints) {
    AjouterDossier(ADossiers.RacineDocJoints, ADossiers.SousDossierDocJoints, u"*.*");
    AjouterDossier(ADossiers.RacineDocJointEtablissement, ADossiers.SousDossierDocJointEtablissement, u"*.*");
  }
  // Stored at the top of the zip under a fixed name, whatever the file is called on disk.
  // RestaurerBase sees it as kind 0 and plans it beside the restored base.
  if (AOptions.Journal && TFile::Exists(ADossiers.FichierJournal))
    Zipper.AjouterFichier(u"ServerJournal.log", ADossiers.FichierJournal);
  const Integer Nombre = Zipper.NombreEntrees();
  Zipper.Terminer();
  return Nombre;
}

bool TUtilitaireZipAb::CompresserFichierDastrel(const String& ANomFichierOrigine, bool ABaseCourante, String& ANomFichierZip,
                                                TNetBase* ABaseServie) {
  const String Origine = ExpandFileName(ANomFichierOrigine);
  if (!TFile::Exists(Origine)) throw EArchiveZipRefusee(Texte(SBaseIntrouvable, {Origine}));
  // "Ecole.vlt" gives "Ecole.zip" in the same folder. The caller's variable is set before anything
  // is written, so it holds this name even when the writing raises.
  ANomFichierZip = TPath::Make(ExtractFilePath(Origine), NomFichierValide(ExtractFileName(ChangeFileExt(Origine, u".zip"))));
  TEcrivainZip Zipper(ANomFichierZip);
  TCompresseurAbZipper Compresseur(ANomFichierZip, &Zipper);
  std::vector<String> Ignorees = TNetBase::GetExtensionsFichiersAnnexes();
  Ignorees.emplace_back(u".sauv");
  TEmplacementAArchiver_Base Base(Origine, 0, std::move(Ignorees), true, ABaseCourante ? ABaseServie : nullptr);
  Base.Initialiser(Compresseur);
  Base.AjouterALArchive(Compresseur);
  Zipper.Terminer();
  // The result is never false: failures leave as exceptions.
  return true;
}

bool TUtilitaireZipAb::DecompresserFichierDastrel(const String& ANomFichierZip, String& ANomFichierDecompresse,
                                                  const TLimitesArchiveZip& ALimites) {
  ANomFichierDecompresse = ANomFichierZip;
  // Anything but a ".zip" counts as already decompressed: the caller gets its own name back with
  // true and can go on the same way in both cases.
  if (ExtractFileExt(ANomFichierZip) != u".zip") return true;
  // Cleared before the first step that can raise, so a failed call does not leave the zip's name
  // as its result.
  ANomFichierDecompresse.clear();
  TArchiveZipLue Archive;
  Archive.Ouvrir(ANomFichierZip, ALimites);
  const String Dossier = ExtractFilePath(ExpandFileName(ANomFichierZip));
  TExtractionArchive Extraction(Archive);
  Extraction.PlanifierMasque(u"*.*", Dossier);
  const auto Premiere = std::find_if(Archive.Entrees().begin(), Archive.Entrees().end(),
                                     [](const TEntreeZipLue& E) { return !E.Dossier; });
  if (Premiere == Archive.Entrees().end()) return false;
  // The zip's folder may hold a loaded base: its files are never replaced under it.
  for (const String& Cible : Extraction.Cibles())
    if (EstFichierBaseChargee(Cible)) throw EArchiveZipRefusee(Texte(SDecompressionSurBaseChargee, {Cible}));
  // Comes after the loaded-base check over all the targets, so that one conflict refuses the whole
  // zip before any file is staged.
  Extraction.Preparer();
  Extraction.MettreEnPlace();
  ANomFichierDecompresse = CheminContenuDansRacine(Dossier, Premiere->Nom);
  return true;
}

String TUtilitaireZipAb::RestaurerBase(const String& AZip, const String& ABaseCible, const TDossiersArchivageBase& ADossiers,
                                       bool ARemplacer, std::vector<String>& AIgnorees,
                                       const std::function<void()>& AAvantMiseEnPlace, const TLimitesArchiveZip& ALimites) {
  AIgnorees.clear();
  const String Cible = ExpandFileName(ABaseCible);
  if (TPath::Exists(Cible) && !ARemplacer) throw EArchiveZipRefusee(Texte(SBaseCiblePresente, {Cible}));
  TArchiveZipLue Archive;
  Archive.Ouvrir(AZip, ALimites);
  const String DossierCible = ExtractFilePath(Cible);
  const String NouveauNom = SansExtension(Cible);
  // Provisional old name, used until a ".vlt" or ".dsl" entry supplies the base's own. The entries
  // are handled in zip order, so those met earlier are compared with the zip's name.
  String AncienNom = SansExtension(AZip);
  bool AvecBase = false;
  TExtractionArchive Extraction(Archive);
  for (const TEntreeZipLue& Entree : Archive.Entrees()) {
    if (Entree.Dossier) continue;
    const String& Nom = Entree.Nom;  // "/" between folders
    switch (GenreEntreeArchiveBase(Nom)) {
      case 0: {
        // The letters' and the archived letters' sub-folders (the originals, a base's
        // "Archive/<identifier>") go back where they were archived from, as their folders do.
        if (const size_t Barre = Nom.find(u'/'); Barre != String::npos) {
          // Reached by deeper paths: "Courrier/2023/a.rtf" has "2023" as parent, hence kind 0, and
          // goes to the same path below RacineCourriers.
          const String Premier = Nom.substr(0, Barre);
          if (detail::MemeNomSansCasse(Premier, u"Courrier")) {
            Extraction.Planifier(Entree, ADossiers.RacineCourriers, Nom);
            break;
          }
          if (detail::MemeNomSansCasse(Premier, u"Archive")) {
            Extraction.Planifier(Entree, ADossiers.RacineArchives, Nom);
            break;
          }
        }
        const String Extension = ExtractFileExt(Nom);
        if (detail::MemeNomSansCasse(Extension, u".vlt") || detail::MemeNomSansCasse(Extension, u".dsl")) {
          AncienNom = SansExtension(Nom);
          AvecBase = true;
        }
        String Relatif;
        if (AncienNom.empty()) {
          Relatif = NouveauNom + Extension;
        } else {
          // With old name "Ecole" and new name "Lycee", "Ecole/Ecole.xyz" becomes
          // "Lycee/Lycee.xyz", while "Ecole/Notes.txt" becomes "Lycee/Notes.txt". The slash in the
          // pattern keeps a folder such as "Ecole2/" unchanged.
          const String Dossier = RemplacerSansCasse(ExtractFilePath(Nom), AncienNom + u"/", NouveauNom + u"/");
          String Fichier = SansExtension(Nom);
          if (detail::MemeNomSansCasse(Fichier, AncienNom)) Fichier = NouveauNom;
          Relatif = Dossier + Fichier + Extension;
        }
        Extraction.Planifier(Entree, DossierCible, Relatif);
        break;
      }
      case 1: {
        // The folders less ELEVES, ENSEIGNANTS and PHOTO must be one, the base's identifier in
        // decimal; a photo of any other folder is skipped and said.
        String Reste;
        Integer Restants = 0;
        TChemin Dossiers(detail::DelimiteursInverses(ExtractFilePath(Nom)));
        for (const String& D : Dossiers.FItems)
          if (!D.empty() && !detail::MemeNomSansCasse(D, u"ELEVES") && !detail::MemeNomSansCasse(D, u"ENSEIGNANTS") &&
              !detail::MemeNomSansCasse(D, u"PHOTO")) {
            Reste = D;
            ++Restants;
          }
        Int64 Identificateur = 0;
        // "ELEVES/12/PHOTO/5.jpg" leaves "12" alone and goes to the folder of identifier 12;
        // "ELEVES/2023/12/PHOTO/5.jpg" leaves two folders and is skipped. The upper bound makes
        // the cast to Cardinal lossless, and without a DossierPhotosEleves function these photos
        // are all skipped.
        if (!ADossiers.DossierPhotosEleves || Restants != 1 || Reste.find_first_not_of(u"0123456789") != String::npos ||
            !EssayerEntierDecimal(Reste, Identificateur, 0, 0xFFFFFFFF)) {
          AIgnorees.push_back(Nom);
          break;
        }
        Extraction.Planifier(Entree, ADossiers.DossierPhotosEleves(static_cast<Cardinal>(Identificateur)), ExtractFileName(Nom));
        break;
      }
      case 2:
        Extraction.Planifier(Entree, ADossiers.RacinePhotos, Nom);
        break;
      case 3:
        // The parent is "Courrier" itself, so the file name is enough; folders stored above it are
        // dropped. Kind 4 does the same with "Archive".
        Extraction.Planifier(Entree, TPath::Make(ADossiers.RacineCourriers, u"Courrier"), ExtractFileName(Nom));
        break;
      case 4:
        Extraction.Planifier(Entree, TPath::Make(ADossiers.RacineArchives, u"Archive"), ExtractFileName(Nom));
        break;
      default:
        Extraction.Planifier(Entree, ADossiers.RacineDocJoints, Nom);
        break;
    }
  }
  // Known only after the whole loop, since the base may be the last entry; so far destinations
  // have only been planned.
  if (!AvecBase) throw EArchiveZipRefusee(Texte(SArchiveSansBase, {AZip}));
  Extraction.Preparer();
  // Last step before the target's files change: if the callback raises, MettreEnPlace is not
  // reached.
  if (AAvantMiseEnPlace) AAvantMiseEnPlace();
  Extraction.MettreEnPlace();
  return Cible;
}

}  // namespace qv
