#include "program/Modules.h"

#include <cstdlib>
#include <memory>

#include "admin/ExceptionFichierExistant.h"
#include "admin/CommandesTransfertFlux.h"
#include "admin/OrdreTelechargementFichierExterne.h"
#include "core/base/ApplicationPlateforme.h"
#include "admin/served/AdminPublication.h"
#include "program/ApplicationServeur.h"
#include "verify/comparison/CommandeVerificationBases.h"
#include "admin/served/ListeArchives.h"
#include "app/CmdLine.h"
#include "admin/served/OptionsApplication.h"
#include "print/VltOptionsApplicationImpression.h"
#include "program/VerificationBase.h"
#include "app/ServiceNTQuorvale.h"
#include "app/ServiceQuorvale.h"
#include "app/TachePlanifiee.h"
#include "core/config/HooksTraduction.h"
#include "core/ordres/Initialisation.h"
#include "core/config/IntercepteurAssertion.h"
#include "core/systeme/GestionCacheImages.h"
#include "core/systeme/ModulesRessources.h"
#include "core/config/Traduction.h"
#include "core/config/JournalEvenements.h"
#include "services/ResultatsServices.h"
#include "school/services/teaching/JournalBase.h"
#include "school/stored/people/OperationsBaseCourante.h"
#include "school/services/people/AccesOriginauxCopies.h"
#include "school/services/people/ServiceCopieUtilisateur.h"
#include "school/served/NetBaseClientServeurVLT.h"
#include "school/stored/people/InitialisationSchoolStore.h"
#include "store/InitialisationStore.h"
#include "server/CommandesServeur.h"
#include "users/OrdresModificationBaseUtilisateurs.h"
#include "school/services/core/ServicesBaseClientServeurServices.h"
#include "school/services/core/ServicesConversionNetServices.h"
#include "school/services/teaching/VltClasse.h"
#include "school/services/assessment/VltRelationProfMetaMatiere.h"
#include "school/services/teaching/VltService.h"
#include "school/services/people/VltEleve.h"
#include "school/services/core/VltCriteresExtraction.h"
#include "school/services/teaching/VltMetaMatiere.h"
#include "school/services/teaching/VltCahierDeTexte.h"
#include "school/services/communication/VltPublicationInternet.h"
#include "school/services/assessment/VltRelationPeriodeNotationClasse.h"
#include "school/services/timetable/VltEtiquetteCours.h"
#include "school/services/timetable/VltProgression.h"
#include "school/services/assessment/VltRelationPilierDeCompetence.h"
#include "school/services/assessment/ServicesPaliersPiliers.h"
#include "school/stored/assessment/ImportateurCompetences.h"
#include "school/services/teaching/VltRelationMatiereEleve.h"
#include "school/services/teaching/VltRelationRessourceEleve.h"
#include "school/services/people/VltResponsable.h"
#include "school/served/VltStages.h"
#include "school/services/life/VltPunition.h"
#include "school/services/life/VltDispense.h"
#include "school/services/core/AideServicesVlt.h"
#include "school/tables/parameters/ParametresDor_Configuration.h"
#include "users/VltDroitFonctionnel.h"
#include "school/services/life/VltAbsenceEleve.h"
#include "school/services/life/VltDossier.h"
#include "school/services/core/VltEtapesChargement.h"
#include "school/services/life/VltGlobaleGrilleAbsence.h"

