/*
 * Walks the student, teacher and staff tables of a base and pairs each existing photo file with a
 * name built from the person's names. The resulting lists, one per photo kind, are handed to the
 * archive location together with the function that shrinks a photo to JPEG bytes. The lists are
 * fixed when they are built, while the shrinking is left to whoever calls that function.
 */
#include "admin/hosting/PhotosNommeesArchive.h"

#include "core/systeme/ImagesPhoto.h"
#include "core/systeme/QVFile.h"
#include "school/services/core/UtilitaireDor_GestionPhotos.h"
#include "school/tables/people/RequetesVisu_Eleve.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/core/Requetes_Photo.h"
#include "school/tables/core/RequetesVisu_Individu.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/people/TableDor_Professeur.h"

namespace qv {

namespace {

// For a student these plain overloads win over the templates below, so the names come from the
// student display query.
String Nom(const TypeEleve& AEleve) { return TRequetesVisuEleve::StrEleve(AEleve, MNP_Nom); }
String Prenom(const TypeEleve& AEleve) { return TRequetesVisuEleve::StrEleve(AEleve, MNP_Prenoms); }
// Serves the teacher and staff records, which must both have Nom and Prenom fields.
template <class T>
String Nom(const T& APersonne) {
  return FormaterNomEtPrenom({}, APersonne.Nom, APersonne.Prenom, MNP_Nom);
}
template <class T>
String Prenom(const T& APersonne) {
  return FormaterNomEtPrenom({}, APersonne.Nom, APersonne.Prenom, MNP_Prenom);
}

template <class TTable>
std::vector<TPhotoNommee> PhotosDuGenre(const TTable* ATable, const TRequetesPhoto& ARequetes, TypeGenreRessourcePhoto AGenre) {
  std::vector<TPhotoNommee> R;
  // A base without this table gives an empty list, not an error.
  if (!ATable) return R;
  TypeParcoursXi P;
  ATable->InitialiserParcours(P);
  while (ATable->Suivant(P)) {
    const auto& Personne = TTable::ArticleParcours(P)->FContenu;
    const String Fichier = ARequetes.GetCheminPhoto(AGenre, P.FNumero);
    // Surname "DUPONT" and first name "Marie" give "DUPONT.Marie.jpg". People with the same names
    // each get their own entry, under the same new name.
    if (TFile::Exists(Fichier)) R.push_back({Fichier, Nom(Personne) + u"." + Prenom(Personne) + u".jpg"});
  }
  return R;
}

}  // namespace

std::vector<std::vector<TPhotoNommee>> PhotosNommeesDeLaBase(TBaseXiDor& ABase) {
  // The outer index is the photo kind, so the three PHOTO_ values used below must lie between 0
  // and 2.
  std::vector<std::vector<TPhotoNommee>> R(3);
  const TRequetesPhoto* Requetes = ABase.Requetes<TRequetesPhoto>();
  if (!Requetes) return R;
  R[PHOTO_Eleve] = PhotosDuGenre(ABase.Table<TXiEleve>(), *Requetes, PHOTO_Eleve);
  R[PHOTO_Professeur] = PhotosDuGenre(ABase.Table<TXiProfesseur>(), *Requetes, PHOTO_Professeur);
  R[PHOTO_Personnel] = PhotosDuGenre(ABase.Table<TXiPersonnel>(), *Requetes, PHOTO_Personnel);
  return R;
}

std::string PhotoReduite(const String& AFichier) {
  try {
    Int64 Taille = 0;
    std::unique_ptr<TImageJpeg> Photo = ChargerImage(AFichier, Taille, 80);
    if (!Photo) return {};
    ReduirePhoto(*Photo, TGestionnairePhotos::CHauteurMax, TGestionnairePhotos::CLargeurMax, Taille,
                 TGestionnairePhotos::CTailleMax);
    // The reduction may still end above the size limit; the photo is then given up and empty bytes
    // are returned.
    if (Taille > TGestionnairePhotos::CTailleMax) return {};
    TMemoryStream Flux;
    Photo->Enregistrer(Flux);
    std::string Octets(static_cast<size_t>(Flux.GetSize()), '\0');
    // Saving left the position at the end, so it goes back to the start before the bytes are read.
    Flux.SetPosition(0);
    if (!Octets.empty()) Flux.ReadBuffer(Octets.data(), static_cast<Int64>(Octets.size()));
    return Octets;
  } catch (Exception&) {
    // One unreadable photo yields empty bytes instead of an Exception that would cut short the
    // caller's work.
    return {};
  }
}

void MettreEnModeNomme(TEmplacementAArchiver_Photos& AEmplacement, TBaseXiDor& ABase) {
  AEmplacement.SetModeNomme(PhotosNommeesDeLaBase(ABase), &PhotoReduite);
}

}  // namespace qv
