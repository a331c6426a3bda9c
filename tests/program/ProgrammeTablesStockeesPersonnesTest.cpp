// The built program keeps what a served base's people and companies tables hold across its restarts.
#include "tests/program/AideProgramme.h"
#include "school/services/assessment/ServiceSousFamille.interface.h"
#include "school/services/assessment/ServiceFamille.interface.h"
#include "school/services/assessment/ServiceRelationFamille.interface.h"
#include "school/services/assessment/ServiceFamilleGenerique.interface.h"
#include "school/services/life/ServicesListesEntreprises.h"
#include "school/services/people/I_ServiceEntreprise.h"
#include "school/services/life/I_ServiceMaitreDeStage.h"
#include "school/services/people/I_ServiceRelationEleveResponsable.h"
#include "school/services/people/I_ServiceResponsable.h"
#include "school/services/people/ServiceSituation.interface.h"
#include "school/services/lists/ServiceVille.interface.h"
#include "school/services/people/ServiceIntegriteVille.interface.h"
#include "school/services/people/ServiceSiegeSocial.interface.h"
#include "school/tables/life/TableDor_DomaineProfessionnel.h"
#include "school/tables/people/TableDor_Entreprise.h"
#include "school/tables/life/TableDor_FonctionEntreprise.h"
#include "school/tables/life/TableDor_MaitreDeStage.h"
#include "school/tables/life/TableDor_Metier.h"
#include "school/tables/people/TableDor_RelationEleveResponsable.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/life/TableDor_SecteurDActivite.h"
#include "school/tables/people/TableDor_SiegeSocial.h"
#include "school/tables/people/TableDor_Situation.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/core/Requetes_Places.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/lists/TableDor_Ville.h"

