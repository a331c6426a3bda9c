/*
 * Expands the class-definition macro for two services, each with TServiceEnregistreur as its
 * parent.
 */
#include "school/services/people/ServicesMatiereProvisoires.h"

namespace qv {

QV_DEFINIR_CLASSE(TIServiceRelationAssouplissementMatiereRessourceProvisoire, TServiceEnregistreur)
QV_DEFINIR_CLASSE(TIServiceRelationMatiereMatiereGEPProvisoire, TServiceEnregistreur)

}  // namespace qv
