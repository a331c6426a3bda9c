// The reference lists' services: deleting an item first clears or moves what names it through
// the owning services, a built-in item is refused, and a failure inside a cascade undoes its
// earlier steps.
#include "AideJournalServices.h"
#include "AideServicesEleves.h"

#include <gtest/gtest.h>

#include "core/base/Chaines.h"
#include "school/services/people/ServiceProfesseur.h"
#include "school/services/people/ServicesListesReference.h"
#include "school/tables/core/TableDor_AutorisationProfesseur.h"
#include "school/tables/core/TableDor_Civilite.h"
#include "school/tables/core/TableDor_CompagnieAssurance.h"
#include "school/tables/core/TableDor_Professeur.h"
#include "school/tables/core/TableDor_RegimeSortie.h"

namespace qv {
namespace {

using namespace test;

// The civilities' service given one company whose contact carries the civility.
class TServiceCiviliteEssai : public TServiceCivilite {
 public:
  using TServiceCivilite::TServiceCivilite;

 protected:
  TCardinalDynArray Liste(TypeEtape AEtape, Cardinal N) override {
    if (AEtape == Entreprises) return {501};
    return TServiceCivilite::Liste(AEtape, N);
  }
};

class ListesReference : public ServicesEleves {
 protected:
  ListesReference() {
    PreparerProfesseurs(*FBase);
    TypeAutorisationProfesseur Profil;
    FBase->Table<TXiAutorisationProfesseur>()->InitialiserContenu(Profil);
    Profil.OrigineCreation = OCAPr_Pre_Profil1;
    FBase->Table<TXiAutorisationProfesseur>()->Creer(Profil);
    CreerServicesJournalises(Liste(), FBase.get(), &FJournal);
    Creer<TServiceCiviliteEssai>(Liste(), FBase.get());
  }
  Cardinal Professeur(const String& ANom, Cardinal ACivilite) {
    Cardinal N = 0;
    GetServiceProfesseur(Liste())->Creer(ANom, u"Jean", N);
    GetServiceProfesseur(Liste())->ModifierCivilite(N, ACivilite);
    return N;
  }
  TXiProfesseur& Professeurs() { return *FBase->Table<TXiProfesseur>(); }
  TJournalEssai FJournal;
};

TEST_F(ListesReference, UneCiviliteQuittePersonnesEtContactAvantDEtreSupprimee) {
  const TRef<IServiceCivilite> S = GetServiceCivilite(Liste());
  Cardinal C = 0;
  S->Creer(u"Dr", C);
  const Cardinal P1 = Professeur(u"Un", C), P2 = Professeur(u"Deux", C);
  FJournal.Appels.clear();  // the creations' calls
  // A failure at the fifth step leaves the teachers' civility, changed at the fourth, as it was.
  FJournal.Echec = u"IServiceResponsableGEP";
  EXPECT_THROW(S->Supprimer(C), Exception);
  EXPECT_EQ(Professeurs().Lire(P1).NumeroCivilite, C);
  EXPECT_TRUE(FBase->Table<TXiCivilite>()->ArticleExiste(C));
  FJournal.Echec = u"aucune";
  S->Supprimer(C);
  EXPECT_FALSE(FBase->Table<TXiCivilite>()->ArticleExiste(C));
  EXPECT_EQ(Professeurs().Lire(P1).NumeroCivilite, 0u);
  EXPECT_EQ(Professeurs().Lire(P2).NumeroCivilite, 0u);
  EXPECT_EQ(FJournal.Lignes(), (std::vector<String>{u"IServiceResponsableGEP.ModifierCiviliteTableau 0,0",
                                                   u"IServiceMaitreDeStage.ModifierCiviliteTableau 0,0",
                                                   u"IServiceEntreprise.ModifierCiviliteResponsable 501,0"}));
  // A built-in civility is refused, nothing changed.
  TypeCivilite M{};
  M.OrigineCreation = OCC_Pre_Madame;
  M.Nom = u"Mme";
  Cardinal Predefinie = 0;
  S->CreerSurModele(M, Predefinie);
  FBase->Table<TXiCivilite>()->AjouterCivilitePredefinie(Predefinie);
  EXPECT_THROW(S->Supprimer(Predefinie), Exception);
  EXPECT_THROW(S->ModifierNom(Predefinie, u"Madame"), Exception);
  EXPECT_EQ(FBase->Table<TXiCivilite>()->Lire(Predefinie).Nom, u"Mme");
}

TEST_F(ListesReference, UneCompagnieDAssuranceQuitteSesEleves) {
  const TRef<IServiceCompagnieAssurance> S = GetServiceCompagnieAssurance(Liste());
  Cardinal C = 0;
  S->Creer(u"Mutuelle", C);
  std::vector<Cardinal> Assures;
  for (const char16_t* Nom : {u"Un", u"Deux", u"Trois"}) {
    Assures.push_back(Eleve(Nom));
    ServiceDesEleves()->ModifierCompagnieAssurance(Assures.back(), C);
  }
  S->Supprimer(C);
  EXPECT_FALSE(FBase->Table<TXiCompagnieAssurance>()->ArticleExiste(C));
  for (const Cardinal E : Assures) EXPECT_EQ(LireEleve(E).NumeroCompagnieAssurance, 0u);
  EXPECT_THROW(S->Supprimer(C), EExceptionArticleInexistant);
}

TEST_F(ListesReference, UnRegimeDeSortieRendSesElevesAuRegimeParDefaut) {
  const TRef<IServiceRegimeSortie> S = GetServiceRegimeSortie(Liste());
  auto& Regimes = *FBase->Table<TXiRegimeSortie>();
  const Cardinal Defaut = Regimes.NumeroRegimeSortieParDefaut();
  ASSERT_NE(Defaut, 0u);
  TypeRegimeSortie D = Regimes.Lire(Defaut);
  D.Ident = 77;  // the helper's default regime has no ident of its own
  Regimes.ModifierArticleSansControle(Defaut, D);
  Cardinal Libre = 0, Interne = 0;
  S->Creer(u"LIB", u"Libre", Libre);
  S->Creer(u"INT", u"Interne", Interne);
  const Cardinal E1 = Eleve(u"Un"), E2 = Eleve(u"Deux");
  ServiceDesEleves()->ModifierRegimeSortie(E1, Libre);
  ServiceDesEleves()->ModifierRegimeSortie(E2, Libre);
  S->Supprimer(Libre);
  EXPECT_EQ(LireEleve(E1).ScolariteActive.NumeroRegimeSortie, Defaut);
  EXPECT_EQ(LireEleve(E2).ScolariteActive.NumeroRegimeSortie, Defaut);
  // The default regime is refused; among others, under continuing, the others go.
  EXPECT_THROW(S->ModifierCode(Defaut, u"X"), Exception);
  const TRef<IResultat> R = S->SupprimerTableau({Defaut, Interne}, OOT_ContinuerSiErreur);
  ASSERT_TRUE(R);
  EXPECT_TRUE(R->EstErreur());
  EXPECT_TRUE(Regimes.ArticleExiste(Defaut));
  EXPECT_FALSE(Regimes.ArticleExiste(Interne));
}

}  // namespace
}  // namespace qv
