// The homework's service as the homework book's services call it, under the real service's GUID,
// holding only the operations called (not at the full interface's positions, so its stand-in is
// registered for the server's own code only):
//
//   Creer                        a homework (text, date, kind)
//   CreerDeCahierDeTexte         the same, linked last on an entry
//   CreerDeDossierProgression    a titled homework without text or date, linked last in a folder
//   CopierSurCahierDeTexte       a copy linked last on an entry, sharing the source's documents
//                                (its date kept), with its students' links when asked
//   CopierSurDossierProgression  a copy (kind, title, text) linked last in a folder, sharing the
//                                source's documents
//   ModifierLibelle              its text
//   Supprimer(Tableau)           with its document links, entry links and folder links; an entry
//                                left without any element goes too
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/core/TableDor_CahierDeTexte.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceTravailAFaire(M)                                                                \
  M(void, Creer, (Const, String, ALibelle), (Valeur, TDateTime, ADate), (Valeur, TypeGenreTravailAFaire, AGenreTAF), \
    (Out, Cardinal, ANumeroCree))                                                                            \
  M(void, CreerDeCahierDeTexte, (Valeur, Cardinal, ANumeroCahierDeTexte), (Valeur, TypeGenreTravailAFaire, AGenreTAF), \
    (Const, String, ALibelle), (Valeur, TDateTime, ADate), (Out, Cardinal, ANumeroCree))                     \
  M(void, CreerDeDossierProgression, (Valeur, Cardinal, ANumeroDossierProgression),                         \
    (Valeur, TypeGenreTravailAFaire, AGenreTAF), (Const, String, ATitre), (Out, Cardinal, ANumeroCree))      \
  M(void, CopierSurCahierDeTexte, (Valeur, Cardinal, ANumeroTravail), (Valeur, Cardinal, ANumeroCahier),     \
    (Valeur, Boolean, AActualiserDate), (Valeur, Boolean, ACopierRelationTAFEleve), (Out, Cardinal, ANumeroCree)) \
  M(void, CopierSurDossierProgression, (Valeur, Cardinal, ANumeroTravail),                                   \
    (Valeur, Cardinal, ANumeroDossierProgression), (Out, Cardinal, ANumeroCree))                             \
  M(void, ModifierLibelle, (Valeur, Cardinal, ANumeroTravailAFaire), (Const, String, ALibelle))             \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroTravailAFaire), (Valeur, Boolean, ASuppressionFichierExterne)) \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauTravailAFaire),                   \
    (Valeur, Boolean, ASuppressionFichierExterne), (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceTravailAFaire, "{E05C4606-9FAF-4D58-8651-AE5C5A9D6E79}")

TRef<IServiceTravailAFaire> GetServiceTravailAFaire(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
