// The photos of students, teachers and staff as the server's own code reads, stores, deletes,
// lists and exports them, through the photos' services of the current school base
// (school/services/core/I_ServicePhotos.h): without them reading and listing give nothing,
// storing and deleting false. A photo is stored reduced to at most 233 × 300 pixels and 40,960
// bytes (core/systeme/ImagesPhoto.h).
//
// Stream of many photos (the answer for a class or a group), binary formatter, little-endian:
//   count               4   signed, at least 0
//   then count times:
//     student's Ident   4   unsigned
//     photo's size      4   signed n, at least 0
//     photo's bytes     n
// A count or a size that the rest of the stream cannot hold refuses the whole stream before
// anything is written.
//
// A photo file exported is named after the student (national number, surname and first names,
// or first names and surname) followed by ".jpg", made one path component (separators, the
// other characters that a file name cannot hold and the control characters replaced by "_"), and
// written only when CheminContenuDansRacine places it in the target folder.
//
//   std::unique_ptr<TImageJpeg> Photo;
//   String CompteRendu;
//   if (!TGestionnairePhotos::SetPhotoRessourceNumero(Base, PHOTO_Eleve, N, u"/tmp/a.gif", Photo, &CompteRendu)) ...
#pragma once

#include <memory>
#include <vector>

#include "core/base/ResourceString.h"
#include "core/base/Types.h"
#include "core/objets/InfoType.h"
#include "core/objets/ObjetInterfacable.h"
#include "core/systeme/ImagesPhoto.h"
#include "school/tables/parameters/TypesGenresVlt.h"
#include "school/tables/parameters/Type_ModeNomEtPrenom.h"

namespace qv {

class TBaseXiDor;

QV_ENUMERATION(TypeNomenclatureFichierPhoto, Ph_NumeroNational, Ph_NomPrenoms, Ph_PrenomsNom)

QV_RESOURCESTRING(SErreurRecuperationPhoto, u"Erreur lors de la récupération de la photo. Le fichier est invalide.")
QV_RESOURCESTRING(SErreurReductionPhoto,
                  u"Erreur lors de la réduction de la photo. Veuillez réduire la taille de vos photos.")

// One photo of a stream of many.
struct TPhotoDeFlux {
  Cardinal IdentEleve = 0;
  TBytes Octets;
};

class TGestionnairePhotos : public TClasseNonInstanciable {
 public:
  // The bounds of a stored photo.
  static constexpr Integer CHauteurMax = 300;
  static constexpr Integer CLargeurMax = 233;
  static constexpr Int64 CTailleMax = 40960;

  // A new picture, or nil without the service, without a photo, or on any error.
  static std::unique_ptr<TImageJpeg> GetPhotoRessourceNumero(TypeGenreRessourcePhoto AGenreRessource,
                                                             Cardinal ANumeroRessource);
  // Reduces APhoto in place and stores it through ABaseXiDor's service (the current base's when
  // nil); false when there is none or it refused.
  static bool SetPhotoRessourceNumero(TBaseXiDor* ABaseXiDor, TypeGenreRessourcePhoto AGenreRessource,
                                      Cardinal ANumeroRessource, TImageJpeg& APhoto);
  // Loads the file (quality 80), hands the picture to the caller in APhoto, reduces and stores
  // it. An invalid file, or a reduction short of memory, gives its message (appended to
  // ACompteRendu when given, and journalled), APhoto nil and false.
  static bool SetPhotoRessourceNumero(TBaseXiDor* ABaseXiDor, TypeGenreRessourcePhoto AGenreRessource,
                                      Cardinal ANumeroRessource, const String& ANomFichier,
                                      std::unique_ptr<TImageJpeg>& APhoto, String* ACompteRendu = nullptr);
  static bool SupprimerPhotos(TypeGenreRessourcePhoto AGenreRessource, const TCardinalDynArray& ANumeros);
  // The given numbers that have a photo, in the given order; empty without the service or on error.
  static void GetRessourcesAvecPhoto(TypeGenreRessourcePhoto AGenreRessource, const TCardinalDynArray& ANumeros,
                                     TCardinalDynArray& AListe);

  // The person's photo file name in the current base; empty for a person that does not exist,
  // for Ph_NumeroNational of a teacher or a staff member, and for an empty name. A student's
  // first names are all of them, but after the surname (Ph_NomPrenoms) those of
  // APrenomsApresNom (MNP_Prenom: the first one).
  static String NomFichierPhotoEleve(Cardinal ANumero, TypeNomenclatureFichierPhoto ANomenclature,
                                     const String& ADelimiteur, TypeModeNomEtPrenom APrenomsApresNom = MNP_Prenoms);
  static String NomFichierPhotoProfesseur(Cardinal ANumero, TypeNomenclatureFichierPhoto ANomenclature,
                                          const String& ADelimiteur);
  static String NomFichierPhotoPersonnel(Cardinal ANumero, TypeNomenclatureFichierPhoto ANomenclature,
                                         const String& ADelimiteur);

  // Writes the photos of the students of the class (the group) into ARepertoire, created with
  // its parents when missing; ANombre counts the files created. True when there is no photo;
  // false when the folder cannot be made, the service is missing or its stream is invalid
  // (nothing written then, the invalid-file message in ACompteRendu and the journal), else
  // the result of the last photo written.
  static bool ExporterPhotosClasse(Cardinal ANumeroClasse, const String& ARepertoire,
                                   TypeNomenclatureFichierPhoto ANomenclature, Integer& ANombre,
                                   const String& ADelimiteur, String* ACompteRendu = nullptr);
  static bool ExporterPhotosGroupe(Cardinal ANumeroGroupe, const String& ARepertoire,
                                   TypeNomenclatureFichierPhoto ANomenclature, Integer& ANombre,
                                   const String& ADelimiteur, String* ACompteRendu = nullptr);

  // The photos of a stream of many (read from its start); false, APhotos empty, when a count or
  // a size exceeds what the stream holds.
  static bool LireFluxPhotos(TStream& AFlux, std::vector<TPhotoDeFlux>& APhotos);
  // A file name made one path component: "\", "/", ":", "*", "?", """, "<", ">", "|" and the
  // control characters become "_".
  static String NomFichierSur(const String& ANom);
};

}  // namespace qv
