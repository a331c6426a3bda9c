// The interfaces of the appraisals, coefficient sets, orientation entries, exams, dossier subjects,
// sub-item results, staff resources, mark-sheet templates, modalities, level periods, the
// competence framework (stages, pillars, elements, competences, stages' pillars) and the
// competence results: each one's GUID and its operations in slot order, its getter raising
// "Service non recensé" on a list without it; a stand-in over its table answering "Opération non construite" for what it does
// not build and acting on the table for what it does.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/base/Chaines.h"
#include "core/base/Exception.h"
#include "school/services/assessment/ServiceAppreciation.interface.h"
#include "school/services/assessment/ServiceAppreciationAnnuelle.interface.h"
#include "school/services/assessment/ServiceAppreciationGenerique.interface.h"
#include "school/services/assessment/ServiceCompetence.interface.h"
#include "school/services/assessment/ServiceElementPilierDeCompetence.interface.h"
#include "school/services/lists/ServiceExamenScolaire.interface.h"
#include "school/services/assessment/ServiceJeuCoefficient.interface.h"
#include "school/services/assessment/I_ServiceMaquetteReleve.h"
#include "school/services/assessment/ServiceOrientationEleve.interface.h"
#include "school/services/assessment/ServicePalier.interface.h"
#include "school/services/assessment/I_ServicePilierDeCompetence.h"
#include "school/services/assessment/I_ServiceRelationEleveCompetence.h"
#include "school/services/assessment/I_ServiceRelationEleveSousItem.h"
#include "school/services/assessment/ServiceRelationNiveauPeriodeNotation.interface.h"
#include "school/services/assessment/ServiceRelationPalierPilierDeCompetence.interface.h"
#include "school/services/assessment/ServiceSousFamille.interface.h"
#include "school/services/assessment/ServiceFamille.interface.h"
#include "school/services/assessment/ServiceRelationFamille.interface.h"
#include "school/services/assessment/ServiceFamilleGenerique.interface.h"
#include "school/services/assessment/ServicesCoefficients.h"
#include "school/services/assessment/ServiceCoefficientGeneral.interface.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/life/ServiceObjetDossier.interface.h"
#include "school/services/people/I_ServicePersonnel.h"
#include "school/services/lists/ServiceModalite.interface.h"
#include "school/services/lists/ServiceModaliteGEP.interface.h"
#include "school/tables/assessment/TableDor_Appreciation.h"
#include "school/tables/assessment/TableDor_CoefficientGeneral.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "tests/support/services/AideInterfacesDeclarees.h"
#include "tests/support/school/services/core/AideServicesScolaires.h"

