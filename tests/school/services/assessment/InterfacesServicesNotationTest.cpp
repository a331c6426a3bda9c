// The interfaces of the classes' and services' grading periods, the report cards, the general
// coefficients, the tests and their links: each one's GUID and operations in slot order, its
// getter raising "Service non recensé" on a list without it.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/base/Chaines.h"
#include "core/base/Exception.h"
#include "school/services/assessment/I_ServiceBulletin.h"
#include "school/services/assessment/ServiceCoefficientGeneral.interface.h"
#include "school/services/assessment/ServiceDevoir.interface.h"
#include "school/services/assessment/ServiceRelationDevoirService.interface.h"
#include "school/services/assessment/I_ServiceRelationPeriodeNotationClasse.h"
#include "school/services/assessment/ServiceRelationPeriodeNotationService.interface.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/core/BaseXiVlt.h"
#include "tests/support/services/AideInterfacesDeclarees.h"
#include "tests/support/school/services/core/AideServicesScolaires.h"

namespace qv {
namespace test {
namespace {

// The test itself asserts nothing: it only fills a table of expectations and hands it to the
// shared checker. To cover another interface, add a row. To follow a change in one already listed,
// edit its row alone. The rows are independent of each other, and their order carries no meaning,
// unlike the order of the operation names inside a row.
TEST(InterfacesServicesNotation, OperationsDansLOrdreDesPositionsEtGetters) {
  // A row holds the interface's name, its GUID, the address of its InfosService, a call to its
  // getter and the operation names. A name's place in the last list is its expected position: for
  // IServiceCoefficientGeneral, Creer comes first, ModifierValeurCoefficient third and Supprimer
  // fourth. Inserting an operation in the middle therefore shifts the ones after it, and the row
  // must be changed at the same place. The names are plain text that the compiler cannot compare
  // with the declarations, so they are copied exactly, spelling included.
  const std::vector<essai::TInterfaceOrdonnee> Interfaces = {
      {u"IServiceRelationPeriodeNotationClasse", GUID("{3AED1794-3E69-45DF-ACF8-5A4BFCA2D2FC}"), &IServiceRelationPeriodeNotationClasse::InfosService,
       [](const TListeProxiesServicesInvocables* L) { GetServiceRelationPeriodeNotationClasse(L); },
       {u"CreerSurModele", u"Creer", u"ModifierCoefficient", u"ModifierArrondi", u"ModifierNoteCloture", u"ModifierNoteClotureDuTableau",
        u"ModifierApprCloture", u"ModifierApprClotureDuTableau", u"ModifierB2ICloture", u"ModifierB2IClotureDuTableau", u"ModifierBulletin",
        u"ModifierBulletinDuTableau", u"ModifierDateClotureVS", u"ModifierDateClotureVSDuTableau",
        u"ModifierDateClotureVSDuTableauParLaDateConseil", u"ModifierDateBulletin", u"ModifierTableauDatePublicationBulletin",
        u"ModifierPublierBulletin", u"ModifierTableauPublierBulletin", u"ModifierDateReleve", u"ModifierTableauDatePublicationReleve",
        u"ModifierPublierReleve", u"ModifierTableauPublierReleve", u"ModifierDateConseilClasse", u"Supprimer"}},
      {u"IServiceRelationPeriodeNotationService", GUID("{D730A6B9-2D9C-4518-9E06-EC304C4EE019}"), &IServiceRelationPeriodeNotationService::InfosService,
       [](const TListeProxiesServicesInvocables* L) { GetServiceRelationPeriodeNotationService(L); },
       {u"CreerSurModele", u"Creer", u"Modifier", u"ModifierPeriodeActive", u"ModifierMoyenneParSousMatiere", u"ModifierRefBulletinSurLaClasse",
        u"ModifierAvecBonus", u"ModifierUniquementNotesSupA10", u"ModifierCoefficientService", u"ModifierCoefficientNoteHaute",
        u"ModifierCoefficientNoteBasse", u"ModifierArrondi", u"ModifierArrondiMoyClasseGroupe", u"InverserActivitePeriode",
        u"ModifierNombreECTS", u"Supprimer", u"SupprimerTableau"}},
      {u"IServiceBulletin", GUID("{78CFFC0D-4FAB-4FB8-A65F-3202DE0C4400}"), &IServiceBulletin::InfosService,
       [](const TListeProxiesServicesInvocables* L) { GetServiceBulletin(L); },
       {u"CreerSurModele", u"Creer", u"Modifier", u"ModifierNom", u"ModifierNumeroEntete", u"Supprimer", u"SupprimerTableau"}},
      {u"IServiceCoefficientGeneral", GUID("{9C2D0ABB-8605-463A-AFFB-DE3CA346D3DE}"), &IServiceCoefficientGeneral::InfosService,
       [](const TListeProxiesServicesInvocables* L) { GetServiceCoefficientGeneral(L); },
       {u"Creer", u"Modifier", u"ModifierValeurCoefficient", u"Supprimer"}},
      {u"IServiceDevoir", GUID("{EAF821A5-D2F7-41BB-8B5A-5D6D74F0D7DD}"), &IServiceDevoir::InfosService,
       [](const TListeProxiesServicesInvocables* L) { GetServiceDevoir(L); },
       {u"CreerSurModele", u"CreerSimple", u"Creer", u"Modifier", u"ModifierService", u"ModifierDate", u"ModifierDatePublication",
        u"ModifierCoefficient", u"ModifierCommentaire", u"ModifierBareme", u"ModifierRamenerSur20", u"ModifierModificationClient",
        u"ModifierFaculatif", u"ModifierFacultatifTableau", u"ModifierVerrouillage", u"ModifierVerrouillageTableau", u"ModifierPeriode",
        u"ModifierPeriodeTableau", u"ModifierParametrage", u"CalculerMoyenneEtEcartType", u"Supprimer", u"SupprimerTableau"}},
      {u"IServiceRelationDevoirService", GUID("{2940CD4B-9DC1-45DF-B37B-25447570EB90}"), &IServiceRelationDevoirService::InfosService,
       [](const TListeProxiesServicesInvocables* L) { GetServiceRelationDevoirService(L); },
       {u"AffecterDevoirAuService", u"Modifier", u"ModifierPeriodePrincipale", u"ModifierPeriodeSecondaire", u"ModifierService",
        u"ModifierPeriodesDuDevoirNumeroPourTableau", u"Detruire", u"Supprimer", u"SupprimerTableau"}},
  };
  // The getters run only when the checker calls the lambdas, never while the table is being built.
  // Each lambda captures nothing and drops what its getter returns, so the only thing that can be
  // observed through it is whether the call raises. The list it is given is the checker's choice,
  // which is why it arrives as a parameter.
  essai::VerifierOperationsDansLOrdre(Interfaces);
}

}  // namespace
}  // namespace test
}  // namespace qv
