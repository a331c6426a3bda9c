// The routines through which the server's own features record an operation in the journal of
// the current base (IServiceInformationBase), each a guarded call (AppelsServicesGardes.h): false
// when the base, its list or the service is missing or when the service raises, nothing of the
// call then left in the base.
#pragma once

#include "core/base/DateHeure.h"
#include "core/base/Types.h"
#include "core/objets/Version.h"
#include "school/tables/parameters/Type_InformationBase.h"
#include "school/tables/teaching/TableDor_InformationBase.enregistrement.h"

namespace qv {

// A success of AOperation (IServiceInformationBase.Creer).
bool EnregistrerOperationInformationBase(TypeInfoBaseOperation AOperation);
// A success as above (its answer the recording's own), or, with AEchec, the
// journal's new entry for AOperation (the table's new-record defaults) marked IBR_Echec.
bool EnregistrerResultatOperationInformationBase(TypeInfoBaseOperation AOperation, bool AEchec);
// A conversion: the journal's new entry for AOperation, a success with no complement, whose base
// version is AVersion (its application name and first four numbers).
bool EnregistrerConversionInformationBase(TypeInfoBaseOperation AOperation, const TypeVersion& AVersion);
// The entry of that number deleted.
bool SupprimerInformationBase(Cardinal ANumeroInformationBase);

// The text of a journal entry: the operation's label (a blank for a value past the last one),
// the base version after a creation from an earlier base or a conversion (when its first number
// is not 0), " Echec de l'opération :" in front for a failure, the complement after a blank.
String LibelleOperationInformationBase(TypeInfoBaseOperation AOperation, TypeInfoBaseResultatOperation AResultat,
                                       const String& AComplement, const TypeInfoBaseVersion& AVersionBase);
// The label of one operation alone; a blank past the last one.
String LibelleOperation(TypeInfoBaseOperation AOperation);
// "dd/mm/yyyy hh:mm" for a date after 0, else empty.
String TexteDateInformationBase(TDateTime ADate);
// "Effectué avec <title>" when the application has a title, else empty.
String TexteApplicationInformationBase(const TypeInfoBaseApplication& AApplication);

// The application's recording of a base conversion (the hook of OperationsBaseCourante.h):
// EnregistrerConversionInformationBase with IBO_Conversion. Installed at start.
void InstallerEnregistrementConversionsBase();

}  // namespace qv
