// The copies of the users base's groups and users and the rights precisions, through their
// services over a school base and a published users base: the synchronisations follow the users
// base's changes (a table of them), deleting a copy takes its precisions and its users' group
// with it, a transfer is all or nothing, and the precisions' table refuses what it must.
#include "school/services/people/ServiceCopieUtilisateur.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/objets/DictionnaireExtensions.h"
#include "school/services/people/I_ServiceAutorisationProfesseur.h"
#include "school/services/people/ServiceAuthentifiant.h"
#include "school/services/people/ServiceAutorisationProfesseur.h"
#include "school/services/people/ServicePrecisionDroit.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/people/ServicePrecisionDroit.interface.h"
#include "school/tables/parameters/TypesGenresVlt.h"
#include "school/tables/core/ClassesBaseXiVlt.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/people/TableDor_AutorisationProfesseur.h"
#include "school/tables/people/TableDor_CopieGroupeUtilisateur.h"
#include "school/tables/people/TableDor_CopieUtilisateur.h"
#include "school/tables/people/TableDor_PrecisionDroit.h"
#include "school/tables/lists/TableDor_Site.h"
#include "school/tables/timetable/TableDor_Salle.h"
#include "tables/ResultatOperationTableau.h"
#include "tests/support/school/services/core/AideServicesScolaires.h"
#include "tests/support/school/stored/people/AidePersonnesEssai.h"
#include "tests/support/users/AideBaseUtilisateurs.h"

namespace qv {
namespace {

class CopiesUtilisateurs : public essai::BaseUtilisateursEssai {
 protected:
  void SetUp() override {
    test::PreparerEleves(*FEcole);
    CreerServicesPersonnes(&FEnvironnement.FListe, nullptr, FEcole.get());
    Creer<TServiceAutorisationProfesseur>(&FEnvironnement.FListe, FEcole.get(), FEcole->Table<TXiAutorisationProfesseur>());
    FGroupes = GetServiceCopieGroupeUtilisateur(&FEnvironnement.FListe);
    FUtilisateurs = GetServiceCopieUtilisateur(&FEnvironnement.FListe);
    FPrecisions = GetServicePrecisionDroit(&FEnvironnement.FListe);
    Publier();
    FProfil = CreerProfil(u"Principal", u"49300");
    Profils().SetNumeroProfilCourant(FProfil);
    TypeSite S{};
    S.Nom = u"Site";
    FEcole->Table<TXiSite>()->SetNumeroSitePrincipal(FEcole->Table<TXiSite>()->Creer(S));
  }
  void TearDown() override { TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID); }
  void Publier() {
    TSingletonDictionnaireExtensions::AjouterExtension(
        IGestionBaseUtilisateurs::IID,
        TRef<IInterface>(Creer<essai::TGestionBaseUtilisateursEssai>(FBase.get()).get()));
  }

  TXiCopieGroupeUtilisateur& CopiesGroupe() { return *FEcole->Table<TXiCopieGroupeUtilisateur>(); }
  TXiCopieUtilisateur& Copies() { return *FEcole->Table<TXiCopieUtilisateur>(); }
  TXiPrecisionDroit& Precisions() { return *FEcole->Table<TXiPrecisionDroit>(); }

