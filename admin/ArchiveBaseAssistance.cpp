/*
 * Packs a base into a zip in three passes: the files the server holds open, the matching files of
 * the folder, then the users' files on request. The first pass must come first, because it records
 * the identities and names by which the second recognises the open files and leaves them out. All
 * passes add through one TContenuArchive, which counts entries and bytes against the limits before
 * handing them to TEcrivainZip. A failure in any pass leaves CompresserBase before Terminer, so
 * the archive is not completed and the caller's file name is not touched.
 */
#include "admin/ArchiveBaseAssistance.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <utility>

#include "admin/CompresseurAbZipper.h"
#include "core/base/Chaines.h"
#include "core/base/Flux.h"
#include "core/systeme/QVPath.h"
#include "store/ExceptionsNet.h"
#include "store/FichierReseau.h"
#include "store/NetBase.h"
#include "store/NetFichier.h"

namespace qv {

namespace {

namespace fs = std::filesystem;

// A real folder (not a link, even written with a final delimiter) of this user, closed to the
// others.
bool EstDossierPrive(String ADossier) {
  while (ADossier.size() > 1 && ADossier.back() == PathDelim) ADossier.pop_back();
  struct stat Etat {};
  // The mask refuses any right given to the group or to others: 0700 & 077 is 0 and passes, 0750 &
  // 077 is 050 and is refused. The folder must also belong to the effective user of the process.
  return !ADossier.empty() && ::lstat(detail::CheminSysteme(ADossier).c_str(), &Etat) == 0 && S_ISDIR(Etat.st_mode) &&
         Etat.st_uid == ::geteuid() && (Etat.st_mode & 077) == 0;
}

bool EstDossierReel(const String& ADossier) {
  std::error_code Erreur;
  // symlink_status examines the entry itself, so a link to a folder answers false; so does a
  // missing entry, without raising.
  return fs::is_directory(fs::symlink_status(detail::CheminSysteme(ADossier), Erreur));
}

// The names of the regular files directly in ADossier, sorted: links, folders and the rest left
// out; none when it cannot be read. More than AMax raises.
std::vector<String> FichiersOrdinaires(const String& ADossier, Int64 AMax, const String& ABase) {
  std::vector<String> Noms;
  std::error_code Erreur;
  // The error-code forms keep a folder problem from raising: a failed opening gives no name, a
  // failed step ends the listing.
  for (fs::directory_iterator I(detail::CheminSysteme(ADossier), Erreur), Fin; !Erreur && I != Fin; I.increment(Erreur)) {
    std::error_code ErreurType;
    // A separate error code, so that an entry that cannot be examined is skipped without ending
    // the loop, which stops on Erreur.
    if (!fs::is_regular_file(I->symlink_status(ErreurType))) continue;
    // Tested before the name is added and before the caller chooses among the names: with AMax at
    // 2, the third regular file raises.
    if (static_cast<Int64>(Noms.size()) >= AMax)
      throw EExceptionNet(Texte(SBaseAssistanceTropDeFichiers, {ABase, IntToStr(AMax)}));
    Noms.push_back(detail::DepuisCheminSysteme(I->path().filename()));
  }
  // A folder is listed in no set order; sorting makes the order of the entries in the archive
  // repeatable.
  std::sort(Noms.begin(), Noms.end());
  return Noms;
}

// What goes into the archive, counted against the bounds.
class TContenuArchive {
 public:
  TContenuArchive(TEcrivainZip& AZip, const TLimitesArchiveZip& ALimites, String ABase)
      : FZip(AZip), FLimites(ALimites), FBase(std::move(ABase)) {}

