// The service interfaces declared with the stored tables of teaching organisation and the
// timetable: each one's GUID and number of operations, and its getter, which reaches the service
// registered under that GUID in a list of proxies (operation 0, the wire's index 3, on a
// recording stand-in) and lets the list's "Service non recensé %s" through on a list without it.
#include <gtest/gtest.h>

#include "school/services/teaching/ServiceContenuDeCours.interface.h"
#include "school/services/assessment/ServiceConvocationConseil.interface.h"
#include "school/services/timetable/I_ServiceEtiquetteCours.h"
#include "school/services/teaching/ServiceMatiereGEP.interface.h"
#include "school/services/assessment/I_ServiceMention.h"
#include "school/services/lists/ServiceModaliteService.interface.h"
#include "school/services/assessment/ServiceModeleOrientation.interface.h"
#include "school/services/core/ServiceMotifAbsenceEleve.interface.h"
#include "school/services/assessment/I_ServicePeriodeNotation.h"
#include "school/services/timetable/I_ServiceRelationAssouplissementMatiereRessource.h"
#include "school/services/teaching/ServiceRelationCahierDeTexteElement.interface.h"
#include "school/services/assessment/ServiceRelationClassePilierDeCompetence.interface.h"
#include "school/services/timetable/ServiceRelationCoursEtiquette.interface.h"
#include "school/services/timetable/ServiceRelationCoursSubstitut.interface.h"
#include "school/services/assessment/ServiceRelationElevePilierDeCompetence.interface.h"
#include "school/services/timetable/ServiceRelationMatiereMatiereGEP.interface.h"
#include "school/services/life/ServiceSMSEnvoye.interface.h"
#include "school/services/life/ServiceSMSType.interface.h"
#include "school/services/life/I_ServiceMotifAbsenceRessource.h"
#include "school/services/life/I_ServiceMotifRetard.h"
#include "school/services/assessment/ServiceNature.interface.h"
#include "school/services/people/I_ServiceParametresCalculateur.h"
#include "school/services/core/ServiceAbsenceEleve.interface.h"
#include "school/services/life/ServiceAbsenceFormatGEP.interface.h"
#include "school/services/core/ServiceRetard.interface.h"
#include "school/services/life/I_ServiceStage.h"
#include "school/services/core/ServiceSuiviAbsenceRetard.interface.h"
#include "school/services/life/ServiceSequenceAbsence.interface.h"

#include "school/services/core/ServicePunition.interface.h"
#include "school/services/life/ServiceSanction.interface.h"
#include "school/services/life/ServiceDossier.interface.h"
#include "school/services/life/ServiceProgrammationPunition.interface.h"
#include "school/services/life/I_ServiceRelationStageProfesseur.h"
#include "school/services/timetable/ServiceSalle.interface.h"
#include "school/services/lists/ServiceSite.interface.h"
#include "school/services/lists/ServiceSymptomeMedical.interface.h"
#include "school/services/life/ServiceTypeDeStage.interface.h"
#include "school/services/core/ServiceVisaCahierDeTexte.interface.h"
#include "school/services/lists/ServiceZone.interface.h"
#include "tests/support/services/AideInterfacesDeclarees.h"

