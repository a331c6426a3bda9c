// The locations of an archive: one kind of content each (the base and its companion files, the
// users file, a folder of external files, the photos, the event journal, one stream), with its
// element in the table of contents "ContenuArchive.xml". A location adds its files through the
// compressor when the archive is built and, when it is restored, names the entries it takes and
// where they go: the extraction (TExtractionArchive) stages every planned file, and places them
// only once all were written.
//
// Stored names use "/"; the Emplacement attributes of the table of contents keep "\" between
// folders, as the archives of the other editions write them, and are read with either.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "admin/CompresseurAbZipper.h"
#include "admin/LecteurZip.h"
#include "admin/QVAbUnZipper.h"
#include "admin/VltSauvegardeArchivage.h"
#include "core/config/Xml.h"

namespace qv {

class TNetBase;

// What an extraction placed: each file with the name under which the file it replaced was kept
// (empty when it replaced none), and the folders it created, outermost first.
struct TFichierPlace {
  String Cible;
  String Conserve;
};
struct TMiseEnPlace {
  std::vector<TFichierPlace> Fichiers;
  std::vector<String> Dossiers;
};

// The files an extraction will place: each planned entry is written below a private folder of
// work of its destination root (TDossierTravailPrive, ".extraction-"; those that killed
// extractions left in that root are removed first), then, when every one was written, moved
// over its target. A file replaced is kept beside it under ".bak", or, when that name is taken
// (an earlier restore's backup, or a file so named), under the first free ".bak.N" (N from 1):
// nothing is ever renamed over. A failure before that point removes what was staged and leaves
// every destination as it was. Every target passes CheminContenuDansRacine: a name that would
// leave its root refuses the whole archive.
class TExtractionArchive {
 public:
  explicit TExtractionArchive(TArchiveZipLue& AArchive) : FArchive(AArchive) {}
  ~TExtractionArchive();
  TExtractionArchive(const TExtractionArchive&) = delete;
  TExtractionArchive& operator=(const TExtractionArchive&) = delete;

  TArchiveZipLue& Archive() { return FArchive; }
  // The entry to AChemin below ARacine; raises EArchiveZipRefusee when the path leaves it.
  void Planifier(const TEntreeZipLue& AEntree, const String& ARacine, const String& AChemin);
  // The entries matching the mask, each under its own stored name below ARacine.
  void PlanifierMasque(StringView AMasque, const String& ARacine);
  // The number of files planned (a target planned twice counts once).
  Integer NombrePlanifies() const { return static_cast<Integer>(FFichiers.size()); }
  // Writes every planned file into its root's staging folder; raises on the first failure,
  // having removed what was staged.
  void Preparer();
  // Moves the staged files into place.
  void MettreEnPlace();
  std::vector<String> Cibles() const;
  // What MettreEnPlace placed and created, in order.
  const TMiseEnPlace& Places() const { return FPlaces; }

 private:
  struct TFichierPlanifie {
    const TEntreeZipLue* Entree;
    String Racine;
    String Relatif;
    String Cible;
    String Prepare;
  };
  void Nettoyer();
  TArchiveZipLue& FArchive;
  std::vector<TFichierPlanifie> FFichiers;
  std::map<String, size_t> FIndexCibles;
  std::vector<std::unique_ptr<TDossierTravailPrive>> FDossiersPreparation;
  std::vector<String> FRacinesCreees;
  TMiseEnPlace FPlaces;
};

class TEmplacementAArchiver {
 public:
  TEmplacementAArchiver() = default;
  virtual ~TEmplacementAArchiver() = default;
  TEmplacementAArchiver(const TEmplacementAArchiver&) = delete;
  TEmplacementAArchiver& operator=(const TEmplacementAArchiver&) = delete;

  void SetDestinationExtraction(const String& AValeur) { FDestinationExtraction = AValeur; }
  const String& GetDestinationExtraction() const { return FDestinationExtraction; }

