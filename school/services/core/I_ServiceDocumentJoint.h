// The remote services of the documents attached to the homework book (a teacher's uploaded file
// or a web link, shared by lesson contents and homework): IServiceDocumentJoint, its operations in
// wire order (a client sends 3 + the position) and the parameters that carry an article, and
// IServiceDocumentJointServeur, through which a teacher's client loads a document's file. The
// teachers' deletion calls the first, so both are declared here; TServiceDocumentJoint
// (school/services/timetable/ServicesContenuDeCours.h) implements them. A file travels as a
// serialisable stream.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/FluxSerialisable.h"
#include "core/serial/Resultat.h"
#include "school/services/core/Types_ServicesDor.h"
#include "school/tables/core/TableDor_DocumentJoint.enregistrement.h"
#include "tables/ResultatOperationTableau.h"
#include "school/services/core/ServiceDocumentJointServeur.interface.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceDocumentJoint(M)                                                               \
  M(void, Creer, (Valeur, Cardinal, ANumeroProfesseur), (Const, String, AAdressePhysique),                 \
    (Const, String, ALibellePublie), (Valeur, TypeNatureLienExterne, ANatureDocument),                     \
    (Valeur, Cardinal, ANumeroFichierExterne), (Valeur, Cardinal, ANumeroTAF), (Valeur, Cardinal, ANumeroCahier), \
    (Out, Cardinal, ANumeroCree))                                                                          \
  M(void, CreerPieceJointe, (Valeur, Cardinal, ANumeroProfesseur), (Const, String, AAdressePhysique),      \
    (Const, String, ALibellePublie), (Valeur, TFluxSerialisable*, AStream),                                \
    (Valeur, TypeNatureLienExterne, ANatureDocument), (Valeur, Cardinal, ANumeroTAF),                      \
    (Valeur, Cardinal, ANumeroCahier), (Out, Cardinal, ANumeroCree))                                       \
  M(void, CreerAvecElement, (Valeur, Cardinal, ANumeroProfesseur), (Const, String, AAdressePhysique),      \
    (Const, String, ALibellePublie), (Valeur, TFluxSerialisable*, AStream),                                \
    (Valeur, TypeNatureLienExterne, ANatureDocument), (Valeur, TypeGenreElementCDT, AGenreElementCDT),     \
    (Var, Cardinal, ANumeroContenuCours), (Var, Cardinal, ANumeroTravailAFaire),                           \
    (Const, TypeClasseurEdition, AClasseur), (Out, Cardinal, ANumeroCahierDeTexteCree),                    \
    (Out, Cardinal, ANumeroDossierProgressionCree), (Out, Cardinal, ANumeroCree))                          \
  M(void, AjouterAElement, (Valeur, Cardinal, ANumeroDocumentJoint), (Valeur, TypeGenreElementCDT, AGenreElementCDT), \
    (Var, Cardinal, ANumeroContenuCours), (Var, Cardinal, ANumeroTravailAFaire),                           \
    (Const, TypeClasseurEdition, AClasseur), (Out, Cardinal, ANumeroCahierDeTexteCree),                    \
    (Out, Cardinal, ANumeroDossierProgressionCree))                                                        \
  M(void, Modifier, (Valeur, Cardinal, ANumeroDocumentJoint), (Const, String, AAdressePhysique),           \
    (Valeur, TFluxSerialisable*, AStream))                                                                 \
  M(void, ModifierLibellePublie, (Valeur, Cardinal, ANumeroDocumentJoint), (Const, String, ALibellePublie)) \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroDocumentJoint), (Valeur, Boolean, ASuppressionFichierExterne), \
    (Valeur, Boolean, ASuppressionElementCDT))                                                             \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauDocumentJoint),                  \
    (Valeur, Boolean, ASuppressionFichierExterne), (Valeur, Boolean, ASuppressionElementCDT),              \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceDocumentJoint, "{0B3ACFAB-2DF0-4805-AE59-B9DCFF021167}")

// The holder's number travels raw: its table depends on the holder's genre.
#define QV_CONVERSIONS_IServiceDocumentJoint(D)                     \
  D(Numero, ANumeroProfesseur, TXiProfesseur)                       \
  D(Numero, ANumeroFichierExterne, TXiFichierExterne)               \
  D(Numero, ANumeroTAF, TXiTravailAFaire)                           \
  D(Numero, ANumeroCahier, TXiCahierDeTexte)                        \
  D(Numero, ANumeroCree, TXiDocumentJoint)                          \
  D(Numero, ANumeroDocumentJoint, TXiDocumentJoint)                 \
  D(Numero, ANumeroContenuCours, TXiContenuDeCours)                 \
  D(Numero, ANumeroTravailAFaire, TXiTravailAFaire)                 \
  D(Numero, ANumeroCahierDeTexteCree, TXiCahierDeTexte)             \
  D(Numero, ANumeroDossierProgressionCree, TXiDossierProgression)   \
  D(Numero, ATableauDocumentJoint.Elements, TXiDocumentJoint)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceDocumentJoint> GetServiceDocumentJoint(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
