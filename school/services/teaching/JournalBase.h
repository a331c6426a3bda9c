// The routines through which the server's own features record an operation in the journal of
// the current base (IServiceInformationBase), each a guarded call (AppelsServicesGardes.h): false
// when the base, its list or the service is missing or when the service raises, nothing of the
// call then left in the base.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Version.h"
#include "school/tables/parameters/Type_InformationBase.h"

namespace qv {

// A success of AOperation (IServiceInformationBase.Creer).
bool EnregistrerOperationInformationBase(TypeInfoBaseOperation AOperation);
// A success as above, or, with AEchec, the journal's new entry for AOperation marked IBR_Echec.
bool EnregistrerResultatOperationInformationBase(TypeInfoBaseOperation AOperation, bool AEchec);
// A conversion: the journal's new entry for AOperation, a success with no complement, whose base
// version is AVersion (its application name and first four numbers).
bool EnregistrerConversionInformationBase(TypeInfoBaseOperation AOperation, const TypeVersion& AVersion);
// The entry of that number deleted.
bool SupprimerInformationBase(Cardinal ANumeroInformationBase);

// The application's recording of a base conversion (the hook of OperationsBaseCourante.h):
// EnregistrerConversionInformationBase with IBO_Conversion. Installed at start.
void InstallerEnregistrementConversionsBase();

}  // namespace qv
