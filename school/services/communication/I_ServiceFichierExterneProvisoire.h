// The external-file service's interface as the server's own code calls it, under the real
// service's GUID, holding only the operations called (they are not at the real interface's
// positions, so its stand-in is registered for the server's own code only):
//
//   SupprimerFichiersObsoletes      deletes the files no article describes any more
//   RollBack                        brings the files back to the state of the base file's last
//                                   write (after a load by the program that wrote it)
//   SupprimerRollBackInformations   drops what that rollback keeps (after a save-as)
//   CreerFichier                    stores a file under a name relative to its genre's root
//                                   (checked by the antivirus first) and creates its record
//   ModifierNomFichier              renames a stored file
//   ModifierFichier                 replaces a stored file's content (checked first)
//   SupprimerFichier                deletes the record and the stored file (a missing stored
//                                   file accepted when asked)
//   SupprimerArticle                deletes the record only
// A relative name that would leave the genre's root is refused, nothing stored.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/FluxSerialisable.h"

namespace qv {

#define QV_METHODES_IServiceFichierExterne(M) \
  M(void, SupprimerFichiersObsoletes)         \
  M(void, RollBack)                           \
  M(void, SupprimerRollBackInformations)      \
  M(void, CreerFichier, (Const, String, ANomFichierRelatif), (Valeur, Cardinal, AGenre), \
    (Valeur, TFluxSerialisable*, AStream), (Out, Cardinal, ANumeroCree)) \
  M(void, ModifierNomFichier, (Valeur, Cardinal, ANumeroFichierExterne), (Const, String, ANomFichierRelatif)) \
  M(void, ModifierFichier, (Valeur, Cardinal, ANumeroFichierExterne), (Valeur, TFluxSerialisable*, AStream), \
    (Valeur, Boolean, AFichierPhysiqueSeulement)) \
  M(void, SupprimerFichier, (Valeur, Cardinal, ANumeroFichierExterne), (Valeur, Boolean, AAccepteFichierPhysiqueAbsent)) \
  M(void, SupprimerArticle, (Valeur, Cardinal, ANumeroFichierExterne))
QV_INTERFACE_SERVICE(IServiceFichierExterne, "{44463C4F-FEC3-44CD-BB37-4CEAABCFACB1}")

}  // namespace qv
