// The service interfaces declared with the stored tables that the services of students and staff
// implement: each one's GUID and number of operations, and its getter, which reaches the service
// registered under that GUID in a list of proxies (operation 0, the wire's index 3, on a
// recording stand-in) and lets the list's "Service non recensé %s" through on a list without it.
#include <gtest/gtest.h>

#include "school/services/people/ServiceCopieGroupeUtilisateur.interface.h"
#include "school/services/people/ServiceCopieUtilisateur.interface.h"
#include "school/services/timetable/ServiceInfosDemandeRemplacement.interface.h"
#include "school/services/lists/ServiceModaliteAffectation.interface.h"
#include "school/services/people/ServicePoleDisciplinaire.interface.h"
#include "school/services/people/ServicePrecisionDroit.interface.h"
#include "school/services/people/I_ServiceProfesseurHistorique.h"
#include "school/services/teaching/ServiceRelationMetaMatiereEleve.interface.h"
#include "tests/support/services/AideInterfacesDeclarees.h"

namespace qv {
namespace {

// Builds a table with one row per service interface and hands it whole to a shared checker, so the
// single test covers the eight interfaces alike. A row pairs the expected name, GUID and operation
// count with the interface's own InfosService, then carries two lambdas. The first creates a
// recorder on the list it is given, registers it, calls operation 0 through the getter and returns
// what was recorded; the second only calls the getter, for a list where nothing was registered.
// The recorder types come from the macro lines below, so a new row needs its macro line too.
QV_ENREGISTREUR_ESSAI(IServiceModaliteAffectation)
QV_ENREGISTREUR_ESSAI(IServicePoleDisciplinaire)
QV_ENREGISTREUR_ESSAI(IServiceProfesseurHistorique)
QV_ENREGISTREUR_ESSAI(IServicePrecisionDroit)
QV_ENREGISTREUR_ESSAI(IServiceRelationMetaMatiereEleve)
QV_ENREGISTREUR_ESSAI(IServiceCopieGroupeUtilisateur)
QV_ENREGISTREUR_ESSAI(IServiceCopieUtilisateur)
QV_ENREGISTREUR_ESSAI(IServiceInfosDemandeRemplacement)

using essai::TInterfaceDeclaree;

// The function-local static is built on the first call and lives until the program ends, so the
// returned reference stays valid for the caller.
const std::vector<TInterfaceDeclaree>& Interfaces() {
  // In the lambdas below, L is the list of proxies passed as parameter and hides this vector. They
  // capture nothing, so a row works only on the list it is handed.
  static const std::vector<TInterfaceDeclaree> L = {
      {u"IServiceModaliteAffectation", GUID("{C490E145-746A-427C-9ED0-6C5414A72562}"), 4,
       &IServiceModaliteAffectation::InfosService,
       [](TListeProxiesServicesInvocables& L) {
         const auto S = Creer<TEnregistreurIServiceModaliteAffectation>(&L);
         // Registration has to come before the getter is called: the getter finds the recorder
         // through the list, and without this step it would end like the row's last lambda, with
         // the unregistered service error.
         S->Recenser<IServiceModaliteAffectation>();
         [[maybe_unused]] Cardinal N = 0;
         // What N holds afterwards is not looked at: the row reports the recorded calls alone.
         GetServiceModaliteAffectation(&L)->CreerSurModele(TypeModaliteAffectation{}, N);
         // The lambda returns by value, so the recorded calls are copied out while S is still in
         // scope.
         return S->FAppels;
       },
       [](TListeProxiesServicesInvocables& L) { GetServiceModaliteAffectation(&L); }},
      {u"IServicePoleDisciplinaire", GUID("{8DE94C4B-2944-43C4-954E-F186EDB74A1D}"), 6,
       &IServicePoleDisciplinaire::InfosService,
       [](TListeProxiesServicesInvocables& L) {
         const auto S = Creer<TEnregistreurIServicePoleDisciplinaire>(&L);
         S->Recenser<IServicePoleDisciplinaire>();
         [[maybe_unused]] Cardinal N = 0;
         GetServicePoleDisciplinaire(&L)->CreerSurModele(TypePoleDisciplinaire{}, N);
         return S->FAppels;
       },
       [](TListeProxiesServicesInvocables& L) { GetServicePoleDisciplinaire(&L); }},
      {u"IServiceProfesseurHistorique", GUID("{9158996A-9B3F-4FF7-B4C2-6BBFE54517C4}"), 3,
       &IServiceProfesseurHistorique::InfosService,
       [](TListeProxiesServicesInvocables& L) {
         const auto S = Creer<TEnregistreurIServiceProfesseurHistorique>(&L);
         S->Recenser<IServiceProfesseurHistorique>();
         [[maybe_unused]] Cardinal N = 0;
         // Operation 0 is Creer here, where the two rows above use CreerSurModele; a row must call
         // the method that is operation 0 of its interface, or the recorded index would not be the
         // expected one.
         GetServiceProfesseurHistorique(&L)->Creer(String(), String(), 0, N);
         return S->FAppels;
       },
       [](TListeProxiesServicesInvocables& L) { GetServiceProfesseurHistorique(&L); }},
      {u"IServicePrecisionDroit", GUID("{6DF05687-ED38-4C2C-A9A2-C4500193D075}"), 5,
       &IServicePrecisionDroit::InfosService,
       [](TListeProxiesServicesInvocables& L) {
         const auto S = Creer<TEnregistreurIServicePrecisionDroit>(&L);
         S->Recenser<IServicePrecisionDroit>();
         [[maybe_unused]] Cardinal N = 0;
         GetServicePrecisionDroit(&L)->Creer(TypeGenrePrecisionDroit{}, TypePrecisionDroitPour{}, TypePrecisionDroitSur{}, N);
         return S->FAppels;
       },
       [](TListeProxiesServicesInvocables& L) { GetServicePrecisionDroit(&L); }},
      {u"IServiceRelationMetaMatiereEleve", GUID("{1F9C0BFB-AB67-4F5D-A6FB-7E28DD2C3202}"), 7,
       &IServiceRelationMetaMatiereEleve::InfosService,
       [](TListeProxiesServicesInvocables& L) {
         const auto S = Creer<TEnregistreurIServiceRelationMetaMatiereEleve>(&L);
         S->Recenser<IServiceRelationMetaMatiereEleve>();
         [[maybe_unused]] Cardinal N = 0;
         GetServiceRelationMetaMatiereEleve(&L)->Creer(0, 0, 0, N);
         return S->FAppels;
       },
       [](TListeProxiesServicesInvocables& L) { GetServiceRelationMetaMatiereEleve(&L); }},
      {u"IServiceCopieGroupeUtilisateur", GUID("{DE86CD30-9AB6-4399-A19F-8AC410E6ADB5}"), 3,
       &IServiceCopieGroupeUtilisateur::InfosService,
       [](TListeProxiesServicesInvocables& L) {
         const auto S = Creer<TEnregistreurIServiceCopieGroupeUtilisateur>(&L);
         S->Recenser<IServiceCopieGroupeUtilisateur>();
         // This operation gives no number back, so the row has no N to pass.
         GetServiceCopieGroupeUtilisateur(&L)->ModifierNom(0, String());
         return S->FAppels;
       },
       [](TListeProxiesServicesInvocables& L) { GetServiceCopieGroupeUtilisateur(&L); }},
      {u"IServiceCopieUtilisateur", GUID("{887900F8-22E8-4A2F-8611-90BBF66A2D45}"), 5,
       &IServiceCopieUtilisateur::InfosService,
       [](TListeProxiesServicesInvocables& L) {
         const auto S = Creer<TEnregistreurIServiceCopieUtilisateur>(&L);
         S->Recenser<IServiceCopieUtilisateur>();
         // Same method name and arguments as the previous row; the two differ by the interface
         // registered and by the getter, so a copied row needs both changed to reach its own
         // service.
         GetServiceCopieUtilisateur(&L)->ModifierNom(0, String());
         return S->FAppels;
       },
       [](TListeProxiesServicesInvocables& L) { GetServiceCopieUtilisateur(&L); }},
      {u"IServiceInfosDemandeRemplacement", GUID("{B084589D-55D7-46BA-9E9C-5A945C4D925A}"), 9,
       &IServiceInfosDemandeRemplacement::InfosService,
       [](TListeProxiesServicesInvocables& L) {
         const auto S = Creer<TEnregistreurIServiceInfosDemandeRemplacement>(&L);
         S->Recenser<IServiceInfosDemandeRemplacement>();
         [[maybe_unused]] Cardinal N = 0;
         GetServiceInfosDemandeRemplacement(&L)->Creer(0, 0, 0, false, 0, N);
         return S->FAppels;
       },
       [](TListeProxiesServicesInvocables& L) { GetServiceInfosDemandeRemplacement(&L); }},
  };
  return L;
}

TEST(InterfacesServicesPersonnesDor, ChaqueInterfaceASonGuidSesOperationsEtSonGetter) {
  essai::VerifierInterfacesDeclarees(Interfaces());
}

}  // namespace
}  // namespace qv