  Cardinal Salle(const char16_t* ANom) {
    TypeSalle S;
    FEcole->Table<TXiSalle>()->InitialiserContenu(S);
    S.Nom = ANom;
    return FEcole->Table<TXiSalle>()->Creer(S);
  }
  Cardinal CopieUtilisateur(const char16_t* ANom, Cardinal AOriginal = 0, Cardinal AGroupe = 0) {
    TypeCopieUtilisateur C{};
    C.Nom = ANom;
    C.NumeroOriginal = AOriginal;
    C.NumeroCopieGroupe = AGroupe;
    return Copies().Creer(C);
  }
  Cardinal CopieGroupe(const char16_t* ANom, Cardinal AOriginal = 0) {
    TypeCopieGroupeUtilisateur C{};
    C.Nom = ANom;
    C.NumeroOriginal = AOriginal;
    return CopiesGroupe().Creer(C);
  }
  Cardinal Precision(TypeGenrePrecisionDroitPour APour, Cardinal ANumeroPour, Cardinal ASalle,
                     TypeGenrePrecisionDroit AGenre = GPD_ReservationSalleHebdo) {
    Cardinal N = 0;
    FPrecisions->Creer(AGenre, {APour, ANumeroPour}, {GPDS_Salle, ASalle}, N);
    return N;
  }
  // The copy linked to that original (0: none), checked to bear the name.
  Cardinal CopieLiee(Cardinal AOriginal, const char16_t* ANom) {
    const Cardinal C = Copies().NumeroDeNumeroOriginal(AOriginal);
    if (C) {
      EXPECT_EQ(Copies().Lire(C).Nom, String(ANom));
    }
    return C;
  }
  void Synchroniser() {
    FGroupes->Synchroniser(false);
    FUtilisateurs->Synchroniser();
  }

  std::unique_ptr<TBaseXiVlt> FEcole = TBaseXi::Creer<TBaseXiVlt>(0);
  test::TEnvironnementServices FEnvironnement{FEcole.get()};
  TRef<IServiceCopieGroupeUtilisateur> FGroupes;
  TRef<IServiceCopieUtilisateur> FUtilisateurs;
  TRef<IServicePrecisionDroit> FPrecisions;
  Cardinal FProfil = 0;
};

TEST_F(CopiesUtilisateurs, LesSynchronisationsSuiventLesChangementsDeLaBaseDesUtilisateurs) {
  const Cardinal Profs = CreerGroupe(u"Professeurs", GA_Consult);
  const Cardinal Durand = CreerUtilisateur(u"DURAND", u"durand");
  Affecter(FProfil, Durand, Profs);
  // A detached copy of the group's name is taken over; the user's copy is made with it.
  const Cardinal Ancienne = CopieGroupe(u"Professeurs");
  FGroupes->Synchroniser(true);
  EXPECT_EQ(CopiesGroupe().NumeroDeNumeroOriginal(Profs), Ancienne);
  const Cardinal CopieDurand = CopieLiee(Durand, u"DURAND");
  ASSERT_NE(CopieDurand, 0u);
  EXPECT_EQ(Copies().Lire(CopieDurand).NumeroCopieGroupe, Ancienne);

  struct TCas {
    const char* Changement;
    std::function<void()> Changer;
    std::function<void()> Verifier;
  };
  Cardinal Direction = 0, Martin = 0, CopieDirection = 0;
  const TCas Cas[] = {
      {"groupe renommé: sa copie garde son numéro et son ident",
       [&] {
         TypeGroupeUtilisateurs G = Groupes().Lire(Profs);
         G.Nom = u"Enseignants";
         Groupes().Modifier(Profs, G);
       },
       [&] {
         EXPECT_EQ(CopiesGroupe().Lire(Ancienne).Nom, u"Enseignants");
         EXPECT_EQ(CopiesGroupe().NumeroDeNumeroOriginal(Profs), Ancienne);
       }},
      {"utilisateur renommé: sa copie suit",
       [&] {
         TypeUtilisateur U = Utilisateurs().Lire(Durand);
         U.NomUtilisateur = u"DURANT";
         Utilisateurs().Modifier(Durand, U);
       },
       [&] { EXPECT_EQ(CopieLiee(Durand, u"DURANT"), CopieDurand); }},
      {"utilisateur dont le groupe n'a pas encore de copie: 0, puis la copie du groupe",
       [&] {
         Direction = CreerGroupe(u"Direction", GA_Consult);
         Martin = CreerUtilisateur(u"MARTIN", u"martin");
         Affecter(FProfil, Martin, Direction);
         FUtilisateurs->Synchroniser();
         EXPECT_EQ(Copies().Lire(CopieLiee(Martin, u"MARTIN")).NumeroCopieGroupe, 0u);
       },
       [&] {
         CopieDirection = CopiesGroupe().NumeroDeNumeroOriginal(Direction);
         ASSERT_NE(CopieDirection, 0u);
         EXPECT_EQ(Copies().Lire(CopieLiee(Martin, u"MARTIN")).NumeroCopieGroupe, CopieDirection);
       }},
      {"groupe supprimé: sa copie reste, détachée",
       [&] {
         for (Cardinal A : Affectations().AffectationsDeGroupe(Direction)) Affectations().Supprimer(A);
         Groupes().Supprimer(Direction);
       },
       [&] {
         ASSERT_TRUE(CopiesGroupe().ArticleExiste(CopieDirection));
         EXPECT_EQ(CopiesGroupe().Lire(CopieDirection).NumeroOriginal, 0u);
         EXPECT_EQ(Copies().Lire(CopieLiee(Martin, u"MARTIN")).NumeroCopieGroupe, 0u);
       }},
      {"nouveau groupe du même nom: il reprend la copie détachée",
       [&] { Direction = CreerGroupe(u"Direction", GA_Consult); },
       [&] { EXPECT_EQ(CopiesGroupe().NumeroDeNumeroOriginal(Direction), CopieDirection); }},
      {"utilisateur supprimé: sa copie reste, détachée, avec son groupe",
       [&] {
         for (Cardinal A : Affectations().AffectationsDeUtilisateur(Durand)) Affectations().Supprimer(A);
         Utilisateurs().Supprimer(Durand);
       },
       [&] {
         ASSERT_TRUE(Copies().ArticleExiste(CopieDurand));
         EXPECT_EQ(Copies().Lire(CopieDurand).NumeroOriginal, 0u);
         EXPECT_EQ(Copies().Lire(CopieDurand).NumeroCopieGroupe, Ancienne);
       }},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Changement);
    C.Changer();
    Synchroniser();
    C.Verifier();
  }
  // Synchronising again changes nothing.
  const Integer Groupes = CopiesGroupe().NombreArticles(), Utilisateurs = Copies().NombreArticles();
  Synchroniser();
  EXPECT_EQ(CopiesGroupe().NombreArticles(), Groupes);
  EXPECT_EQ(Copies().NombreArticles(), Utilisateurs);
}