  // Called before the entry is written, so nothing beyond a bound reaches the zip. With
  // FMaxEntrees at 2, the third call raises; with FMaxOctetsTotal at 100, sizes 60 and 40 pass and
  // one more byte raises. The message gives the smaller of the two byte bounds, whichever was
  // passed.
  void Compter(Int64 AOctets) {
    if (++FEntrees > FLimites.FMaxEntrees)
      throw EExceptionNet(Texte(SBaseAssistanceTropDeFichiers, {FBase, IntToStr(FLimites.FMaxEntrees)}));
    FOctets += AOctets;
    if (AOctets > FLimites.FMaxOctetsEntree || FOctets > FLimites.FMaxOctetsTotal)
      throw EExceptionNet(Texte(SBaseAssistanceTropGrande, {FBase, IntToStr(std::min(FLimites.FMaxOctetsEntree, FLimites.FMaxOctetsTotal))}));
  }
  // A regular file of the disk, its size as it stands now; a file gone or no regular file is
  // skipped.
  void AjouterFichier(const String& ANomStocke, const String& AFichier) {
    struct stat Etat {};
    if (::lstat(detail::CheminSysteme(AFichier).c_str(), &Etat) != 0 || !S_ISREG(Etat.st_mode)) return;
    Compter(static_cast<Int64>(Etat.st_size));
    if (FZip.AjouterFichierOrdinaire(ANomStocke, AFichier)) return;
    // The writer did not take the file after all: its entry and the same size as counted above are
    // given back, so a skipped file uses up no allowance.
    --FEntrees;
    FOctets -= static_cast<Int64>(Etat.st_size);
  }
  void AjouterDescripteur(const String& ANomStocke, int ADescripteur, Int64 ALongueur) {
    Compter(ALongueur);
    FZip.AjouterDescripteur(ANomStocke, ADescripteur, ALongueur);
  }

