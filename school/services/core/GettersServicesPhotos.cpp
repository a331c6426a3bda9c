// The photos' services' getters: none for a list without them.
#include "school/services/core/I_ServicePhotos.h"

#include "services/ServiceDeListe.h"

namespace qv {

QV_DEFINIR_GETTER_SERVICE_OPTIONNEL(IServicePhotos, GetServicePhotos)
QV_DEFINIR_GETTER_SERVICE_OPTIONNEL(IServicePhotosServeur, GetServicePhotosServeur)

}  // namespace qv
