// Photos given in one run to every student or every teacher of the base, and the photos of the
// base written out to a folder, under the same naming rules.
//
// A person is looked for under a name built from his national number (students only) or his
// names around a delimiter, with each extension tried in turn, then (for a folder) the name in
// lower case with its accented letters as a Windows machine wrote them in its console's code
// page. The first file that loads as a picture (JPEG, GIF, BMP; never anything else) is stored as
// the person's photo through the photo service, reduced to its bounds, unless its JPEG form is
// over 40 "Ko" and reduction was not asked (then it is counted as too large). The photos come
// from a folder or from the photos of an archive (a previous year's, or the next year's
// preparation), which carries its own naming rule and reduced photos.
#pragma once

#include <functional>
#include <vector>

#include "admin/I_Dossier.h"
#include "core/base/ResourceString.h"
#include "core/base/Types.h"
#include "school/services/core/UtilitaireDor_GestionPhotos.h"

namespace qv {

class TBaseXiDor;
class TBaseXiVlt;
class TQVAbUnZipper;

QV_RESOURCESTRING(SAucunePhotoAttribuee, u"Aucune photo attribuée.")
QV_RESOURCESTRING(SUnePhotoAttribuee, u"Une photo a été attribuée.")
QV_RESOURCESTRING(SPhotosAttribuees, u"photos ont été attribuées.")
QV_RESOURCESTRING(SUnePhotoTropGrande, u"Une photo n'a pas été attribuée car de taille supérieure à ")
QV_RESOURCESTRING(SPhotosTropGrandes, u"photos n'ont pas été attribuées car de taille supérieure à")
QV_RESOURCESTRING(SKo, u"Ko")
QV_RESOURCESTRING(SAucunePhotoExportee, u"Aucune photo exportée.")
QV_RESOURCESTRING(SUnePhotoExportee, u"Une photo a été exportée.")
QV_RESOURCESTRING(SPhotosExportees, u"photos ont été exportées.")
QV_RESOURCESTRING(SDelimiteurPhotoInterdit, u"Un nom de fichier ne peut contenir aucun des caractères suivants :")

// A photo is stored as it is up to this JPEG size.
inline constexpr Int64 CTaillePhotoSansReduction = 40960;
// The quality of the JPEG form a GIF or BMP is converted to.
inline constexpr Integer CQualitePhotoAttribuee = 90;

class TGestionAttributionPhotos {
 public:
  // AModeNomPrenom: a student's first names after his surname (MNP_Prenom: the first one,
  // MNP_Prenoms: all).
  TGestionAttributionPhotos(TBaseXiVlt& ABaseXiVLT, TypeModeNomEtPrenom AModeNomPrenom);

  TypeNomenclatureFichierPhoto FNomenclature = Ph_NomPrenoms;
  String FDelimiteurFichier = u".";
  std::vector<String> FTableauExtension = {u".jpg"};

  // The person's base name with ".jpg"; empty when he has none under the rule.
  String NomBase(TypeGenreRessourcePhoto AGenre, Cardinal ANumero) const;
  // The names tried for that base name, in order.
  std::vector<String> Candidats(const String& ANomBase, bool ACorrigerAccents) const;
  // Each record number of ARessources in turn; AContinuer is asked before each one (false stops
  // this one and the rest) and told of each one done (its argument: the count done).
  void Attribuer(TBaseXiDor* ABaseXiDor, TypeGenreRessourcePhoto AGenre, const TCardinalDynArray& ARessources,
                 IDossier& ADossier, const std::function<bool(Integer)>& AContinuer, bool AReduirePhotos,
                 bool ACorrigerAccents, Integer& ACompteNombrePhotos, Integer& AComptePhotoTropGrande) const;

 private:
  TBaseXiVlt& FBaseXiVLT;
  TypeModeNomEtPrenom FModeRecherchePrenom;
};

// The photos of one kind in an archive of the product, with the naming rule and delimiter the
// archive stored them under. The archive is read through the checked reader (names, links,
// counts and sizes bounded) and stays open while the object lives.
class TFournisseurDossierZipPhotos {
 public:
  // Raises EArchiveZipRefusee for a refused archive, EResultat for a table of contents refused.
  TFournisseurDossierZipPhotos(TStream* AFluxZip, TypeGenreRessourcePhoto AGenreRessourcePhoto);
  // The archive file read where it lies, not copied into memory first.
  TFournisseurDossierZipPhotos(const String& AFichierZip, TypeGenreRessourcePhoto AGenreRessourcePhoto);
  ~TFournisseurDossierZipPhotos();
  TFournisseurDossierZipPhotos(const TFournisseurDossierZipPhotos&) = delete;
  TFournisseurDossierZipPhotos& operator=(const TFournisseurDossierZipPhotos&) = delete;

  TRef<IDossier> GetDossier(TypeNomenclatureFichierPhoto& ANomenclature, String& ADelimiteurFichier);

 private:
  std::unique_ptr<TQVAbUnZipper> FUnZipper;
  TypeGenreRessourcePhoto FGenreRessourcePhoto;
};

// The persons of a run: every student (teacher) in record-number order; with APremierPrenom
// (students), those present today whose surname and first name no other student shares, in
// the order of names.
TCardinalDynArray PersonnesAttributionPhotos(const TBaseXiVlt& ABase, TypeGenreRessourcePhoto AGenre, bool APremierPrenom);

// The photos of every student (teacher) of the current base, in record-number order, written into
// ADossier (created when missing) under the rule with all the first names: the number written.
// A photo without a name under the rule is left out; a file that cannot be written is counted
// all the same, as it was tried.
Integer ExporterPhotosRessources(const TBaseXiVlt& ABase, TypeGenreRessourcePhoto AGenre, const String& ADossier,
                                 TypeNomenclatureFichierPhoto ANomenclature, const String& ADelimiteur);

// The run's messages.
String MessageAttributionPhotos(Integer ANombre, Integer ATropGrandes);
String MessageExportPhotos(Integer ANombre);
// A delimiter a file name can hold; otherwise the message saying which characters it cannot.
bool DelimiteurPhotoValide(const String& ADelimiteur);
String MessageDelimiteurPhotoInterdit();

}  // namespace qv