TEST_F(CopiesUtilisateurs, UnUtilisateurSansCopiePrendLaCopieDetacheeDeSonNom) {
  // The users base holds one user of a name (it tells names apart ignoring case). Of two copies
  // of his name, he takes the detached one; the other, linked to a user gone, is detached.
  const Cardinal Perimee = CopieUtilisateur(u"DUPONT", 999);
  const Cardinal Detachee = CopieUtilisateur(u"DUPONT");
  const Cardinal A = CreerUtilisateur(u"DUPONT", u"dupont1");
  EXPECT_ANY_THROW(CreerUtilisateur(u"Dupont", u"dupont2"));
  FUtilisateurs->Synchroniser();
  EXPECT_EQ(Copies().NumeroDeNumeroOriginal(A), Detachee);
  EXPECT_EQ(Copies().Lire(Perimee).NumeroOriginal, 0u);
  // A new user of a name no copy bears gets a new copy.
  const Integer Avant = Copies().NombreArticles();
  const Cardinal B = CreerUtilisateur(u"NOUVEAU", u"nouveau");
  FUtilisateurs->Synchroniser();
  EXPECT_EQ(Copies().NombreArticles(), Avant + 1);
  EXPECT_NE(CopieLiee(B, u"NOUVEAU"), 0u);
}

