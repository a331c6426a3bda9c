// The server's own calls of the attached documents' service of the current base, each answering
// whether it went through (AppelsServicesGardes.h: one nested level, rolled back when anything is
// raised, so that nothing half-done stays).
//
// The creation with an element and the attachment to an element take one element number and one
// holder in place of the operation's pairs: the number goes to the content or the homework by
// AGenreElementCDT, the holder's number to the entry or the folder by its genre; after the call
// the element's number is read back (the operation may have made it) and the holder takes the
// entry or folder made. On a failure both are left as they were.
#pragma once

#include "core/base/Types.h"
#include "core/serial/FluxSerialisable.h"
#include "school/services/core/Types_ServicesDor.h"
#include "school/tables/communication/TableDor_DocumentJoint.enregistrement.h"

namespace qv {

bool CreerDocumentJointAvecElement(Cardinal ANumeroProfesseur, const String& AAdressePhysique,
                                   const String& ALibellePublie, TFluxSerialisable* AStream,
                                   TypeNatureLienExterne ANatureDocument, Cardinal& ANumeroElement,
                                   TypeGenreElementCDT AGenreElementCDT, TypeClasseurEdition& AClasseur,
                                   Cardinal& ANumeroCree);
bool AjouterDocumentJointAElement(Cardinal ANumeroDocumentJoint, Cardinal& ANumeroElement,
                                  TypeGenreElementCDT AGenreElementCDT, TypeClasseurEdition& AClasseur);
bool ModifierDocumentJointLibellePublie(Cardinal ANumeroDocumentJoint, const String& ALibellePublie);
bool SupprimerDocumentJoint(Cardinal ANumeroDocumentJoint, bool ASuppressionFichierExterne, bool ASuppressionElementCDT);

}  // namespace qv
