// The class councils' service reached over the network by its wire indexes on the served base's
// list: one client makes a council for a class of a session (its course unplaced, the class
// linked), the other logged-in client hears of it; a "SIMULATION" change of its colour answers
// and changes neither the base nor its file. A teacher outside a council's course is looked at
// by the server through a temporary link that neither the file nor the other client ever sees,
// also when the look raises.
#include <gtest/gtest.h>

#include <vector>

#include "core/base/Exception.h"
#include "school/services/assessment/FicheConseil.h"
#include "school/services/teaching/ServiceConseilDeClasse.interface.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/teaching/TableDor_ConseilDeClasse.h"
#include "school/tables/assessment/TableDor_SessionConseil.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "services/ServicesBase.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/program/bases/EntreeAppelEssai.h"

namespace qv {
namespace {

using essai::V;
using ConseilsDeClasseReseau = essai::EcoleServieParIndiceTest;

TEST_F(ConseilsDeClasseReseau, ConseilPourUneClasseParIndiceLAutreEstPrevenu) {
  TRef<ITransactionBase> Preparation = NiveauPreparation();
  TypeClasse C;
  Xi().Table<TXiClasse>()->InitialiserContenu(C);
  C.Ident = 7311;
  C.Nom = u"4C";
  C.Couleur = 4242;
  C.NumeroNiveau = Xi().Table<TXiNiveau>()->ListeNumeros().front();
  const Cardinal Classe = Xi().Table<TXiClasse>()->CreerArticleSansControle(C);
  TypeSessionConseil S;
  Xi().Table<TXiSessionConseil>()->InitialiserContenu(S);
  S.Ident = 7312;
  S.Libelle = u"Conseils T1";
  const Cardinal Session = Xi().Table<TXiSessionConseil>()->CreerArticleSansControle(S);
  Preparation->Valider();

  const auto Requete = [&](const char* AOperation, const std::vector<essai::TValeur>& AValeurs,
                           const TBytes& AAnnexes = {}) {
    const auto [Indice, Entree] = essai::EntreeOperation(*Liste(), IServiceConseilDeClasse::IID, AOperation, AValeurs);
    return essai::TEnvironnementServeurEssai::RequeteAppel(Liste()->IdentifiantReseau(), IServiceConseilDeClasse::IID,
                                                          Indice, Entree, AAnnexes);
  };
  const TXiConseilDeClasse& Conseils = *Xi().Table<TXiConseilDeClasse>();
  TEssai Resultat;
  const std::vector<TBytes> Creation = {
      Requete("NouveauAvecClasses", {V("ANumeroSession", Session), V("ATableauClasses", TCardinalDynArray{Classe})}),
  };
  ASSERT_EQ(Conseils.NombreArticles(), 0);
  const TBytes Essai = Requete("NouveauAvecClasses", {V("ANumeroSession", Session)}, {'S', 'I', 'M', 'U', 'L', 'A', 'T', 'I', 'O', 'N'});
  ASSERT_NO_FATAL_FAILURE(AppelerPuisEssayer(Creation, Essai, Resultat));
  ASSERT_EQ(Conseils.NombreArticles(), 1);
  const Cardinal K = Conseils.ListeNumeros().front();
  const TypeConseilDeClasse Conseil = Conseils.Lire(K);
  EXPECT_EQ(Conseil.NumeroSession, Session);
  EXPECT_EQ(Conseil.CouleurConseil, 4242u);
  const TypeCours Cours = Xi().Table<TXiCours>()->Lire(Conseil.NumeroCours);
  EXPECT_EQ(Cours.StatutCours, ConseilDeClasse);
  EXPECT_EQ(Cours.Place, 65535u);
  EXPECT_EQ(Xi().Table<TXiRelationCoursRessource>()->RessourcesDeGenreDeCours(Conseil.NumeroCours, TypeGenreRessource::Classe),
            TCardinalDynArray{Classe});
  // The dry run: answered, nothing of it left, the file untouched.
  EXPECT_FALSE(essai::ReponseException(Resultat.Reponse));
  EXPECT_EQ(Resultat.FichierAvant, Resultat.FichierApres);

  const std::vector<TBytes> Couleur = {
      Requete("ModifierCouleurConseil", {V("ANumeroConseilDeClasse", K), V("ACouleurConseil", Cardinal(77))}),
  };
  const TBytes EssaiCouleur = Requete("ModifierCouleurConseil", {V("ANumeroConseilDeClasse", K), V("ACouleurConseil", Cardinal(88))},
                                      {'S', 'I', 'M', 'U', 'L', 'A', 'T', 'I', 'O', 'N'});
  ASSERT_NO_FATAL_FAILURE(AppelerPuisEssayer(Couleur, EssaiCouleur, Resultat));
  EXPECT_EQ(Conseils.Lire(K).CouleurConseil, 77u);
  EXPECT_EQ(Resultat.FichierAvant, Resultat.FichierApres);
}

TEST_F(ConseilsDeClasseReseau, LienTemporaireDuDiagnosticNiDansLeFichierNiChezLAutreClient) {
  struct TPrepares {
    Cardinal Conseil = 0, Eclate = 0, Professeur = 0;
  };
  const TPrepares P = Preparer([&] {
    test::CreerProfilProfesseur(Xi(), u"Diagnostic");
    TXiProfesseur& Profs = *Xi().Table<TXiProfesseur>();
    const auto Prof = [&](Cardinal AIdent, const char16_t* ANom) {
      TypeProfesseur T;
      Profs.InitialiserContenu(T);
      T.Ident = AIdent;
      T.Nom = ANom;
      return Profs.CreerArticleSansControle(T);
    };
    const Cardinal T = Prof(7320, u"DURAND"), U = Prof(7321, u"MOREAU");
    const auto Session = [&](Cardinal AIdent, Cardinal ADureeParJour) {
      TypeSessionConseil S;
      Xi().Table<TXiSessionConseil>()->InitialiserContenu(S);
      S.Ident = AIdent;
      S.Libelle = AIdent == 7322 ? u"T1" : u"T2";
      S.PlacesParSequence = 2;
      S.DureeParJour = ADureeParJour;
      S.JoursDansSession = 5;
      S.PlacesDansSession = 100;
      S.DureeParDefaut = 2;
      return Xi().Table<TXiSessionConseil>()->CreerArticleSansControle(S);
    };
    // A council placed at 10 for 4 places with U, another at 11 where T is obligatory; and a
    // council of a session whose days have no length, on which the look raises.
    Cardinal Ident = 7330;
    const auto Conseil = [&](Cardinal ASession, Cardinal APlace, Cardinal AProfesseur, bool AObligatoire) {
      TypeCours C;
      Xi().Table<TXiCours>()->InitialiserContenu(C);
      C.Ident = ++Ident;
      C.StatutCours = ConseilDeClasse;
      C.Place = APlace;
      C.Duree = 4;
      C.Etat = Pose;
      C.Periode = SemaineAB;
      C.DomainePotentiel = DomaineAnneeComplete;
      const Cardinal Cours = Xi().Table<TXiCours>()->CreerArticleSansControle(C);
      TypeRelationCoursRessource R;
      Xi().Table<TXiRelationCoursRessource>()->InitialiserContenu(R);
      R.Ident = ++Ident;
      R.NumeroCours = Cours;
      R.GenreRessource = Professeur;
      R.NumeroRessource = AProfesseur;
      R.DomaineRelation = DomaineAnneeComplete;
      R.RessourceObligatoire = AObligatoire;
      Xi().Table<TXiRelationCoursRessource>()->CreerArticleSansControle(R);
      TypeConseilDeClasse K;
      Xi().Table<TXiConseilDeClasse>()->InitialiserContenu(K);
      K.Ident = ++Ident;
      K.NumeroSession = ASession;
      K.NumeroCours = Cours;
      return Xi().Table<TXiConseilDeClasse>()->CreerArticleSansControle(K);
    };
    const Cardinal S1 = Session(7322, 20), S2 = Session(7323, 0);
    const Cardinal K = Conseil(S1, 10, U, false);
    Conseil(S1, 11, T, true);
    return TPrepares{K, Conseil(S2, 10, U, false), T};
  });

  const auto Couleur = [&](Cardinal ACouleur) {
    const auto [Indice, Entree] = essai::EntreeOperation(
        *Liste(), IServiceConseilDeClasse::IID, "ModifierCouleurConseil",
        {V("ANumeroConseilDeClasse", P.Conseil), V("ACouleurConseil", ACouleur)});
    return essai::TEnvironnementServeurEssai::RequeteAppel(Liste()->IdentifiantReseau(), IServiceConseilDeClasse::IID,
                                                          Indice, Entree);
  };
  // The requests are made on the main thread, before the clients run.
  const TBytes Couleur77 = Couleur(77), Couleur78 = Couleur(78),
               Proxies = essai::TEnvironnementServeurEssai::RequeteProxies(Liste()->IdentifiantReseau(), 2);
  const TXiRelationCoursRessource& Liens = *Xi().Table<TXiRelationCoursRessource>();
  const Integer LiensAvant = Liens.NombreArticles();
  TypeDiagnosticsConseil Trouve;
  bool Leve = false;
  TBytes FichierAvant, FichierApres;
  std::vector<TBytes> Reponses;
  std::vector<TypeOrdreDecode> Notifications;
  FEnv->AvecClient(
      [&] {
        essai::TDeuxClients C;
        for (essai::TClientEssaiServeur* Client : {&C.A, &C.B}) {
          Client->Connecter(FEnv->FPort);
          essai::TEnvironnementServeurEssai::Loguer(*Client);
        }
        C.Proxies = C.Appeler(Proxies);
        Reponses.push_back(C.Appeler(Couleur77));
        Notifications.push_back(C.Notification());
        FichierAvant = test::LireOctetsFichier(FNom);
        FEnv->Pret();
        FEnv->AttendreVerification();
        FichierApres = test::LireOctetsFichier(FNom);
        // The next thing the other client hears of is the next change, alike in size to the
        // first: nothing of the temporary link came in between.
        Reponses.push_back(C.Appeler(Couleur78));
        Notifications.push_back(C.Notification());
      },
      [&] {
        // On the server's loop, between two messages, as a call of the council's service runs.
        auto* Service = dynamic_cast<TServicesBaseTransactionnel*>(GetServiceConseilDeClasse(Liste()).get());
        ASSERT_NE(Service, nullptr);
        Trouve = DiagnosticRessourceAuConseil(Service, Professeur, P.Professeur, TypeDiagnosticsConseil{DConseil, DConseilObligatoire},
                                              P.Conseil, true);
        try {
          DiagnosticRessourceAuConseil(Service, Professeur, P.Professeur, TypeDiagnosticsConseil{DConseil}, P.Eclate, true);
        } catch (const Exception&) {
          Leve = true;
        }
      });
  // The look did run on the temporary link: T's clash at 11, where he is obligatory.
  EXPECT_EQ(Trouve, (TypeDiagnosticsConseil{DConseil, DConseilObligatoire}));
  EXPECT_TRUE(Leve);
  EXPECT_EQ(Liens.NombreArticles(), LiensAvant);
  EXPECT_TRUE(Liens.NumerosRelationsDeCoursEtRessource(Xi().Table<TXiConseilDeClasse>()->Lire(P.Conseil).NumeroCours, Professeur,
                                                       P.Professeur)
                  .empty());
  EXPECT_EQ(FichierAvant, FichierApres);
  ASSERT_EQ(Reponses.size(), 2u);
  for (const TBytes& R : Reponses) EXPECT_FALSE(essai::ReponseException(R));
  ASSERT_EQ(Notifications.size(), 2u);
  EXPECT_FALSE(Notifications[0].Donnees.empty());
  EXPECT_EQ(Notifications[1].Donnees.size(), Notifications[0].Donnees.size());
  EXPECT_EQ(Xi().Table<TXiConseilDeClasse>()->Lire(P.Conseil).CouleurConseil, 78u);
}

}  // namespace
}  // namespace qv