 private:
  // Both references are borrowed: the writer and the limits must outlive this object.
  TEcrivainZip& FZip;
  const TLimitesArchiveZip& FLimites;
  String FBase;
  Int64 FEntrees = 0;
  Int64 FOctets = 0;
};

// Device and inode together identify a file whatever name leads to it; the defaulted comparison
// gives the order std::set needs.
struct TIdentiteFichier {
  dev_t Peripherique;
  ino_t Inode;
  auto operator<=>(const TIdentiteFichier&) const = default;
};

// The current base's open files through their own descriptors, as far as they are committed:
// what the last requests appended is flushed first. Their identities and names in AOuverts.
void AjouterFichiersOuverts(TNetBase& ABase, const String& ADossier, TContenuArchive& AContenu,
                            std::set<TIdentiteFichier>& AIdentites, std::vector<String>& ANoms) {
  for (Integer I = 0; I < ABase.NombreFichiers(); ++I) {
    TNetFichier* F = ABase.GetFichier(I);
    TFichierReseau* Handle = F ? F->GetHandle() : nullptr;
    TFileStream* Flux = Handle ? Handle->FluxFichier() : nullptr;
    // A file skipped here enters neither list, so the disk pass may still take it if its name
    // matches.
    if (!Flux || Flux->Descripteur() < 0) continue;
    // The flush comes before GetSize below, so that the length includes what was still waiting to
    // be written.
    if (F->BesoinFlush()) F->Flush();
    struct stat Etat {};
    // Asked of the descriptor, not of the path, so the identity is that of the file really open
    // even if its name now leads elsewhere.
    if (::fstat(Flux->Descripteur(), &Etat) != 0) continue;
    AIdentites.insert({Etat.st_dev, Etat.st_ino});
    const String Nom = ExpandFileName(F->GetNomComplet());
    ANoms.push_back(Nom);
    AContenu.AjouterDescripteur(TCompresseurAbZipper::NomRelatif(ADossier, Nom), Flux->Descripteur(), Flux->GetSize());
  }
}

// The name is compared first, without a system call; the identity then catches an open file met
// under another name, such as a hard link.
bool EstOuvert(const String& AFichier, const std::set<TIdentiteFichier>& AIdentites, const std::vector<String>& ANoms) {
  if (std::find(ANoms.begin(), ANoms.end(), AFichier) != ANoms.end()) return true;
  struct stat Etat {};
  return ::lstat(detail::CheminSysteme(AFichier).c_str(), &Etat) == 0 && AIdentites.count({Etat.st_dev, Etat.st_ino});
}

}  // namespace

String TGestionCourrierAssistanceVT::NomArchiveBase(const String& ANomBase, const String& ARepertoireTemp) {
  return IncludeTrailingPathDelimiter(ARepertoireTemp) + NomFichierValide(ChangeFileExt(ExtractFileName(ANomBase), u".zip"));
}

std::vector<String> TGestionCourrierAssistanceVT::ExtensionsExclues() {
  std::vector<String> R = TNetBase::GetExtensionsFichiersAnnexes();
  for (const char16_t* E : {u".sauv", u".zip", u".HVLT", u".HPhotos", u".HCourriers", u".HDocJoints", u".HDocJointEtablissement"})
    R.emplace_back(E);
  return R;
}

void TGestionCourrierAssistanceVT::CompresserBase(TNetBase* ABaseCourante, const String& ANomBase,
                                                  const String& ARepertoireTemp, bool AAvecUtilisateurs,
                                                  String& ANomFichierZip, const TLimitesArchiveZip& ALimites) {
  // Refused before the writer exists, so nothing is created in a folder open to others.
  if (!EstDossierPrive(ARepertoireTemp)) throw EArchiveZipRefusee(Texte(SDossierTemporaireAssistanceRefuse, {ARepertoireTemp}));
  const String Base = ExpandFileName(ANomBase);
  // Another base's open files never stand for this one's.
  if (ABaseCourante && ExpandFileName(ABaseCourante->GetNomFichier()) != Base) ABaseCourante = nullptr;
  const String Zip = NomArchiveBase(Base, ARepertoireTemp);
  const String Dossier = ExtractFilePath(Base);
  const String NomSeul = ExtractFileName(ChangeFileExt(Base, u""));
  // Built outside the try block, as Terminer is called outside it: what either raises reaches the
  // caller with its own type.
  TEcrivainZip Zipper(Zip);
  try {
    TContenuArchive Contenu(Zipper, ALimites, ExtractFileName(Base));
    std::set<TIdentiteFichier> Identites;
    std::vector<String> Ouverts;
    if (ABaseCourante) AjouterFichiersOuverts(*ABaseCourante, Dossier, Contenu, Identites, Ouverts);
    const std::vector<String> Exclues = ExtensionsExclues();
    // The limit here bounds one listing; Compter bounds the sum. With a limit of 10, two folders
    // of 6 files both pass the listing and the eleventh entry raises.
    for (const String& Nom : FichiersOrdinaires(Dossier, ALimites.FMaxEntrees, ExtractFileName(Base))) {
      // For a base "Ecole.x", "Ecole.y" is kept, while "Ecole2.y", "ecole.y" and "Ecole.a.y" are
      // left out, the last because only its final extension is removed.
      if (ChangeFileExt(Nom, u"") != NomSeul) continue;
      const String Ext = ExtractFileExt(Nom);
      if (std::any_of(Exclues.begin(), Exclues.end(), [&](const String& E) { return detail::MemeNomSansCasse(E, Ext); }))
        continue;
      const String Complet = Dossier + Nom;
      if (ABaseCourante && EstOuvert(Complet, Identites, Ouverts)) continue;
      Contenu.AjouterFichier(Nom, Complet);
    }
    if (AAvecUtilisateurs) {
      // Named as the store names it when it writes a user's file (TNetBase::NomFichierDUtilisateur).
      const String NomDossier(Trim(NomSeul));
      const String DossierBase = Dossier + NomDossier;
      const String DossierUtilisateurs = DossierBase + PathDelim + u"UTILISATEURS";
      // Both levels are tested: checking the inner folder alone would follow a link standing in
      // the place of the outer one.
      if (EstDossierReel(DossierBase) && EstDossierReel(DossierUtilisateurs))
        for (const String& Nom : FichiersOrdinaires(DossierUtilisateurs, ALimites.FMaxEntrees, ExtractFileName(Base)))
          Contenu.AjouterFichier(NomDossier + u"/UTILISATEURS/" + Nom, DossierUtilisateurs + PathDelim + Nom);
    }
  } catch (const EExceptionNet&) {
    // Already the promised type, the limit messages included, so it passes unchanged; other
    // exceptions are converted below and keep only their message.
    throw;
  } catch (const Exception& E) {
    throw EExceptionNet(E.Message());
  }
  Zipper.Terminer();
  ANomFichierZip = Zip;
}

}  // namespace qv