TEST_F(CopiesUtilisateurs, SansBaseDesUtilisateursLesSynchronisationsEchouentSansRienChanger) {
  const Cardinal G = CopieGroupe(u"Vie scolaire", CreerGroupe(u"Vie scolaire", GA_Consult));
  const Cardinal U = CopieUtilisateur(u"LEROY", CreerUtilisateur(u"LEROY", u"leroy"), G);
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
  EXPECT_THROW(FGroupes->Synchroniser(true), Exception);
  EXPECT_THROW(FUtilisateurs->Synchroniser(), Exception);
  EXPECT_NE(CopiesGroupe().Lire(G).NumeroOriginal, 0u);
  EXPECT_NE(Copies().Lire(U).NumeroOriginal, 0u);
  EXPECT_EQ(Copies().Lire(U).NumeroCopieGroupe, G);
  Publier();  // for TearDown
}

TEST_F(CopiesUtilisateurs, SupprimerUneCopieDeGroupeLibereSesUtilisateursEtSesPrecisions) {
  const Cardinal G = CopieGroupe(u"Surveillants");
  const Cardinal U1 = CopieUtilisateur(u"A", 0, G), U2 = CopieUtilisateur(u"B", 0, G);
  const Cardinal S = Salle(u"B12");
  const Cardinal PG = Precision(GPDP_GroupeUtilisateur, G, S);
  const Cardinal PU = Precision(GPDP_Utilisateur, U1, S);
  // The table refuses the deletion while a user or a precision names it.
  EXPECT_ANY_THROW(CopiesGroupe().Supprimer(G));
  FGroupes->Supprimer(G);
  EXPECT_FALSE(CopiesGroupe().ArticleExiste(G));
  EXPECT_EQ(Copies().Lire(U1).NumeroCopieGroupe, 0u);
  EXPECT_EQ(Copies().Lire(U2).NumeroCopieGroupe, 0u);
  EXPECT_FALSE(Precisions().ArticleExiste(PG));
  EXPECT_TRUE(Precisions().ArticleExiste(PU));
  // A user copy goes with its own precisions.
  FUtilisateurs->Supprimer(U1);
  EXPECT_FALSE(Copies().ArticleExiste(U1));
  EXPECT_FALSE(Precisions().ArticleExiste(PU));
  EXPECT_THROW(FUtilisateurs->Supprimer(U1), EExceptionArticleInexistant);
  EXPECT_THROW(FGroupes->ModifierNom(G, u"X"), EExceptionArticleInexistant);
  FUtilisateurs->ModifierNom(U2, u"C");
  EXPECT_EQ(Copies().Lire(U2).Nom, u"C");
}

TEST_F(CopiesUtilisateurs, UnTransfertEstToutOuRien) {
  const Cardinal Ancien = CopieUtilisateur(u"ANCIEN"), Nouveau = CopieUtilisateur(u"NOUVEAU");
  const Cardinal S1 = Salle(u"S1"), S2 = Salle(u"S2");
  const Cardinal P1 = Precision(GPDP_Utilisateur, Ancien, S1);
  const Cardinal P2 = Precision(GPDP_Utilisateur, Ancien, S2);
  // The new one already holds that right on S2: nothing is transferred.
  const Cardinal Doublon = Precision(GPDP_Utilisateur, Nouveau, S2);
  EXPECT_ANY_THROW(FUtilisateurs->TransfererA(Ancien, Nouveau));
  EXPECT_EQ(Precisions().Lire(P1).Pour.NumeroPour, Ancien);
  EXPECT_EQ(Precisions().Lire(P2).Pour.NumeroPour, Ancien);
  // To itself: unchanged; once the duplicate is gone, both move and the old copy stays.
  FUtilisateurs->TransfererA(Ancien, Ancien);
  EXPECT_EQ(Precisions().GetListePrecisionsPour(GPDP_Utilisateur, Ancien), (TCardinalDynArray{P1, P2}));
  EXPECT_FALSE(FPrecisions->Supprimer(Doublon));
  FUtilisateurs->TransfererA(Ancien, Nouveau);
  EXPECT_EQ(Precisions().GetListePrecisionsPour(GPDP_Utilisateur, Nouveau), (TCardinalDynArray{P1, P2}));
  EXPECT_EQ(Copies().Lire(Ancien).Nom, u"ANCIEN");
  EXPECT_THROW(FUtilisateurs->TransfererA(Ancien, 0), EExceptionArticleInexistant);
  EXPECT_THROW(FUtilisateurs->TransfererA(0, Nouveau), EExceptionArticleInexistant);
}

