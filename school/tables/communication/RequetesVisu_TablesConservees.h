// The display-query objects of the people's and communication tables that only keep what they
// are given for their callers: professional domains, kinships, professions, situations, the
// student-guardian links and the communications.
#pragma once

#include "school/tables/core/RequetesVisu_Conserve.h"

namespace qv {

class TRequetesMessage;
class TRequetesVisuPersonnel;
class TXiCommunication;
class TXiDomaineProfessionnel;
class TXiLettreEnvoyee;
class TXiLienParente;
class TXiMedia;
class TXiProfession;
class TXiRelationEleveResponsable;
class TXiSituation;

QV_REQUETES_VISU_CONSERVE(TRequetesVisuDomaineProfessionnel, TXiDomaineProfessionnel)
QV_REQUETES_VISU_CONSERVE(TRequetesVisuLienParente, TXiLienParente)
QV_REQUETES_VISU_CONSERVE(TRequetesVisuProfession, TXiProfession)
QV_REQUETES_VISU_CONSERVE(TRequetesVisuSituation, TXiSituation)
QV_REQUETES_VISU_CONSERVE(TRequetesVisuRelationEleveResponsable, TXiRelationEleveResponsable)
QV_REQUETES_VISU_CONSERVE(TRequetesVisuCommunication, TRequetesMessage, TRequetesVisuPersonnel, TXiCommunication,
                          TXiLettreEnvoyee, TXiMedia)

}  // namespace qv
