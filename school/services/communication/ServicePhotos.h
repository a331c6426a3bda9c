// The photos' service: a person's photo is a JPEG file "<Ident>.jpg" in the photo folder of his
// kind (the school base's photo queries); written after the bounded decoder has read it whole,
// deleted (a link as a link), read back one by one or as the stream of a class or group, and
// told present or not. Only regular files of the folder are read: a link is never followed.
#pragma once

#include "school/services/core/I_ServicePhotos.h"
#include "services/ServicesBase.h"

namespace qv {

class TRequetesPhoto;

class TServicePhotos : public TServicesBaseTransactionnel,
                       public virtual IServicePhotos,
                       public virtual IServicePhotosServeur {
  QV_CLASSE(TServicePhotos)
  QV_INTERFACES(TServicesBaseTransactionnel, IServicePhotos, IServicePhotosServeur)
 public:
  // Both interfaces for the web front end (mask 8), the four reads with the invocation options 12.
  TServicePhotos(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);

  // The stream from its start must be a whole JPEG picture within the decoder's bounds (else
  // "Image JPEG invalide", nothing written); a folder that cannot be made raises the photo-file
  // result. The file is replaced whole, a link at its place replaced, never followed.
  void EcrirePhoto(TypeGenreRessourcePhoto AGenre, Cardinal ANumeroArticle, TFluxSerialisable* AStream) override;
  // Only while the photo folders are published; a file or a link at the photo's place goes, a
  // folder stays; nothing raises.
  void SupprimerPhoto(TypeGenreRessourcePhoto AGenre, Cardinal ANumeroArticle) override;
  void SupprimerPhotosTableauRessourcePhoto(TypeGenreRessourcePhoto AGenre, const TCardinalDynArray& ANumerosArticles) override;
  // AStream emptied, then the photo's bytes, positioned at the start; empty without a readable
  // photo.
  void LirePhoto(TypeGenreRessourcePhoto AGenre, Cardinal ANumeroArticle, TFluxSerialisable* AStream) override;
  // The stream of many photos (count, then per photo the student's ident, size and bytes), in the
  // order of the students of the group or class; empty without students.
  void LireToutesPhotosEleveDeGroupe(Cardinal ANumeroGroupe, TFluxSerialisable* AStream) override;
  void LireToutesPhotosEleveDeClasse(Cardinal ANumeroClasse, TFluxSerialisable* AStream) override;
  TTableauAvecPhoto FiltrerTableauRessourceAvecPhoto(TypeGenreRessourcePhoto AGenre,
                                                     const TCardinalDynArray& ANumerosArticles) override;

 private:
  const TRequetesPhoto& RequetesPhoto() const;
  // The photo's bytes when a regular file within the bounds holds a whole JPEG picture; empty
  // otherwise (nothing raised).
  TBytes PhotoLue(TypeGenreRessourcePhoto AGenre, Cardinal ANumeroArticle) const;
  void LireToutesPhotosDeRessource(TypeGenreRessource AGenre, Cardinal ANumero, TFluxSerialisable* AStream);
};

}  // namespace qv