namespace qv {

void TListeModules::Ajouter(String ANom, std::function<void()> ADemarrage, std::function<void()> AFin) {
  FModules.push_back({std::move(ANom), std::move(ADemarrage), std::move(AFin), false});
}

void TListeModules::Demarrer() {
  for (size_t I = 0; I < FModules.size(); ++I) {
    TModule& M = FModules[I];
    if (M.Demarre) continue;
    M.Demarre = true;  // entered once, even when its start-up raises
    FOrdreDemarrage.push_back(I);
    if (M.Demarrage) M.Demarrage();
  }
}

void TListeModules::Terminer() {
  while (!FOrdreDemarrage.empty()) {
    TModule& M = FModules[FOrdreDemarrage.back()];
    FOrdreDemarrage.pop_back();
    try {
      if (M.Fin) M.Fin();
    } catch (...) {
      // One module's end does not stop the others.
      JournaliserExceptionIgnoree(u"TListeModules::Terminer");
    }
  }
}

// ---------------------------------------------------------------------------------------------
// The program's modules

namespace {
std::unique_ptr<TApplicationQuorvale> GApplication;

void AjouterModules(TListeModules& L) {
  // The object model's and base utilities' start-up: resource strings through the translation
  // dictionary, serialisable classes, library and common options.
  L.Ajouter(u"Initialisation", [] { InitialiserCore(); }, nullptr);
  // The store's serialisable classes and the stored school tables' instantiators, the services' results and exceptions, the users base's
  // orders and the server's own; the users base as the stored copies of its groups and users read it.
  L.Ajouter(u"InitialisationStore", [] {
    InitialiserStore();
    InitialiserSchoolStore();
    DeclarerClassesServices();
    TExceptionFichierExistant::Declarer();
    DeclarerOrdresModificationBaseUtilisateurs();
    DeclarerOrdresModuleServeur();
    DeclarerCommandesTransfertFlux();
    DeclarerOrdresFluxBase();
    DeclarerOrdreRechercherInfosArchive();
    // The maker's comparison images: a released server does not take them.
    if constexpr (CConstructionDeveloppeur) DeclarerOrdresVerificationBases();
    InstallerAccesOriginauxCopies();
    InstallerMiseAJourStagesAvant11();
    InstallerTraitementApresChargementResponsables();
    InstallerTraitementsApresChargementDiscipline();
    InstallerSuppressionDossiersEnDoubleDesPunitions();
    InstallerTraitementApresChargementEleves();
    InstallerTraitementApresChargementClasses();
    InstallerTraitementApresChargementRelationsRessourceEleve();
    InstallerTraitementApresChargementRelationsMatiereEleve();
    InstallerTraitementApresChargementPublicationInternet();
    InstallerTraitementsApresChargementMetaMatieres();
    InstallerTraitementsRelationsPiliersDeCompetence();
    InstallerReinitialisationCriteresExtraction();
    InstallerSynchronisationCopiesApresChargement();
    InstallerTraitementApresChargementCahierDeTexte();
    InstallerEnregistrementConversionsBase();
    InstallerAccesDispensesEleveCourant();
    // Whether the current school base manages a digital workspace, for the users' rights.
    DefinirGestionENTActiveBaseCourante([] {
      const TBaseXiDor* Base = BaseXiDorHelpers();
      const TParametresConfiguration* Configuration = Base ? Base->Parametres<TParametresConfiguration>() : nullptr;
      return Configuration && Configuration->GetGestionENTActive();
    });
    InstallerTraitementApresChargementEtiquettesCours();
    InstallerTraitementApresChargementProgressions();
    InstallerRecalculRelationsProfMetaMatiere();
    InstallerCorrectionsServicesEtDevoirs();
    InstallerCorrectionsPeriodesNotationEtDevoirs();
    InstallerCorrectionsAbsencesApresChargement();
    InstallerEtapesChargementDomaines();
    InstallerLiberationGrillesAbsences();
    // The "INFCOM" pillar reloaded on a client's request by the base's competence importer, which
    // reads the reference file beside the program.
    DefinirRechargementPilierDepuisXML([](TBaseXi* ABase, const String& ACode) {
      TImportateurCompetenceFactrory::GetImportateurCompetence(ABase, false, true)->ImporterPilier(ACode, 3);
    });
  }, [] {
    DefinirRechargementPilierDepuisXML({});
    TNetBaseClientServeurVLT::DefinirControleApresChargement({});
    RetirerAccesOriginauxCopies();
    DefinirEnregistrementConversionBase({});
    RetirerAccesDispensesEleveCourant();
    DefinirGestionENTActiveBaseCourante(nullptr);
    RetirerLiberationGrillesAbsences();
  });
  // The language module of Config.lng for the program, and its check among the application's
  // initialisation procedures.
  L.Ajouter(
      u"HooksTraduction",
      [] {
        LoadResourceModuleModifiee(NomFichierModule(HInstancePrincipal));
        TApplicationPlateforme::AjouterProcedureInitialisation(&VerifierModuleDeRessources);
      },
      [] { TApplicationPlateforme::RetirerProcedureInitialisation(&VerifierModuleDeRessources); });
  L.Ajouter(u"CmdLine", [] { TCmdLine::Reinitialiser(); }, nullptr);
  L.Ajouter(u"ServiceNTQuorvale", [] { TServiceNTQuorvale::Creer(); }, [] { TServiceNTQuorvale::Liberer(); });
  L.Ajouter(u"ServiceQuorvale", [] { CreerEvenementsServices(); }, [] { LibererEvenementsServices(); });
  // The service-mode scheduled tasks listed by the application's idle-time task service.
  L.Ajouter(u"TachePlanifiee", [] { InstallerInscriptionTachesParService(); }, [] { RetirerInscriptionTachesParService(); });
  L.Ajouter(u"IntercepteurAssertion", [] { AssertionsIgnorees().clear(); }, [] { AssertionsIgnorees().clear(); });
  L.Ajouter(u"OptionsApplication", [] { InitialiserOptionsApplication(); }, nullptr);
  // The developer options of printing, from their option file when there is one.
  L.Ajouter(u"OptionsApplicationImpression", [] { InitialiserOptionsApplicationImpression(); }, nullptr);
  // The services the older stored layouts call while a base is read: the services layer's.
  L.Ajouter(u"ServicesConversionNet", [] { PublierServicesConversionNet(); }, [] { RetirerServicesConversionNet(); });
  L.Ajouter(u"ServicesBaseClientServeur", [] { PublierServicesBaseClientServeur(); }, [] { RetirerServicesBaseClientServeur(); });
  // The internal menu's correction of the served base: backed up first, one level of the base.
  L.Ajouter(u"CorrectionBase", [] { InstallerCorrectionBaseServie(); }, [] { RetirerCorrectionBaseServie(); });
  // The cache of the lists' pictures.
  L.Ajouter(u"GestionCacheImages", [] { PublierGestionCacheImages(); }, [] { RetirerGestionCacheImages(); });
  // The application's module frees the application object at its end.
  L.Ajouter(u"ApplicationQuorvale", nullptr, [] {
    OublierApplicationCourante();
    GApplication.reset();
  });
}

bool GFinInscrite = false;
}  // namespace

TListeModules& ModulesProgramme() {
  static auto* L = [] {
    auto* R = new TListeModules();
    AjouterModules(*R);
    return R;
  }();
  return *L;
}

void DemarrerModulesProgramme() {
  if (!GFinInscrite) {
    GFinInscrite = true;
    std::atexit(&TerminerModulesProgramme);
  }
  ModulesProgramme().Demarrer();
}

void TerminerModulesProgramme() { ModulesProgramme().Terminer(); }

TApplicationQuorvale* ApplicationProgramme() { return GApplication.get(); }

int ExecuterProgramme(std::vector<String> AParametres, const TFabriqueApplication& AFabrique) {
  TCmdLine::DefinirParametres(std::move(AParametres));
  DemarrerModulesProgramme();
  if (AFabrique)
    GApplication = AFabrique();
  else
    GApplication = CreerPossede<TApplicationServeur>();
  EnregistrerApplicationCourante(GApplication.get());
  GApplication->Executer();
  const int Code = Application().ExitCode;
  TerminerModulesProgramme();
  return Code;
}

}  // namespace qv
