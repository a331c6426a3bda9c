/*
 * Assembles the archives of a base: each builder's constructor queues the locations to archive and
 * sets attributes on the root, and the inherited LancerConstruction does the work later. An
 * optional stream knows from its construction whether it has content; its write step sets the flag
 * that its description step reads, so writing must come before describing. The hosting functions
 * check all five targets, ask once about replacing, then build one archive per kind. Each finished
 * zip is read back to count its files, and side archives holding nothing but the table of contents
 * are deleted on the way out.
 */
#include "admin/ConstructeurArchiveBaseVlt.h"

#include <fstream>
#include <iterator>

#include "admin/CompresseurAbZipper.h"
#include "admin/LecteurZip.h"
#include "core/base/Chaines.h"
#include "core/base/Format.h"
#include "core/base/Unicode.h"
#include "core/systeme/QVDirectory.h"
#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"

namespace qv {

namespace {
// An absent file gives nullopt, while an existing empty one gives an empty string, so the optional
// stream still stores a zero-length entry for it.
std::optional<std::string> LireSiPresent(const String& AFichier) {
  if (AFichier.empty() || !TFile::Exists(AFichier)) return std::nullopt;
  std::ifstream F(detail::CheminSysteme(AFichier), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(F), {});
}
}  // namespace

// "Base.Zip" and "Base.HVLT" are kept, while "Base.vlt" becomes "Base.vlt.zip". The ".H" search
// uses the extension as written, so "Base.hvlt" also gets ".zip".
String NomFichierZipVlt(const String& ANom) {
  const String Extension = ExtractFileExt(ANom);
  String Majuscules = Extension;
  for (char16_t& C : Majuscules)
    if (C >= u'a' && C <= u'z') C = static_cast<char16_t>(C - u'a' + u'A');
  if (Majuscules == u".ZIP" || Extension.find(u".H") != String::npos) return ANom;
  return ANom + u".zip";
}

// ---------------------------------------------------------------------------------------------

TEmplacementAArchiver_FluxFacultatif::TEmplacementAArchiver_FluxFacultatif(const String& ANomNoeud,
                                                                           const String& ANomEmplacement,
                                                                           std::optional<std::string> AOctets)
    : TEmplacementAArchiver_FluxMemoire(ANomNoeud, ANomEmplacement, AOctets ? std::move(*AOctets) : std::string()),
      FPresent(AOctets.has_value()) {}

// The flag is raised only once the inherited write has returned: if that raises, the flag stays
// false and no element will describe an entry that was not stored.
void TEmplacementAArchiver_FluxFacultatif::AjouterALArchive(TCompresseurAbZipper& ACompresseur) {
  FElementsDansArchive = false;
  if (!FPresent) return;
  TEmplacementAArchiver_FluxMemoire::AjouterALArchive(ACompresseur);
  FElementsDansArchive = true;
}

// Gives a null node when nothing was stored. It depends on AjouterALArchive having run before in
// the same build, since the flag starts false.
TNoeudXml TEmplacementAArchiver_FluxFacultatif::AjouterAuDescriptif(TNoeudXml& AParent) {
  return FElementsDansArchive ? TEmplacementAArchiver_FluxMemoire::AjouterAuDescriptif(AParent) : TNoeudXml();
}

// The journal is read whole here, at construction, so lines added to the file between this point
// and the build do not reach the archive.
TEmplacementAArchiver_JournalEvenement::TEmplacementAArchiver_JournalEvenement(const String& AFichierJournal)
    : TEmplacementAArchiver_FluxFacultatif(u"JournalEvenement", ExtractFileName(AFichierJournal), LireSiPresent(AFichierJournal)) {}

// Name and content are independent: content with an empty name is stored as "*.profils", whereas a
// name without content stores nothing.
TEmplacementAArchiver_Profils::TEmplacementAArchiver_Profils(const String& ANomFichierProfil,
                                                             std::optional<std::string> AContenu)
    : TEmplacementAArchiver_FluxFacultatif(
          u"Profils", ANomFichierProfil.empty() ? String(u"*.profils") : ExtractFileName(ANomFichierProfil), std::move(AContenu)) {}

// ---------------------------------------------------------------------------------------------

TConstructeurArchiveBaseVlt::TConstructeurArchiveBaseVlt(const String& ANomBase, Cardinal AIdentificateurBase,
                                                         TDossiersArchivageBase ADossiers, TNetBase* ABaseServie)
    : FNomBase(ANomBase), FIdentificateurBase(AIdentificateurBase), FDossiers(std::move(ADossiers)), FBaseServie(ABaseServie) {}

// With an empty AImage the location itself chooses, at build time, between the served base and the
// files on disk.
void TConstructeurArchiveBaseVlt::AjouterBase(bool AAvecFichiersUtilisateurs, std::vector<TFichierACopier> AImage) {
  auto Base = std::make_unique<TEmplacementAArchiver_Base>(FNomBase, FIdentificateurBase, TUtilitaireZipAb::ExtensionsIgnorees(),
                                                           AAvecFichiersUtilisateurs, FBaseServie);
  // The image has to be set before the next statement, which moves the location away and leaves
  // Base null.
  Base->SetImage(std::move(AImage));
  AjouterEmplacement(std::move(Base));
}

// Used by the hosting kinds that do not contain the base. Where the base is archived, its own
// element already carries the identifier.
void TConstructeurArchiveBaseVlt::MarquerIdentificateur() {
  Racine().DefinirAttribut(u"IdentificateurBase", IntToStr(FIdentificateurBase));
}

TConstructeurArchiveBaseComplete::TConstructeurArchiveBaseComplete(const String& ANomBase, Cardinal AIdentificateurBase,
                                                                   TDossiersArchivageBase ADossiers,
                                                                   const TOptionsArchivageBase& AChoix, TNetBase* ABaseServie)
    : TConstructeurArchiveBaseVlt(ANomBase, AIdentificateurBase, std::move(ADossiers), ABaseServie) {
  // The base goes in whatever the choices are, here without the users' files. The lines below read
  // FDossiers because ADossiers has already been moved from in the initialiser list.
  AjouterBase(false);
  if (AChoix.Photos) AjouterEmplacement(std::make_unique<TEmplacementAArchiver_Photos>(FDossiers.RacinePhotos, FDossiers.DossiersPhotos));
  if (AChoix.LettresTypes) AjouterEmplacement(EmplacementCourriers(FDossiers.RacineCourriers));
  // One choice brings two locations, since the base's documents and the establishment's have
  // separate roots and separate elements.
  if (AChoix.DocumentsJoints) {
    AjouterEmplacement(EmplacementDocJoints(FDossiers.RacineDocJoints, FIdentificateurBase));
    AjouterEmplacement(EmplacementDocJointEtablissement(FDossiers.RacineDocJointEtablissement, FIdentificateurBase));
  }
  if (AChoix.CourriersArchives) AjouterEmplacement(EmplacementArchives(FDossiers.RacineArchives, FIdentificateurBase));
  if (AChoix.InternetCategorie) AjouterEmplacement(EmplacementInternetCategorie(FDossiers.RacineDocJoints, FIdentificateurBase));
  if (AChoix.Journal) AjouterEmplacement(std::make_unique<TEmplacementAArchiver_JournalEvenement>(FDossiers.FichierJournal));
}

// AContenu is owned by the constructor and emptied field by field. AnneeScolaire is not moved, so
// it is still whole when the last line writes it on the root.
TConstructeurArchivePreparationAnneeSuivante::TConstructeurArchivePreparationAnneeSuivante(
    const String& ANomBase, Cardinal AIdentificateurBase, TDossiersArchivageBase ADossiers,
    TContenuPreparationAnneeSuivante AContenu, TNetBase* ABaseServie)
    : TConstructeurArchiveBaseVlt(ANomBase, AIdentificateurBase, std::move(ADossiers), ABaseServie) {
  AjouterBase(true, std::move(AContenu.ImageBase));
  AjouterEmplacement(EmplacementArchives(FDossiers.RacineArchives, FIdentificateurBase));
  AjouterEmplacement(EmplacementInternetCategorie(FDossiers.RacineDocJoints, FIdentificateurBase));
  AjouterEmplacement(std::make_unique<TEmplacementAArchiver_Profils>(AContenu.NomFichierProfils, std::move(AContenu.ContenuProfils)));
  auto Photos = std::make_unique<TEmplacementAArchiver_Photos>(FDossiers.RacinePhotos, FDossiers.DossiersPhotos);
  // Named mode must be set while Photos still owns the location. Without it the photo folders
  // would be scanned for "*.jpg" and stored under their present names.
  Photos->SetModeNomme(std::move(AContenu.PhotosNommees), std::move(AContenu.ReduirePhoto));
  AjouterEmplacement(std::move(Photos));
  Racine().DefinirAttribut(u"PAS_AnneeScolaire", AContenu.AnneeScolaire);
}

// Each extension contains ".H" in capitals, which is what makes NomFichierZipVlt leave the name
// alone. A value outside the enumeration gives an empty string.
String ExtensionArchiveHebergement(TypeArchiveHebergement AGenre) {
  switch (AGenre) {
    case TypeArchiveHebergement::HVlt: return u".HVLT";
    case TypeArchiveHebergement::HPhotos: return u".HPhotos";
    case TypeArchiveHebergement::HCourriers: return u".HCourriers";
    case TypeArchiveHebergement::HDocJoints: return u".HDocJoints";
    case TypeArchiveHebergement::HDocJointEtablissement: return u".HDocJointEtablissement";
  }
  return {};
}

// HVlt returns from inside the switch and so gets NumeroHebergement on the root; the other kinds
// break out and reach MarquerIdentificateur.
TConstructeurArchiveHebergement::TConstructeurArchiveHebergement(TypeArchiveHebergement AGenre, const String& ANomBase,
                                                                 Cardinal AIdentificateurBase, TDossiersArchivageBase ADossiers,
                                                                 Cardinal ANumeroHebergement, TNetBase* ABaseServie)
    : TConstructeurArchiveBaseVlt(ANomBase, AIdentificateurBase, std::move(ADossiers), ABaseServie) {
  switch (AGenre) {
    case TypeArchiveHebergement::HVlt:
      AjouterBase(true);
      AjouterEmplacement(EmplacementCourriers(FDossiers.RacineCourriers));
      AjouterEmplacement(EmplacementInternetCategorie(FDossiers.RacineDocJoints, FIdentificateurBase));
      Racine().DefinirAttribut(u"NumeroHebergement", IntToStr(ANumeroHebergement));
      return;
    case TypeArchiveHebergement::HPhotos:
      AjouterEmplacement(std::make_unique<TEmplacementAArchiver_Photos>(FDossiers.RacinePhotos, FDossiers.DossiersPhotos));
      break;
    // This kind holds the archived letters, in "Archive/<identifier>"; the letter templates travel
    // with the base in HVlt.
    case TypeArchiveHebergement::HCourriers:
      AjouterEmplacement(EmplacementArchives(FDossiers.RacineArchives, FIdentificateurBase));
      break;
    case TypeArchiveHebergement::HDocJoints:
      AjouterEmplacement(EmplacementDocJoints(FDossiers.RacineDocJoints, FIdentificateurBase));
      break;
    case TypeArchiveHebergement::HDocJointEtablissement:
      AjouterEmplacement(EmplacementDocJointEtablissement(FDossiers.RacineDocJointEtablissement, FIdentificateurBase));
      break;
  }
  MarquerIdentificateur();
}

// For the base "/srv/Ecole.vlt" and the parent "/tmp", the folder is "/tmp/Hébergement de Ecole/".
// The confirmation passed on is always true, so archives already there are replaced without asking
// and the run is never abandoned.
std::vector<String> GenererFichiersHebergement(const String& ADossierParent, const String& ANomBase,
                                               Cardinal AIdentificateurBase, Cardinal ANumeroHebergement,
                                               const TDossiersArchivageBase& ADossiers, TNetBase* ABaseServie) {
  const String Nom = ChangeFileExt(ExtractFileName(ANomBase), u"");
  const String Dossier = IncludeTrailingPathDelimiter(IncludeTrailingPathDelimiter(ADossierParent) + Texte(SDossierHebergement, {Nom}));
  if (!TDirectory::Exists(Dossier) && !TDirectory::CreateDirectory(Dossier)) throw Exception(Dossier);
  return GenererFichiersHebergementDans(Dossier, ANomBase, AIdentificateurBase, ANumeroHebergement, ADossiers,
                                        [] { return true; }, {}, ABaseServie)
      .Ecrits;
}

TBilanFichiersHebergement GenererFichiersHebergementDans(const String& ADossier, const String& ANomBase,
                                                         Cardinal AIdentificateurBase, Cardinal ANumeroHebergement,
                                                         const TDossiersArchivageBase& ADossiers,
                                                         const std::function<bool()>& AConfirmerRemplacement,
                                                         const std::function<void(const String&)>& AAnnoncer,
                                                         TNetBase* ABaseServie) {
  // The order here fixes the index into NombreFichiers and the order of Ecrits, so a kind added to
  // this list also needs a larger NombreFichiers.
  static constexpr TypeArchiveHebergement Genres[] = {TypeArchiveHebergement::HVlt, TypeArchiveHebergement::HPhotos,
                                                      TypeArchiveHebergement::HCourriers, TypeArchiveHebergement::HDocJoints,
                                                      TypeArchiveHebergement::HDocJointEtablissement};
  const String Nom = ChangeFileExt(ExtractFileName(ANomBase), u"");
  const String Dossier = IncludeTrailingPathDelimiter(ADossier);
  TBilanFichiersHebergement Bilan;
  bool Existant = false;
  for (TypeArchiveHebergement G : Genres) Existant |= TFile::Exists(Dossier + Nom + ExtensionArchiveHebergement(G));
  // The question is asked once for all the targets, before any is written. An empty
  // AConfirmerRemplacement counts as a refusal when a target exists.
  if (Existant && !(AConfirmerRemplacement && AConfirmerRemplacement())) {
    Bilan.Abandonne = true;
    return Bilan;
  }
  // The side archives written with no file go, whatever happens after them.
  std::vector<String> Vides;
  // Its destructor runs on a normal return as well as on an exception. It is declared after Vides
  // so that it is destroyed first, while the list it refers to still exists.
  struct TNettoyage {
    std::vector<String>& Vides;
    ~TNettoyage() {
      for (const String& F : Vides) TFile::Delete(F);
    }
  } Nettoyage{Vides};
  for (size_t I = 0; I < std::size(Genres); ++I) {
    const String Cible = Dossier + Nom + ExtensionArchiveHebergement(Genres[I]);
    if (AAnnoncer) AAnnoncer(Nom + ExtensionArchiveHebergement(Genres[I]));
    TConstructeurArchiveHebergement C(Genres[I], ANomBase, AIdentificateurBase, ADossiers, ANumeroHebergement, ABaseServie);
    // The name returned by the build, not Cible, is the one read back and reported below.
    const String Fichier = C.LancerConstruction(Cible);
    // The files archived are the entries beside the table of contents.
    std::vector<TInfosEntreeZip> Entrees;
    TLecteurZip::LireEntrees(Fichier, Entrees);
    // The table of contents is one entry, so 12 entries mean 11 files. The empty case is apart to
    // avoid a count of -1.
    Bilan.NombreFichiers[I] = Entrees.empty() ? 0 : Integer(Entrees.size()) - 1;
    // A side archive with a single entry holds just its table of contents and is marked for
    // deletion, its count staying 0. HVlt is reported in Ecrits whatever its count.
    if (Genres[I] != TypeArchiveHebergement::HVlt && Entrees.size() <= 1)
      Vides.push_back(Fichier);
    else
      Bilan.Ecrits.push_back(Fichier);
  }
  return Bilan;
}

}  // namespace qv
