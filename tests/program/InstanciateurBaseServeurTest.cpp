// The server's instantiator on real base files: the served base and an auxiliary base made
// through the list of bases, their service lists built at each emptying of their tables, and
// the served base published to the client programs before its data are read. The school
// year's days of a school base.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "admin/served/InfosAnneeScolaireDor.h"
#include "tests/program/AideServicesReadme.h"
#include "app/InformationApplication.h"
#include "program/InstanciateurBaseServeur.h"
#include "app/ServiceVerifiables.h"
#include "users/BaseXiUtilisateurs.h"
#include "verify/VerificateurBaseVlt.h"
#include "admin/transfers/FournisseurFichiersExternes.h"
#include "core/systeme/DisqueVolumeInformations.h"
#include "admin/hosting/ServiceFichiersHebergement.h"
#include "imports/bases/dastrel/ServiceImportDastrel.h"
#include "school/services/communication/ServiceDocJointEtablissement.interface.h"
#include "school/services/communication/ServiceDocJointEtablissementServeur.interface.h"
#include "school/services/communication/ServiceInternetCategorie.interface.h"
#include "school/services/communication/ServiceInternetCategorieServeur.interface.h"
#include "school/services/core/I_ServicePhotos.h"
#include "school/services/communication/ImplServiceCP_FichierExterne.h"
#include "school/services/communication/ServiceParametresAbsence.interface.h"
#include "school/services/communication/ServiceParametresBrevet.interface.h"
#include "school/services/communication/ServiceParametresContact.interface.h"
#include "school/services/communication/ServiceParametresDEP.interface.h"
#include "school/services/communication/ServiceParametresExportNotanet.interface.h"
#include "school/services/communication/ServiceParametresGEP.interface.h"
#include "school/services/communication/ServiceParametresImportKrt.interface.h"
#include "school/services/communication/ServiceParametresImpression.interface.h"
#include "school/services/communication/ServiceParametresNotation.interface.h"
#include "school/services/communication/ServiceParametresPrevisionnel.interface.h"
#include "school/services/communication/ServiceParametresPropriete.interface.h"
#include "school/services/communication/ServiceParametresStatistiques.interface.h"
#include "school/services/communication/ServiceParametresRessources.interface.h"
#include "school/services/communication/ServiceParametresTachesAuto.interface.h"
#include "school/services/communication/ServiceGestionImportation.interface.h"
#include "school/services/communication/ServiceParametresAnnee.interface.h"
#include "school/services/communication/ServiceParametresIdentite.interface.h"
#include "webentry/ServiceBrennix.h"
#include "core/base/DateHeure.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/ordres/I_GestionnaireInterlocuteurs.h"
#include "core/ordres/Initialisation.h"
#include "core/ordres/Interlocuteur.h"
#include "core/ordres/ProxyGeneriqueServiceInvocable.h"
#include "services/ServiceGestionProxies.h"
#include "school/services/people/ServiceAuthentifiant.interface.h"
#include "school/services/people/ServiceAutorisationPersonnel.interface.h"
#include "school/services/lists/I_ServiceCoordonnees.h"
#include "school/services/core/ServiceDocumentJointServeur.interface.h"
#include "school/services/communication/ServiceDocumentJoint.interface.h"
#include "school/services/people/I_ServiceAutorisationProfesseur.h"
#include "school/services/core/ServiceEleve.interface.h"
#include "school/services/people/I_ServiceProfesseur.h"
#include "school/services/people/ServicePrecisionDroit.interface.h"
#include "school/services/lists/ServiceVille.interface.h"
#include "school/services/people/ServiceIntegriteVille.interface.h"
#include "school/services/assessment/ServiceAppreciationAnnuelle.interface.h"
#include "school/services/assessment/ServiceCoefficientGeneral.interface.h"
#include "school/services/assessment/ServiceEvaluationHistorique.interface.h"
#include "school/services/assessment/ServiceInfosBrevetEleve.interface.h"
#include "school/services/people/ServiceEleveGEP.interface.h"
#include "school/services/people/ServiceEleveGEPDirect.interface.h"
#include "school/services/core/ServicesConversionNetServices.h"
#include "school/services/timetable/VltRelationCoursEtiquette.h"
#include "school/services/teaching/I_ServiceCoursVlt.h"
#include "school/services/timetable/ServiceRelationCoursRessource.interface.h"
#include "school/services/core/ServiceRelationRessourceEleveDor.interface.h"
#include "school/services/teaching/ServiceRelationRessourceEleve.interface.h"
#include "school/services/teaching/I_ServiceCoursDirect.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/lists/TableDor_Statut.h"
#include "school/tables/communication/TableDor_Correspondance.h"
#include "school/tables/communication/TableDor_CorrespondanceENT.h"
#include "school/stored/people/InitialisationSchoolStore.h"
#include "school/served/NetBaseClientServeurVLT.h"
#include "school/stored/people/NetParametresBaseDor.h"
#include "school/stored/people/VltColon.h"
#include "school/tables/parameters/ParametresDor_Configuration.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/lists/TableDor_Civilite.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_ContraintesClasse.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/assessment/TableDor_MaquetteReleve.h"
#include "school/tables/people/TableDor_AutorisationPersonnel.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/lists/TableDor_LibelleCours.h"
#include "school/tables/lists/TableDor_Modalite.h"
#include "school/tables/lists/TableDor_ModaliteAffectation.h"
#include "school/tables/lists/TableDor_ModaliteService.h"
#include "school/tables/timetable/TableDor_ModeleTravailAFaire.h"
#include "school/tables/teaching/TableDor_PartieDeClasse.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/timetable/TableDor_RelationAssouplissementMatiereRessource.h"
#include "school/tables/timetable/TableDor_ClassePrev.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "tests/support/school/tables/assessment/ServicesEssai.h"
#include "school/tables/teaching/TableDor_SousMatiere.h"
#include "school/tables/timetable/TableDor_EtiquetteCours.h"
#include "school/tables/timetable/TableDor_RelationCoursEtiquette.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "core/serial/BinaryFormatter.h"
#include "store/InitialisationStore.h"
#include "store/ListeNetBases.h"
#include "tests/program/AideBasesServeur.h"
#include "tests/support/core/base/CheminsTestOutils.h"

namespace qv {
namespace {

// The kind-1 interlocutor, which keeps the lists it holds and, for each list it receives, the
// number of login records the base held at that moment.
class TInterlocuteurEssai : public TInterlocuteur {
 public:
  TInterlocuteurEssai() : TInterlocuteur(1, nullptr) {}
  void AjouterListeProxies(TListeProxiesServicesInvocables* AListe) override {
    TInterlocuteur::AjouterListeProxies(AListe);
    FListes.insert(AListe);
    auto* Liste = dynamic_cast<TProxiesServicesLocauxVlt*>(AListe);
    FLoginsALaPublication.push_back(Liste ? Liste->BaseXiVlt()->Table<TXiAuthentifiant>()->NombreArticles() : -1);
  }
  void RetirerListeProxies(TListeProxiesServicesInvocables* AListe) override {
    TInterlocuteur::RetirerListeProxies(AListe);
    FListes.erase(AListe);
  }
  std::set<TListeProxiesServicesInvocables*> FListes;
  std::vector<Integer> FLoginsALaPublication;
};

class InstanciateurBaseServeur : public ::testing::Test {
 protected:
  void SetUp() override {
    FHorloge = DefinirHorloge([] { return EncodeDate(2026, 12, 14) + 0.5; });
    FEnvironnement = std::make_unique<test::TEnvironnementBasesServeur>();
    FEnvironnement->FGestionnaire->EnregistrerInterlocuteur({1}, TRef<IInterlocuteur>(FInterlocuteur.get()));
  }
  void TearDown() override {
    FEnvironnement.reset();
    DefinirHorloge(FHorloge);
  }
  TNetBaseVlt* Base(Integer ANumero) { return dynamic_cast<TNetBaseVlt*>(GetListeBases().GetNetBase(ANumero)); }
  static void Verifier(const TRef<IErreur>& AErreur) { test::TEnvironnementBasesServeur::Verifier(AErreur); }
  // The served base written, its direct writes flushed, unloaded and opened again from ANom.
  static void EcrireEtRouvrir(TVltNetBaseServeur* AServie, const String& ANom) {
    test::TEnvironnementBasesServeur::EcrireEtDecharger(AServie);
    TRef<IErreur> Erreur;
    AServie->Ouvrir(ANom, {GOF_LectureEcriture}, Erreur);
    Verifier(Erreur);
  }
  // The GUIDs of the proxies the list offers to that client kind, through its proxy-management
  // service, with their masks.
  static std::map<TGUID, Integer> Offerts(TListeProxiesServicesInvocables* AListe, Cardinal ATypeClient) {
    TypeTableauProxies Proxies;
    TRef<IGestionDonneesAnnexes> Gestion;
    Supports<IServiceGestionProxies>(AListe->GetService(IServiceGestionProxies::IID))
        ->RecupererProxies(ATypeClient, Proxies, Gestion);
    EXPECT_EQ(Gestion.get(), AListe->GetGestionDonneesAnnexes().get());
    std::map<TGUID, Integer> R;
    for (const auto& P : Proxies) R[P->GetGuidService()] = P->GetMasqueTypeClient();
    return R;
  }