namespace qv {
namespace {

// Each use of the macro supplies the class the table below names by putting TEnregistreur before
// the interface, such as TEnregistreurIServiceSalle, with the FAppels that its row reads back. An
// interface added to the table therefore needs a line here too, or its row does not compile. The
// order of these lines is free as long as they stand before Interfaces(). The unnamed namespace
// around them keeps the classes local to this translation unit, so another test may define
// recorders of the same names without a clash at link time.
QV_ENREGISTREUR_ESSAI(IServiceRelationElevePilierDeCompetence)
QV_ENREGISTREUR_ESSAI(IServiceSalle)
QV_ENREGISTREUR_ESSAI(IServiceSite)
QV_ENREGISTREUR_ESSAI(IServiceSymptomeMedical)
QV_ENREGISTREUR_ESSAI(IServiceRelationCahierDeTexteElement)
QV_ENREGISTREUR_ESSAI(IServiceTypeDeStage)
QV_ENREGISTREUR_ESSAI(IServiceZone)
QV_ENREGISTREUR_ESSAI(IServiceMatiereGEP)
QV_ENREGISTREUR_ESSAI(IServiceRelationMatiereMatiereGEP)
QV_ENREGISTREUR_ESSAI(IServiceMention)
QV_ENREGISTREUR_ESSAI(IServiceModaliteService)
QV_ENREGISTREUR_ESSAI(IServiceModeleOrientation)
QV_ENREGISTREUR_ESSAI(IServiceMotifAbsenceEleve)
QV_ENREGISTREUR_ESSAI(IServicePeriodeNotation)
QV_ENREGISTREUR_ESSAI(IServiceRelationAssouplissementMatiereRessource)
QV_ENREGISTREUR_ESSAI(IServiceRelationClassePilierDeCompetence)
QV_ENREGISTREUR_ESSAI(IServiceRelationCoursSubstitut)
QV_ENREGISTREUR_ESSAI(IServiceRelationCoursEtiquette)
QV_ENREGISTREUR_ESSAI(IServiceContenuDeCours)
QV_ENREGISTREUR_ESSAI(IServiceVisaCahierDeTexte)
QV_ENREGISTREUR_ESSAI(IServiceEtiquetteCours)
QV_ENREGISTREUR_ESSAI(IServiceConvocationConseil)
QV_ENREGISTREUR_ESSAI(IServiceParametresCalculateur)
QV_ENREGISTREUR_ESSAI(IServiceRelationStageProfesseur)
QV_ENREGISTREUR_ESSAI(IServiceStage)
QV_ENREGISTREUR_ESSAI(IServiceAbsenceEleve)
QV_ENREGISTREUR_ESSAI(IServiceSuiviAbsenceRetard)
QV_ENREGISTREUR_ESSAI(IServiceRetard)
QV_ENREGISTREUR_ESSAI(IServiceAbsenceFormatGEP)
QV_ENREGISTREUR_ESSAI(IServiceSequenceAbsence)
QV_ENREGISTREUR_ESSAI(IServiceProgrammationPunition)
QV_ENREGISTREUR_ESSAI(IServicePunition)
QV_ENREGISTREUR_ESSAI(IServiceDossier)
QV_ENREGISTREUR_ESSAI(IServiceSanction)
QV_ENREGISTREUR_ESSAI(IServiceMotifRetard)
QV_ENREGISTREUR_ESSAI(IServiceMotifAbsenceRessource)
QV_ENREGISTREUR_ESSAI(IServiceNature)
// The sent text messages' interface extends the common products' one, whose operations come first.
class TEnregistreurIServiceSMSEnvoye : public TServiceInvocable, public virtual IServiceSMSEnvoye {
  // Three names are listed where the class has just two direct bases: IServiceSMSEnvoyeCP is
  // reached through IServiceSMSEnvoye and is named as well. Keep the list in step with the bases
  // if the interface's inheritance changes.
  QV_INTERFACES(TServiceInvocable, IServiceSMSEnvoye, IServiceSMSEnvoyeCP)
 public:
  using TServiceInvocable::TServiceInvocable;
  // The list macro receives the name of another macro, the one that writes a recording body for an
  // operation. Both lists are expanded because the recorder has to implement the inherited
  // operations as well as the interface's own, and this second list is why the class is written
  // out by hand instead of coming from QV_ENREGISTREUR_ESSAI. An operation added to either list
  // gets its recording body without an edit here, but the count in the table is a literal and has
  // to be changed by hand.
  QV_METHODES_IServiceSMSEnvoyeCP(QV_OPERATION_ENREGISTREE_ESSAI_)
  QV_METHODES_IServiceSMSEnvoye(QV_OPERATION_ENREGISTREE_ESSAI_)
  std::vector<String> FAppels;
};
// The templates' likewise.
class TEnregistreurIServiceSMSType : public TServiceInvocable, public virtual IServiceSMSType {
  // As for the sent messages, the common interface IServiceSMSTypeCP is listed beside the derived
  // one although the class reaches it only through IServiceSMSType.
  QV_INTERFACES(TServiceInvocable, IServiceSMSType, IServiceSMSTypeCP)
 public:
  using TServiceInvocable::TServiceInvocable;
  // Common operations first, then the interface's own, the same order as in the recorder above.
  // Both go into the one FAppels of this class, so calls to either group are kept together in a
  // single record.
  QV_METHODES_IServiceSMSTypeCP(QV_OPERATION_ENREGISTREE_ESSAI_)
  QV_METHODES_IServiceSMSType(QV_OPERATION_ENREGISTREE_ESSAI_)
  std::vector<String> FAppels;
};

using essai::TInterfaceDeclaree;

// Gives the table that drives the test, one row per interface. A row is filled by position: the
// name, the GUID, the number of operations, the address of InfosService, a function that registers
// a recorder and calls it, and a function that just calls the getter. The interface's name recurs
// in nearly all of these places, so a row copied to make a new one must be changed in each of
// them.
const std::vector<TInterfaceDeclaree>& Interfaces() {
  // A function-local static is built once, on the first call, and not at program start, so the
  // rows do not depend on the order in which globals of other translation units are initialised.
  // Inside the lambdas the parameter L is the list of proxies and hides this table of the same
  // name; they capture nothing, so all they work on is the list passed in. The first lambda of a
  // row registers a service in its list, so the second must be given a list where that has not
  // happened.
  static const std::vector<TInterfaceDeclaree> L = {
      {u"IServiceRelationElevePilierDeCompetence", GUID("{1851F5E9-3102-4322-BED1-89C3B71EFADB}"), 13,
       &IServiceRelationElevePilierDeCompetence::InfosService,
       [](TListeProxiesServicesInvocables& L) {
         // The recorder is built on the list under test, and S keeps hold of it under its concrete
         // type. That matters because the getter hands back the interface, which has no FAppels:
         // the call goes in through the interface and the record is read out through S.
         const auto S = Creer<TEnregistreurIServiceRelationElevePilierDeCompetence>(&L);
         // Registration has to come before the getter is used. Without it this lambda would end
         // like the last one of the row, with the list's exception in place of a record. The
         // template argument selects the interface the service is registered for, so it must be
         // the one the getter asks for.
         S->Recenser<IServiceRelationElevePilierDeCompetence>();
         [[maybe_unused]] Cardinal N = 0;
         // The service is fetched through the getter instead of being called on S directly, which
         // makes this one statement cover both the lookup in the list and the dispatch to
         // operation 0. The model is an empty one, since what matters is which operation is
         // reached and not what it would create.
         GetServiceRelationElevePilierDeCompetence(&L)->CreerSurModele(TypeRelationElevePilierDeCompetence{}, N);
         // The lambda states no return type, so it is deduced as a plain value and FAppels is
         // copied out. The caller's record thus does not depend on how long the recorder lives
         // once S goes out of scope.
         return S->FAppels;
       },
       [](TListeProxiesServicesInvocables& L) { GetServiceRelationElevePilierDeCompetence(&L); }},
      {u"IServiceSalle", GUID("{5ECDC674-1418-451A-B5C2-C7D3A73703AD}"), 16,
       &IServiceSalle::InfosService,
       [](TListeProxiesServicesInvocables& L) {
         const auto S = Creer<TEnregistreurIServiceSalle>(&L);
         S->Recenser<IServiceSalle>();
         [[maybe_unused]] Cardinal N = 0;
         // The empty braces value-initialise the model, so plain members without an initialiser of
         // their own start at zero and are not left indeterminate. The arguments are therefore the
         // same on every run.
         GetServiceSalle(&L)->CreerSurModele(TypeSalle{}, N);
         return S->FAppels;
       },
       [](TListeProxiesServicesInvocables& L) { GetServiceSalle(&L); }},
      {u"IServiceSite", GUID("{2EFC789A-666C-4D48-8B2D-37558576B415}"), 12,
       &IServiceSite::InfosService,
       [](TListeProxiesServicesInvocables& L) {
         const auto S = Creer<TEnregistreurIServiceSite>(&L);
         S->Recenser<IServiceSite>();
         [[maybe_unused]] Cardinal N = 0;
         // N starts at zero and goes in as the last argument; its value is not looked at after the
         // call. The outcome of the row rests on FAppels alone, so it makes no difference here
         // whether a number for the new record comes back.
         GetServiceSite(&L)->CreerSurModele(TypeSite{}, N);
         return S->FAppels;
       },
       [](TListeProxiesServicesInvocables& L) { GetServiceSite(&L); }},
      {u"IServiceSymptomeMedical", GUID("{6E72DC35-A7FD-40B7-BFE2-AE23A242A4DD}"), 5,
       &IServiceSymptomeMedical::InfosService,
       [](TListeProxiesServicesInvocables& L) {
         const auto S = Creer<TEnregistreurIServiceSymptomeMedical>(&L);
         S->Recenser<IServiceSymptomeMedical>();
         [[maybe_unused]] Cardinal N = 0;
         GetServiceSymptomeMedical(&L)->CreerSurModele(TypeSymptomeMedical{}, N);
         return S->FAppels;
       },
       [](TListeProxiesServicesInvocables& L) { GetServiceSymptomeMedical(&L); }},
      {u"IServiceRelationCahierDeTexteElement", GUID("{EA5FCD2B-85C3-40BA-B987-4C19337FDD6B}"), 7,
       &IServiceRelationCahierDeTexteElement::InfosService,
       [](TListeProxiesServicesInvocables& L) {
         const auto S = Creer<TEnregistreurIServiceRelationCahierDeTexteElement>(&L);
         // Registering does not replace S: the same object is now reachable both through the list
         // and through this local, which is what lets the call below show up in S->FAppels.
         S->Recenser<IServiceRelationCahierDeTexteElement>();
         [[maybe_unused]] Cardinal N = 0;
         GetServiceRelationCahierDeTexteElement(&L)->CreerSurModele(TypeRelationCahierDeTexteElement{}, N);
         return S->FAppels;
       },
       [](TListeProxiesServicesInvocables& L) { GetServiceRelationCahierDeTexteElement(&L); }},
      {u"IServiceTypeDeStage", GUID("{1EBEBAC8-6BC2-48E6-9B0E-13228C1ADE52}"), 5,
       &IServiceTypeDeStage::InfosService,
       [](TListeProxiesServicesInvocables& L) {
         const auto S = Creer<TEnregistreurIServiceTypeDeStage>(&L);
         S->Recenser<IServiceTypeDeStage>();
         [[maybe_unused]] Cardinal N = 0;
         GetServiceTypeDeStage(&L)->CreerSurModele(TypeTypeDeStage{}, N);
         return S->FAppels;
       },
       [](TListeProxiesServicesInvocables& L) { GetServiceTypeDeStage(&L); }},
      {u"IServiceZone", GUID("{2C25FF07-E67B-4C56-B771-2F43F28226A3}"), 5,
       &IServiceZone::InfosService,
       [](TListeProxiesServicesInvocables& L) {
         const auto S = Creer<TEnregistreurIServiceZone>(&L);
         S->Recenser<IServiceZone>();
         [[maybe_unused]] Cardinal N = 0;
         GetServiceZone(&L)->CreerSurModele(TypeZone{}, N);
         return S->FAppels;
       },
       [](TListeProxiesServicesInvocables& L) { GetServiceZone(&L); }},
      {u"IServiceMatiereGEP", GUID("{EF787B64-8454-40C5-B86F-DC3650CFFCBA}"), 10,
       &IServiceMatiereGEP::InfosService,
       [](TListeProxiesServicesInvocables& L) {
         const auto S = Creer<TEnregistreurIServiceMatiereGEP>(&L);
         S->Recenser<IServiceMatiereGEP>();
         [[maybe_unused]] Cardinal N = 0;
         GetServiceMatiereGEP(&L)->CreerSurModele(TypeMatiereGEP{}, N);
         return S->FAppels;
       },
       [](TListeProxiesServicesInvocables& L) { GetServiceMatiereGEP(&L); }},
      {u"IServiceRelationMatiereMatiereGEP", GUID("{EFF20587-CA7D-4FDF-B798-12C364C6F972}"), 6,
       &IServiceRelationMatiereMatiereGEP::InfosService,
       [](TListeProxiesServicesInvocables& L) {
         const auto S = Creer<TEnregistreurIServiceRelationMatiereMatiereGEP>(&L);
         // The interface named here is the relation's, not the IServiceMatiereGEP of the row
         // before. The two have different GUIDs, so registering one does not make the other's
         // getter succeed.
         S->Recenser<IServiceRelationMatiereMatiereGEP>();
         [[maybe_unused]] Cardinal N = 0;
         GetServiceRelationMatiereMatiereGEP(&L)->CreerSurModele(TypeRelationMatiereMatiereGEP{}, N);
         return S->FAppels;
       },
       [](TListeProxiesServicesInvocables& L) { GetServiceRelationMatiereMatiereGEP(&L); }},
      {u"IServiceMention", GUID("{D8C06B3A-4F51-4669-8614-89CFD8649A1D}"), 5,
       &IServiceMention::InfosService,
       [](TListeProxiesServicesInvocables& L) {
         const auto S = Creer<TEnregistreurIServiceMention>(&L);
         S->Recenser<IServiceMention>();
         [[maybe_unused]] Cardinal N = 0;
         GetServiceMention(&L)->CreerSurModele(TypeMention{}, N);
         return S->FAppels;
       },
       [](TListeProxiesServicesInvocables& L) { GetServiceMention(&L); }},
      {u"IServiceModaliteService", GUID("{74DC3F96-2F55-4F10-9FFE-44BAD5C79BBC}"), 4,
       &IServiceModaliteService::InfosService,
       [](TListeProxiesServicesInvocables& L) {
         const auto S = Creer<TEnregistreurIServiceModaliteService>(&L);
         S->Recenser<IServiceModaliteService>();
         [[maybe_unused]] Cardinal N = 0;
         GetServiceModaliteService(&L)->CreerSurModele(TypeModaliteService{}, N);
         return S->FAppels;
       },
       [](TListeProxiesServicesInvocables& L) { GetServiceModaliteService(&L); }},
      {u"IServiceModeleOrientation", GUID("{97485690-254D-423B-A2D9-1746E99BFC70}"), 4,
       &IServiceModeleOrientation::InfosService,
       [](TListeProxiesServicesInvocables& L) {
         const auto S = Creer<TEnregistreurIServiceModeleOrientation>(&L);
         // This row and the one before it both announce 4 operations, so the count alone would not
         // reveal that their InfosService had been exchanged. The GUIDs differ, which is why a row
         // states both.
         S->Recenser<IServiceModeleOrientation>();
         [[maybe_unused]] Cardinal N = 0;
         GetServiceModeleOrientation(&L)->CreerSurModele(TypeModeleOrientation{}, N);
         return S->FAppels;
       },
       [](TListeProxiesServicesInvocables& L) { GetServiceModeleOrientation(&L); }},
      {u"IServiceMotifAbsenceEleve", GUID("{8102F935-0DC1-481C-9EB2-3F0DCD51F92F}"), 9,
       &IServiceMotifAbsenceEleve::InfosService,
       [](TListeProxiesServicesInvocables& L) {
         const auto S = Creer<TEnregistreurIServiceMotifAbsenceEleve>(&L);
         S->Recenser<IServiceMotifAbsenceEleve>();
         [[maybe_unused]] Cardinal N = 0;
         GetServiceMotifAbsenceEleve(&L)->CreerSurModele(TypeMotifAbsenceEleve{}, N);
         return S->FAppels;
       },
       [](TListeProxiesServicesInvocables& L) { GetServiceMotifAbsenceEleve(&L); }},
      {u"IServicePeriodeNotation", GUID("{ECA55ED4-9EEF-435C-838D-A09E88E6F328}"), 7,
       &IServicePeriodeNotation::InfosService,
       [](TListeProxiesServicesInvocables& L) {
         const auto S = Creer<TEnregistreurIServicePeriodeNotation>(&L);
         S->Recenser<IServicePeriodeNotation>();
         [[maybe_unused]] Cardinal N = 0;
         // Operation 0 of this interface takes separate values instead of a model. The casts are
         // needed because an integer does not convert implicitly to an enumeration; 0 is used
         // without relying on any enumerator's name. This Creer is the interface's operation,
         // called on the service, and not the free template Creer that built the recorder a few
         // lines up.
         GetServicePeriodeNotation(&L)->Creer(String(), String(), static_cast<TypeGenreNotation>(0), static_cast<TypeNotationTrimestrielle>(0), static_cast<TypeNotationSemestrielle>(0), false, N);
         return S->FAppels;
       },
       [](TListeProxiesServicesInvocables& L) { GetServicePeriodeNotation(&L); }},
      {u"IServiceRelationAssouplissementMatiereRessource", GUID("{8367DF09-EDF5-4359-881A-2FA04CDF98FD}"), 4,
       &IServiceRelationAssouplissementMatiereRessource::InfosService,
       [](TListeProxiesServicesInvocables& L) {
         const auto S = Creer<TEnregistreurIServiceRelationAssouplissementMatiereRessource>(&L);
         S->Recenser<IServiceRelationAssouplissementMatiereRessource>();
         [[maybe_unused]] Cardinal N = 0;
         GetServiceRelationAssouplissementMatiereRessource(&L)->CreerSurModele(TypeRelationAssouplissementMatiereRessource{}, N);
         return S->FAppels;
       },
       [](TListeProxiesServicesInvocables& L) { GetServiceRelationAssouplissementMatiereRessource(&L); }},
      {u"IServiceRelationClassePilierDeCompetence", GUID("{5D0FC770-8DA8-408B-8CD1-D801FAB7906D}"), 3,
       &IServiceRelationClassePilierDeCompetence::InfosService,
       [](TListeProxiesServicesInvocables& L) {
         const auto S = Creer<TEnregistreurIServiceRelationClassePilierDeCompetence>(&L);
         S->Recenser<IServiceRelationClassePilierDeCompetence>();
         [[maybe_unused]] Cardinal N = 0;
         // With 3 operations, numbered 0 to 2, this is the shortest interface of the table. The
         // wire's index 3 reached by this call is that of operation 0 and has nothing to do with
         // the count, which is also 3: rows with 13 or 35 operations expect the same index for
         // their first one. The zeros name no existing record and need none, as the receiver is a
         // recorder.
         GetServiceRelationClassePilierDeCompetence(&L)->Creer(0, 0, 0, N);
         return S->FAppels;
       },
       [](TListeProxiesServicesInvocables& L) { GetServiceRelationClassePilierDeCompetence(&L); }},
      {u"IServiceRelationCoursSubstitut", GUID("{AC874B22-0D5A-477A-A4A1-6AD5E936AF9A}"), 4,
       &IServiceRelationCoursSubstitut::InfosService,
       [](TListeProxiesServicesInvocables& L) {
         const auto S = Creer<TEnregistreurIServiceRelationCoursSubstitut>(&L);
         S->Recenser<IServiceRelationCoursSubstitut>();
         [[maybe_unused]] Cardinal N = 0;
         // Two zero numbers and an empty TypeDomaine stand in for the arguments. The domain is
         // written with its type because it is an object, while the numbers can be plain literals.
         GetServiceRelationCoursSubstitut(&L)->Creer(0, 0, TypeDomaine{}, N);
         return S->FAppels;
       },
       [](TListeProxiesServicesInvocables& L) { GetServiceRelationCoursSubstitut(&L); }},
      {u"IServiceRelationCoursEtiquette", GUID("{64A8A724-F9F1-452C-ABF4-8DFBA90C41D5}"), 9,
       &IServiceRelationCoursEtiquette::InfosService,
       [](TListeProxiesServicesInvocables& L) {
         const auto S = Creer<TEnregistreurIServiceRelationCoursEtiquette>(&L);
         S->Recenser<IServiceRelationCoursEtiquette>();
         [[maybe_unused]] Cardinal N = 0;
         // The arguments have the same shape as for IServiceRelationClassePilierDeCompetence,
         // three zeros and N, but they go to another interface with 9 operations. The getter alone
         // decides which service receives them.
         GetServiceRelationCoursEtiquette(&L)->Creer(0, 0, 0, N);
         return S->FAppels;
       },
       [](TListeProxiesServicesInvocables& L) { GetServiceRelationCoursEtiquette(&L); }},
      {u"IServiceContenuDeCours", GUID("{28AB602A-8A0A-4486-8649-8DB08FCDC2E7}"), 13,
       &IServiceContenuDeCours::InfosService,
       [](TListeProxiesServicesInvocables& L) {
         const auto S = Creer<TEnregistreurIServiceContenuDeCours>(&L);
         S->Recenser<IServiceContenuDeCours>();
         [[maybe_unused]] Cardinal N = 0;
         GetServiceContenuDeCours(&L)->CreerSurModele(TypeContenuDeCours{}, N);
         return S->FAppels;
       },
       [](TListeProxiesServicesInvocables& L) { GetServiceContenuDeCours(&L); }},
      {u"IServiceVisaCahierDeTexte", GUID("{A6F70CDC-338E-4572-A5ED-CEB714B3681E}"), 8,
       &IServiceVisaCahierDeTexte::InfosService,
       [](TListeProxiesServicesInvocables& L) {
         const auto S = Creer<TEnregistreurIServiceVisaCahierDeTexte>(&L);
         S->Recenser<IServiceVisaCahierDeTexte>();
         [[maybe_unused]] Cardinal N = 0;
         GetServiceVisaCahierDeTexte(&L)->CreerSurModele(TypeVisaCahierDeTexte{}, N);
         return S->FAppels;
       },
       [](TListeProxiesServicesInvocables& L) { GetServiceVisaCahierDeTexte(&L); }},
      {u"IServiceEtiquetteCours", GUID("{89DC68C1-7B0E-49CB-A813-3A642801BD34}"), 7,
       &IServiceEtiquetteCours::InfosService,
       [](TListeProxiesServicesInvocables& L) {
         const auto S = Creer<TEnregistreurIServiceEtiquetteCours>(&L);
         S->Recenser<IServiceEtiquetteCours>();
         [[maybe_unused]] Cardinal N = 0;
         // The model is a named variable here, where the other rows that call CreerSurModele pass
         // a temporary. A parameter taken by non-const reference would refuse a temporary, so do
         // not fold E into the call without looking at the operation's declaration.
         TypeEtiquetteCours E{};
         GetServiceEtiquetteCours(&L)->CreerSurModele(E, N);
         return S->FAppels;
       },
       [](TListeProxiesServicesInvocables& L) { GetServiceEtiquetteCours(&L); }},
      {u"IServiceConvocationConseil", GUID("{43EC435C-AB80-4205-AC19-429C12155118}"), 9,
       &IServiceConvocationConseil::InfosService,
       [](TListeProxiesServicesInvocables& L) {
         const auto S = Creer<TEnregistreurIServiceConvocationConseil>(&L);
         S->Recenser<IServiceConvocationConseil>();
         [[maybe_unused]] Cardinal N = 0;
         GetServiceConvocationConseil(&L)->CreerSurModele(TypeConvocationConseil{}, N);
         return S->FAppels;
       },
       [](TListeProxiesServicesInvocables& L) { GetServiceConvocationConseil(&L); }},
      {u"IServiceParametresCalculateur", GUID("{9A209BF7-8948-4EB1-BB06-08C6AA410F5C}"), 19,
       &IServiceParametresCalculateur::InfosService,
       [](TListeProxiesServicesInvocables& L) {
         const auto S = Creer<TEnregistreurIServiceParametresCalculateur>(&L);
         S->Recenser<IServiceParametresCalculateur>();
         // The first operation of this interface changes an option and creates nothing, so there
         // is no N in this row. TrouProf picks the option and 3 is the value handed over with it.
         GetServiceParametresCalculateur(&L)->ModifierOptionCalcul(TrouProf, 3);
         return S->FAppels;
       },
       [](TListeProxiesServicesInvocables& L) { GetServiceParametresCalculateur(&L); }},
      {u"IServiceRelationStageProfesseur", GUID("{C3FD9D04-B9AF-43AF-BCC2-43587F1CCAEA}"), 5,
       &IServiceRelationStageProfesseur::InfosService,
       [](TListeProxiesServicesInvocables& L) {
         const auto S = Creer<TEnregistreurIServiceRelationStageProfesseur>(&L);
         S->Recenser<IServiceRelationStageProfesseur>();
         [[maybe_unused]] Cardinal N = 0;
         // The two numbers differ, 1 and 2, unlike the zeros of the other relation rows, so the
         // two arguments can be told apart when the call is followed in a debugger.
         GetServiceRelationStageProfesseur(&L)->Creer(1, 2, N);
         return S->FAppels;
       },
       [](TListeProxiesServicesInvocables& L) { GetServiceRelationStageProfesseur(&L); }},
      {u"IServiceStage", GUID("{4BC54337-7396-4C0E-A214-8122248214E7}"), 13, &IServiceStage::InfosService,
       [](TListeProxiesServicesInvocables& L) {
         const auto S = Creer<TEnregistreurIServiceStage>(&L);
         S->Recenser<IServiceStage>();
         [[maybe_unused]] Cardinal N = 0;
         GetServiceStage(&L)->CreerSurModele(TypeStage{}, N);
         return S->FAppels;
       },
       [](TListeProxiesServicesInvocables& L) { GetServiceStage(&L); }},
      {u"IServiceAbsenceEleve", GUID("{DA117C39-30F5-414F-BDFC-3EE0CA495D6E}"), 35,
       &IServiceAbsenceEleve::InfosService,
       [](TListeProxiesServicesInvocables& L) {
         const auto S = Creer<TEnregistreurIServiceAbsenceEleve>(&L);
         S->Recenser<IServiceAbsenceEleve>();
         [[maybe_unused]] Cardinal N = 0;
         // With 35 operations this is the longest interface of the table. Its first operation is
         // Creer and takes a flag between the model and N, so the CreerSurModele call of the
         // neighbouring rows cannot be copied here.
         GetServiceAbsenceEleve(&L)->Creer(TypeAbsenceEleve{}, true, N);
         return S->FAppels;
       },
       [](TListeProxiesServicesInvocables& L) { GetServiceAbsenceEleve(&L); }},
      {u"IServiceSuiviAbsenceRetard", GUID("{B79FD220-781D-4593-8A9B-DBB43D734C43}"), 19,
       &IServiceSuiviAbsenceRetard::InfosService,
       [](TListeProxiesServicesInvocables& L) {
         const auto S = Creer<TEnregistreurIServiceSuiviAbsenceRetard>(&L);
         S->Recenser<IServiceSuiviAbsenceRetard>();
         [[maybe_unused]] Cardinal N = 0;
         // The operation is called Creer although it takes a model and N, the argument shape that
         // goes with CreerSurModele in most rows. The name has to follow the interface's
         // declaration, not the shape of the arguments.
         GetServiceSuiviAbsenceRetard(&L)->Creer(TypeSuiviAbsenceRetard{}, N);
         return S->FAppels;
       },
       [](TListeProxiesServicesInvocables& L) { GetServiceSuiviAbsenceRetard(&L); }},
      {u"IServiceRetard", GUID("{9567871C-CF6F-4690-9CA6-927A8529019C}"), 25,
       &IServiceRetard::InfosService,
       [](TListeProxiesServicesInvocables& L) {
         const auto S = Creer<TEnregistreurIServiceRetard>(&L);
         S->Recenser<IServiceRetard>();
         [[maybe_unused]] Cardinal N = 0;
         GetServiceRetard(&L)->CreerSurModele(TypeRetard{}, N);
         return S->FAppels;
       },
       [](TListeProxiesServicesInvocables& L) { GetServiceRetard(&L); }},
      {u"IServiceAbsenceFormatGEP", GUID("{07187516-6DA7-4E0E-A6F1-A19E5856F268}"), 12,
       &IServiceAbsenceFormatGEP::InfosService,
       [](TListeProxiesServicesInvocables& L) {
         const auto S = Creer<TEnregistreurIServiceAbsenceFormatGEP>(&L);
         S->Recenser<IServiceAbsenceFormatGEP>();
         [[maybe_unused]] Cardinal N = 0;
         // Operation 0 takes its values one by one: four different integers, then a fraction. The
         // f suffix makes the literal a float, so no conversion from double is involved, and 0.5
         // has an exact binary form, so it is passed on without rounding.
         GetServiceAbsenceFormatGEP(&L)->CreerAbsence(1, 2, 3, 4, 0.5f, N);
         return S->FAppels;
       },
       [](TListeProxiesServicesInvocables& L) { GetServiceAbsenceFormatGEP(&L); }},
      {u"IServiceSequenceAbsence", GUID("{777D381F-2830-486A-9F86-B35087449C29}"), 5,
       &IServiceSequenceAbsence::InfosService,
       [](TListeProxiesServicesInvocables& L) {
         const auto S = Creer<TEnregistreurIServiceSequenceAbsence>(&L);
         S->Recenser<IServiceSequenceAbsence>();
         [[maybe_unused]] Cardinal N = 0;
         GetServiceSequenceAbsence(&L)->CreerSurModele(TypeSequenceAbsence{}, N);
         return S->FAppels;
       },
       [](TListeProxiesServicesInvocables& L) { GetServiceSequenceAbsence(&L); }},
      {u"IServiceSMSEnvoye", GUID("{F19FF407-D5F8-4630-9ACC-E574B1A8790F}"), 8,
       &IServiceSMSEnvoye::InfosService,
       [](TListeProxiesServicesInvocables& L) {
         // The constructor used here, which takes the address of the list, is one the recorder
         // inherits from TServiceInvocable through its using declaration. Without that line the
         // hand-written class could not be built this way.
         const auto S = Creer<TEnregistreurIServiceSMSEnvoye>(&L);
         S->Recenser<IServiceSMSEnvoye>();
         [[maybe_unused]] Cardinal N = 0;
         // Since the common products' operations come first, operation 0 belongs to their part of
         // the interface. The call is still made through the getter of the derived interface, so
         // this row also shows that an inherited operation is reachable under the GUID of
         // IServiceSMSEnvoye.
         GetServiceSMSEnvoye(&L)->ModifierSMSType(1, 2);
         return S->FAppels;
       },
       [](TListeProxiesServicesInvocables& L) { GetServiceSMSEnvoye(&L); }},
      {u"IServiceSMSType", GUID("{8ABABB66-A81E-4DA4-B1ED-1D1B0674318D}"), 9,
       &IServiceSMSType::InfosService,
       [](TListeProxiesServicesInvocables& L) {
         const auto S = Creer<TEnregistreurIServiceSMSType>(&L);
         S->Recenser<IServiceSMSType>();
         // As in the row above, the operation at position 0 comes from the common part. The u
         // prefix makes the text UTF-16, and it holds a letter outside ASCII, so the compiler must
         // read this source in the encoding it was saved in or another text would be passed.
         GetServiceSMSType(&L)->ModifierLibelle(1, u"Libellé");
         return S->FAppels;
       },
       [](TListeProxiesServicesInvocables& L) { GetServiceSMSType(&L); }},
      {u"IServiceMotifRetard", GUID("{8490AD12-CA46-49F6-B7F6-316AD50B4DA3}"), 9,
       &IServiceMotifRetard::InfosService,
       [](TListeProxiesServicesInvocables& L) {
         const auto S = Creer<TEnregistreurIServiceMotifRetard>(&L);
         S->Recenser<IServiceMotifRetard>();
         [[maybe_unused]] Cardinal N = 0;
         GetServiceMotifRetard(&L)->CreerSurModele(TypeMotifRetard{}, N);
         return S->FAppels;
       },
       [](TListeProxiesServicesInvocables& L) { GetServiceMotifRetard(&L); }},
      {u"IServiceMotifAbsenceRessource", GUID("{FB84C0BE-F0C1-4C87-8F7A-7E27283A5F82}"), 8,
       &IServiceMotifAbsenceRessource::InfosService,
       [](TListeProxiesServicesInvocables& L) {
         const auto S = Creer<TEnregistreurIServiceMotifAbsenceRessource>(&L);
         S->Recenser<IServiceMotifAbsenceRessource>();
         [[maybe_unused]] Cardinal N = 0;
         // This service and IServiceMotifAbsenceEleve both deal in reasons for absence but have
         // separate model types, getters and GUIDs. The model has to be TypeMotifAbsenceRessource,
         // the one that belongs to the getter on the same line.
         GetServiceMotifAbsenceRessource(&L)->CreerSurModele(TypeMotifAbsenceRessource{}, N);
         return S->FAppels;
       },
       [](TListeProxiesServicesInvocables& L) { GetServiceMotifAbsenceRessource(&L); }},
      {u"IServiceNature", GUID("{5762A400-627A-49CC-BC84-5D4EE2112B87}"), 5,
       &IServiceNature::InfosService,
       [](TListeProxiesServicesInvocables& L) {
         const auto S = Creer<TEnregistreurIServiceNature>(&L);
         S->Recenser<IServiceNature>();
         [[maybe_unused]] Cardinal N = 0;
         GetServiceNature(&L)->CreerSurModele(TypeNature{}, N);
         return S->FAppels;
       },
       [](TListeProxiesServicesInvocables& L) { GetServiceNature(&L); }},
      {u"IServiceDossier", GUID("{70B7DADC-4393-4490-9E4E-6F97F42F1737}"), 16,
       &IServiceDossier::InfosService,
       [](TListeProxiesServicesInvocables& L) {
         const auto S = Creer<TEnregistreurIServiceDossier>(&L);
         S->Recenser<IServiceDossier>();
         [[maybe_unused]] Cardinal N = 0;
         GetServiceDossier(&L)->CreerSurModele(TypeDossier{}, N);
         return S->FAppels;
       },
       [](TListeProxiesServicesInvocables& L) { GetServiceDossier(&L); }},
      {u"IServiceProgrammationPunition", GUID("{BC54040A-453D-4FA4-B8D6-71449E9C7746}"), 14,
       &IServiceProgrammationPunition::InfosService,
       [](TListeProxiesServicesInvocables& L) {
         const auto S = Creer<TEnregistreurIServiceProgrammationPunition>(&L);
         S->Recenser<IServiceProgrammationPunition>();
         [[maybe_unused]] Cardinal N = 0;
         GetServiceProgrammationPunition(&L)->CreerSurModele(TypeProgrammationPunition{}, N);
         return S->FAppels;
       },
       [](TListeProxiesServicesInvocables& L) { GetServiceProgrammationPunition(&L); }},
      {u"IServicePunition", GUID("{69702F09-599E-48DF-A287-33D49B6FBD73}"), 24,
       &IServicePunition::InfosService,
       [](TListeProxiesServicesInvocables& L) {
         const auto S = Creer<TEnregistreurIServicePunition>(&L);
         S->Recenser<IServicePunition>();
         [[maybe_unused]] Cardinal N = 0;
         // A flag and a number come between the model and N, so this CreerSurModele takes four
         // arguments where most of the others take two.
         GetServicePunition(&L)->CreerSurModele(TypePunition{}, true, 2, N);
         return S->FAppels;
       },
       [](TListeProxiesServicesInvocables& L) { GetServicePunition(&L); }},
      {u"IServiceSanction", GUID("{7B2CB31D-45C6-4BF5-8157-2CD90FF5E1CE}"), 24,
       &IServiceSanction::InfosService,
       [](TListeProxiesServicesInvocables& L) {
         const auto S = Creer<TEnregistreurIServiceSanction>(&L);
         S->Recenser<IServiceSanction>();
         [[maybe_unused]] Cardinal N = 0;
         // IServicePunition just above also has 24 operations, yet the first one differs: here it
         // is Creer with a model and N, there CreerSurModele with two more arguments. The equal
         // counts are no reason to treat the two interfaces as interchangeable.
         GetServiceSanction(&L)->Creer(TypeSanction{}, N);
         return S->FAppels;
       },
       [](TListeProxiesServicesInvocables& L) { GetServiceSanction(&L); }},
  };
  // Returning a reference is sound because the table is static and lives until the program ends.
  // It is const, so the rows cannot be altered between two uses.
  return L;
}

// One test covers the entire table, so a failed check in any row fails this single test. A further
// interface needs a recorder and a row, but no new test.
TEST(InterfacesServicesDor, ChaqueInterfaceASonGuidSesOperationsEtSonGetter) {
  // The shared helper does the checking, and this file contributes just the data and the lambdas.
  // The first call of Interfaces() happens here, so this is also the moment the table is built.
  essai::VerifierInterfacesDeclarees(Interfaces());
}

}  // namespace
}  // namespace qv
