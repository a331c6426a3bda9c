// The replacement requests' service: creation on the table's key and references, a record
// written over another keeping its ident, written or else created, the two setters, the letter
// cleared over an array, deletion leaving what a request names.
#include "tests/support/school/services/people/AideServicesEleves.h"

#include "school/services/timetable/ServiceInfosDemandeRemplacement.h"
#include "school/tables/communication/TableDor_LettreEnvoyee.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/timetable/TableDor_AnnulationCours.h"
#include "school/tables/timetable/TableDor_InfosDemandeRemplacement.h"

namespace qv {
namespace test {
namespace {

class ServiceInfosDemandeRemplacement : public ServicesEleves {
 protected:
  ServiceInfosDemandeRemplacement() {
    TypeCours C{};
    C.Ident = 900;
    const Cardinal Cours = FBase->Table<TXiCours>()->CreerArticleSansControle(C);
    TypeAnnulationCours A{};
    A.Ident = 901;
    A.NumeroCours = Cours;
    A.GenreCauseAnnulation = cacManuelle;
    FAnnulation = FBase->Table<TXiAnnulationCours>()->CreerArticleSansControle(A);
    FDupont = Professeur(902, u"DUPONT");
    FMartin = Professeur(903, u"MARTIN");
    TXiLettreEnvoyee::TEnregistrement L{};
    L.Ident = 904;
    FLettre = Lettres().CreerArticleSansControle(L);
  }
  Cardinal Professeur(Cardinal AIdent, const char16_t* ANom) {
    TypeProfesseur P{};
    P.Ident = AIdent;
    P.Nom = ANom;
    return FBase->Table<TXiProfesseur>()->CreerArticleSansControle(P);
  }
  TRef<IServiceInfosDemandeRemplacement> Service() { return GetServiceInfosDemandeRemplacement(Liste()); }
  Cardinal Demande(Cardinal ASemaine, Cardinal AProfesseur, Cardinal ALettre = 0, bool AExclu = false) {
    Cardinal N = 0;
    Service()->Creer(FAnnulation, ASemaine, AProfesseur, AExclu, ALettre, N);
    return N;
  }
  TypeInfosDemandeRemplacement Modele(Cardinal ASemaine, Cardinal AProfesseur) {
    TypeInfosDemandeRemplacement D{};
    D.NumeroAnnulation = FAnnulation;
    D.SemaineRemplacement = ASemaine;
    D.NumeroProfesseur = AProfesseur;
    return D;
  }
  TXiInfosDemandeRemplacement& Demandes() { return *FBase->Table<TXiInfosDemandeRemplacement>(); }
  TXiLettreEnvoyee& Lettres() { return *FBase->Table<TXiLettreEnvoyee>(); }