  test::DossierTemporaire FDossier;
  THorloge FHorloge;
  TRef<TInterlocuteurEssai> FInterlocuteur = Creer<TInterlocuteurEssai>();
  std::unique_ptr<test::TEnvironnementBasesServeur> FEnvironnement;
};

TEST_F(InstanciateurBaseServeur, LaBaseServieEstPublieeAvantLaLectureAvecSesServices) {
  auto* Servie = dynamic_cast<TVltNetBaseServeur*>(Base(0));
  ASSERT_NE(Servie, nullptr);
  EXPECT_TRUE(Servie->GetGenerationCommandes());
  EXPECT_FALSE(Servie->EstAuxiliaire());
  // Its skeleton manager is its direct-write hook.
  EXPECT_TRUE(Servie->GetHookEcritureDirecte());
  EXPECT_EQ(FEnvironnement->FInstanciateur->NetBasePubliee(), nullptr);

  // Created with one login record more than its built-in ones, written, then read again.
  const String Nom = FDossier.Fichier("Ecole.vlt");
  TRef<IErreur> Erreur;
  Servie->Creer(Nom, {}, Erreur);
  Verifier(Erreur);
  // A creation empties the tables twice: published each time.
  EXPECT_EQ(FInterlocuteur->FLoginsALaPublication, (std::vector<Integer>{0, 0}));
  auto* Logins = Servie->GetBaseXiVlt()->Table<TXiAuthentifiant>();
  TypeAuthentifiant A;
  Logins->InitialiserContenu(A);
  A.Ident = Logins->CompteurIdent() + 1;
  A.Login.SetValeur(u"DUPONT");
  Logins->CreerArticleSansControle(A);
  Logins->SetCompteurIdent(A.Ident);
  const auto NombreLogins = Logins->NombreArticles();
  Servie->Ecrire(nullptr, nullptr, Erreur);
  Verifier(Erreur);
  Servie->GetHookEcritureDirecte()();
  // The first list is freed with the unloading: it is known by its network identifier (a new
  // list may take its freed address).
  ASSERT_NE(Servie->GetListeProxies(), nullptr);
  const TGUID Premiere = Servie->GetListeProxies()->IdentifiantReseau();
  Servie->Decharger();
  EXPECT_EQ(FEnvironnement->FInstanciateur->NetBasePubliee(), nullptr);
  EXPECT_TRUE(FInterlocuteur->FListes.empty());

  Servie->Ouvrir(Nom, {GOF_LectureEcriture}, Erreur);
  Verifier(Erreur);
  ASSERT_EQ(Logins->NombreArticles(), NombreLogins);
  // Published at the emptying of the tables, before the data are read; the interlocutor holds
  // only the current list.
  EXPECT_EQ(FInterlocuteur->FLoginsALaPublication, (std::vector<Integer>{0, 0, 0}));
  EXPECT_EQ(FEnvironnement->FInstanciateur->NetBasePubliee(), Servie);
  TListeProxiesServicesInvocables* Liste = Servie->GetListeProxies();
  ASSERT_NE(Liste, nullptr);
  EXPECT_NE(Liste->IdentifiantReseau(), Premiere);
  EXPECT_EQ(FInterlocuteur->FListes, (std::set<TListeProxiesServicesInvocables*>{Liste}));
  EXPECT_EQ(FInterlocuteur->GetListeProxies(Liste->IdentifiantReseau()), Liste);
  EXPECT_NE(FInterlocuteur->GetContexteSerialisation(), nullptr);
  ASSERT_NE(Liste->GetGestionDonneesAnnexes(), nullptr);

  // Client kind 2: the school base's services (mask 10) and those open to every kind only.
  const std::map<TGUID, Integer> Type2 = Offerts(Liste, 2);
  for (const auto& [Guid, Masque] : Type2) EXPECT_TRUE(Masque == 10 || Masque == -1) << Masque;
  for (const TGUID& G : {IServiceAuthentifiant::IID, IServiceAutorisationPersonnel::IID,
                         IServiceAutorisationProfesseur::IID, IServiceEleve::IID, IServiceProfesseur::IID})
    EXPECT_TRUE(Type2.contains(G));
  // Kind 8 also has the web data-entry and hosting services, the courses on the grid, the
  // students' memberships, the attached documents' files and the marks' settings by this
  // product's own clients, the news categories' pictures, the establishment documents' files and
  // the photos, the teacher-edition merge; the server-only ones go to nobody but
  // are in the list.
  std::map<TGUID, Integer> Type8 = Offerts(Liste, 8);
  for (const TGUID& G : {IServiceBrennix::IID, IServiceFichiersHebergementServeur::IID, IServiceCoursVlt::IID,
                         IServiceCours_DirectBasNiveau::IID, IServiceCoursDirect::IID,
                         IServiceRelationCoursRessource::IID, IServiceRessourceCoursDirect::IID,
                         IServiceRelationRessourceEleve::IID, IServiceDocumentJointServeur::IID,
                         IServiceParametresNotation::IID, IServiceInternetCategorieServeur::IID,
                         IServiceDocJointEtablissementServeur::IID, IServicePhotos::IID, IServicePhotosServeur::IID,
                         IServiceImportDastrel::IID}) {
    EXPECT_EQ(Type8.at(G), 8);
    Type8.erase(G);
  }
  EXPECT_EQ(Type8, Type2);
  for (const TGUID& G : {IServiceGestionProxies::IID, IServiceFichierExterne::IID}) {
    EXPECT_TRUE(Liste->ProxyRecense(G));
    EXPECT_EQ(Liste->GetProxy(G)->GetMasqueTypeClient(), cMasqueServiceServeurSeul);
  }
  // The list's services act on the served base.
  const auto Brennix = dynamic_cast<TServiceBrennix*>(
      static_cast<IServiceBrennix*>(Supports<IServiceBrennix>(Liste->GetService(IServiceBrennix::IID)).get()));
  ASSERT_NE(Brennix, nullptr);
  EXPECT_EQ(Brennix->NetBase(), Servie);
  EXPECT_EQ(Brennix->BaseXi(), Servie->GetBaseXiVlt());

  // The external-files service: its clients' reading for every client.
  EXPECT_NE(dynamic_cast<TServiceCPFichierExterne*>(static_cast<IServiceFichierExterne*>(
                Supports<IServiceFichierExterne>(Liste->GetService(IServiceFichierExterne::IID)).get())),
            nullptr);
  ASSERT_TRUE(Liste->ProxyRecense(IServiceFichierExterneServeur::IID));
  EXPECT_EQ(Liste->GetProxy(IServiceFichierExterneServeur::IID)->GetMasqueTypeClient(), -1);

  // Unloading unpublishes it.
  Servie->Decharger();
  EXPECT_EQ(FEnvironnement->FInstanciateur->NetBasePubliee(), nullptr);
  EXPECT_TRUE(FInterlocuteur->FListes.empty());
}

// Through the services of the served base's list: deleting a login record a staff member holds
// gives him a new one of that kind; deleting his rights profile gives him the default one;
// deleting his address detaches him.
TEST_F(InstanciateurBaseServeur, LesSuppressionsDeLaBaseServieSOccupentDuPersonnel) {
  auto* Servie = dynamic_cast<TVltNetBaseServeur*>(Base(0));
  ASSERT_NE(Servie, nullptr);
  TRef<IErreur> Erreur;
  Servie->Creer(FDossier.Fichier("Personnel.vlt"), {}, Erreur);
  Verifier(Erreur);
  TBaseXiVlt* BaseXi = Servie->GetBaseXiVlt();
  auto* Logins = BaseXi->Table<TXiAuthentifiant>();
  auto* Adresses = BaseXi->Table<TXiCoordonnees>();
  auto* Personnels = BaseXi->Table<TXiPersonnel>();
  auto* Profils = BaseXi->Table<TXiAutorisationPersonnel>();
  TListeProxiesServicesInvocables* Liste = Servie->GetListeProxies();
  ASSERT_NE(Liste, nullptr);
  Cardinal Profil = 0;
  Supports<IServiceAutorisationPersonnel>(Liste->GetService(IServiceAutorisationPersonnel::IID))->Creer(u"Secrétariat", Profil);
  ASSERT_NE(Profil, 0u);
  ASSERT_NE(Profil, Profils->NumeroProfilParDefaut());
  TypeAuthentifiant A;
  Logins->InitialiserAuthentifiant(GAut_ENT, GConnex_PersonnelProfs, A);
  A.Login.SetValeur(u"DURAND.ENT");
  const Cardinal Login = Logins->Creer(A);
  TypeCoordonnees C{};
  C.Ident = Adresses->CompteurIdent() + 1;
  const Cardinal Adresse = Adresses->CreerArticleSansControle(C);
  TypePersonnel P;
  Personnels->InitialiserContenu(P);
  P.Ident = Personnels->CompteurIdent() + 1;
  P.Nom = u"Durand";
  P.NumeroAuthentifiantENT = Login;
  P.NumeroCoordonnees = Adresse;
  P.NumeroAutorisation = Profil;
  const Cardinal Membre = Personnels->CreerArticleSansControle(P);
  ASSERT_NE(Membre, 0u);

  Supports<IServiceAuthentifiant>(Liste->GetService(IServiceAuthentifiant::IID))->Supprimer(Login);
  const Cardinal Nouveau = Personnels->Lire(Membre).NumeroAuthentifiantENT;
  EXPECT_FALSE(Logins->ArticleExiste(Login));
  ASSERT_NE(Nouveau, 0u);
  EXPECT_EQ(Logins->Lire(Nouveau).GenreAuthentifiant, GAut_ENT);

  Supports<IServiceCoordonnees>(Liste->GetService(IServiceCoordonnees::IID))->Supprimer(Adresse);
  EXPECT_EQ(Personnels->Lire(Membre).NumeroCoordonnees, 0u);
  EXPECT_FALSE(Adresses->ArticleExiste(Adresse));

  Supports<IServiceAutorisationPersonnel>(Liste->GetService(IServiceAutorisationPersonnel::IID))->Supprimer(Profil);
  EXPECT_FALSE(Profils->ArticleExiste(Profil));
  EXPECT_EQ(Personnels->Lire(Membre).NumeroAutorisation, Profils->NumeroProfilParDefaut());
  Servie->Decharger();
}

// Each load of the served base refreshes the list-column catalogue: titles rewritten, the
// rights' attributes from that base's ENT management, no article added; an attribute neither
// load names keeps what was left before.
TEST_F(InstanciateurBaseServeur, ChaqueChargementRafraichitLeCatalogueDesColonnes) {
  auto* Servie = dynamic_cast<TVltNetBaseServeur*>(Base(0));
  ASSERT_NE(Servie, nullptr);
  ASSERT_NE(CatalogueColonnes(), nullptr);
  const String Nom = FDossier.Fichier("Colonnes.vlt");
  TRef<IErreur> Erreur;
  Servie->Creer(Nom, {}, Erreur);
  Verifier(Erreur);
  Servie->Decharger();
  const auto Colonne = [](TypeEnumereListe AListe, StringView ANom) {
    EXPECT_TRUE(ChercherColonne(AListe, ANom));
    return CatalogueColonnes()->Courant().Contenu;
  };
  Servie->Ouvrir(Nom, {GOF_LectureEcriture}, Erreur);
  Verifier(Erreur);
  EXPECT_EQ(CatalogueColonnes()->NombreArticles(), 1114u);
  EXPECT_EQ(Colonne(ListeAffichageEleve, u"ColEleveNom").LibelleCourt, u"Nom");
  EXPECT_FALSE(Colonne(ListeAffichageProf, u"ColProfLoginENT").Attributs.Contient(ColAutorise));
  EXPECT_TRUE(Colonne(ListeAffichageProf, u"ColProfLoginInternet").Attributs.Contient(ColVisible));

  // Between the loads: a title changed, a column no load names turned off, the ENT managed.
  TypeInfosColonne C = Colonne(ListeAffichageEleve, u"ColEleveNom");
  C.LibelleCourt = u"x";
  CatalogueColonnes()->Modifier(CatalogueColonnes()->Courant().NumeroArticleCourant(), C);
  ModifierAttributColonne(ListeImpressionEleve, u"ColEleveEmail", false, {ColAutorise});
  Servie->GetBaseXiVlt()->Parametres<TParametresConfiguration>()->SetGestionENTActive(true);
  EcrireEtRouvrir(Servie, Nom);
  EXPECT_EQ(CatalogueColonnes()->NombreArticles(), 1114u);
  EXPECT_EQ(Colonne(ListeAffichageEleve, u"ColEleveNom").LibelleCourt, u"Nom");
  EXPECT_TRUE(Colonne(ListeAffichageProf, u"ColProfLoginENT").Attributs.Contient(ColAutorise));
  EXPECT_FALSE(Colonne(ListeImpressionEleve, u"ColEleveEmail").Attributs.Contient(ColAutorise));
  Servie->Decharger();
}

// The README's section on what runs now lists, between its two markers, exactly the services
// that a served base offers to the client programs (client kind 2) through its proxy-management
// service, and those it adds for kind 8.
TEST_F(InstanciateurBaseServeur, LeReadmeListeLesServicesOffertsParLaBaseServie) {
  auto* Servie = dynamic_cast<TVltNetBaseServeur*>(Base(0));
  ASSERT_NE(Servie, nullptr);
  TRef<IErreur> Erreur;
  Servie->Creer(FDossier.Fichier("Ecole.vlt"), {}, Erreur);
  Verifier(Erreur);
  const auto Noms = [Servie](Cardinal ATypeClient) {
    TypeTableauProxies Proxies;
    TRef<IGestionDonneesAnnexes> Gestion;
    Supports<IServiceGestionProxies>(Servie->GetListeProxies()->GetService(IServiceGestionProxies::IID))
        ->RecupererProxies(ATypeClient, Proxies, Gestion);
    std::set<std::string> R;
    for (const auto& P : Proxies) {
      const auto* Proxy = dynamic_cast<const TProxyAutoServiceInvocable*>(P.get());
      R.insert(Proxy ? StringVersUtf8(Proxy->NomService()) : "?");
    }
    return R;
  };
  essai::ComparerServicesReadme(Noms);
  Servie->Decharger();
}

// With the services layer's conversion extension, the served base's first load makes the four
// built-in civilities, the standard report template and then the empty class, which requires it
// and the main establishment; once written, opening it again makes nothing. A base received as a
// stream (read only for its built-in articles) gets none of them made.
TEST_F(InstanciateurBaseServeur, LesArticlesPredefinisSontCreesAuPremierChargementSeulement) {
  auto* Servie = dynamic_cast<TVltNetBaseServeur*>(Base(0));
  ASSERT_NE(Servie, nullptr);
  TRef<IErreur> Erreur;
  // A base made without the services has neither report template nor empty class; its titles,
  // which the tables make without the services, are emptied: sent as a stream, it is a base
  // without any of those built-in articles.
  RetirerServicesConversionNet();
  Servie->Creer(FDossier.Fichier("Nue.vlt"), {}, Erreur);
  Verifier(Erreur);
  EXPECT_EQ(Servie->GetBaseXiVlt()->Table<TXiMaquetteReleve>()->NombreArticles(), 0);
  EXPECT_EQ(Servie->GetBaseXiVlt()->Table<TXiClasse>()->NombreArticles(), 0);
  Servie->GetBaseXiVlt()->Table<TXiCivilite>()->Vider();
  Servie->Ecrire(nullptr, nullptr, Erreur);
  Verifier(Erreur);
  Servie->GetHookEcritureDirecte()();
  TBinaryFormatter Flux(nullptr, true);
  Servie->EcrireFichiersDansFlux(&Flux, false);
  Servie->Decharger();

  PublierServicesConversionNet();
  const String Nom = FDossier.Fichier("Predefinis.vlt");
  Servie->Creer(Nom, {}, Erreur);
  Verifier(Erreur);
  const auto Compter = [&](auto* ATable) { return ATable->NombreArticles(); };
  TBaseXiVlt* Xi = Servie->GetBaseXiVlt();
  auto* Civilites = Xi->Table<TXiCivilite>();
  ASSERT_EQ(Civilites->NombreArticles(), 4);
  EXPECT_EQ(Civilites->NumerosCivilitesPredefinies.Count(), 4);
  EXPECT_NE(Civilites->ChercherParNom(u"M. et Mme"), 0u);
  ASSERT_EQ(Compter(Xi->Table<TXiMaquetteReleve>()), 1);
  const Cardinal Standard = Xi->Table<TXiMaquetteReleve>()->GetNumeroMaquetteStandard();
  ASSERT_NE(Standard, 0u);
  EXPECT_EQ(Xi->Table<TXiMaquetteReleve>()->Lire(Standard).Libelle, u"Standard");
  auto* Classes = Xi->Table<TXiClasse>();
  ASSERT_EQ(Classes->NombreArticles(), 1);
  const Cardinal Vide = Classes->NumeroClasseVide();
  ASSERT_NE(Vide, 0u);
  EXPECT_EQ(Classes->Lire(Vide).OrigineCreation, OCCL_Vide);
  EXPECT_EQ(Classes->Lire(Vide).NumeroMaquetteReleve, Standard);
  const std::vector<Cardinal> Compteurs{Civilites->CompteurIdent(), Xi->Table<TXiMaquetteReleve>()->CompteurIdent(),
                                        Classes->CompteurIdent()};

  EcrireEtRouvrir(Servie, Nom);
  Xi = Servie->GetBaseXiVlt();
  Civilites = Xi->Table<TXiCivilite>();
  Classes = Xi->Table<TXiClasse>();
  EXPECT_EQ(Civilites->NombreArticles(), 4);
  EXPECT_EQ(Civilites->NumerosCivilitesPredefinies.Count(), 4);
  EXPECT_EQ(Compter(Xi->Table<TXiMaquetteReleve>()), 1);
  ASSERT_EQ(Classes->NombreArticles(), 1);
  EXPECT_EQ(Classes->Lire(Classes->NumeroClasseVide()).OrigineCreation, OCCL_Vide);
  EXPECT_EQ(Classes->Lire(Classes->NumeroClasseVide()).NumeroMaquetteReleve,
            Xi->Table<TXiMaquetteReleve>()->GetNumeroMaquetteStandard());
  EXPECT_EQ((std::vector<Cardinal>{Civilites->CompteurIdent(), Xi->Table<TXiMaquetteReleve>()->CompteurIdent(),
                                   Classes->CompteurIdent()}),
            Compteurs);

  // The bare base received as a stream, the services published: nothing is made.
  Flux.GetFlux()->SetPosition(0);
  Servie->LireDepuisFlux(&Flux, nullptr, Erreur);
  Verifier(Erreur);
  Xi = Servie->GetBaseXiVlt();
  EXPECT_EQ(Xi->Table<TXiCivilite>()->NombreArticles(), 0);
  EXPECT_EQ(Compter(Xi->Table<TXiMaquetteReleve>()), 0);
  EXPECT_EQ(Xi->Table<TXiClasse>()->NombreArticles(), 0);
  EXPECT_EQ(Xi->Table<TXiClasse>()->NumeroClasseVide(), 0u);
  Servie->Decharger();
}

// With the services layer's conversion extension, the served base's first load makes the two
// built-in statuses, the default subject, the default teacher (through the teacher service,
// with its own login records), the 29 built-in meta-subjects and the 7 levels; once written,
// opening it again makes nothing more.
TEST_F(InstanciateurBaseServeur, LeProfesseurLaMatiereLesMetaMatieresEtLesNiveauxSontCreesAuPremierChargement) {
  auto* Servie = dynamic_cast<TVltNetBaseServeur*>(Base(0));
  ASSERT_NE(Servie, nullptr);
  TRef<IErreur> Erreur;
  const String Nom = FDossier.Fichier("Professeurs.vlt");
  Servie->Creer(Nom, {}, Erreur);
  Verifier(Erreur);
  const auto Etat = [&] {
    TBaseXiVlt* Xi = Servie->GetBaseXiVlt();
    const auto* Professeurs = Xi->Table<TXiProfesseur>();
    const auto* Matieres = Xi->Table<TXiMatiere>();
    const auto* Statuts = Xi->Table<TXiStatut>();
    return std::vector<Cardinal>{Professeurs->NombreArticles(),
                                 Professeurs->CompteurIdent(),
                                 Professeurs->IdentDeNumero(Professeurs->NumeroProfesseurVide()),
                                 Matieres->NombreArticles(),
                                 Matieres->IdentDeNumero(Matieres->NumeroMatiereVide()),
                                 Statuts->NombreArticles(),
                                 Statuts->IdentDeNumero(Statuts->GetStatutDefinitif()),
                                 Xi->Table<TXiMetaMatiere>()->NombreArticles(),
                                 Xi->Table<TXiMetaMatiere>()->CompteurIdent(),
                                 Xi->Table<TXiNiveau>()->NombreArticles(),
                                 Xi->Table<TXiNiveau>()->CompteurIdent()};
  };
  const std::vector<Cardinal> Premier = Etat();
  EXPECT_EQ(Premier[0], 1u);
  EXPECT_NE(Premier[2], 0u);
  EXPECT_EQ(Premier[3], 1u);
  EXPECT_NE(Premier[4], 0u);
  EXPECT_EQ(Premier[5], 2u);
  EXPECT_NE(Premier[6], 0u);
  EXPECT_EQ(Premier[7], 29u);
  EXPECT_EQ(Premier[9], 7u);
  const auto* Professeurs = Servie->GetBaseXiVlt()->Table<TXiProfesseur>();
  const TypeProfesseur Defaut = Professeurs->Lire(Professeurs->NumeroProfesseurVide());
  EXPECT_NE(Defaut.NumeroAuthentifiant, 0u);
  EXPECT_NE(Defaut.NumeroContraintes, 0u);

  EcrireEtRouvrir(Servie, Nom);
  EXPECT_EQ(Etat(), Premier);
  Servie->Decharger();
}

// With the services layer's conversion extension, the served base's first load makes the built-in
// course labels, modalities, modes and homework models, the empty class part and the empty
// relaxation (both in the empty class); once written, opening it again makes nothing more.
TEST_F(InstanciateurBaseServeur, LesLibellesModalitesEtPartiesVidesSontCreesAuPremierChargement) {
  auto* Servie = dynamic_cast<TVltNetBaseServeur*>(Base(0));
  ASSERT_NE(Servie, nullptr);
  TRef<IErreur> Erreur;
  const String Nom = FDossier.Fichier("Libelles.vlt");
  Servie->Creer(Nom, {}, Erreur);
  Verifier(Erreur);
  const auto Etat = [&] {
    TBaseXiVlt* Xi = Servie->GetBaseXiVlt();
    const auto* Modalites = Xi->Table<TXiModalite>();
    const auto* Parties = Xi->Table<TXiPartieDeClasse>();
    const auto* Assouplissements = Xi->Table<TXiRelationAssouplissementMatiereRessource>();
    return std::vector<Cardinal>{Xi->Table<TXiLibelleCours>()->NombreArticles(),
                                 Modalites->NombreArticles(),
                                 Modalites->IdentDeNumero(Modalites->NumeroModaliteVide()),
                                 Modalites->IdentDeNumero(Modalites->NumeroModaliteCG()),
                                 Xi->Table<TXiModaliteAffectation>()->NombreArticles(),
                                 Xi->Table<TXiModaliteService>()->NombreArticles(),
                                 Xi->Table<TXiModeleTravailAFaire>()->NombreArticles(),
                                 Parties->NombreArticles(),
                                 Parties->IdentDeNumero(Parties->NumeroPartieVide()),
                                 Assouplissements->NombreArticles(),
                                 Assouplissements->IdentDeNumero(Assouplissements->NumeroAssouplissementVide())};
  };
  const std::vector<Cardinal> Premier = Etat();
  EXPECT_EQ(Premier[0], 3u);
  EXPECT_EQ(Premier[1], 2u);
  EXPECT_NE(Premier[2], 0u);
  EXPECT_NE(Premier[3], 0u);
  EXPECT_EQ(Premier[4], 2u);
  EXPECT_EQ(Premier[5], 3u);
  EXPECT_EQ(Premier[6], 5u);
  EXPECT_EQ(Premier[7], 1u);
  EXPECT_NE(Premier[8], 0u);
  EXPECT_EQ(Premier[9], 1u);
  EXPECT_NE(Premier[10], 0u);
  TBaseXiVlt* Xi = Servie->GetBaseXiVlt();
  const auto* Parties = Xi->Table<TXiPartieDeClasse>();
  EXPECT_EQ(Parties->Lire(Parties->NumeroPartieVide()).NumeroClasse, Xi->Table<TXiClasse>()->NumeroClasseVide());

  EcrireEtRouvrir(Servie, Nom);
  EXPECT_EQ(Etat(), Premier);
  Servie->Decharger();
}

// Both kinds of correspondence written on a served base are found again once it is written and
// opened again: the timetabling product's resource naming the default teacher by his ident, and
// a workspace identifier of a login held ciphered.
TEST_F(InstanciateurBaseServeur, LesCorrespondancesReviennentApresUnRedemarrage) {
  auto* Servie = dynamic_cast<TVltNetBaseServeur*>(Base(0));
  ASSERT_NE(Servie, nullptr);
  TRef<IErreur> Erreur;
  const String Nom = FDossier.Fichier("Correspondances.vlt");
  Servie->Creer(Nom, {}, Erreur);
  Verifier(Erreur);
  TBaseXiVlt* Xi = Servie->GetBaseXiVlt();
  const auto* Professeurs = Xi->Table<TXiProfesseur>();
  const Cardinal IdentProfesseur = Professeurs->IdentDeNumero(Professeurs->NumeroProfesseurVide());
  ASSERT_NE(IdentProfesseur, 0u);
  {
    auto* Correspondances = Xi->Table<TXiCorrespondance>();
    TypeCorrespondance C{};
    Correspondances->InitialiserContenu(C);
    C.IdentVLT = IdentProfesseur;
    C.Libelle1KrT = u"DUPONT";
    C.Libelle2KrT = u"Jean";
    C.Genre = ProfKrT;
    Correspondances->Creer(C);
    auto* Ent = Xi->Table<TXiCorrespondanceENT>();
    TypeCorrespondanceENT E{};
    Ent->InitialiserContenu(E);
    E.IdentVELTRAC.SetValeur(u"jdupont");
    E.GenreRessource = GRCE_Professeur;
    E.IdentENT = u"ent-42";
    Ent->Creer(E);
  }
  EcrireEtRouvrir(Servie, Nom);
  Xi = Servie->GetBaseXiVlt();
  const auto* Correspondances = Xi->Table<TXiCorrespondance>();
  const TCardinalDynArray Trouvees = Correspondances->CorrespondancesDeRessource(ProfKrT, IdentProfesseur);
  ASSERT_EQ(Trouvees.size(), 1u);
  const TypeCorrespondance C = Correspondances->Lire(Trouvees[0]);
  EXPECT_EQ(C.Libelle1KrT, u"DUPONT");
  EXPECT_EQ(C.Libelle2KrT, u"Jean");
  const auto* Ent = Xi->Table<TXiCorrespondanceENT>();
  EXPECT_EQ(Ent->NombreArticles(), 1u);
  TypeCorrespondanceENT Cle{};
  Cle.IdentVELTRAC.SetValeur(u"jdupont");
  Cle.GenreRessource = GRCE_Professeur;
  Cle.IdentENT = u"ent-42";
  EXPECT_NE(Ent->NumeroDeCle(Ent->FIndexCle, Cle), 0u);
  Servie->Decharger();
}

// With the services layer's conversion extension, the served base's first load makes the unnamed
// forecast class; written and opened again, it keeps that one and makes no other.
TEST_F(InstanciateurBaseServeur, LaClassePrevisionnelleSansNomEstCreeeAuPremierChargement) {
  auto* Servie = dynamic_cast<TVltNetBaseServeur*>(Base(0));
  ASSERT_NE(Servie, nullptr);
  TRef<IErreur> Erreur;
  const String Nom = FDossier.Fichier("ClassesPrev.vlt");
  Servie->Creer(Nom, {}, Erreur);
  Verifier(Erreur);
  const auto Etat = [&] {
    const auto* Classes = Servie->GetBaseXiVlt()->Table<TXiClassePrev>();
    return std::vector<Cardinal>{Classes->NombreArticles(), Classes->CompteurIdent(),
                                 Classes->IdentDeNumero(Classes->NumeroClassePrevParDefaut())};
  };
  const std::vector<Cardinal> Premier = Etat();
  EXPECT_EQ(Premier[0], 1u);
  EXPECT_NE(Premier[2], 0u);
  const auto* Classes = Servie->GetBaseXiVlt()->Table<TXiClassePrev>();
  EXPECT_EQ(Classes->Lire(Classes->NumeroClassePrevParDefaut()).Nom, u"");

  EcrireEtRouvrir(Servie, Nom);
  EXPECT_EQ(Etat(), Premier);
  Servie->Decharger();
}

// A class of a level with its constraints, and a student with a civility and an address, come
// back after the served base is written and opened again, twice: the levels and the classes'
// constraints are stored, so the class keeps the level its next saving requires.
TEST_F(InstanciateurBaseServeur, UneClasseEtUnEleveReviennentApresDeuxRedemarrages) {
  auto* Servie = dynamic_cast<TVltNetBaseServeur*>(Base(0));
  ASSERT_NE(Servie, nullptr);
  const String Nom = FDossier.Fichier("Ecole.vlt");
  TRef<IErreur> Erreur;
  Servie->Creer(Nom, {}, Erreur);
  Verifier(Erreur);
  test::AjouterClasseEtEleve(*Servie->GetBaseXiVlt());
  for (int Redemarrage = 1; Redemarrage <= 2; ++Redemarrage) {
    SCOPED_TRACE(Redemarrage);
    EcrireEtRouvrir(Servie, Nom);
    test::VerifierClasseEtEleve(*Servie->GetBaseXiVlt());
  }
  Servie->Decharger();
}

TEST_F(InstanciateurBaseServeur, UneBaseAuxiliaireNEstJamaisPublieeNiServie) {
  // A base file written by the served base, which is then unloaded.
  const String Nom = FDossier.Fichier("Import.vlt");
  TRef<IErreur> Erreur;
  Base(0)->Creer(Nom, {}, Erreur);
  Verifier(Erreur);
  Base(0)->Ecrire(nullptr, nullptr, Erreur);
  Verifier(Erreur);
  Base(0)->Decharger();
  FInterlocuteur->FLoginsALaPublication.clear();

  auto* Auxiliaire = dynamic_cast<TVltNetBaseAuxiliaire*>(Base(3));
  ASSERT_NE(Auxiliaire, nullptr);
  EXPECT_TRUE(Auxiliaire->EstAuxiliaire());
  EXPECT_FALSE(Auxiliaire->GetGenerationCommandes());
  EXPECT_FALSE(Auxiliaire->GetHookEcritureDirecte());
  EXPECT_EQ(Auxiliaire->GetBaseXiVlt()->NumeroBase(), 3u);
  Auxiliaire->Ouvrir(Nom, {}, Erreur);
  Verifier(Erreur);
  EXPECT_EQ(Auxiliaire->GetModeOuverture(), GOF_LectureSeule);
  EXPECT_EQ(FEnvironnement->FInstanciateur->NetBasePubliee(), nullptr);
  EXPECT_TRUE(FInterlocuteur->FLoginsALaPublication.empty());
  TListeProxiesServicesInvocables* Liste = Auxiliaire->GetListeProxies();
  ASSERT_NE(Liste, nullptr);
  EXPECT_EQ(Liste->GetGestionDonneesAnnexes(), nullptr);
  EXPECT_TRUE(Liste->ProxyRecense(IServiceAuthentifiant::IID));
  EXPECT_TRUE(Liste->ProxyRecense(IServiceFichierExterne::IID));
  for (const TGUID& G : {IServiceBrennix::IID, IServiceFichiersHebergementServeur::IID, IServiceGestionProxies::IID})
    EXPECT_FALSE(Liste->ProxyRecense(G));

  // The served base beside it is published on its own.
  Base(0)->Creer(FDossier.Fichier("Ecole.vlt"), {}, Erreur);
  Verifier(Erreur);
  EXPECT_EQ(FEnvironnement->FInstanciateur->NetBasePubliee(), Base(0));
  EXPECT_EQ(FInterlocuteur->FListes, (std::set<TListeProxiesServicesInvocables*>{Base(0)->GetListeProxies()}));
}

// An instantiator whose lists raise once asked to, their services made.
class TInstanciateurListeEnEchec : public TInstanciateurBaseServeur {
 public:
  bool FEchec = false;