namespace qv {
namespace test {
namespace {

// Checks the shape of the assessment interfaces from a table, then the behaviour of one service
// over a real table. The first test describes each interface by a row and leaves the comparison to
// a shared helper. The second uses the fixture further down: it writes a class, a period and a
// subject straight into their tables, registers the general coefficients' service, then creates,
// changes and deletes through the interface while reading the table to see the effect. The two
// tests share no state, and a new interface needs just a row in the first.
TEST(InterfacesServicesEvaluation, OperationsDansLOrdreDesPositionsEtGetters) {
  // A row holds the interface's name, its GUID, the address of its InfosService, a lambda calling
  // its getter, and its operations in slot order. The order is part of what is tested: in
  // IServiceRelationPalierPilierDeCompetence, Modifier stands last, after Supprimer, and must not
  // be moved beside the other changes. An operation added to an interface has to be inserted here
  // at the same position, spelled exactly as declared. The lambdas drop the service returned,
  // since what matters is whether the getter raises.
  const std::vector<essai::TInterfaceOrdonnee> Interfaces = {
      {u"IServiceAppreciation", GUID("{573B8596-E97E-421C-B832-377AF69FEBBD}"), &IServiceAppreciation::InfosService, [](const TListeProxiesServicesInvocables* L) { GetServiceAppreciation(L); },
       {u"CreerSurModele", u"Creer", u"Modifier", u"ModifierIntitule", u"ModifierEvolution", u"Supprimer", u"SupprimerTableau"}},
      {u"IServiceAppreciationAnnuelle", GUID("{64000582-BDDC-4B7D-A4D7-E6C4E156BFBB}"), &IServiceAppreciationAnnuelle::InfosService, [](const TListeProxiesServicesInvocables* L) { GetServiceAppreciationAnnuelle(L); },
       {u"CreerSurModele", u"Creer", u"Modifier", u"ModifierLibelle", u"Supprimer"}},
      {u"IServiceAppreciationGenerique", GUID("{946760E8-52DB-4734-98C3-6E409B960DB0}"), &IServiceAppreciationGenerique::InfosService, [](const TListeProxiesServicesInvocables* L) { GetServiceAppreciationGenerique(L); },
       {u"CreerSurModele", u"Creer", u"ModifierLibelle", u"Supprimer", u"SupprimerTableau"}},
      {u"IServiceFamilleGenerique", GUID("{D1F9D9B2-4260-48E9-827C-FB16D5D9183F}"), &IServiceFamilleGenerique::InfosService, [](const TListeProxiesServicesInvocables* L) { GetServiceFamilleGenerique(L); },
       {u"CreerSurModele", u"Creer", u"ModifierLibelle", u"Supprimer"}},
      {u"IServiceJeuCoefficient", GUID("{81851C5E-C517-441A-8333-64B3EB7AAEBC}"), &IServiceJeuCoefficient::InfosService, [](const TListeProxiesServicesInvocables* L) { GetServiceJeuCoefficient(L); },
       {u"Creer", u"ModifierLibelle", u"Supprimer"}},
      {u"IServiceOrientationEleve", GUID("{1B3CA107-00A6-4DFA-9ABE-EB024AA486B5}"), &IServiceOrientationEleve::InfosService, [](const TListeProxiesServicesInvocables* L) { GetServiceOrientationEleve(L); },
       {u"CreerSurModele", u"Creer", u"Modifier", u"ModifierZone", u"ReporterOrientationTableauElevesDeType1VersType2", u"Supprimer"}},
      {u"IServiceExamenScolaire", GUID("{D824167E-1FB7-4536-ADF8-97A9C9BB9196}"), &IServiceExamenScolaire::InfosService, [](const TListeProxiesServicesInvocables* L) { GetServiceExamenScolaire(L); },
       {u"Creer", u"ModifierOrigineCreation", u"Supprimer", u"SupprimerTableau"}},
      {u"IServiceObjetDossier", GUID("{050F5373-3098-415C-9F3D-7C7CD9092C4D}"), &IServiceObjetDossier::InfosService, [](const TListeProxiesServicesInvocables* L) { GetServiceObjetDossier(L); },
       {u"Creer", u"Modifier", u"ModifierCouleur", u"Supprimer", u"SupprimerTableau"}},
      {u"IServiceRelationEleveSousItem", GUID("{3FB3E4B8-BF53-4E1E-BBB4-285CA2BA99D3}"), &IServiceRelationEleveSousItem::InfosService, [](const TListeProxiesServicesInvocables* L) { GetServiceRelationEleveSousItem(L); },
       {u"Creer", u"ModifierNiveauDAcquisition", u"ModifierNiveauDAcquisitionTableau", u"ModifierDate", u"ModifierDateTableau", u"ModifierIndividu", u"ModifierIndividuTableau", u"CreerListe", u"Supprimer", u"SupprimerTableau"}},
      {u"IServiceRelationPersonnelRessource", GUID("{F1919D81-985C-439A-A33A-72255477B5F0}"), &IServiceRelationPersonnelRessource::InfosService, [](const TListeProxiesServicesInvocables* L) { GetServiceRelationPersonnelRessource(L); },
       {u"Creer", u"AffecterLesResourcesAuPersonnel", u"Supprimer", u"SupprimerTableau"}},
      {u"IServiceMaquetteReleve", GUID("{2F55CB2A-D529-4360-BA80-3391F81E07E8}"), &IServiceMaquetteReleve::InfosService, [](const TListeProxiesServicesInvocables* L) { GetServiceMaquetteReleve(L); },
       {u"Creer", u"ModifierLibelle", u"ModifierTitreReleve", u"ModifierAfficherEnteteEtablissement", u"ModifierNomEntete", u"ModifierAfficherDestinataire", u"ModifierDestinataireNomPlusPrenom", u"ModifierDestinataireFormatEnveloppe", u"ModifierAfficherCadreAdresse", u"ModifierAfficherConseilDeClasse", u"ModifierAfficherMEF", u"ModifierAfficher2ndPrenom", u"ModifierAfficherEffectif", u"ModifierAfficherSanction", u"ModifierAfficherPunition", u"ModifierAfficherRetard", u"ModifierAfficherAbsenceInjustifiees", u"ModifierAfficherHCoursManquees", u"ModifierAfficherAbsence", u"ModifierAfficherNaissance", u"ModifierAfficherPhotoEleve", u"ModifierAfficherNoNational", u"ModifierAfficherRegime", u"ModifierAfficherRedoublant", u"ModifierAfficherEtabPrecedent", u"ModifierAfficherProfPrincipal", u"ModifierAfficherCommentaire", u"ModifierAfficherCoefficients", u"ModifierAfficherMoyenneDevoirs", u"ModifierAfficheMoyennesAnneeEtPeriode", u"ModifierAfficheMoyennesInfEtSup", u"ModifierAfficherAppreciations", u"ModifierAfficherAppreciationParSousService", u"ModifierAfficherAppreciationPiedDeReleve", u"ModifierAppliquerOrdreMatiereBulletin", u"ModifierOrientationPortrait", u"ModifierAfficherSignature", u"ModifierAfficherNomSignataire", u"ModifierAfficherCoSignature", u"ModifierAfficherNomCoSignataire", u"ModifierAfficherDate", u"ModifierAfficherDateDevoir", u"ModifierAfficherMoyenneGenerale", u"ModifierAfficherMoyenneClasse", u"ModifierAfficherClassement", u"ModifierAfficherMention", u"ModifierTexteMention", u"ModifierAjoutMentionNoDePage", u"ModifierNomSignataire", u"ModifierNomCoSignataire", u"ModifierAvecCadreEsthetiqueReleve", u"ModifierCouleurFondEsthetiqueReleve", u"ModifierAfficherCompetences", u"ModifierAfficherItemsValides", u"ModifierAfficherEvaluations", u"ModifierNumeroEntete", u"Supprimer", u"SupprimerTableau"}},
      {u"IServiceModalite", GUID("{30A8D099-E920-47BA-9367-99E1294D2BFB}"), &IServiceModalite::InfosService, [](const TListeProxiesServicesInvocables* L) { GetServiceModalite(L); },
       {u"CreerSurModele", u"Creer", u"ModifierModaliteGEP", u"ModifierModaliteGEPTableau", u"ModifierCode", u"ModifierLibelle", u"TraiterCorrespondances", u"Supprimer"}},
      {u"IServiceRelationNiveauPeriodeNotation", GUID("{CC4CDC90-8106-41E8-A82D-090E5FC8CAAE}"), &IServiceRelationNiveauPeriodeNotation::InfosService, [](const TListeProxiesServicesInvocables* L) { GetServiceRelationNiveauPeriodeNotation(L); },
       {u"CreerSurModele", u"Creer", u"Supprimer"}},
      {u"IServiceCompetence", GUID("{AD7F0E46-AFBE-47F9-90FE-EF34C89F946D}"), &IServiceCompetence::InfosService,
       [](const TListeProxiesServicesInvocables* L) { GetServiceCompetence(L); },
       {u"CreerSurModele", u"Creer", u"ModifierSurModele", u"ModifierCode", u"ModifierTexteLibelle", u"EchangerOrdre",
        u"Supprimer", u"SupprimerTableau"}},
      {u"IServiceElementPilierDeCompetence", GUID("{C90AFCFE-C755-4E8E-89B3-42EAA9608E18}"),
       &IServiceElementPilierDeCompetence::InfosService,
       [](const TListeProxiesServicesInvocables* L) { GetServiceElementPilierDeCompetence(L); },
       {u"CreerSurModele", u"Creer", u"ModifierCode", u"ModifierPalier", u"ModifierLibelle", u"EchangerOrdre",
        u"Supprimer", u"SupprimerTableau"}},
      {u"IServicePalier", GUID("{383A090F-3D78-47CB-A7BB-7E7B8E9CEE05}"), &IServicePalier::InfosService,
       [](const TListeProxiesServicesInvocables* L) { GetServicePalier(L); },
       {u"CreerSurModele", u"Creer", u"Modifier", u"ModifierLibelle", u"ModifierCode",
        u"ModifierEquivalenceCadreEuropeen", u"EchangerOrdre", u"Supprimer", u"SupprimerTableauPiliersDeCompetence"}},
      {u"IServicePilierDeCompetence", GUID("{AF1647B0-ED33-4C27-831E-273204389F3B}"),
       &IServicePilierDeCompetence::InfosService,
       [](const TListeProxiesServicesInvocables* L) { GetServicePilierDeCompetence(L); },
       {u"CreerSurModele", u"Creer", u"ModifierCode", u"ModifierLibelle", u"ModifierLibelleCourt", u"ModifierOrdre",
        u"EchangerOrdre", u"Supprimer", u"SupprimerTableau"}},
      {u"IServiceRelationPalierPilierDeCompetence", GUID("{0C6213B5-F409-4545-80C2-59ED0A634555}"),
       &IServiceRelationPalierPilierDeCompetence::InfosService,
       [](const TListeProxiesServicesInvocables* L) { GetServiceRelationPalierPilierDeCompetence(L); },
       {u"Creer", u"ModifierAvecSousItems", u"ModifierAvecValidationDomaine", u"ModifierLectureSeule",
        u"EchangerOrdreDansPalier", u"RechargerSousItemsDepuisXML", u"Supprimer", u"Modifier"}},
      {u"IServiceRelationEleveCompetence", GUID("{F6490704-911A-4759-8785-02A41875EBB1}"),
       &IServiceRelationEleveCompetence::InfosService,
       [](const TListeProxiesServicesInvocables* L) { GetServiceRelationEleveCompetence(L); },
       {u"CreerSurModele", u"Creer", u"ModifierNiveauDAcquisition", u"ModifierNiveauDAcquisitionTableau",
        u"ModifierDateEvaluation", u"ModifierDateEvaluationTableau", u"ModifierDonneeImportee", u"ModifierIndividu",
        u"ModifierIndividuTableau", u"ModifierNumeroRelElevePilier", u"CreerListe", u"Supprimer", u"SupprimerTableau"}},
  };
  // All the rows go to the helper in one call, so a row is covered as soon as it is in the vector,
  // with no other line to add.
  essai::VerifierOperationsDansLOrdre(Interfaces);
}

// The general coefficients' stand-in over a base: what it builds acts on the table through its
// checks.
class StandInsEvaluation : public ::testing::Test {
 protected:
  // Gives the test direct access to a table, to prepare articles without passing by a service and
  // to read back what the service under test has written. Both sides work on the same base, so a
  // change made through the interface is visible here at once.
  template <class T>
  T& Table() { return *TableDeBase<T>(FBase.get()); }
  // The address of a member: services are registered in it and looked up from it, and it is valid
  // as long as the fixture lives.
  TListeProxiesServicesInvocables* Liste() { return &FEnvironnement.FListe; }