  Cardinal FAnnulation = 0, FDupont = 0, FMartin = 0, FLettre = 0;
};

TEST_F(ServiceInfosDemandeRemplacement, CreerSelonLaCleEtLesReferences) {
  const Cardinal N = Demande(12, FDupont, FLettre, true);
  const TypeInfosDemandeRemplacement D = Demandes().Lire(N);
  EXPECT_EQ(D.NumeroAnnulation, FAnnulation);
  EXPECT_EQ(D.SemaineRemplacement, 12u);
  EXPECT_EQ(D.NumeroProfesseur, FDupont);
  EXPECT_TRUE(D.EstProfesseurExclu);
  EXPECT_EQ(D.NumeroLettreEnvoyee, FLettre);
  // The same cancellation, week and teacher again is refused; another week is not.
  EXPECT_ANY_THROW(Demande(12, FDupont));
  EXPECT_NE(Demande(13, FDupont), 0u);
  // A cancellation or teacher that is 0 or absent, a letter absent: nothing written.
  for (const auto& [Annulation, Professeur, Lettre] :
       {std::tuple{Cardinal(0), FMartin, Cardinal(0)}, std::tuple{FAnnulation + 9, FMartin, Cardinal(0)},
        std::tuple{FAnnulation, Cardinal(0), Cardinal(0)}, std::tuple{FAnnulation, FMartin, FLettre + 9}}) {
    Cardinal Cree = 0;
    EXPECT_ANY_THROW(Service()->Creer(Annulation, 20, Professeur, false, Lettre, Cree));
  }
  EXPECT_EQ(Demandes().NombreArticles(), 2u);
  // A record as given, whatever the ident it carries.
  TypeInfosDemandeRemplacement M = Modele(20, FMartin);
  M.Ident = 5;
  Cardinal Cree = 0;
  Service()->CreerSurModele(M, Cree);
  EXPECT_EQ(Demandes().Lire(Cree).NumeroProfesseur, FMartin);
  EXPECT_NE(Demandes().Lire(Cree).Ident, 5u);
}

TEST_F(ServiceInfosDemandeRemplacement, ModifierSurModeleGardeLIdentEtModifierSinonCreer) {
  const Cardinal N = Demande(12, FDupont, FLettre);
  const Cardinal Ident = Demandes().Lire(N).Ident;
  TypeInfosDemandeRemplacement M = Modele(14, FMartin);
  M.Ident = Ident + 40;
  Service()->ModifierSurModele(N, M);
  EXPECT_EQ(Demandes().Lire(N).Ident, Ident);
  EXPECT_EQ(Demandes().Lire(N).NumeroProfesseur, FMartin);
  EXPECT_EQ(Demandes().Lire(N).NumeroLettreEnvoyee, 0u);
  // A number that is no request: refused, nothing written.
  EXPECT_THROW(Service()->ModifierSurModele(N + 7, Modele(30, FDupont)), EExceptionArticleInexistant);
  EXPECT_EQ(Demandes().NombreArticles(), 1u);

  const Cardinal Supprimee = Demande(15, FDupont);
  Service()->Supprimer(Supprimee);
  struct TCas {
    const char* Nom;
    Cardinal Numero;
    Cardinal Semaine;
    bool Cree;
  };
  // The deleted request's number first: a creation may take it again.
  for (const TCas& C : {TCas{"supprimee", Supprimee, 22, true}, TCas{"0", 0, 20, true}, TCas{"existante", N, 21, false},
                        TCas{"au-dela", N + 50, 23, true}}) {
    const Cardinal Avant = Demandes().NombreArticles();
    Cardinal Ecrite = 0;
    Service()->ModifierSinonCreerSurModele(C.Numero, Modele(C.Semaine, FDupont), Ecrite);
    EXPECT_EQ(Demandes().Lire(Ecrite).SemaineRemplacement, C.Semaine) << C.Nom;
    EXPECT_EQ(Demandes().NombreArticles(), Avant + (C.Cree ? 1 : 0)) << C.Nom;
    if (!C.Cree) {
      EXPECT_EQ(Ecrite, C.Numero) << C.Nom;
    }
  }
}

TEST_F(ServiceInfosDemandeRemplacement, LesSettersEtUnNumeroQuiNEstPasUneDemande) {
  const Cardinal N = Demande(12, FDupont);
  Service()->ModifierEstProfesseurExclu(N, true);
  Service()->ModifierLettreEnvoyee(N, FLettre);
  EXPECT_TRUE(Demandes().Lire(N).EstProfesseurExclu);
  EXPECT_EQ(Demandes().Lire(N).NumeroLettreEnvoyee, FLettre);
  // A letter that does not exist: the table refuses it, the letter stays.
  EXPECT_ANY_THROW(Service()->ModifierLettreEnvoyee(N, FLettre + 9));
  EXPECT_EQ(Demandes().Lire(N).NumeroLettreEnvoyee, FLettre);
  for (const Cardinal Numero : {Cardinal(0), N + 1, N + 100}) {
    EXPECT_THROW(Service()->ModifierEstProfesseurExclu(Numero, false), EExceptionArticleInexistant);
    EXPECT_THROW(Service()->ModifierLettreEnvoyee(Numero, 0), EExceptionArticleInexistant);
    EXPECT_THROW(Service()->Supprimer(Numero), EExceptionArticleInexistant);
  }
  EXPECT_EQ(Demandes().NombreArticles(), 1u);
}

TEST_F(ServiceInfosDemandeRemplacement, LaLettreEnleveeAuxDemandesPuisLaSuppression) {
  const Cardinal D1 = Demande(12, FDupont, FLettre), D2 = Demande(12, FMartin, FLettre), D3 = Demande(13, FDupont);
  // Deleting a request leaves what it named.
  Service()->Supprimer(D1);
  EXPECT_FALSE(Demandes().ArticleExiste(D1));
  EXPECT_TRUE(Lettres().ArticleExiste(FLettre));
  EXPECT_TRUE(FBase->Table<TXiAnnulationCours>()->ArticleExiste(FAnnulation));
  EXPECT_TRUE(FBase->Table<TXiProfesseur>()->ArticleExiste(FDupont));
  // A letter's deletion clears it from its requests first: nil when none failed; the letter can
  // go then.
  EXPECT_FALSE(Service()->ModifierLettreEnvoyeeTableau(Demandes().DemandesDeLettre(FLettre), 0, OOT_ContinuerSiErreur));
  EXPECT_TRUE(Demandes().DemandesDeLettre(FLettre).empty());
  EXPECT_EQ(Demandes().Lire(D2).NumeroProfesseur, FMartin);
  Lettres().Supprimer(FLettre);
  // An element that is no request fails alone.
  const TRef<IResultat> R = Service()->SupprimerTableau({D2, D3 + 20, D3}, OOT_ContinuerSiErreur);
  EXPECT_TRUE(R);
  EXPECT_EQ(Demandes().NombreArticles(), 0u);
}

}  // namespace
}  // namespace test
}  // namespace qv
