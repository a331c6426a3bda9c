/*
 * Connects the server's photo folder and the "without photo" query to the code that looks them up
 * through the extension dictionary and an installed callback.
 */
#include "program/PhotosServeur.h"

#include "core/config/DonneesApplication.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/systeme/QVPath.h"
#include "admin/served/FichiersServeur.h"
#include "school/services/people/PhotosExistantes.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/core/Requetes_Photo.h"

namespace qv {

void PublierPhotosServeur() {
  const TRef<ILocalisationPersistancePhoto> Photos(Construire<TLocalisationPersistancePhoto>());
  Photos->SetRepertoire(IncludeTrailingPathDelimiter(RepertoireDonneesApplication()));
  TSingletonDictionnaireExtensions::AjouterExtension(ILocalisationPersistancePhoto::IID, TRef<IInterface>(Photos.get()));
  InstallerTestPhotoExistante([](TBaseXi& ABase, TypeGenreRessourcePhoto AGenre) {
    const auto* Base = dynamic_cast<TBaseXiDor*>(&ABase);
    // A base of another class, or one without photo queries, ends in the exception below rather
    // than an empty list, which would read as "nobody lacks a photo".
    const TRequetesPhoto* Requetes = Base ? Base->Requetes<TRequetesPhoto>() : nullptr;
    if (!Requetes) throw Exception(Texte(SLocalisationPhotoAbsente));
    return Requetes->GetListeSansPhoto(AGenre);
  });
}

void RetirerPhotosServeur() {
  // Undone in the reverse order of publication.
  InstallerTestPhotoExistante(nullptr);
  TSingletonDictionnaireExtensions::SupprimerExtension(ILocalisationPersistancePhoto::IID);
}

}  // namespace qv
