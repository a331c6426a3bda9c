// The stand-in of the homework book's service that the server's own code calls (the homework-book
// helpers and the load's clean-up), under its GUID, holding only the operations called (not at
// the interface's positions: registered for the server's own code). It records each call and
// checks that the entries and courses it names exist (EExceptionArticleInexistant otherwise); it
// changes nothing in the base: creations and copies give no number.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Domaine.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/services/core/ServicesEnregistreurs.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

#define QV_METHODES_IServiceCahierDeTexte(M)                                                              \
  M(void, Creer, (Valeur, Cardinal, ANumeroCours), (Const, TypeDomaine, ADomaine), (Out, Cardinal, ANumeroCree)) \
  M(void, CopierSurCoursEtDomaine, (Valeur, Cardinal, ANumeroCahier), (Valeur, Cardinal, ANumeroCours),   \
    (Const, TypeDomaine, ADomaine), (Valeur, Boolean, AAvecVisa), (Valeur, Boolean, AActualiserDateTAF),  \
    (Valeur, Boolean, ACopierRelationTAFEleve), (Out, Cardinal, ANumeroCree))                             \
  M(void, ModifierCours, (Valeur, Cardinal, ANumeroCahierDeTexte), (Valeur, Cardinal, ANumeroCours))     \
  M(void, ModifierPublication, (Valeur, Cardinal, ANumeroCahierDeTexte), (Valeur, Boolean, APublie))     \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroCahierDeTexte), (Valeur, Boolean, ASuppressionFichierExterne)) \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauCahierDeTexte),                 \
    (Valeur, Boolean, ASuppressionFichierExterne), (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceCahierDeTexte, "{73E51E15-20FC-4FD7-89D8-B32B92FE0063}")

class TServiceCahierDeTexteProvisoire : public TServiceEnregistreur, public virtual IServiceCahierDeTexte {
  QV_CLASSE(TServiceCahierDeTexteProvisoire)
  QV_INTERFACES(TServiceEnregistreur, IServiceCahierDeTexte)
 public:
  TServiceCahierDeTexteProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  // The course must exist.
  void Creer(Cardinal ANumeroCours, const TypeDomaine& ADomaine, Cardinal& ANumeroCree) override;
  // The entry and the course must exist.
  void CopierSurCoursEtDomaine(Cardinal ANumeroCahier, Cardinal ANumeroCours, const TypeDomaine& ADomaine,
                               Boolean AAvecVisa, Boolean AActualiserDateTAF, Boolean ACopierRelationTAFEleve,
                               Cardinal& ANumeroCree) override;
  void ModifierCours(Cardinal ANumeroCahierDeTexte, Cardinal ANumeroCours) override;
  // The entry must exist.
  void ModifierPublication(Cardinal ANumeroCahierDeTexte, Boolean APublie) override;
  void Supprimer(Cardinal ANumeroCahierDeTexte, Boolean ASuppressionFichierExterne) override;
  // Recorded with the entries, the flag and the option; each entry checked, the deletion's partial result.
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauCahierDeTexte, Boolean ASuppressionFichierExterne,
                                   TypeOptionOperationTableau AOption) override;
};

}  // namespace qv