 protected:
  std::unique_ptr<TProxiesServicesLocauxVlt> CreerListeServices(TNetBaseVlt* ANetBase, TBaseXiVlt* ABaseXi,
                                                                bool AServie) override {
    auto Liste = TInstanciateurBaseServeur::CreerListeServices(ANetBase, ABaseXi, AServie);
    if (FEchec) throw Exception(u"Service en échec");
    return Liste;
  }
};

// A list whose making raises leaves the served base without a list, unpublished.
TEST_F(InstanciateurBaseServeur, UneListeEnEchecLaisseLaBaseSansListe) {
  const TRef<TInstanciateurListeEnEchec> Instanciateur = Creer<TInstanciateurListeEnEchec>();
  GetListeBases().SetInstanciateurBase(TRef<IInstanciateurBase>(Instanciateur.get()));
  auto* Servie = dynamic_cast<TVltNetBaseServeur*>(Base(0));
  ASSERT_NE(Servie, nullptr);
  TRef<IErreur> Erreur;
  Servie->Creer(FDossier.Fichier("Ecole.vlt"), {}, Erreur);
  Verifier(Erreur);
  ASSERT_NE(Servie->GetListeProxies(), nullptr);
  EXPECT_EQ(Instanciateur->NetBasePubliee(), Servie);

  Instanciateur->FEchec = true;
  EXPECT_THROW(Instanciateur->SurVidage(Servie), Exception);
  EXPECT_EQ(Servie->GetListeProxies(), nullptr);
  EXPECT_EQ(Servie->GetBaseXiVlt()->Services(), nullptr);
  EXPECT_EQ(Instanciateur->NetBasePubliee(), nullptr);
  EXPECT_TRUE(FInterlocuteur->FListes.empty());
  GetListeBases().Vider();
  GetListeBases().SetInstanciateurBase(TRef<IInstanciateurBase>(FEnvironnement->FInstanciateur.get()));
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

TEST(InfosAnneeScolaireDor, LesJoursDeLAnneeDeLaBaseDonnee) {
  InitialiserCore();
  auto Base = TBaseXi::Creer<TBaseXiVlt>(0);
  Base->ApresVidage();
  Base->Parametres<TParametresAnnee>()->SetPremiereEtDerniereDate(true, EncodeDate(2027, 7, 4), EncodeDate(2026, 9, 1));
  auto Infos = Creer<TInfosAnneeScolaireDor>();
  TDateTime Premier = 0, Dernier = 0;
  Infos->GetDatesAnneeScolaire(Base.get(), Premier, Dernier);
  EXPECT_EQ(Premier, EncodeDate(2026, 9, 1));
  EXPECT_EQ(Dernier, EncodeDate(2027, 7, 4));
  EXPECT_THROW(Infos->GetDatesAnneeScolaire(nullptr, Premier, Dernier), EInvalidCast);
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// What the services' and sub-subjects' lookups answer over a small school, told by idents (the
// record numbers are each reading's own): for each service, its key, family, attached services,
// teachers and kind; the services of the class, the group, the teacher and the sub-subject; a
// group service's part in each class; the subject's sub-subjects, the tolerant search and the
// exact one, each sub-subject's subject and label.
struct TIdentsEcole {
  Cardinal Classes[2], Groupe, Professeurs[2], Matiere, SousMatieres[2];
};

std::vector<std::vector<Cardinal>> ReponsesServicesEtSousMatieres(TBaseXiVlt& AXi, const TIdentsEcole& AI) {
  const TXiService& S = *AXi.Table<TXiService>();
  const TXiSousMatiere& SM = *AXi.Table<TXiSousMatiere>();
  const auto N = [](const auto* ATable, Cardinal AIdent) { return ATable->NumeroDeIdentExistant(AIdent); };
  const auto Idents = [&](const TXiClientServeur_& ATable, const TCardinalDynArray& ANumeros) {
    std::vector<Cardinal> R;
    for (const Cardinal X : ANumeros) R.push_back(ATable.IdentDeNumero(X));
    return R;
  };
  const TXiProfesseur* Profs = AXi.Table<TXiProfesseur>();
  const TXiMatiere* Matieres = AXi.Table<TXiMatiere>();
  const Cardinal Classe = N(AXi.Table<TXiClasse>(), AI.Classes[0]), Classe2 = N(AXi.Table<TXiClasse>(), AI.Classes[1]);
  const Cardinal Groupe = N(AXi.Table<TXiGroupe>(), AI.Groupe), Matiere = N(Matieres, AI.Matiere);
  std::vector<std::vector<Cardinal>> R;
  for (const Cardinal X : S.ListeNumerosParIdent()) {
    const TypeService L = S.Lire(X);
    R.push_back({L.Ident, S.IdentDeNumero(S.GetNumeroService(L.GenreService, L.NumeroMatiere, L.NumeroClasse,
                                                              L.NumeroGroupe, L.NumeroProfesseur)),
                 S.IdentDeNumero(S.GetNumeroServicePere(X)), S.IdentDeNumero(S.GetNumeroServicePereDuPere(X)),
                 S.IdentDeNumero(S.GetNumeroServiceRattachement(X)), S.IdentDeNumero(S.GetServiceSansClasse(X)),
                 S.IdentDeNumero(S.GetServiceDeGroupeDeClasse(X, Classe2)), Matieres->IdentDeNumero(S.GetNumeroMatiere(X)),
                 S.EstEnCoEnseignement(X), S.EstServiceDeGroupeDeClasse(X), S.EstServiceSansClasse(X), S.EstServiceFils(X)});
    R.push_back(Idents(S, S.GetListeServicesFils(X)));
    R.push_back(Idents(S, S.GetListeSousServicesEtFils(X)));
    R.push_back(Idents(S, S.GetEnsembleSousServices(X).GetTableau()));
    R.push_back(Idents(S, S.GetListeServicesRattaches(X)));
    R.push_back(Idents(*Profs, S.ProfesseursDuService(X, true)));
    R.push_back(Idents(*Profs, S.GetEnsembleProfesseurs(X).GetTableau()));
  }
  R.push_back(Idents(S, S.GetListeServicesDeClasse(Classe, true)));
  R.push_back(Idents(S, S.GetListeServicesDeGroupe(Groupe, true)));
  R.push_back(Idents(S, S.GetListeServicesDeProfesseur(N(Profs, AI.Professeurs[1]))));
  R.push_back(Idents(S, S.GetListeServicesDeSousMatiere(N(&SM, AI.SousMatieres[0]))));
  R.push_back(Idents(SM, SM.GetListeSousMatieresDeMatiere(Matiere)));
  R.push_back({SM.IdentDeNumero(SM.GetNumeroSousMatiereDeLibelle(Matiere, u"ALGEBRE", true)),
               SM.IdentDeNumero(SM.GetNumeroSousMatiereDeLibelle(Matiere, u"ALGEBRE", false)),
               SM.IdentDeNumero(SM.GetNumeroSousMatiere(Matiere, u"Géométrie"))});
  for (const Cardinal I : AI.SousMatieres)
    R.push_back({Matieres->IdentDeNumero(SM.GetNumeroMatiereMere(N(&SM, I))), SM.GetLibelleSousMatiere(N(&SM, I)) == u"Algèbre"});
  return R;
}

// A class's co-taught subject service with a sub-service of another teacher, a group's service
// with its parts in two classes, one part attached to the class's service: written and opened
// again twice, the served base's services and sub-subjects answer every lookup as before.
TEST_F(InstanciateurBaseServeur, LesServicesEtSousMatieresRepondentCommeAvantApresDeuxRedemarrages) {
  auto* Servie = dynamic_cast<TVltNetBaseServeur*>(Base(0));
  ASSERT_NE(Servie, nullptr);
  const String Nom = FDossier.Fichier("Services.vlt");
  TRef<IErreur> Erreur;
  Servie->Creer(Nom, {}, Erreur);
  Verifier(Erreur);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  test::AjouterClasseEtEleve(X);
  auto& Classes = *X.Table<TXiClasse>();
  const Cardinal Classe6A = Classes.ChercherParNomExact(u"6A");
  TypeClasse K = Classes.Lire(Classe6A);
  K.Nom = u"6B";
  TypeContraintesClasse C;
  X.Table<TXiContraintesClasse>()->InitialiserContenu(C);
  K.NumeroContraintes = X.Table<TXiContraintesClasse>()->Creer(C);
  const Cardinal Classe6B = Classes.Creer(K);
  Cardinal Curie = 0, Langevin = 0;
  GetServiceProfesseur(Servie->GetListeProxies())->Creer(u"Curie", u"Marie", Curie);
  GetServiceProfesseur(Servie->GetListeProxies())->Creer(u"Langevin", u"Paul", Langevin);
  TypeMatiere M;
  X.Table<TXiMatiere>()->InitialiserContenu(M);
  M.Code = u"MATHS";
  M.Libelle = u"Mathématiques";
  const Cardinal Maths = X.Table<TXiMatiere>()->Creer(M);
  M.Code = u"LAT";
  M.Libelle = u"Latin";
  const Cardinal Latin = X.Table<TXiMatiere>()->Creer(M);
  auto& SousMatieres = *X.Table<TXiSousMatiere>();
  const Cardinal Algebre = SousMatieres.Creer(TypeSousMatiere{0, Maths, u"Algèbre"});
  const Cardinal Geometrie = SousMatieres.Creer(TypeSousMatiere{0, Maths, u"Géométrie"});
  TypeGroupe G;
  X.Table<TXiGroupe>()->InitialiserContenu(G);
  G.NomVELTRAC = u"Latinistes";
  G.NomKRT = u"LAT";
  const Cardinal Groupe = X.Table<TXiGroupe>()->Creer(G);
  auto& Services = *X.Table<TXiService>();
  // A root (no father) is its own father.
  const auto Service = [&](TypeGenreService AGenre, Cardinal AMatiere, Cardinal AClasse, Cardinal AGroupe, Cardinal AProf,
                           Cardinal APere, Cardinal ARattachement = 0, bool ACoEnseignement = false) {
    const Cardinal R =
        test::CreerServiceEssai(Services, AGenre, AMatiere, AClasse, AGroupe, AProf, APere, ACoEnseignement, ARattachement);
    return APere == 0 ? test::RendreServiceRacine(Services, R) : R;
  };
  const Cardinal Maths6A = Service(GS_Matiere, Maths, Classe6A, 0, Curie, 0, 0, true);
  Service(GS_SousMatiere, Algebre, Classe6A, 0, Langevin, Maths6A);
  Service(GS_SousMatiere, Geometrie, Classe6A, 0, Curie, Maths6A);
  const Cardinal LatinGroupe = Service(GS_Matiere, Latin, 0, Groupe, Curie, 0);
  const Cardinal Latin6A = Service(GS_Matiere, Latin, Classe6A, Groupe, Curie, LatinGroupe, Maths6A);
  Service(GS_Matiere, Latin, Classe6B, Groupe, Curie, LatinGroupe);
  const auto IdentDe = [&](auto* ATable, Cardinal ANumero) { return ATable->IdentDeNumero(ANumero); };
  const TIdentsEcole I{{IdentDe(&Classes, Classe6A), IdentDe(&Classes, Classe6B)},
                       IdentDe(X.Table<TXiGroupe>(), Groupe),
                       {IdentDe(X.Table<TXiProfesseur>(), Curie), IdentDe(X.Table<TXiProfesseur>(), Langevin)},
                       IdentDe(X.Table<TXiMatiere>(), Maths),
                       {IdentDe(&SousMatieres, Algebre), IdentDe(&SousMatieres, Geometrie)}};
  const auto Avant = ReponsesServicesEtSousMatieres(X, I);
  // The lookups find what the school holds, so that answering "as before" says something.
  EXPECT_EQ(Services.GetServiceSansClasse(Latin6A), LatinGroupe);
  EXPECT_EQ(Services.GetListeServicesRattaches(Maths6A), TCardinalDynArray{Latin6A});
  EXPECT_EQ(Services.ProfesseursDuService(Maths6A, true).size(), 2u);
  EXPECT_EQ(SousMatieres.GetNumeroSousMatiereDeLibelle(Maths, u"ALGEBRE", true), Algebre);
  for (int Redemarrage = 1; Redemarrage <= 2; ++Redemarrage) {
    SCOPED_TRACE(Redemarrage);
    EcrireEtRouvrir(Servie, Nom);
    ASSERT_EQ(Servie->GetBaseXiVlt()->Table<TXiService>()->NombreArticles(), 6u);
    EXPECT_EQ(ReponsesServicesEtSousMatieres(*Servie->GetBaseXiVlt(), I), Avant);
  }
  Servie->Decharger();
}

// Through the proxies of the served base, the server's own call pins a label on a course for a
// week and makes the new row the current one; the same course and week again answers false and
// stores nothing.
TEST_F(InstanciateurBaseServeur, UneEtiquetteDeCoursParSemaineParLesProxiesDeLaBaseServie) {
  auto* Servie = dynamic_cast<TVltNetBaseServeur*>(Base(0));
  ASSERT_NE(Servie, nullptr);
  TRef<IErreur> Erreur;
  Servie->Creer(FDossier.Fichier("Etiquettes.vlt"), {}, Erreur);
  Verifier(Erreur);
  TBaseXiVlt* BaseXi = Servie->GetBaseXiVlt();
  ASSERT_NE(BaseXi->Services(), nullptr);
  TXiCours& LesCours = *BaseXi->Table<TXiCours>();
  TypeCours C;
  LesCours.InitialiserContenu(C);
  C.Ident = LesCours.CompteurIdent() + 1;
  C.DomaineCours = DomaineAnneeComplete;
  // A replacement course: tagged on any week (a normal one only where it does not run).
  C.StatutCours = EnseignementRemplacement;
  const Cardinal Cours = LesCours.CreerArticleSansControle(C);
  TypeEtiquetteCours E{};
  E.Raison = u"Sortie scolaire";
  const Cardinal Etiquette = BaseXi->Table<TXiEtiquetteCours>()->Creer(E);
  ASSERT_NE(Cours, 0u);
  ASSERT_NE(Etiquette, 0u);
  TXiRelationCoursEtiquette& Relations = *BaseXi->Table<TXiRelationCoursEtiquette>();
  const Cardinal Avant = Relations.NombreArticles();
  const Integer BaseAvant = GetNumeroBaseCourante();
  SetNumeroBaseCourante(0);

  EXPECT_TRUE(CreerRelationCoursEtiquette(Cours, Etiquette, 5));
  EXPECT_EQ(Relations.NombreArticles(), Avant + 1);
  const Cardinal Cree = Relations.Courant().NumeroArticleCourant();
  ASSERT_NE(Cree, 0u);
  EXPECT_EQ(Relations.Lire(Cree).NumeroCours, Cours);
  EXPECT_EQ(Relations.EtiquetteDeCoursEnSemaine(Cours, 5), Etiquette);

  EXPECT_FALSE(CreerRelationCoursEtiquette(Cours, Etiquette, 5));
  EXPECT_EQ(Relations.NombreArticles(), Avant + 1);
  EXPECT_EQ(Relations.Courant().NumeroArticleCourant(), Cree);
  SetNumeroBaseCourante(BaseAvant);
  Servie->Decharger();
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// A piece of the served base that notes what it is asked, and answers a state check.
class TTacheBaseEssai : public TObjetInterfacable, public virtual ITacheNetBaseServeur, public virtual IControleEtatApplication {
  QV_INTERFACES(TObjetInterfacable, ITacheNetBaseServeur, IControleEtatApplication)
 public:
  TTacheBaseEssai() : TObjetInterfacable(true) {}
  void Abonner(TNetBaseClientServeurVLT& ABase) override { FAppels.push_back(u"Abonner " + IntToStr(ABase.GetNumeroBase())); }
  void Desabonner() override { FAppels.push_back(u"Desabonner"); }
  void Relancer() override { FAppels.push_back(u"Relancer"); }
  void ControlerEtat(TRef<IResultat>& AResultat) override { AResultat = nullptr; }
  std::vector<String> FAppels;
};

// A state controller that keeps the checks it holds.
class TControleurEssai : public TObjetInterfacable, public virtual IControleurEtatApplication {
  QV_INTERFACES(TObjetInterfacable, IControleurEtatApplication)
 public:
  TControleurEssai() : TObjetInterfacable(true) {}
  Integer AjouterControle(TRef<IControleEtatApplication> AControle) override {
    FControles.push_back(AControle);
    return static_cast<Integer>(FControles.size()) - 1;
  }
  bool EnleverControle(IControleEtatApplication* AControle) override {
    return std::erase_if(FControles, [&](const auto& C) { return C.get() == AControle; }) > 0;
  }
  void VerifierAvantMiseEnService(TRef<IResultat>& AResultat) override {
    AResultat = nullptr;
    for (const auto& C : FControles) {
      TRef<IResultat> R;
      C->ControlerEtat(R);
      if (R) AResultat = R;
    }
  }
  void Abonner(TPublisher*) override {}
  void Desabonner(TPublisher*) override {}
  std::unique_ptr<TListeMessagesParDestinataire> GetMessages(const std::vector<String>&, Byte, Cardinal) override {
    return {};
  }
  void AjouterMessagePourSPR(const String&, TRef<IResultat>) override {}
  void AjouterMessage(const String&, Byte, Cardinal, TRef<IResultat>) override {}
  std::vector<TRef<IControleEtatApplication>> FControles;
};

// The served base opens exclusively, owns its provider and its pieces, tied to it while it is
// loaded with the check of its file's location; an auxiliary base in slot 2 opens read-only
// and gets none.
TEST_F(InstanciateurBaseServeur, LaBaseServiePorteSesTachesEtUneBaseAuxiliaireAucune) {
  const TRef<TControleurEssai> Controleur = Creer<TControleurEssai>();
  TSingletonDictionnaireExtensions::AjouterExtension(IControleurEtatApplication::IID,
                                                     TRef<IInterface>(static_cast<IControleurEtatApplication*>(Controleur.get())));
  TControleEmplacementBase::DefinirGenreLecteur([](const String&) { return DRIVE_REMOTE; });
  TRef<TTacheBaseEssai> Tache;
  Integer Fabriques = 0;
  FEnvironnement->FInstanciateur->AjouterFabriqueTache([&](TVltNetBaseServeur&) {
    ++Fabriques;
    Tache = Creer<TTacheBaseEssai>();
    return TRef<ITacheNetBaseServeur>(Tache.get());
  });
  const String Nom = FDossier.Fichier("Ecole.vlt");
  auto* Servie = dynamic_cast<TVltNetBaseServeur*>(Base(0));
  ASSERT_NE(Servie, nullptr);
  ASSERT_TRUE(Tache);
  EXPECT_TRUE(Supports<IFournisseurFichiersExternes>(Servie->GetFournisseurFichiersExternes().get()));
  EXPECT_TRUE(Tache->FAppels.empty());

  TRef<IErreur> Erreur;
  Servie->Creer(Nom, {}, Erreur);
  Verifier(Erreur);
  EXPECT_EQ(Servie->GetModeOuverture(), GOF_LectureEcritureExclusive);
  EXPECT_EQ(Tache->FAppels, (std::vector<String>{u"Abonner 0", u"Relancer"}));
  ASSERT_TRUE(Servie->GetControleEmplacement());
  EXPECT_EQ(Servie->GetControleEmplacement()->GetNomFichier(), Nom);
  EXPECT_EQ(Controleur->FControles.size(), 2u);
  // The advice names the base on its network drive.
  TRef<IResultat> Conseil;
  Controleur->VerifierAvantMiseEnService(Conseil);
  ASSERT_TRUE(Conseil);
  EXPECT_NE(Conseil->GetMessage().find(u"Ecole"), String::npos);

  test::TEnvironnementBasesServeur::EcrireEtDecharger(Servie);
  EXPECT_EQ(Tache->FAppels.back(), u"Desabonner");
  EXPECT_TRUE(Controleur->FControles.empty());
  EXPECT_FALSE(Servie->GetControleEmplacement());
  Tache->FAppels.clear();
  Servie->Ouvrir(Nom, {}, Erreur);
  Verifier(Erreur);
  EXPECT_EQ(Servie->GetModeOuverture(), GOF_LectureEcritureExclusive);
  EXPECT_EQ(Tache->FAppels, (std::vector<String>{u"Abonner 0", u"Relancer"}));
  EXPECT_EQ(Controleur->FControles.size(), 2u);
  test::TEnvironnementBasesServeur::EcrireEtDecharger(Servie);

  auto* Auxiliaire = dynamic_cast<TVltNetBaseAuxiliaire*>(Base(2));
  ASSERT_NE(Auxiliaire, nullptr);
  Auxiliaire->Ouvrir(Nom, {}, Erreur);
  Verifier(Erreur);
  EXPECT_EQ(Auxiliaire->GetModeOuverture(), GOF_LectureSeule);
  EXPECT_EQ(Fabriques, 1);
  EXPECT_TRUE(Controleur->FControles.empty());
  Auxiliaire->Decharger();

  TControleEmplacementBase::DefinirGenreLecteur({});
  TSingletonDictionnaireExtensions::SupprimerExtension(IControleurEtatApplication::IID);
}

// Each reading of the served base's data gives it a new school-base verifier, listed with the
// verifiables service, which is switched off; the verifier goes with the base's data.
TEST_F(InstanciateurBaseServeur, ChaqueLectureDonneUnVerificateurEtArreteLaVerificationAuRepos) {
  auto* Servie = dynamic_cast<TVltNetBaseServeur*>(Base(0));
  ASSERT_NE(Servie, nullptr);
  const String Nom = FDossier.Fichier("Verifiee.vlt");
  TRef<IErreur> Erreur;
  Servie->Creer(Nom, {}, Erreur);
  Verifier(Erreur);
  test::TEnvironnementBasesServeur::EcrireEtDecharger(Servie);
  TSingletonVerifiables::SetServiceActif(true);

  Servie->Ouvrir(Nom, {}, Erreur);
  Verifier(Erreur);
  const TRef<IVerifiable> Premier = Servie->GetVerifiable();
  auto* Vlt = dynamic_cast<TVerificateurBaseVlt*>(Premier.get());
  ASSERT_NE(Vlt, nullptr);
  EXPECT_EQ(Vlt->BaseXi(), Servie->GetBaseXi());
  EXPECT_EQ(Vlt->OptionsParDefaut(), TypeOptionsVerification{OV_AvecMessage});
  EXPECT_FALSE(TSingletonVerifiables::GetServiceActif());
  // Listed: taken out once, then put back.
  EXPECT_TRUE(TSingletonVerifiables::Enlever(TRef<IInterface>(Premier.get())));
  TSingletonVerifiables::Ajouter(TRef<IInterface>(Premier.get()));

  test::TEnvironnementBasesServeur::EcrireEtDecharger(Servie);
  EXPECT_FALSE(Servie->GetVerifiable());
  EXPECT_FALSE(Premier->GetVerificationActive());
  EXPECT_FALSE(TSingletonVerifiables::Enlever(TRef<IInterface>(Premier.get())));
  Servie->Ouvrir(Nom, {}, Erreur);
  Verifier(Erreur);
  ASSERT_TRUE(Servie->GetVerifiable());
  EXPECT_NE(Servie->GetVerifiable().get(), Premier.get());
  Servie->Decharger();

  // The school base's verifier asks for the product's school base.
  const std::unique_ptr<TBaseXiUtilisateurs> Autre = TBaseXi::Creer<TBaseXiUtilisateurs>(5, true);
  EXPECT_THROW(CreerVerificateurBaseVlt(Autre.get()), EInvalidCast);
}

}  // namespace
}  // namespace qv
