// The helpers over the students' memberships: the wrappers of the relations' services over the
// families of calls, the removal of invalid class relations after a conversion, and the cursor
// placed on a student's class relation.
#include "tests/support/school/services/core/AideBaseCourante.h"
#include "tests/support/school/services/people/ServicesRelationRessourceEleveEssai.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <tuple>

#include "school/services/people/VltEleve.h"
#include "school/services/people/VltProfesseur.h"
#include "school/services/teaching/VltRelationRessourceEleve.h"
#include "school/tables/core/Requetes_EleveVlt.h"
#include "school/tables/people/TableDor_RegimeEleve.h"
#include "school/stored/people/CorrectionsApresChargement.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"
#include "tests/support/school/tables/core/AideTableEleves.h"
#include "tests/support/core/base/DossierTemporaire.h"
#include "tests/support/core/config/JournauxEssai.h"

namespace qv {
namespace test {
namespace {

using L = TCardinalDynArray;

class VltRelationRessourceEleve : public BaseCourante {
 protected:
  // The membership services' calls are recorded.
  void SetUp() override {
    BaseCourante::SetUp();
    Creer<TServiceRelationRessourceEleveEssai>(&FEnvironnement->FListe, FBase);
    Creer<TServiceRelationRessourceEleveDorEssai>(&FEnvironnement->FListe, FBase);
  }
  TXiRelationRessourceEleve& Relations() { return *FBase->Table<TXiRelationRessourceEleve>(); }
  Cardinal Ressource(TypeGenreRessource AGenre) {
    if (AGenre == Groupe) {
      TypeGroupe G{};
      G.Ident = 500 + FBase->Table<TXiGroupe>()->NombreArticles();
      G.NomKRT = G.NomVELTRAC = u"G" + IntToStr(static_cast<Integer>(G.Ident));
      return FBase->Table<TXiGroupe>()->CreerArticleSansControle(G);
    }
    TypeClasse K{};
    K.Ident = 600 + FBase->Table<TXiClasse>()->NombreArticles();
    K.Nom = u"K" + IntToStr(static_cast<Integer>(K.Ident));
    return FBase->Table<TXiClasse>()->CreerArticleSansControle(K);
  }
  // A relation written without the table's checks, as an older base may hold it.
  Cardinal Relation(TypeGenreRessource AGenre, Cardinal ARessource, Cardinal AEleve, TDateTime ADebut, TDateTime AFin) {
    TypeRelationRessourceEleve R{};
    R.Ident = 700 + Relations().NombreArticles();
    R.GenreRessource = AGenre;
    R.NumeroRessource = ARessource;
    R.NumeroEleve = AEleve;
    R.DateDebut = ADebut;
    R.DateFin = AFin;
    return Relations().CreerArticleSansControle(R);
  }
  const std::vector<TAppelEnregistre>& Appels() {
    return dynamic_cast<TServiceEnregistreur&>(
               *Supports<IServiceRelationRessourceEleve>(Liste()->GetService(IServiceRelationRessourceEleve::IID)).get())
        .Appels();
  }
};

// Each family of wrappers: true when the call returns; false when the service raises, answers
// an error result or is missing; nothing called for an empty array; the arrays' option passed.
TEST_F(VltRelationRessourceEleve, Enveloppes) {
  const Cardinal E = Eleve(u"Alpha"), G1 = Ressource(Groupe), G2 = Ressource(Groupe);
  const Cardinal Rel = Relation(Groupe, G1, E, 10, 20);
  TypeRelationRessourceEleve Modele = Relations().Lire(Rel);
  Modele.DateFin = 30;
  struct TCas {
    const char* Nom;
    std::function<bool()> Bon, Refuse;
    std::function<bool()> Vide;  // the array form with an empty array, when there is one
  };
  const TCas Cas[] = {
      {"ModifierRelationRessourceEleve", [&] { return ModifierRelationRessourceEleve(Rel, Modele); },
       [&] { return ModifierRelationRessourceEleve(9999, Modele); }, {}},
      {"AjouterEleveAuGroupe", [&] { return AjouterEleveAuGroupe(E, G2, 0, DateSansFin); },
       [&] { return AjouterEleveAuGroupe(9999, G2, 0, DateSansFin); }, {}},
      {"AjouterEleveAuTableauGroupesParService",
       [&] { return AjouterEleveAuTableauGroupesParService(E, {G1}, 40, 50); },
       [&] { return AjouterEleveAuTableauGroupesParService(E, {G1, 9999}, 60, 70); },
       [&] { return AjouterEleveAuTableauGroupesParService(E, {}, 0, 1); }},
      {"ModifierDateDebutTableauRelations", [&] { return ModifierDateDebutTableauRelations({Rel}, 5); },
       [&] { return ModifierDateDebutTableauRelations({Rel, 9999}, 6); },
       [&] { return ModifierDateDebutTableauRelations({}, 6); }},
      {"ModifierDateFinTableauRelations", [&] { return ModifierDateFinTableauRelations({Rel}, 35); },
       [&] { return ModifierDateFinTableauRelations({9999}, 36); },
       [&] { return ModifierDateFinTableauRelations({}, 36); }},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    EXPECT_TRUE(C.Bon());
    EXPECT_FALSE(C.Refuse());
    if (C.Vide) {
      const size_t Avant = Appels().size();
      EXPECT_TRUE(C.Vide());
      EXPECT_EQ(Appels().size(), Avant);
      EXPECT_EQ(Appels().back().Arguments.back(), double(OOT_ContinuerSiErreur));
    }
  }
  EXPECT_EQ(Relations().Lire(Rel).DateDebut, 6.0);  // done by the refused call's partial result
  EXPECT_EQ(Relations().Lire(Rel).DateFin, 35.0);
  // The partial result's other elements were done.
  EXPECT_EQ(Relations().NumerosRelationsDeRessource(G1, Groupe).size(), 3u);

  TSetupBaseXi::SetServices(FBase, nullptr);
  for (const TCas& C : Cas) EXPECT_FALSE(C.Bon()) << C.Nom;
  TSetupBaseXi::SetServices(FBase, Liste());
}

// After a conversion the class relations without class, without student or ending before they
// start are gone, each once; a current base keeps them.
TEST_F(VltRelationRessourceEleve, RelationsInvalidesApresConversion) {
  InstallerTraitementApresChargementRelationsRessourceEleve();
  const Cardinal E = Eleve(u"Alpha"), K = Ressource(Classe);
  for (bool Conversion : {false, true}) {
    SCOPED_TRACE(Conversion);
    const Cardinal SansClasse = Relation(Classe, 0, E, 0, DateSansFin);
    const Cardinal SansEleveEtInverse = Relation(Classe, K, 0, 50, 10);  // two conditions
    const Cardinal Inverse = Relation(Classe, K, E, 50, 10);
    const Cardinal Bonne = Relation(Classe, K, E, 60, DateSansFin);
    if (Conversion) FNetBase->AjouterEtat(EB_Conversion);
    CorrigerApresChargement(CreerVersion({21, 0, 0, 15}), *FNetBase);
    FNetBase->RetirerEtat(EB_Conversion);
    for (Cardinal N : {SansClasse, SansEleveEtInverse, Inverse}) EXPECT_EQ(Relations().ArticleExiste(N), !Conversion) << N;
    EXPECT_TRUE(Relations().ArticleExiste(Bonne));
    if (Conversion) {
      ASSERT_FALSE(Appels().empty());
      EXPECT_EQ(Appels().back().Operation, u"SupprimerTableau");
      EXPECT_EQ(Appels().back().Arguments.front(), 3.0);
    }
    for (Cardinal N : Relations().ListeNumeros()) Relations().Supprimer(N);
  }
  DefinirEtapeCorrection(ECC_RelationsRessourceEleve, {});
}

// After a conversion the group relations naming the reserved group, no group or no student are
// deleted, those reaching outside the school year brought back into it and those then ending
// before they start deleted; every deletion journalled once, after the copy of the file as
// read. A current base keeps them all as they were.
TEST_F(VltRelationRessourceEleve, RelationsGroupeNettoyeesApresConversion) {
  DossierTemporaire Dossier;
  { std::ofstream(Dossier.Chemin() / "Base.vlt") << "lu"; }
  FNetBase->SetNomFichier(Dossier.Fichier("Base.vlt"), false);
  TJournauxEssaiPublies Journaux;
  InstallerTraitementApresChargementRelationsRessourceEleve();
  FBase->Parametres<TParametresAnnee>()->SetPremiereEtDerniereDate(true, 300, 100);
  const Cardinal E = Eleve(u"Alpha"), Vide = Ressource(Groupe), G = Ressource(Groupe);
  FBase->Table<TXiGroupe>()->SetNumeroGroupeVide(Vide);
  // No call at all without group relations.
  EXPECT_EQ(RecadrerRelationsGroupeSurAnnee(*FNetBase, CreerVersion({21, 0, 0, 15})), 0);
  EXPECT_EQ(NettoyerRelationsGroupe(*FNetBase, CreerVersion({21, 0, 0, 15})), 0);
  EXPECT_TRUE(Appels().empty());
  for (bool Conversion : {false, true}) {
    SCOPED_TRACE(Conversion);
    Journaux->FEntrees.clear();
    const Cardinal AuVide = Relation(Groupe, Vide, E, 100, 300), SansGroupe = Relation(Groupe, 0, E, 100, 300);
    const Cardinal SansGroupeNiEleve = Relation(Groupe, 0, 0, 100, 300);  // counted twice, deleted once
    const Cardinal Large = Relation(Groupe, G, E, 50, 400), Bonne = Relation(Groupe, G, E, 150, 200);
    const Cardinal Inverse = Relation(Groupe, G, E, 200, 150);
    if (Conversion) FNetBase->AjouterEtat(EB_Conversion);
    CorrigerApresChargement(CreerVersion({21, 0, 0, 15}), *FNetBase);
    FNetBase->RetirerEtat(EB_Conversion);
    for (Cardinal N : {AuVide, SansGroupe, SansGroupeNiEleve, Inverse})
      EXPECT_EQ(Relations().ArticleExiste(N), !Conversion) << N;
    EXPECT_EQ(Relations().Lire(Large).DateDebut, Conversion ? 100.0 : 50.0);
    EXPECT_EQ(Relations().Lire(Large).DateFin, Conversion ? 300.0 : 400.0);
    EXPECT_EQ(Relations().Lire(Bonne).DateDebut, 150.0);
    EXPECT_EQ(Relations().Lire(Bonne).DateFin, 200.0);
    EXPECT_EQ(Journaux->FEntrees.size(), Conversion ? 4u : 0u);
    EXPECT_EQ(std::filesystem::exists(Dossier.Chemin() / "Base.lu-21.0.0.15.vlt"), Conversion);
    for (Cardinal N : Relations().ListeNumeros()) Relations().Supprimer(N);
  }
  // The counts: two invalid relations gathered three times; one relation starting before the
  // year and ending after it, one inverted.
  Relation(Groupe, Vide, E, 100, 300);
  Relation(Groupe, 0, 0, 100, 300);
  Relation(Groupe, G, E, 50, 400);
  Relation(Groupe, G, E, 200, 150);
  EXPECT_EQ(SupprimerRelationsGroupeInvalides(*FNetBase, CreerVersion({21, 0, 0, 15})), 3);
  EXPECT_EQ(RecadrerRelationsGroupeSurAnnee(*FNetBase, CreerVersion({21, 0, 0, 15})), 3);
  DefinirEtapeCorrection(ECC_RelationsRessourceEleve, {});
}

// A student's groups and classes over a span: a relation ending on the span's first day is in
// it, one starting the day after its last is not; a group of two relations is visited twice at
// once and once collected; the cursor is back where it was, also when the callback stops.
TEST_F(VltRelationRessourceEleve, GroupesEtClassesDeLEleveSurUnePeriode) {
  const Cardinal E = Eleve(u"Alpha"), G1 = Ressource(Groupe), G2 = Ressource(Groupe), G3 = Ressource(Groupe),
                 K = Ressource(Classe);
  Relation(Groupe, G1, E, 50, 100);
  Relation(Groupe, G1, E, 150, 300);
  Relation(Groupe, G2, E, 201, 300);
  Relation(Groupe, G3, E, 120, 130);
  Relation(Classe, K, E, 100, 200);
  TXiGroupe& Groupes = *FBase->Table<TXiGroupe>();
  ASSERT_TRUE(Groupes.Courant().Acceder(G2));
  struct TCas {
    bool Immediat;
    Cardinal Arret;  // the group whose visit stops the walk; 0: none
    L Attendus;      // the groups visited, ascending
  };
  for (const TCas& C : {TCas{true, 0, {G1, G1, G3}}, TCas{false, 0, {G1, G3}}, TCas{false, G1, {G1}}}) {
    SCOPED_TRACE(std::to_string(C.Immediat) + " " + std::to_string(C.Arret));
    L Vus;
    const bool Resultat = ParcourirGroupesDeLEleve(
        E,
        [&](void* AData) {
          EXPECT_EQ(AData, &Vus);
          Vus.push_back(Groupes.Courant().NumeroArticleCourant());
          return Vus.back() == C.Arret;
        },
        &Vus, C.Immediat, 100, 200);
    std::sort(Vus.begin(), Vus.end());
    EXPECT_EQ(Vus, C.Attendus);
    EXPECT_EQ(Resultat, C.Arret != 0);
    EXPECT_EQ(Groupes.Courant().NumeroArticleCourant(), G2);
  }
  L Classes;
  EXPECT_FALSE(ParcourirClassesDeLEleve(
      E, [&](void*) { return Classes.push_back(FBase->Table<TXiClasse>()->Courant().NumeroArticleCourant()), false; },
      nullptr, false, 201, 300));
  EXPECT_TRUE(Classes.empty());
  EXPECT_FALSE(ParcourirClassesDeLEleve(
      E, [&](void*) { return Classes.push_back(FBase->Table<TXiClasse>()->Courant().NumeroArticleCourant()), false; },
      nullptr, false, 200, 250));
  EXPECT_EQ(Classes, L{K});
  ASSERT_TRUE(TableEleves(*FBase)->Courant().Acceder(E));
  Cardinal Nombre = 0;
  EXPECT_FALSE(ParcourirGroupesDeLEleveCourant([&](void*) { return ++Nombre, false; }, nullptr, false, 100, 200));
  EXPECT_EQ(Nombre, 2u);
  EXPECT_FALSE(ParcourirGroupesDeLEleve(0, [](void*) { return true; }, nullptr, true, 100, 200));
}

TEST_F(VltRelationRessourceEleve, RelationClasseCourante) {
  FBase->Parametres<TParametresAnnee>()->SetPremiereEtDerniereDate(true, 45300, 45000);
  const TDateTime Debut = FBase->Parametres<TParametresAnnee>()->GetPremiereDate();
  const Cardinal E = Eleve(u"Alpha"), K = Ressource(Classe);
  const Cardinal Veille = Relation(Classe, K, E, Debut - 100, Debut - 1);
  test::TableEleves(*FBase)->Courant().Acceder(E);
  FBase->Table<TXiClasse>()->Courant().Acceder(K);
  EXPECT_FALSE(AccederRelationClasseCourante());  // ended the day before the year
  const Cardinal Courte = Relation(Classe, K, E, Debut, Debut + 10);
  const Cardinal Ouverte = Relation(Classe, K, E, Debut + 20, DateSansFin);
  EXPECT_TRUE(AccederRelationClasseCourante());
  EXPECT_EQ(Relations().Courant().NumeroArticleCourant(), Ouverte);
  EXPECT_TRUE(AccederDerniereRelationClasseSurPeriode(Debut, Debut + 5));
  EXPECT_EQ(Relations().Courant().NumeroArticleCourant(), Courte);
  EXPECT_TRUE(AccederDerniereRelationClasseSurPeriode(Debut - 50, Debut + 30));
  EXPECT_EQ(Relations().Courant().NumeroArticleCourant(), Ouverte);
  EXPECT_NE(Veille, 0u);
}

// The student queries and the texts built on them: his class at a date and over the year (the
// relation that ends latest), his groups at a date within his class membership, his regime, and
// his principal teachers.
TEST_F(VltRelationRessourceEleve, ClasseEtGroupesDeLEleveCourant) {
  FBase->Parametres<TParametresAnnee>()->SetPremiereEtDerniereDate(true, 45300, 45000);
  const TDateTime Debut = FBase->Parametres<TParametresAnnee>()->GetPremiereDate();
  const Cardinal E = Eleve(u"Alpha"), K1 = Ressource(Classe), K2 = Ressource(Classe);
  const Cardinal G1 = Ressource(Groupe), G2 = Ressource(Groupe), G3 = Ressource(Groupe);
  Relation(Classe, K1, E, Debut, Debut + 30);
  Relation(Classe, K2, E, Debut + 31, Debut + 200);
  Relation(Groupe, G1, E, Debut, Debut + 100);
  Relation(Groupe, G2, E, Debut + 50, Debut + 100);  // not yet on the date
  Relation(Groupe, G3, E, Debut + 5, Debut + 10);
  TRequetesEleveVlt& Requetes = *FBase->Requetes<TRequetesEleveVlt>();
  EXPECT_EQ(Requetes.GetClasseDeLEleveALaDate(E, Debut + 40), K2);
  EXPECT_EQ(Requetes.GetClasseDeLEleveALaDate(E, Debut - 1), 0u);
  EXPECT_EQ(Requetes.GetClasseDeLElevePourLaPeriode(E, Debut, Debut + 365), K2);
  EXPECT_EQ(Requetes.GetClasseDeLElevePourLaPeriode(E, Debut, Debut + 10), K1);
  EXPECT_TRUE(Requetes.EstEleveDuGroupeALaDate(E, G1, Debut + 100));
  EXPECT_FALSE(Requetes.EstEleveDuGroupeALaDate(E, G2, Debut + 40));

  test::TableEleves(*FBase)->Courant().Acceder(E);
  const String N1 = FBase->Table<TXiGroupe>()->Lire(G1).NomVELTRAC, N3 = FBase->Table<TXiGroupe>()->Lire(G3).NomVELTRAC;
  EXPECT_EQ(StrClasseEleveCourantALaDate(Debut + 40), FBase->Table<TXiClasse>()->Lire(K2).Nom);
  EXPECT_EQ(StrGroupesEleveCourantALaDate(u", ", Debut + 6), N1 + u", " + N3);
  EXPECT_EQ(StrGroupesEleveCourantALaDate(u", ", Debut + 40), N1);
  EXPECT_EQ(StrGroupesEleveCourantALaDate(u", ", Debut - 1), u"");

  // Principal teacher of his class of the year, the one that ends latest.
  TypeClasse C = FBase->Table<TXiClasse>()->Lire(K2);
  C.NumeroProfPrincipal2 = 3;
  FBase->Table<TXiClasse>()->ModifierArticleSansControle(K2, C);
  EXPECT_TRUE(EstProfPrincipalDeLEleveCourant(3));
  EXPECT_FALSE(EstProfPrincipalDeLEleveCourant(0));

  // The regime's label; a boarding one left out on demand, whatever its case.
  for (auto [Libelle, SansInternat, Attendu] :
       {std::tuple{u"interne", true, u""}, std::tuple{u"Interne-externé", false, u"(Interne-externé)"},
        std::tuple{u"Demi-pensionnaire", true, u"(Demi-pensionnaire)"}}) {
    TypeRegimeEleve R{};
    R.Ident = 800 + FBase->Table<TXiRegimeEleve>()->NombreArticles();
    R.LibelleLong = Libelle;
    TypeEleve L = test::TableEleves(*FBase)->Lire(E);
    L.ScolariteActive.NumeroRegimeEleve = FBase->Table<TXiRegimeEleve>()->CreerArticleSansControle(R);
    test::TableEleves(*FBase)->ModifierArticleSansControle(E, L);
    test::TableEleves(*FBase)->Courant().Acceder(E);
    EXPECT_EQ(StrRegimeEleveCourant(SansInternat, true), Attendu) << StringVersUtf8(Libelle);
  }
}

}  // namespace
}  // namespace test
}  // namespace qv