  // Must stay above FEnvironnement, whose initialiser uses the pointer. Members are initialised in
  // declaration order, and the reverse order of destruction lets the environment go before the
  // base it refers to.
  std::unique_ptr<TBaseXiVlt> FBase = TBaseXi::Creer<TBaseXiVlt>(0);
  TEnvironnementServices FEnvironnement{FBase.get()};
};

// Follows one coefficient through its life: created at 512, changed to 768, then deleted, with the
// table read after each step. Two refusals are added, one for an unknown subject and one for a
// deletion of number 0. The steps depend on each other, since the same number C is carried from
// the creation to the deletion.
TEST_F(StandInsEvaluation, CeQuiNEstPasConstruitLeDitEtLeResteAgitSurLaTable) {
  // The braces set every field to its zero value, so just the ident and the name need filling for
  // an article that is written without checks.
  TypeClasse K{};
  K.Ident = 10;
  K.Nom = u"6A";
  // The number returned by the table is kept and used from here on, rather than the literal 10
  // written in the record.
  const Cardinal Classe = Table<TXiClasse>().CreerArticleSansControle(K);
  TypePeriodeNotation P{};
  P.Ident = 11;
  P.Libelle = u"P";
  // The coefficient is created for a class and a period, so both must be in their tables before
  // the service is called.
  const Cardinal Periode = Table<TXiPeriodeNotation>().CreerArticleSansControle(P);
  // A general coefficient: made, changed, deleted; a subject that is none is refused.
  Creer<TServiceCoefficientGeneral>(Liste(), FBase.get());
  TypeMatiere M;
  // The subject starts from the table's own initial values instead of zeros. The call precedes the
  // ident and the label, which it could otherwise overwrite.
  Table<TXiMatiere>().InitialiserContenu(M);
  M.Ident = 13;
  M.Libelle = u"MATHS";
  // This subject is the valid one, the counterpart of the number 9999 tried further down.
  const Cardinal Matiere = Table<TXiMatiere>().CreerArticleSansControle(M);
  // The service is fetched from the list by its interface, so the registration above has to come
  // first. From here the test goes through the interface alone and does not touch the implementing
  // class.
  const TRef<IServiceCoefficientGeneral> Coefficients = ServiceRecense<IServiceCoefficientGeneral>(Liste());
  // Receives the number of the new coefficient; starting from 0, it would still be 0 if the
  // creation did not fill it in.
  Cardinal C = 0;
  // 512 is the coefficient itself, placed between the class and the period, as the reading below
  // confirms. Subject, class and period are all integers like it, so the compiler would not notice
  // two of them swapped.
  Coefficients->Creer(Matiere, 0, 0, Classe, 512, Periode, C);
  // An ASSERT and not an EXPECT: the lines below read, change and delete article C, which would
  // make no sense if it did not exist.
  ASSERT_TRUE(Table<TXiCoefficientGeneral>().ArticleExiste(C));
  EXPECT_EQ(Table<TXiCoefficientGeneral>().Lire(C).Coefficient, 512);
  // The new value differs from 512, so a change that did nothing would show in the next reading.
  Coefficients->ModifierValeurCoefficient(C, 768);
  EXPECT_EQ(Table<TXiCoefficientGeneral>().Lire(C).Coefficient, 768);
  // A variable apart, so that the refused creation cannot alter C, still needed for the deletion.
  Cardinal Refuse = 0;
  // The same call as the accepted one except for the subject, so the exception comes from that
  // number and not from the class, the period or the value.
  EXPECT_THROW(Coefficients->Creer(9999, 0, 0, Classe, 512, Periode, Refuse), Exception);
  // Done after the readings, as the article is gone from the table once this call returns; the
  // next line looks for C directly in the table, not through the service.
  Coefficients->Supprimer(C);
  EXPECT_FALSE(Table<TXiCoefficientGeneral>().ArticleExiste(C));
  // The exact exception type is expected here, where the refused creation above accepts the
  // general Exception: deleting number 0 has to be reported as a missing article, not ignored or
  // refused for another reason.
  EXPECT_THROW(Coefficients->Supprimer(0), EExceptionArticleInexistant);
}

}  // namespace
}  // namespace test
}  // namespace qv