TEST_F(CopiesUtilisateurs, LaTableDesPrecisionsRefuseCeQuElleDoit) {
  const Cardinal U = CopieUtilisateur(u"U"), S = Salle(u"S");
  const Cardinal P = Precision(GPDP_Utilisateur, U, S);
  // The same beneficiary may hold both kinds on one room, never one kind twice.
  EXPECT_NE(Precision(GPDP_Utilisateur, U, S, GPD_SuppressionCours), 0u);
  EXPECT_ANY_THROW(Precision(GPDP_Utilisateur, U, S));
  struct TCas {
    const char* Cas;
    TypePrecisionDroitPour Pour;
    TypePrecisionDroitSur Sur;
  };
  const TCas Refus[] = {
      {"bénéficiaire 0", {GPDP_Utilisateur, 0}, {GPDS_Salle, S}},
      {"objet 0", {GPDP_Utilisateur, U}, {GPDS_Salle, 0}},
      {"bénéficiaire absent de la table de son genre", {GPDP_GroupeUtilisateur, U + 50}, {GPDS_Salle, S}},
      {"objet absent de la table de son genre", {GPDP_Utilisateur, U}, {GPDS_Cours, S}},
  };
  const Integer Avant = Precisions().NombreArticles();
  for (const TCas& C : Refus) {
    SCOPED_TRACE(C.Cas);
    Cardinal N = 0;
    EXPECT_ANY_THROW(FPrecisions->Creer(GPD_ReservationSalleHebdo, C.Pour, C.Sur, N));
  }
  EXPECT_EQ(Precisions().NombreArticles(), Avant);
  // A user named by a precision cannot be deleted by the table; the array form counts successes.
  EXPECT_ANY_THROW(Copies().Supprimer(U));
  const Cardinal G = CopieGroupe(u"G");
  const TRef<IResultat> R = FPrecisions->ModifierTableauPour({P}, {GPDP_GroupeUtilisateur, G}, OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(R);
  EXPECT_EQ(Precisions().Lire(P).Pour.Genre, GPDP_GroupeUtilisateur);
  EXPECT_EQ(Precisions().GetListePrecisionsSur(GPDS_Salle, S).size(), 2u);
  EXPECT_THROW(FPrecisions->ModifierPour(999, {GPDP_Utilisateur, U}), EExceptionArticleInexistant);
  EXPECT_THROW(FPrecisions->Supprimer(999), EExceptionArticleInexistant);
  EXPECT_ANY_THROW(FPrecisions->SupprimerTableau({P, 999}, OOT_AnnulerSiErreur));
  EXPECT_TRUE(Precisions().ArticleExiste(P));
}

TEST_F(CopiesUtilisateurs, SupprimerUnProfilDeProfesseurSupprimeSesPrecisions) {
  TXiAutorisationProfesseur& Profils = *FEcole->Table<TXiAutorisationProfesseur>();
  TypeAutorisationProfesseur A;
  Profils.InitialiserContenu(A);
  A.Libelle = u"Remplaçants";
  const Cardinal Profil = Profils.Creer(A);
  const Cardinal P = Precision(GPDP_ProfilProfesseur, Profil, Salle(u"Labo"));
  GetServiceAutorisationProfesseur(&FEnvironnement.FListe)->Supprimer(Profil);
  EXPECT_FALSE(Profils.ArticleExiste(Profil));
  EXPECT_FALSE(Precisions().ArticleExiste(P));
}

}  // namespace
}  // namespace qv
