// The product's own archives of a base over the generic builder (admin/ConstructeurArchive.h):
// the complete archive whose contents follow six choices, and the five hosting archives, one per
// kind of content, produced together in "Hébergement de <base>". The builders know the base's
// file, its identifier (given by the caller, who reads it from the base; 0 when unknown), the
// folders of its external files (TDossiersArchivageBase) and the extensions never archived
// (TUtilitaireZipAb::ExtensionsIgnorees).
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "admin/ConstructeurArchive.h"
#include "admin/VltZipAbrevia.h"
#include "core/base/ResourceString.h"

namespace qv {

QV_RESOURCESTRING(SDossierHebergement, u"Hébergement de %s")

// The zip's name as written: kept when its extension in capitals is ".ZIP" or when the
// extension holds ".H" (the hosting archives, case as written), else ".zip" added.
String NomFichierZipVlt(const String& ANom);

// One stream stored under a name only when it was given: otherwise no entry and no element.
class TEmplacementAArchiver_FluxFacultatif : public TEmplacementAArchiver_FluxMemoire {
 public:
  TEmplacementAArchiver_FluxFacultatif(const String& ANomNoeud, const String& ANomEmplacement,
                                       std::optional<std::string> AOctets);
  void AjouterALArchive(TCompresseurAbZipper& ACompresseur) override;
  TNoeudXml AjouterAuDescriptif(TNoeudXml& AParent) override;
  bool ElementsDansArchive() const { return FElementsDansArchive; }

 private:
  bool FPresent;
  bool FElementsDansArchive = false;
};

// The event journal's file, stored under its name in the element "JournalEvenement" with the
// attribute Emplacement; nothing when the file does not exist.
class TEmplacementAArchiver_JournalEvenement : public TEmplacementAArchiver_FluxFacultatif {
 public:
  explicit TEmplacementAArchiver_JournalEvenement(const String& AFichierJournal);
};

// The users base's content, stored under the users file's name (without folder; "*.profils"
// when the users base has none) in the element "Profils"; nothing when no content was given.
class TEmplacementAArchiver_Profils : public TEmplacementAArchiver_FluxFacultatif {
 public:
  TEmplacementAArchiver_Profils(const String& ANomFichierProfil, std::optional<std::string> AContenu);
};

class TConstructeurArchiveBaseVlt : public TConstructeurArchive {
 public:
  // ABaseServie, when given, adds its own files when it is the very file ANomBase.
  TConstructeurArchiveBaseVlt(const String& ANomBase, Cardinal AIdentificateurBase, TDossiersArchivageBase ADossiers,
                              TNetBase* ABaseServie = nullptr);
  // NomFichierZipVlt.
  String NomFichierZip(const String& ANom) const override { return NomFichierZipVlt(ANom); }
  const String& NomBase() const { return FNomBase; }
  Cardinal IdentificateurBase() const { return FIdentificateurBase; }

 protected:
  // The base's folder with the ignored extensions; the base's own files from AImage when given.
  void AjouterBase(bool AAvecFichiersUtilisateurs, std::vector<TFichierACopier> AImage = {});
  // IdentificateurBase on the root, in decimal.
  void MarquerIdentificateur();

  String FNomBase;
  Cardinal FIdentificateurBase;
  TDossiersArchivageBase FDossiers;
  TNetBase* FBaseServie;
};

// Its contents beside the base: the six choices of TOptionsArchivageBase.
class TConstructeurArchiveBaseComplete : public TConstructeurArchiveBaseVlt {
 public:
  TConstructeurArchiveBaseComplete(const String& ANomBase, Cardinal AIdentificateurBase, TDossiersArchivageBase ADossiers,
                                   const TOptionsArchivageBase& AChoix, TNetBase* ABaseServie = nullptr);
};

// What the next-year preparation archive takes from the school base and the users base, gathered
// by the caller before the build.
struct TContenuPreparationAnneeSuivante {
  // The school year's name, written as PAS_AnneeScolaire on the root.
  String AnneeScolaire;
  // The users file's name and content (none: no Profils element).
  String NomFichierProfils;
  std::optional<std::string> ContenuProfils;
  // The photos of the three kinds of people in named mode, and how a large one is reduced.
  std::vector<std::vector<TPhotoNommee>> PhotosNommees;
  TEmplacementAArchiver_Photos::TReductionPhoto ReduirePhoto;
  // The served base's own files as committed, when the archive is built off the loop
  // (TEmplacementAArchiver_Base::SetImage); empty: the base as given.
  std::vector<TFichierACopier> ImageBase;
};

// The next-year preparation archive: the base with the users' files, the archived letters, the
// web categories, the users base and the photos named after their people, PAS_AnneeScolaire on
// the root.
class TConstructeurArchivePreparationAnneeSuivante : public TConstructeurArchiveBaseVlt {
 public:
  TConstructeurArchivePreparationAnneeSuivante(const String& ANomBase, Cardinal AIdentificateurBase,
                                               TDossiersArchivageBase ADossiers, TContenuPreparationAnneeSuivante AContenu,
                                               TNetBase* ABaseServie = nullptr);
};

// The kinds of hosting archive, each with its file extension.
enum class TypeArchiveHebergement { HVlt, HPhotos, HCourriers, HDocJoints, HDocJointEtablissement };
String ExtensionArchiveHebergement(TypeArchiveHebergement AGenre);

// HVlt: the base with the users' files, letter templates and web categories, NumeroHebergement on
// the root; the others: their one kind of content, IdentificateurBase on the root.
class TConstructeurArchiveHebergement : public TConstructeurArchiveBaseVlt {
 public:
  TConstructeurArchiveHebergement(TypeArchiveHebergement AGenre, const String& ANomBase, Cardinal AIdentificateurBase,
                                  TDossiersArchivageBase ADossiers, Cardinal ANumeroHebergement = 0,
                                  TNetBase* ABaseServie = nullptr);
};

// The five hosting archives of the base in "<ADossierParent>/Hébergement de <name>/", each
// "<name><extension>"; an archive of no file is deleted. The files written, in the kinds' order.
std::vector<String> GenererFichiersHebergement(const String& ADossierParent, const String& ANomBase,
                                               Cardinal AIdentificateurBase, Cardinal ANumeroHebergement,
                                               const TDossiersArchivageBase& ADossiers, TNetBase* ABaseServie = nullptr);

// The five hosting archives of the base straight into ADossier. When any of them is already
// there, AConfirmerRemplacement is asked first (false: nothing written, Abandonne). AAnnoncer is
// told of each archive's name before it is built. A side archive this run wrote that received no
// file is deleted, also when a later build raises (the error then goes on).
struct TBilanFichiersHebergement {
  std::vector<String> Ecrits;      // in the kinds' order
  Integer NombreFichiers[5] = {};  // files put into each archive, by kind
  bool Abandonne = false;
};
TBilanFichiersHebergement GenererFichiersHebergementDans(const String& ADossier, const String& ANomBase,
                                                         Cardinal AIdentificateurBase, Cardinal ANumeroHebergement,
                                                         const TDossiersArchivageBase& ADossiers,
                                                         const std::function<bool()>& AConfirmerRemplacement,
                                                         const std::function<void(const String&)>& AAnnoncer = {},
                                                         TNetBase* ABaseServie = nullptr);

}  // namespace qv
