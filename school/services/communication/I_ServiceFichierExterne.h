// The external files' services: the files a base keeps beside its base file (attached documents,
// letters, pictures, import reports), each described by an article of TXiFichierExterne, created,
// changed, renamed and deleted with their articles; their interfaces are written from
// ServiceFichierExterne.service and ServiceFichierExterneServeur.service. The operations in wire
// order (a client sends 3 + the position):
//
//   CreerFichier                 stores the stream under a name relative to its genre's root and
//                                creates its article (size, MD5)
//   CreerEnregistrement          creates an article from a size and a checksum
//   CreerEnregistrementFichier   creates the article of a file already there (nothing otherwise)
//   ModifierNomFichier           renames the article and its file
//   ModifierFichier              writes the stream over the file (and its article's size and MD5
//                                unless AFichierPhysiqueSeulement)
//   ModifierEnregistrement       the article's size and MD5 from the stream; True
//   RenommerFichierPhysique      moves a file within its genre's root; True when moved
//   GestionFichierPhysiqueAbsent the article of a missing file: size 0, no checksum
//   SupprimerFichier             deletes the file and its article (a missing file accepted when
//                                asked)
//   SupprimerFichierPhysique     deletes the file only; False for an article that does not exist
//   SupprimerArticle             deletes the article only
//   SupprimerFichiersObsoletes   removes the files no article describes (genres that ask it)
//   SupprimerRollBackInformations drops the copies kept to put files back
//   RollBack                     puts the kept copies back over their files
//   GetStreamFichier             the file's content, checked against its article
//
// Every relative name a caller gives stays below its genre's root ("Contexte d'appel incorrect"
// otherwise, nothing written); failures of the files are TResultatFichierExterne results.
// IServiceFichierExterneServeur gives the clients a file's content.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/FluxSerialisable.h"
#include "school/services/communication/ServiceFichierExterne.interface.h"
#include "school/services/communication/ServiceFichierExterneServeur.interface.h"

namespace qv {

// The content of the external file ANumeroFichierExterne (GetStreamFichier of AService) into
// AStream, emptied first, its position at 0 afterwards.
void CopierContenuFichierExterne(IServiceFichierExterne& AService, Cardinal ANumeroFichierExterne, TFluxSerialisable& AStream);

}  // namespace qv