  virtual String GetNomNoeud() = 0;
  virtual void ExtraireElement(TExtractionArchive& AExtraction, const String& ANomElement, const String& AEmplacement,
                               const TNoeudXml& AElement) = 0;
  virtual void Initialiser(TCompresseurAbZipper& ACompresseur) = 0;
  virtual void AjouterALArchive(TCompresseurAbZipper& ACompresseur) = 0;
  // Tags the entries of the element that the caller will read; nothing here.
  virtual void MiseTagsElement(TQVAbUnZipper& /*AUnZipper*/, const String& /*ANomElement*/, const String& /*AEmplacement*/,
                               const TNoeudXml& /*AElement*/) {}
  // Adds the element named GetNomNoeud under AParent; the element (null when nothing is written).
  virtual TNoeudXml AjouterAuDescriptif(TNoeudXml& AParent);
  // The location's element is the first child of the root of its name: each element at or below
  // it that has an Emplacement goes to ExtraireElement (MiseTagsElement), in document order.
  void Extraire(TExtractionArchive& AExtraction, const TNoeudXml& ARacine);
  void MiseTags(TQVAbUnZipper& AUnZipper, const TNoeudXml& ARacine);

 protected:
  String FDestinationExtraction;
};

// The base file and its companion files, the users' folder on request. The base served by the
// server (when given) adds its own files when it is the file archived, compared by canonical
// path; any other file of that name is archived from the disk.
class TEmplacementAArchiver_Base : public TEmplacementAArchiver {
 public:
  TEmplacementAArchiver_Base(const String& ANomBase, Cardinal AIdentificateurBase,
                             std::vector<String> AExtensionsIgnorees, bool AAvecFichiersUtilisateurs,
                             TNetBase* ABaseServie = nullptr);
  // For extraction into ADestination.
  explicit TEmplacementAArchiver_Base(const String& ADestination);
  String GetNomNoeud() override { return u"Base"; }
  void ExtraireElement(TExtractionArchive& AExtraction, const String& ANomElement, const String& AEmplacement,
                       const TNoeudXml& AElement) override;
  void Initialiser(TCompresseurAbZipper& ACompresseur) override;
  void AjouterALArchive(TCompresseurAbZipper& ACompresseur) override;
  TNoeudXml AjouterAuDescriptif(TNoeudXml& AParent) override;
  // The base's own files as committed (a served base's image taken on the loop, its copies named
  // after the base), read through their descriptors in place of the base, so that the archive is
  // built off the loop; the base's other files beside them are read from disk.
  void SetImage(std::vector<TFichierACopier> AImage) { FImage = std::move(AImage); }

 private:
  String FNomBase;
  Cardinal FIdentificateurBase = 0;
  std::vector<String> FExtensionsIgnorees;
  bool FAvecFichiersUtilisateurs = false;
  TNetBase* FBaseServie = nullptr;
  std::vector<TFichierACopier> FImage;
};

// A folder of external files below its root: its files stored with their paths from the root,
// the element written only when one was added.
class TEmplacementAArchiver_Dossier : public TEmplacementAArchiver {
 public:
  // ASousDossier below ARacine ("Courrier", "Archive/12"); for extraction, ARacine is the
  // destination.
  TEmplacementAArchiver_Dossier(const String& ANomNoeud, const String& ARacine, const String& ASousDossier);
  String GetNomNoeud() override { return FNomNoeud; }
  void ExtraireElement(TExtractionArchive& AExtraction, const String& ANomElement, const String& AEmplacement,
                       const TNoeudXml& AElement) override;
  // The letters alone ("Courriers") tag their entries.
  void MiseTagsElement(TQVAbUnZipper& AUnZipper, const String& ANomElement, const String& AEmplacement,
                       const TNoeudXml& AElement) override;
  void Initialiser(TCompresseurAbZipper& ACompresseur) override;
  void AjouterALArchive(TCompresseurAbZipper& ACompresseur) override;
  TNoeudXml AjouterAuDescriptif(TNoeudXml& AParent) override;
  bool ElementsDansArchive() const { return FElementsDansArchive; }

