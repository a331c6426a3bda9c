// The addresses' service through its proxy list: the e-mail permission, the overseas mobile
// codes, the change of dialling code, a person's change of address under the one-owner rule,
// the deletion refused by an owner it does not detach, and the array operations' partial
// results under the three options.
#include "school/services/lists/ServiceCoordonnees.h"

#include <gtest/gtest.h>

#include "tests/support/school/services/people/AideServicesEleves.h"
#include "services/ExceptionsServices.h"
#include "store/ResultatsNetXi.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/lists/TableDor_CoordonneesMemoire.h"
#include "school/tables/people/TableDor_Etablissement.h"
#include "school/tables/people/TableDor_InspecteurPedagogique.h"
#include "school/tables/lists/TableDor_Pays.h"

namespace qv {
namespace {

using test::ServicesEleves;

class ServiceCoordonnees : public ServicesEleves {};

TEST_F(ServiceCoordonnees, ModifierEmailCorrigeLAutorisationSelonLesDeuxAdresses) {
  struct TCas {
    const char16_t* Ancien;
    const char16_t* Nouveau;
    bool AutoriseAvant;
    bool AutoriseApres;
  };
  for (const TCas& C : {TCas{u"", u"a@b.fr", false, true}, TCas{u"a@b.fr", u"", true, false},
                        TCas{u"a@b.fr", u"c@d.fr", false, false}, TCas{u"a@b.fr", u"c@d.fr", true, true},
                        TCas{u"", u"", true, false}}) {
    SCOPED_TRACE(Adresses().NombreArticles());
    const Cardinal N = Adresse(u"", C.Ancien);
    ServiceDesAdresses()->ModifierEmailAutorise(N, C.AutoriseAvant);
    ServiceDesAdresses()->ModifierEmail(N, C.Nouveau, true);
    EXPECT_EQ(Adresses().Lire(N).Email, C.Nouveau);
    EXPECT_EQ(Adresses().Lire(N).EmailAutorise, C.AutoriseApres);
    // Without the correction the permission stays.
    ServiceDesAdresses()->ModifierEmail(N, C.Ancien, false);
    EXPECT_EQ(Adresses().Lire(N).EmailAutorise, C.AutoriseApres);
  }
  EXPECT_THROW(ServiceDesAdresses()->ModifierEmail(Adresses().NombreArticles() + 5, u"x@y.fr", true),
               EExceptionArticleInexistant);
}

TEST_F(ServiceCoordonnees, LesNumerosDOutreMerPrennentLeurIndicatif) {
  const Cardinal N = Adresse();
  struct TCas {
    const char16_t* Numero;
    const char16_t* Indicatif;
  };
  for (const TCas& C : {TCas{u"06 92 12 34 56", u"+262"}, TCas{u"0693123456", u"+262"}, TCas{u"0694", u"+594"},
                        TCas{u"069", u"+33"}, TCas{u"0612345678", u"+33"}}) {
    SCOPED_TRACE(String(C.Numero).size());
    ServiceDesAdresses()->ModifierTelephonePortable(N, {u"+33", C.Numero});
    EXPECT_EQ(Adresses().Lire(N).TelephonePortable.Indicatif, C.Indicatif);
    EXPECT_EQ(Adresses().Lire(N).TelephonePortable.Numero, C.Numero);
  }
}

TEST_F(ServiceCoordonnees, UnIndicatifRemplaceNeChangeQueLesAdressesQuiLOnt) {
  const Cardinal A = Adresse(u"+33"), B = Adresse(u"+590"), C = Adresse(u"+33");
  const TRef<IResultat> R = ServiceDesAdresses()->MettreAJourIndicatifsTelephonique(u"+33", u"+262",
                                                                                    OOT_ContinuerSiErreurRetourSucces);
  EXPECT_EQ(Adresses().Lire(A).TelephonePortable.Indicatif, u"+262");
  EXPECT_EQ(Adresses().Lire(B).TelephonePortable.Indicatif, u"+590");
  EXPECT_EQ(Adresses().Lire(C).TelephonePortable.Indicatif, u"+262");
  ASSERT_TRUE(R);
  EXPECT_EQ(Supports<IResultatOperationTableau>(R)->NbSucces(), 3);  // the unchanged one counts
}

TEST_F(ServiceCoordonnees, FaireSurChangementSelonLAdresseNouvelle) {
  const Cardinal Eleve1 = Eleve(u"Un"), Eleve2 = Eleve(u"Deux");
  const Cardinal Cinq = Adresse(), Sept = Adresse();
  DonnerAdresse(Eleve1, Cinq);
  DonnerAdresse(Eleve2, Sept);
  // To the same address: nothing.
  ServiceDesAdresses()->FaireSurChangement(Cinq, Cinq, true);
  EXPECT_TRUE(Adresses().ArticleExiste(Cinq));
  // To another student's address: refused, the first keeps his.
  try {
    ServiceDesEleves()->ModifierCoordonnees(Eleve1, Sept, true);
    FAIL();
  } catch (const EResultat& E) {
    EXPECT_EQ(E.Message(), u"Modification impossible");
  }
  EXPECT_EQ(LireEleve(Eleve1).NumeroCoordonnees, Cinq);
  EXPECT_TRUE(Adresses().ArticleExiste(Cinq));
  // To none, with deletion: the owner is detached and the address deleted.
  ServiceDesAdresses()->FaireSurChangement(Cinq, 0, true);
  EXPECT_FALSE(Adresses().ArticleExiste(Cinq));
  EXPECT_EQ(LireEleve(Eleve1).NumeroCoordonnees, 0u);
  EXPECT_EQ(LireEleve(Eleve2).NumeroCoordonnees, Sept);
}

TEST_F(ServiceCoordonnees, LAdresseDUnInspecteurNePeutEtreSupprimee) {
  const Cardinal N = Adresse(u"+33");
  TypeAuthentifiant L;
  Logins().InitialiserAuthentifiant(GAut_Dorvan, GConnex_Academie, L);
  L.Login.SetValeur(u"PROUX");
  TypeAuthentifiant ENT;
  Logins().InitialiserAuthentifiant(GAut_ENT, GConnex_Academie, ENT);
  ENT.Login.SetValeur(u"PROUXENT");
  TypeInspecteurPedagogique I;
  FBase->Table<TXiInspecteurPedagogique>()->InitialiserContenu(I);
  I.Nom = u"Roux";
  I.Prenom = u"Paul";
  I.NumeroAuthentifiant = Logins().Creer(L);
  I.NumeroAuthentifiantENT = Logins().Creer(ENT);
  I.NumeroCoordonnees = N;
  const Cardinal Inspecteur = FBase->Table<TXiInspecteurPedagogique>()->Creer(I);
  EXPECT_THROW(ServiceDesAdresses()->Supprimer(N), Exception);
  EXPECT_TRUE(Adresses().ArticleExiste(N));
  EXPECT_EQ(FBase->Table<TXiInspecteurPedagogique>()->Lire(Inspecteur).NumeroCoordonnees, N);
}

TEST_F(ServiceCoordonnees, SupprimerDetacheLEtablissement) {
  const Cardinal N = Adresse();
  TypeEtablissement E;
  FBase->Table<TXiEtablissement>()->InitialiserContenu(E);
  E.Nom = u"Collège";
  E.NumeroCoordonnees = N;
  const Cardinal Etablissement = FBase->Table<TXiEtablissement>()->Creer(E);
  ServiceDesAdresses()->Supprimer(N);
  EXPECT_FALSE(Adresses().ArticleExiste(N));
  EXPECT_EQ(FBase->Table<TXiEtablissement>()->Lire(Etablissement).NumeroCoordonnees, 0u);
}

TEST_F(ServiceCoordonnees, LesAdressesEnMemoireNeSeServentQuAuServeur) {
  const TRef<IServiceCoordonneesMemoire> Memoire = GetServiceCoordonneesMemoire(Liste());
  ASSERT_TRUE(Memoire);
  TypeCoordonnees C{};
  C.Adresse1 = u"1 place Basse";
  Cardinal N = 0;
  Memoire->CreerMemoireSurModele(C, N);
  auto& Table = *FBase->Table<TXiCoordonneesMemoire>();
  EXPECT_EQ(Table.Lire(N).Adresse1, u"1 place Basse");
  EXPECT_EQ(Adresses().NombreArticles(), 0u);  // not a stored address
  EXPECT_THROW(Memoire->ModifierVilleMemoire(N + 1, 0), EExceptionArticleInexistant);
  Memoire->SupprimerMemoire(N);
  EXPECT_FALSE(Table.ArticleExiste(N));
  // A client's call (SupprimerMemoire, 3 + 6 on the wire) is refused.
  Memoire->CreerMemoireSurModele(C, N);
  TBytes Sortie;
  try {
    Liste()->InvoquerViaProxy(IServiceCoordonneesMemoire::IID, 3 + 6, nullptr,
                              {static_cast<Byte>(N), 0, 0, 0}, {}, Sortie);
    FAIL();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"L'invocation à distance n'est pas autorisée pour ce type de service");
  }
  EXPECT_TRUE(Table.ArticleExiste(N));
}

TEST_F(ServiceCoordonnees, UnTableauSelonLesTroisOptions) {
  TypePays P{};
  P.Nom = u"France";
  P.Nationalite = u"Française";
  const Cardinal Pays = FBase->Table<TXiPays>()->Creer(P);
  struct TCas {
    TypeOptionOperationTableau Option;
    bool ResultatSiVide;
  };
  for (const TCas& C : {TCas{OOT_AnnulerSiErreur, false}, TCas{OOT_ContinuerSiErreur, false},
                        TCas{OOT_ContinuerSiErreurRetourSucces, true}}) {
    SCOPED_TRACE(static_cast<int>(C.Option));
    // An empty array: a partial result only when asked for.
    const TRef<IResultat> Vide = ServiceDesAdresses()->ModifierNumeroPaysTableau({}, Pays, C.Option);
    EXPECT_EQ(static_cast<bool>(Vide), C.ResultatSiVide);
    if (Vide) {
      EXPECT_EQ(Supports<IResultatOperationTableau>(Vide)->NbSucces(), 0);
    }
    // The second element designates no address.
    const Cardinal Un = Adresse(), Trois = Adresse();
    const Cardinal Absent = Trois + 100;
    const TCardinalDynArray Tableau = {Un, Absent, Trois};
    if (C.Option == OOT_AnnulerSiErreur) {
      EXPECT_THROW(ServiceDesAdresses()->ModifierNumeroPaysTableau(Tableau, Pays, C.Option), EResultat);
      EXPECT_EQ(Adresses().Lire(Un).NumeroPays, 0u);
      EXPECT_EQ(Adresses().Lire(Trois).NumeroPays, 0u);
      continue;
    }
    const TRef<IResultat> R = ServiceDesAdresses()->ModifierNumeroPaysTableau(Tableau, Pays, C.Option);
    ASSERT_TRUE(R);
    TCardinalDynArray EnErreur;
    Supports<IResultatOperationTableau>(R)->GetNumerosEnErreur(EnErreur);
    EXPECT_EQ(EnErreur, TCardinalDynArray{Absent});
    EXPECT_EQ(R->NbResultats(), 1);
    EXPECT_EQ(Supports<IResultatOperationTableau>(R)->NbSucces(), 2);
    EXPECT_EQ(Adresses().Lire(Un).NumeroPays, Pays);
    EXPECT_EQ(Adresses().Lire(Trois).NumeroPays, Pays);
  }
  // An option out of the enumeration changes nothing.
  const Cardinal Autre = Adresse();
  EXPECT_THROW(ServiceDesAdresses()->ModifierNumeroPaysTableau({Autre}, Pays, static_cast<TypeOptionOperationTableau>(7)),
               ERangeError);
  EXPECT_EQ(Adresses().Lire(Autre).NumeroPays, 0u);
}

}  // namespace
}  // namespace qv
