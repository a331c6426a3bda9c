// The remote service of the homework book's entries (one per course and set of weeks):
// IServiceCahierDeTexte, its operations in wire order (a client sends 3 + the position) and the
// parameters that carry an article. The homework-book helpers, the load's clean-up and the
// people's cascades call it, so it is declared here; TServiceCahierDeTexte
// (school/services/timetable/ServicesCahierDeTexte.h) implements it.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Domaine.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/core/TableDor_CahierDeTexte.enregistrement.h"
#include "school/tables/core/TableDor_CahierDeTexte.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceCahierDeTexte(M)                                                                \
  M(void, CreerSurModele, (Const, TypeCahierDeTexte, ACahierDeTexte), (Out, Cardinal, ANumeroCree))         \
  M(void, Creer, (Valeur, Cardinal, ANumeroCours), (Const, TypeDomaine, ADomaine), (Out, Cardinal, ANumeroCree)) \
  M(void, CreerAvecContenu, (Valeur, Cardinal, ANumeroCours), (Const, TypeDomaine, ADomaine),               \
    (Valeur, Cardinal, ANumeroCategorie), (Const, String, ATitre), (Const, String, ALibelle),               \
    (Out, Cardinal, ANumeroContenuCree), (Out, Cardinal, ANumeroCree))                                      \
  M(void, CreerAvecTravailAFaire, (Valeur, Cardinal, ANumeroCours), (Const, TypeDomaine, ADomaine),         \
    (Valeur, TDateTime, ADate), (Const, String, ALibelle), (Valeur, TypeGenreTravailAFaire, AGenreTAF),     \
    (Out, Cardinal, ANumeroTAFCree), (Out, Cardinal, ANumeroCree))                                          \
  M(void, CopierSurCoursEtDomaine, (Valeur, Cardinal, ANumeroCahier), (Valeur, Cardinal, ANumeroCours),     \
    (Const, TypeDomaine, ADomaine), (Valeur, Boolean, AAvecVisa), (Valeur, Boolean, AActualiserDateTAF),    \
    (Valeur, Boolean, ACopierRelationTAFEleve), (Out, Cardinal, ANumeroCree))                               \
  M(void, Modifier, (Valeur, Cardinal, ANumeroCahierDeTexte), (Const, TypeCahierDeTexte, ACahierDeTexte))   \
  M(void, ModifierCours, (Valeur, Cardinal, ANumeroCahierDeTexte), (Valeur, Cardinal, ANumeroCours))       \
  M(void, ModifierPublication, (Valeur, Cardinal, ANumeroCahierDeTexte), (Valeur, Boolean, APublie))       \
  M(void, ModifierCommentairePrive, (Valeur, Cardinal, ANumeroCahierDeTexte),                              \
    (Const, String, ACommentairePrive))                                                                     \
  M(void, ModifierDomaineSurModificationPremierLundi, (Valeur, Cardinal, ANumeroCahierDeTexte),            \
    (Valeur, Integer, ADecalageDomaine), (Const, TypeDomaine, ADomaineAnnee))                               \
  M(TRef<IResultat>, VerifierTableauSurModificationDerniereDate, (Const, TCardinalDynArray, ATableauCahierDeTexte), \
    (Const, TypeDomaine, ADomaineAnnee), (Valeur, TypeOptionOperationTableau, AOption))                     \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroCahierDeTexte), (Valeur, Boolean, ASuppressionFichierExterne)) \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauCahierDeTexte),                   \
    (Valeur, Boolean, ASuppressionFichierExterne), (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceCahierDeTexte, "{73E51E15-20FC-4FD7-89D8-B32B92FE0063}")

// The declared conversions: D(Numero or Enregistrement, parameter, table).
#define QV_CONVERSIONS_IServiceCahierDeTexte(D)                 \
  D(Enregistrement, ACahierDeTexte, TXiCahierDeTexte)           \
  D(Numero, ANumeroCree, TXiCahierDeTexte)                      \
  D(Numero, ANumeroCours, TXiCours)                             \
  D(Numero, ANumeroCategorie, TXiCategorieCahierDeTexte)        \
  D(Numero, ANumeroContenuCree, TXiContenuDeCours)              \
  D(Numero, ANumeroTAFCree, TXiTravailAFaire)                   \
  D(Numero, ANumeroCahier, TXiCahierDeTexte)                    \
  D(Numero, ANumeroCahierDeTexte, TXiCahierDeTexte)             \
  D(Numero, ATableauCahierDeTexte.Elements, TXiCahierDeTexte)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceCahierDeTexte> GetServiceCahierDeTexte(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
