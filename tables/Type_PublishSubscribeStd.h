// The vocabulary shared by every publisher: the first words of event paths and the operation
// words that stand in them.
#pragma once

#include "core/objets/InfoType.h"
#include "core/base/Types.h"

namespace qv {

// First words of the paths.
inline constexpr const char16_t* cEvtApplication = u"APPLICATION";
inline constexpr const char16_t* cEvtBase = u"BASE";
inline constexpr const char16_t* cEvtXiCS = u"XICS";              // table events
inline constexpr const char16_t* cEvtParametresBase = u"PARAMBASE";
inline constexpr const char16_t* cEvtApi = u"API";                // remote-service events
inline constexpr const char16_t* cEvtApiHebdo = u"HEBDO";         // weekly events
inline constexpr const char16_t* cEvtRessource = u"RESSOURCE";    // second word of resource events

QV_ENUMERATION(TypeOperation, cNotifGenerique, cNotifAvantCreation, cNotifApresCreation, cNotifAvantModification,
               cNotifApresModification, cNotifAvantSuppression, cNotifApresSuppression)

QV_ENUMERATION(TypeOperationOuverture, cNotifAvantOuverture, cNotifApresOuverture, cNotifAvantFermeture,
               cNotifApresFermeture)

QV_ENUMERATION(TypeOperationAPIHebdo, cNotifAnnulationCours, cNotifApresModifSubstitut, cNotifAvantSupprSubstitut,
               cNotifApresSupprSubstitut)

// The word of each value in paths.
const String& MotOperation(TypeOperation AOperation);
const String& MotOperation(TypeOperationOuverture AOperation);
const String& MotOperation(TypeOperationAPIHebdo AOperation);

}  // namespace qv
