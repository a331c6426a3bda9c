// The external-file service's interface as the server's own code calls it, under the real
// service's GUID, holding only the operations called (they are not at the real interface's
// positions, so its stand-in is registered for the server's own code only):
//
//   SupprimerFichiersObsoletes      deletes the files no article describes any more
//   RollBack                        brings the files back to the state of the base file's last
//                                   write (after a load by the program that wrote it)
//   SupprimerRollBackInformations   drops what that rollback keeps (after a save-as)
#pragma once

#include "core/ordres/InterfaceService.h"

namespace qv {

#define QV_METHODES_IServiceFichierExterne(M) \
  M(void, SupprimerFichiersObsoletes)         \
  M(void, RollBack)                           \
  M(void, SupprimerRollBackInformations)
QV_INTERFACE_SERVICE(IServiceFichierExterne, "{44463C4F-FEC3-44CD-BB37-4CEAABCFACB1}")

}  // namespace qv
