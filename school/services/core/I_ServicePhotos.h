// The photos' remote services of the school base, declared before any service implements them:
// IServicePhotos (write and delete the photo of a student, a teacher or a staff member) and
// IServicePhotosServeur (read one photo, the photos of a class or a group as one stream, which of
// some people have one), their operations in wire order, with their getters. Each answers none
// for a list without the service: the server's own code then reads nothing and stores nothing.
// A photo travels as a serialisable stream; the stream of many photos is described with the
// photos' manager (school/helpers/UtilitaireDor_GestionPhotos.h).
#pragma once

#include <vector>

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/FluxSerialisable.h"
#include "school/tables/parameters/TypesGenresVlt.h"

namespace qv {

class TListeProxiesServicesInvocables;

// One flag per number given, in the given order: a byte 0 or 1 each, a Boolean's wire form
// (std::vector<bool> holds no addressable elements).
using TTableauAvecPhoto = std::vector<Byte>;

#define QV_METHODES_IServicePhotos(M)                                                                   \
  M(void, EcrirePhoto, (Valeur, TypeGenreRessourcePhoto, AGenre), (Valeur, Cardinal, ANumeroArticle),  \
    (Valeur, TFluxSerialisable*, AStream))                                                              \
  M(void, SupprimerPhoto, (Valeur, TypeGenreRessourcePhoto, AGenre), (Valeur, Cardinal, ANumeroArticle)) \
  M(void, SupprimerPhotosTableauRessourcePhoto, (Valeur, TypeGenreRessourcePhoto, AGenre),             \
    (Const, TCardinalDynArray, ANumerosArticles))
QV_INTERFACE_SERVICE(IServicePhotos, "{DA27A609-A769-443B-B223-45C460A2FBDE}")

// The out streams are the caller's, filled by the service.
#define QV_METHODES_IServicePhotosServeur(M)                                                            \
  M(void, LirePhoto, (Valeur, TypeGenreRessourcePhoto, AGenre), (Valeur, Cardinal, ANumeroArticle),    \
    (Valeur, TFluxSerialisable*, AStream))                                                              \
  M(void, LireToutesPhotosEleveDeGroupe, (Valeur, Cardinal, ANumeroGroupe), (Valeur, TFluxSerialisable*, AStream)) \
  M(void, LireToutesPhotosEleveDeClasse, (Valeur, Cardinal, ANumeroClasse), (Valeur, TFluxSerialisable*, AStream)) \
  M(TTableauAvecPhoto, FiltrerTableauRessourceAvecPhoto, (Valeur, TypeGenreRessourcePhoto, AGenre),    \
    (Const, TCardinalDynArray, ANumerosArticles))
QV_INTERFACE_SERVICE(IServicePhotosServeur, "{A4D39E23-AD3A-46A9-8BC2-BF6F5A6B0DC4}")

// The services of a proxy list, by their GUIDs; none when the list has none.
TRef<IServicePhotos> GetServicePhotos(const TListeProxiesServicesInvocables* AListe);
TRef<IServicePhotosServeur> GetServicePhotosServeur(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