namespace qv {
namespace {

// The program's fixture under a suite of its own: each file's fixture is its own class.
class ProgrammeTablesStockeesPersonnes : public Programme {};

// A trade, a professional domain, a company function and a business sector made through the
// proxies by their wire indexes, the trade then renamed: all there once the program has served
// the base twice more, their tables bound to their stored layouts.
TEST_F(ProgrammeTablesStockeesPersonnes, ListesDesEntreprisesParLesProxiesGardeesApresRedemarrage) {
  // Declared outside the callback and captured by reference: the callback fills the list while the
  // base is open, and AppelerParIndiceEtArreter needs it once the callback has returned and its
  // locals, such as Liste and Metier, are gone.
  std::vector<TAppelParIndice> Appels;
  const fs::path Base = BaseCreeeParLaCommande([&Appels](TVltNetBaseServeur& AServie) {
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    Cardinal Metier = 0;
    // This trade is created directly rather than recorded, because the renaming recorded below
    // carries its number in its input: the number has to be known before that input can be built.
    GetServiceMetier(Liste)->Creer(u"Boulanger", Metier);
    const auto Appel = [&](const TGUID& AService, const char* AOperation, const std::vector<essai::TValeur>& AValeurs) {
      // The operation and its values are named by plain strings, which the compiler cannot check
      // against the interface, so a misspelt name shows only when the test runs. EntreeOperation
      // reads the proxy list, hence its place inside the callback. The binding holds its own
      // copies, which lets the input be moved into the list.
      auto [Indice, Entree] = essai::EntreeOperation(*Liste, AService, AOperation, AValeurs);
      Appels.push_back({AService, Indice, std::move(Entree)});
    };
    Appel(IServiceMetier::IID, "Creer", {essai::V("ALibelle", String(u"Pâtissier"))});
    // A recorded change must give a value other than the stored one, here Boulangère over
    // Boulanger: the check made on the replayed calls fails when the bytes before and after are
    // equal.
    Appel(IServiceMetier::IID, "ModifierLibelle",
          {essai::V("ANumeroMetier", Metier), essai::V("ALibelle", String(u"Boulangère"))});
    Appel(IServiceDomaineProfessionnel::IID, "Creer", {essai::V("ALibelle", String(u"Commerce"))});
    Appel(IServiceFonctionEntreprise::IID, "Creer", {essai::V("ANom", String(u"Gérant"))});
    Appel(IServiceSecteurDActivite::IID, "Creer", {essai::V("ALibelle", String(u"Bâtiment"))});
  });
  // A fatal assertion inside the helper returns from the helper alone. The macro makes such a
  // failure stop this test too, which would otherwise go on to read a base that never received the
  // calls.
  ASSERT_NO_FATAL_FAILURE(AppelerParIndiceEtArreter(Base, Appels, [](const TBytes& AAvant, const TBytes& AApres) {
    EXPECT_NE(AApres, AAvant);  // on disk at the answer
  }));

  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  // The field is passed as a pointer to member because the tables do not agree on its name:
  // Libelle for trades and domains, Nom for company functions. Labels come out in the order of
  // ListeNumeros, duplicates included, so the comparisons below check order and count as well as
  // content.
  const auto Libelles = [](const auto& ATable, auto AChamp) {
    std::vector<String> R;
    for (const Cardinal N : ATable.ListeNumeros()) R.push_back(ATable.Lire(N).*AChamp);
    return R;
  };
  // The renamed trade comes first, as it was created during the preparation, and the one created
  // by a replayed call follows. A third trade, or a leftover Boulanger, would fail the comparison.
  EXPECT_EQ(Libelles(*X.Table<TXiMetier>(), &TypeMetier::Libelle), (std::vector<String>{u"Boulangère", u"Pâtissier"}));
  EXPECT_EQ(Libelles(*X.Table<TXiDomaineProfessionnel>(), &TypeDomaineProfessionnel::Libelle),
            (std::vector<String>{u"Commerce"}));
  EXPECT_EQ(Libelles(*X.Table<TXiFonctionEntreprise>(), &TypeFonctionEntreprise::Nom), (std::vector<String>{u"Gérant"}));
  // The sector among the five built-in ones, of the user's origin.
  const auto& Secteurs = *X.Table<TXiSecteurDActivite>();
  bool Trouve = false;
  for (const Cardinal N : Secteurs.ListeNumeros()) {
    const TypeSecteurDActivite S = Secteurs.Lire(N);
    // Label and origin must match in the same record: a sector with the right label but another
    // origin does not count. Once true, Trouve stays true whatever the following sectors hold.
    Trouve = Trouve || (S.Libelle == u"Bâtiment" && S.OrigineCreation == OCSDA_Utilisateur);
  }
  EXPECT_TRUE(Trouve);
  // Checked while the base is still loaded, so before Decharger. A table added to this test has to
  // be added to the type list as well, or its stored layout goes unchecked.
  test::VerifierTablesStockees<TXiMetier, TXiDomaineProfessionnel, TXiFonctionEntreprise, TXiSecteurDActivite>(*Servie);
  Servie->Decharger();
}

// A guardian created through the proxies by wire index, another one linked to a student and
// given a mobile number the same way: all there once the program has served the base twice more,
// the guardians' tables bound to their stored layouts.
TEST_F(ProgrammeTablesStockeesPersonnes, ResponsablesParLesProxiesGardesApresRedemarrage) {
  std::vector<TAppelParIndice> Appels;
  const fs::path Base = BaseCreeeParLaCommande([&Appels](TVltNetBaseServeur& AServie) {
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    Cardinal Eleve = 0, Parent = 0;
    GetServiceEleve(Liste)->Creer(u"Lambert", u"Zoé", 42000, Eleve);
    // Marc Lambert and the student are created directly because the recorded calls need both
    // numbers: the link names the two of them, and the mobile number is set on the guardian.
    GetServiceResponsable(Liste)->Creer(u"Lambert", u"Marc", u"8 rue Verte", 0, Parent);
    const auto Appel = [&](const TGUID& AService, const char* AOperation, const std::vector<essai::TValeur>& AValeurs) {
      auto [Indice, Entree] = essai::EntreeOperation(*Liste, AService, AOperation, AValeurs);
      Appels.push_back({AService, Indice, std::move(Entree)});
    };
    Appel(IServiceResponsable::IID, "Creer",
          {essai::V("ANom", String(u"Fabre")), essai::V("APrenoms", String(u"Inès")),
           essai::V("AAdresse1", String(u"2 allée des Pins"))});
    Appel(IServiceRelationEleveResponsable::IID, "Creer",
          {essai::V("ANumeroEleve", Eleve), essai::V("ANumeroResponsable", Parent), essai::V("AResponsableLegal", Cardinal(1))});
    Appel(IServiceResponsable::IID, "ModifierTelephonePortable",
          {essai::V("ANumeroResponsable", Parent), essai::V("ATelephonePortable", String(u"0611223344"))});
  });
  ASSERT_NO_FATAL_FAILURE(AppelerParIndiceEtArreter(Base, Appels, [](const TBytes& AAvant, const TBytes& AApres) {
    EXPECT_NE(AApres, AAvant);  // on disk at the answer
  }));

  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const auto& Responsables = *X.Table<TXiResponsable>();
  const auto& Adresses = *X.Table<TXiCoordonnees>();
  // Zero stands for not found, and the two assertions after the loop rely on it. The guardians are
  // searched by name because Parent was local to the callback and Fabre was created by a replayed
  // call that left no number here.
  Cardinal Fabre = 0, Lambert = 0;
  for (const Cardinal N : Responsables.ListeNumeros()) {
    if (Responsables.Lire(N).Nom == u"Fabre") Fabre = N;
    if (Responsables.Lire(N).Nom == u"Lambert") Lambert = N;
  }
  ASSERT_NE(Fabre, 0u);
  ASSERT_NE(Lambert, 0u);
  const TypeResponsable F = Responsables.Lire(Fabre);
  // A guardian's record does not hold the address itself: it gives the number of a row in the
  // coordinates table, so this line checks the link and the row it leads to.
  EXPECT_EQ(Adresses.Lire(F.NumeroCoordonnees).Adresse1, u"2 allée des Pins");
  // The recorded creation passed a name, first names and an address, and no login. Numbers other
  // than zero therefore show that creating a guardian also attached both logins, and that the
  // links were kept.
  EXPECT_NE(F.NumeroAuthentifiant, 0u);
  EXPECT_NE(F.NumeroAuthentifiantENT, 0u);
  EXPECT_EQ(Adresses.Lire(Responsables.Lire(Lambert).NumeroCoordonnees).TelephonePortable.Numero, u"0611223344");
  const auto& Liens = *X.Table<TXiRelationEleveResponsable>();
  // The count is asserted fatally before front() is called, since front() on an empty list is
  // undefined behaviour. It also shows that the link was stored once. The value 1 read next is the
  // one passed as AResponsableLegal.
  ASSERT_EQ(Liens.GetListeRelationsDeResponsable(Lambert).size(), 1u);
  EXPECT_EQ(Liens.Lire(Liens.GetListeRelationsDeResponsable(Lambert).front()).ResponsableLegal, 1u);
  test::VerifierTablesStockees<TXiResponsable, TXiRelationEleveResponsable, TXiCoordonnees>(*Servie);
  Servie->Decharger();
}

// A family situation and a town made by a client through the proxies by their wire indexes,
// then renamed: both there once the program has served the base twice more, their tables bound to
// their stored layouts.
TEST_F(ProgrammeTablesStockeesPersonnes, SituationEtVilleParLesProxiesGardeesApresRedemarrage) {
  std::vector<TAppelParIndice> Appels;
  const fs::path Base = BaseCreeeParLaCommande([&Appels](TVltNetBaseServeur& AServie) {
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    Cardinal Situation = 0, Ville = 0;
    GetServiceSituation(Liste)->Creer(u"Marié", u"M", Situation);
    GetServiceVille(Liste)->Creer(u"Privas", 0, Ville);
    const auto Appel = [&](const TGUID& AService, const char* AOperation, const std::vector<essai::TValeur>& AValeurs) {
      auto [Indice, Entree] = essai::EntreeOperation(*Liste, AService, AOperation, AValeurs);
      Appels.push_back({AService, Indice, std::move(Entree)});
    };
    Appel(IServiceSituation::IID, "Creer",
          {essai::V("ALibelleLong", String(u"Pacsé")), essai::V("ALibelleCourt", String(u"P"))});
    // Each change targets the record made during the preparation, not the one made by the call
    // before it, whose number is unknown here. Marié thus receives the code 2, and Privas its
    // commune code below.
    Appel(IServiceSituation::IID, "ModifierCodeSconet",
          {essai::V("ANumeroSituation", Situation), essai::V("ACodeSconet", String(u"2"))});
    Appel(IServiceVille::IID, "Creer", {essai::V("ALibelle", String(u"Aubenas"))});
    Appel(IServiceVille::IID, "ModifierCodeCommuneInsee",
          {essai::V("ANumeroVille", Ville), essai::V("ACodeCommuneInsee", String(u"07186"))});
  });
  ASSERT_NO_FATAL_FAILURE(AppelerParIndiceEtArreter(Base, Appels, [](const TBytes& AAvant, const TBytes& AApres) {
    EXPECT_NE(AApres, AAvant);  // on disk at the answer
  }));

  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const TXiSituation& Situations = *X.Table<TXiSituation>();
  // The lookup by long label gives zero when nothing matches, hence the two assertions before the
  // records are read. Marié proves the replayed change, Pacsé the replayed creation.
  const Cardinal Marie = Situations.GetNumeroParLibelleLong(u"Marié"), Pacse = Situations.GetNumeroParLibelleLong(u"Pacsé");
  ASSERT_NE(Marie, 0u);
  ASSERT_NE(Pacse, 0u);
  EXPECT_EQ(Situations.Lire(Marie).CodeSconet, u"2");
  EXPECT_EQ(Situations.Lire(Pacse).LibelleCourt, u"P");
  const TXiVille& Villes = *X.Table<TXiVille>();
  std::vector<std::pair<String, String>> Lues;
  for (const Cardinal N : Villes.ListeNumeros()) Lues.emplace_back(Villes.Lire(N).Libelle, Villes.Lire(N).CodeCommuneInsee);
  // The whole list is compared, in order: Privas, from the preparation, then Aubenas, from the
  // replayed call. The commune code is text, so the leading zero of 07186 has to survive storage.
  // The change made to Privas must not have touched Aubenas.
  EXPECT_EQ(Lues, (std::vector<std::pair<String, String>>{{u"Privas", u"07186"}, {u"Aubenas", u""}}));
  test::VerifierTablesStockees<TXiSituation, TXiVille>(*Servie);
  Servie->Decharger();
}

// A company made during the preparation receives an address and a SIRET number through replayed
// calls, then a tutor, and a head office is created beside them. After the restarts the test
// follows the numbers from one table to another: company to coordinates, tutor to company, tutor
// to logins.
TEST_F(ProgrammeTablesStockeesPersonnes, EntrepriseEtTuteurParLesProxiesGardesApresRedemarrage) {
  std::vector<TAppelParIndice> Appels;
  const fs::path Base = BaseCreeeParLaCommande([&Appels](TVltNetBaseServeur& AServie) {
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    Cardinal Entreprise = 0;
    GetServiceEntreprise(Liste)->Creer(u"Atelier", Entreprise);
    const auto Appel = [&](const TGUID& AService, const char* AOperation, const std::vector<essai::TValeur>& AValeurs) {
      auto [Indice, Entree] = essai::EntreeOperation(*Liste, AService, AOperation, AValeurs);
      Appels.push_back({AService, Indice, std::move(Entree)});
    };
    Appel(IServiceEntreprise::IID, "ModifierAdresse1",
          {essai::V("ANumeroEntreprise", Entreprise), essai::V("AAdresse1", String(u"3 rue du Port"))});
    Appel(IServiceEntreprise::IID, "ModifierNoSIRET",
          {essai::V("ANumeroEntreprise", Entreprise), essai::V("ANoSIRET", String(u"12345678900011"))});
    // The tutor's creation carries the company's number, so the company must exist before this
    // input is built. No login is passed either, which matters for the checks on the logins below.
    Appel(IServiceMaitreDeStage::IID, "Creer",
          {essai::V("ANumeroEntreprise", Entreprise), essai::V("ANom", String(u"Durand")),
           essai::V("APrenoms", String(u"Anne"))});
    Appel(IServiceSiegeSocial::IID, "Creer", {essai::V("ANom", String(u"Groupe Nord"))});
  });
  ASSERT_NO_FATAL_FAILURE(AppelerParIndiceEtArreter(Base, Appels, [](const TBytes& AAvant, const TBytes& AApres) {
    EXPECT_NE(AApres, AAvant);  // on disk at the answer
  }));

  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const auto& Entreprises = *X.Table<TXiEntreprise>();
  // Exactly one company is expected, and the assertion has to come before front(), which needs a
  // list that is not empty.
  ASSERT_EQ(Entreprises.NombreArticles(), 1u);
  const TypeEntreprise E = Entreprises.Lire(Entreprises.ListeNumeros().front());
  EXPECT_EQ(E.RaisonSociale, u"Atelier");
  EXPECT_EQ(E.NoSIRET, u"12345678900011");
  // The link is tested before it is followed: a company whose coordinates number leads nowhere
  // stops the test here rather than in the read on the next line.
  ASSERT_TRUE(X.Table<TXiCoordonnees>()->ArticleExiste(E.NumeroCoordonnees));
  EXPECT_EQ(X.Table<TXiCoordonnees>()->Lire(E.NumeroCoordonnees).Adresse1, u"3 rue du Port");
  const auto& Tuteurs = *X.Table<TXiMaitreDeStage>();
  ASSERT_EQ(Tuteurs.NombreArticles(), 1u);
  const TypeMaitreDeStage M = Tuteurs.Lire(Tuteurs.ListeNumeros().front());
  EXPECT_EQ(M.Nom, u"Durand");
  // The tutor must still point to the company as it is numbered now, so the two tables are
  // compared with each other and not with a number remembered from the preparation.
  EXPECT_EQ(M.NumeroEntreprise, Entreprises.ListeNumeros().front());
  const auto& Logins = *X.Table<TXiAuthentifiant>();
  // The tutor carries two login numbers, and each must lead to a login of its own kind: swapping
  // them would fail both comparisons. Only the length of the ENT password, 6, is checked, because
  // its value was not given by the test.
  EXPECT_EQ(Logins.Lire(M.NumeroAuthentifiant).GenreAuthentifiant, GAut_Dorvan);
  EXPECT_EQ(Logins.Lire(M.NumeroAuthentifiantENT).GenreAuthentifiant, GAut_ENT);
  EXPECT_EQ(Logins.Lire(M.NumeroAuthentifiantENT).MotDePasse.Longueur(), 6);
  ASSERT_EQ(X.Table<TXiSiegeSocial>()->NombreArticles(), 1u);
  // Coordinates and logins are listed too, although no recorded call names their services: the
  // company's address and the tutor's logins are stored there.
  test::VerifierTablesStockees<TXiEntreprise, TXiMaitreDeStage, TXiSiegeSocial, TXiCoordonnees, TXiAuthentifiant>(*Servie);
  Servie->Decharger();
}

}  // namespace
}  // namespace qv
