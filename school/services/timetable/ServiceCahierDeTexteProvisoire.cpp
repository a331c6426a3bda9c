/*
 * Answers the homework book's operations from the record and the checks alone. An operation first
 * notes its name and its arguments as numbers, then looks up the entries and courses it names, so
 * a refused call is still found in the record. The array deletion follows the same order, but
 * leaves the per-number check and the building of the result to a helper shared with other
 * services.
 */
#include "school/services/timetable/ServiceCahierDeTexteProvisoire.h"

#include "core/ordres/OrdreInvocationService.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/tables/core/TableDor_CahierDeTexte.h"
#include "school/tables/core/TableDor_Cours.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceCahierDeTexteProvisoire, TServiceEnregistreur)

TServiceCahierDeTexteProvisoire::TServiceCahierDeTexteProvisoire(TListeProxiesServicesInvocables* AListeProxies,
                                                                 TBaseXi* ABase)
    : TServiceEnregistreur(AListeProxies, ABase) {
  Recenser<IServiceCahierDeTexte>(cMasqueServiceServeurSeul);
}

void TServiceCahierDeTexteProvisoire::Creer(Cardinal ANumeroCours, const TypeDomaine& ADomaine, Cardinal& ANumeroCree) {
  Enregistrer(u"Creer", {double(ANumeroCours), double(ADomaine.ValeurMasquee())});
  // Set before the check, so that the caller reads 0 and not an old value when the check throws.
  ANumeroCree = 0;
  VerifierReference<TXiCours>(BaseXi(), ANumeroCours, false);
}

void TServiceCahierDeTexteProvisoire::CopierSurCoursEtDomaine(Cardinal ANumeroCahier, Cardinal ANumeroCours,
                                                              const TypeDomaine& ADomaine, Boolean AAvecVisa,
                                                              Boolean AActualiserDateTAF,
                                                              Boolean ACopierRelationTAFEleve, Cardinal& ANumeroCree) {
  // The arguments are recorded by position, in parameter order and with the flags as 0 or 1;
  // ANumeroCree is an output and is left out.
  Enregistrer(u"CopierSurCoursEtDomaine",
              {double(ANumeroCahier), double(ANumeroCours), double(ADomaine.ValeurMasquee()), double(AAvecVisa),
               double(AActualiserDateTAF), double(ACopierRelationTAFEleve)});
  ANumeroCree = 0;
  // The entry is checked before the course, so when neither exists the entry is the one reported.
  VerifierReference<TXiCahierDeTexte>(BaseXi(), ANumeroCahier, false);
  VerifierReference<TXiCours>(BaseXi(), ANumeroCours, false);
}

void TServiceCahierDeTexteProvisoire::ModifierCours(Cardinal ANumeroCahierDeTexte, Cardinal ANumeroCours) {
  Enregistrer(u"ModifierCours", {double(ANumeroCahierDeTexte), double(ANumeroCours)});
  VerifierReference<TXiCahierDeTexte>(BaseXi(), ANumeroCahierDeTexte, false);
  VerifierReference<TXiCours>(BaseXi(), ANumeroCours, false);
}

void TServiceCahierDeTexteProvisoire::ModifierPublication(Cardinal ANumeroCahierDeTexte, Boolean APublie) {
  Enregistrer(u"ModifierPublication", {double(ANumeroCahierDeTexte), double(APublie)});
  VerifierReference<TXiCahierDeTexte>(BaseXi(), ANumeroCahierDeTexte, false);
}

void TServiceCahierDeTexteProvisoire::Supprimer(Cardinal ANumeroCahierDeTexte, Boolean ASuppressionFichierExterne) {
  Enregistrer(u"Supprimer", {double(ANumeroCahierDeTexte), double(ASuppressionFichierExterne)});
  VerifierReference<TXiCahierDeTexte>(BaseXi(), ANumeroCahierDeTexte, false);
}

TRef<IResultat> TServiceCahierDeTexteProvisoire::SupprimerTableau(const TCardinalDynArray& ATableauCahierDeTexte,
                                                                  Boolean ASuppressionFichierExterne,
                                                                  TypeOptionOperationTableau AOption) {
  // The numbers come first, then the flag and the option: entries 12 and 15 with the flag set give
  // {12, 15, 1, option}. The last two values are thus the flag and the option whatever the array's
  // length, and an empty array leaves just those two.
  std::vector<double> Arguments(ATableauCahierDeTexte.begin(), ATableauCahierDeTexte.end());
  Arguments.push_back(double(ASuppressionFichierExterne));
  Arguments.push_back(double(AOption));
  Enregistrer(u"SupprimerTableau", std::move(Arguments));
  // The lambda takes the place of the deletion of one entry: it checks the number and removes
  // nothing.
  return SupprimerTableauArticles(this, TableDeBase<TXiCahierDeTexte>(BaseXi()), ATableauCahierDeTexte, AOption,
                                  [this](Cardinal N) { VerifierReference<TXiCahierDeTexte>(BaseXi(), N, false); });
}

QV_SERVICE_LOCAL(TServiceCahierDeTexteProvisoire)

}  // namespace qv