 private:
  String FNomNoeud;
  String FRacine;
  String FSousDossier;
  bool FElementsDansArchive = false;
};

// The five folders, by their element names and sub-folders (AIdentificateurBase in decimal).
std::unique_ptr<TEmplacementAArchiver_Dossier> EmplacementCourriers(const String& ARacine);
// The letters of an archive, to tag them (TExtracteurArchive::MiseTags).
std::unique_ptr<TEmplacementAArchiver_Dossier> EmplacementCourriersPourMiseTags();
std::unique_ptr<TEmplacementAArchiver_Dossier> EmplacementArchives(const String& ARacine, Cardinal AIdentificateurBase);
std::unique_ptr<TEmplacementAArchiver_Dossier> EmplacementDocJoints(const String& ARacine, Cardinal AIdentificateurBase);
std::unique_ptr<TEmplacementAArchiver_Dossier> EmplacementDocJointEtablissement(const String& ARacine,
                                                                               Cardinal AIdentificateurBase);
std::unique_ptr<TEmplacementAArchiver_Dossier> EmplacementInternetCategorie(const String& ARacine,
                                                                           Cardinal AIdentificateurBase);

// What tagging a kind of photos read in the table of contents: the delimiter of the stored names
// and their nomenclature, the ordinal of TypeNomenclatureFichierPhoto (0 national number, 1 surname
// then first names, 2 first names then surname).
struct TypeResultatsMiseTags {
  String DelimiteurFichier;
  Byte Nomenclature = 0;
};

// A photo of the named mode: its file and the name it is stored under in its kind's folder.
struct TPhotoNommee {
  String Fichier;
  String NouveauNom;
};

// The photos of the three kinds of people ("Eleve", "Professeur", "Personnel"): each kind's
// folder (absolute, below the photo root; empty for none) with its ".jpg" files, stored with
// their paths from the photo root. Extraction goes below the photo root.
//
// In named mode the kinds' photos are those listed (fixed before the archive is built): each
// existing file is stored in its kind's folder under its new name in lower case ("/" and ""
// replaced by "_"), a file above CTailleMaxPhotoNommee bytes as the bytes its reduction gives
// (none: that photo is left out); the table of contents says Delimiteur "." and each kind's
// Nomenclature "Nom;Prenom".
class TEmplacementAArchiver_Photos : public TEmplacementAArchiver {
 public:
  static constexpr Int64 CTailleMaxPhotoNommee = 40960;
  using TReductionPhoto = std::function<std::string(const String& AFichier)>;

  TEmplacementAArchiver_Photos(const String& ARacinePhotos, std::vector<String> ADossiersGenres);
  // To tag the photos of one kind (the ordinal of TypeGenreRessourcePhoto: 0 students, 1
  // teachers, 2 staff) and read how they are named.
  explicit TEmplacementAArchiver_Photos(Byte AGenreRessourceTag);
  void SetModeNomme(std::vector<std::vector<TPhotoNommee>> APhotos, TReductionPhoto AReduire);
  String GetNomNoeud() override { return u"Photos"; }
  void ExtraireElement(TExtractionArchive& AExtraction, const String& ANomElement, const String& AEmplacement,
                       const TNoeudXml& AElement) override;
  void MiseTagsElement(TQVAbUnZipper& AUnZipper, const String& ANomElement, const String& AEmplacement,
                       const TNoeudXml& AElement) override;
  void Initialiser(TCompresseurAbZipper& ACompresseur) override;
  void AjouterALArchive(TCompresseurAbZipper& ACompresseur) override;
  TNoeudXml AjouterAuDescriptif(TNoeudXml& AParent) override;
  const TypeResultatsMiseTags& ResultatsMiseTags() const { return FResultatsMiseTags; }

 private:
  // Named mode: one kind's listed photos; the number added.
  Integer AjouterPhotosNommees(TCompresseurAbZipper& ACompresseur, size_t AGenre);
  String FRacinePhotos;
  std::vector<String> FDossiersGenres;
  bool FPhotosDansArchive[3] = {false, false, false};
  bool FModeNomme = false;
  std::vector<std::vector<TPhotoNommee>> FPhotosNommees;
  TReductionPhoto FReduire;
  Byte FGenreRessourceTag = 0;
  TypeResultatsMiseTags FResultatsMiseTags;
};

// One stream stored under a name (the users file, a base stream, the event journal): built from
// the bytes given; extracted into FOctetsExtraits (nothing when no entry matches), or, with a
// destination, as a file below it.
class TEmplacementAArchiver_FluxMemoire : public TEmplacementAArchiver {
 public:
  TEmplacementAArchiver_FluxMemoire(const String& ANomNoeud, const String& ANomEmplacement, std::string AOctets,
                                    const String& AComplementEmplacement = {});
  String GetNomNoeud() override { return FNomNoeud; }
  void ExtraireElement(TExtractionArchive& AExtraction, const String& ANomElement, const String& AEmplacement,
                       const TNoeudXml& AElement) override;
  void Initialiser(TCompresseurAbZipper&) override {}
  void AjouterALArchive(TCompresseurAbZipper& ACompresseur) override;
  TNoeudXml AjouterAuDescriptif(TNoeudXml& AParent) override;

  std::string FOctetsExtraits;
  String FNomFichierExtrait;

 private:
  String FNomNoeud;
  String FNomEmplacement;
  std::string FOctets;
  String FComplementEmplacement;
};

}  // namespace qv
