// The teacher-edition block: its layouts by version, and the deleted articles written in their
// tables' stored layout and read back into the teacher-edition parameters.
#include <algorithm>
#include <cstring>

#include "tests/support/core/serial/AideSerialisation.h"
#include "tests/support/school/stored/people/AideParametresBaseDor.h"
#include "school/stored/people/InitialisationSchoolStore.h"
#include "school/stored/people/NetParametresDastrel.h"
#include "school/tables/parameters/ParametresDor_Dastrel.h"
#include "school/tables/lists/TableDor_Pays.h"
#include "store/NetXiDor.h"

namespace qv {
namespace test {
namespace {

// Countries stored as they are held: a stored table whose table has a detached copy (the
// students' needs the tables it references). Stored under "SMSENVOYE", the name that older files
// of this product called "SMS", to show the names of older sets translated.
TNetXi* InstancierPaysEssai(TNetBaseDor* ANetBase) {
  return ANetBase->DeclarerTableNetMonoFichier(&FabriqueNetXi<TNetXiDorType<TypePays>>, TXiPays::Classe(), {},
                                               u"SMSENVOYE");
}

class ParametresDastrel : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    InitialiserSchoolStore();
    RecenserInstanciateurNet(u"SMSENVOYE", &InstancierPaysEssai);
  }
  static TNetParametresDastrel& Bloc(TBaseParametresDor& ABase) {
    return dynamic_cast<TNetParametresDastrel&>(ABase.Bloc(cNomBlocDastrel));
  }
  // A country of that ident and name in the base, recorded as deleted.
  static void SupprimerPays(TBaseParametresDor& ABase, Cardinal AIdent, const String& ANom) {
    TXiPays* Pays = ABase.Xi().Table<TXiPays>();
    TypePays Enregistrement{};
    Enregistrement.Ident = AIdent;
    Enregistrement.Code = ANom.substr(0, 2);
    Enregistrement.Nationalite = ANom;
    Enregistrement.Nom = ANom;
    const Cardinal Numero = Pays->CreerEnMemoire(&Enregistrement);
    ASSERT_NE(Numero, 0u);
    ABase.P<TParametresDastrel>().GetArticlesSupprimes()->AjouterArticleSupprime(*Pays, Numero);
  }
  static String NomDonneePays(TBaseParametresDor& ABase) {
    return TArticlesSupprimes::NomDonnee(*ABase.Xi().Table<TXiPays>());
  }
};

TEST_F(ParametresDastrel, LesArticlesSupprimesLesCompteursLIndicateurEtLaDateFontLAllerRetour) {
  TBaseParametresDor Source;
  Source.Charger(PQV_VELTRAC, {21, 0, 0, 15}, true);
  TParametresDastrel& D = Source.P<TParametresDastrel>();
  D.GetCompteurIdentBaseDOrigine()->SetCompteur(u"TXiService", 12);
  D.GetCompteurIdentBaseDOrigine()->SetCompteur(u"TXiDevoir", 340);
  D.SetIndicateurDastrel(true);
  D.SetDateGenerationDastrel(45000.25);
  SupprimerPays(Source, 7, u"Martin");
  SupprimerPays(Source, 9, u"Durand");
  const TBytes Octets = Source.Ecrire(cNomBlocDastrel);

  TBaseParametresDor Cible;
  Cible.Charger(PQV_VELTRAC, {21, 0, 0, 15}, true);
  Cible.Lire(cNomBlocDastrel, Octets);
  TParametresDastrel& L = Cible.P<TParametresDastrel>();
  EXPECT_EQ(L.GetCompteurIdentBaseDOrigine()->Compteurs(), D.GetCompteurIdentBaseDOrigine()->Compteurs());
  EXPECT_TRUE(L.GetIndicateurDastrel());
  EXPECT_EQ(L.GetDateGenerationDastrel(), 45000.25);
  // Read, the articles wait in their stored form until the transfer.
  EXPECT_EQ(L.GetArticlesSupprimes()->Nombre(), 0);
  ASSERT_EQ(Bloc(Cible).GetArticlesSupprimes().Listes().size(), 1u);

  TRef<IErreur> Erreur;
  Bloc(Cible).TransfererArticlesSupprimes(Erreur);
  EXPECT_FALSE(Erreur);
  TXiClientServeur_* Copie = L.GetArticlesSupprimes()->GetArticles(NomDonneePays(Cible));
  ASSERT_NE(Copie, nullptr);
  std::vector<std::pair<Cardinal, String>> Lus;
  for (Cardinal Numero : Copie->ListeNumeros()) {
    const auto* Pays = static_cast<const TypePays*>(Copie->ContenuArticle(Copie->GetArticle(Numero, gaNil)));
    Lus.emplace_back(Pays->Ident, Pays->Nom);
  }
  EXPECT_EQ(Lus, (std::vector<std::pair<Cardinal, String>>{{7, u"Martin"}, {9, u"Durand"}}));
  // The transferred copies are written again as they were read.
  EXPECT_EQ(Cible.Ecrire(cNomBlocDastrel), Octets);

  // Articles read and never transferred are freed before the stored tables they belong to.
  TBaseParametresDor SansTransfert;
  SansTransfert.Charger(PQV_VELTRAC, {21, 0, 0, 15}, true);
  SansTransfert.Lire(cNomBlocDastrel, Octets);
  SansTransfert.Charger(PQV_VELTRAC, {21, 0, 0, 15}, true);
  SansTransfert.Lire(cNomBlocDastrel, Octets);
}

TEST_F(ParametresDastrel, SansArticleSupprimeLeJeuEstLEntier0) {
  const TBytes Vide =
      TOctetsBloc().Nom(cNomBlocDastrel).Canari().I(0).I(0).B(false).D(0).Canari().Octets();
  TBaseParametresDor Base;
  Base.Charger(PQV_VELTRAC, {21, 0, 0, 15}, true);
  EXPECT_EQ(Base.Ecrire(cNomBlocDastrel), Vide);
  // A copy table whose records were all taken back is not written.
  SupprimerPays(Base, 7, u"Martin");
  Base.P<TParametresDastrel>().GetArticlesSupprimes()->EnleverArticleSupprime(NomDonneePays(Base), 7);
  ASSERT_NE(Base.P<TParametresDastrel>().GetArticlesSupprimes()->GetArticles(NomDonneePays(Base)), nullptr);
  EXPECT_EQ(Base.Ecrire(cNomBlocDastrel), Vide);
}

TEST_F(ParametresDastrel, LesFormesAnciennes) {
  {
    // 11.x: no name, the block starts with the Canary; at 12 the name is required.
    const TBytes Octets =
        TOctetsBloc().Canari().I(1).Chaine(u"TXiService").C(12).I(0).B(true).D(41000.5).Canari().Octets();
    TBaseParametresDor Base;
    Base.Charger(PQV_VELTRAC, {11, 5}, true);
    Base.Lire(cNomBlocDastrel, Octets);
    EXPECT_EQ(Base.P<TParametresDastrel>().GetCompteurIdentBaseDOrigine()->GetCompteur(u"TXiService"), 12u);
    EXPECT_TRUE(Base.P<TParametresDastrel>().GetIndicateurDastrel());
    EXPECT_EQ(Base.P<TParametresDastrel>().GetDateGenerationDastrel(), 41000.5);
    TBaseParametresDor Base12;
    Base12.Charger(PQV_VELTRAC, {12}, true);
    EXPECT_THROW(Base12.Lire(cNomBlocDastrel, Octets), EExceptionLectureFichier);
  }
  {
    // Below 11: the second of two 616-byte records holds ten counters at fixed offsets.
    TBytes Compteurs(cTailleCompteursAvant11, 0);
    Cardinal Valeur = 100;
    for (const TCompteurAvant11& C : cCompteursAvant11) {
      std::memcpy(Compteurs.data() + C.Decalage, &Valeur, sizeof(Valeur));
      ++Valeur;
    }
    TBaseParametresDor Base;
    Base.Charger(PQV_VELTRAC, {10, 9}, true);
    Base.P<TParametresDastrel>().GetCompteurIdentBaseDOrigine()->SetCompteur(u"ancien", 1);
    Base.Lire(cNomBlocDastrel, TOctetsBloc().Brut(TBytes(cTailleCompteursAvant11, 0xEE)).Brut(Compteurs).Octets());
    const auto& Lus = Base.P<TParametresDastrel>().GetCompteurIdentBaseDOrigine()->Compteurs();
    EXPECT_EQ(Lus.size(), 10u);
    EXPECT_EQ(Lus.at(u"TXiSousMatiere"), 100u);
    EXPECT_EQ(Lus.at(u"TXiAppreciationGenerique"), 109u);
  }
}

// The older parameter layouts' block: 154 values read raw from 616 bytes, the count their highest
// index; what follows it is left to the next read; a stream holding fewer bytes is refused.
TEST(BlocParametresAncien, SeizeCentSeizeOctetsCentCinquanteQuatreValeurs) {
  TBytes Octets(cTailleBlocParametresAncien + 4);
  for (size_t I = 0; I < Octets.size(); ++I) Octets[I] = Byte(I * 7);
  const auto Lecteur = essai::Lecteur(Octets);
  TypeBlocParametresAncien Bloc;
  Bloc.fill(0xFFFFFFFFu);
  Integer Compte = 0;
  LireBlocParametresAncien(Lecteur.get(), Bloc, Compte);
  EXPECT_EQ(Compte, 153);
  const auto Valeur = [&](size_t ADebut) {
    Cardinal V = 0;
    std::memcpy(&V, Octets.data() + ADebut, sizeof(V));
    return V;
  };
  EXPECT_EQ(Bloc[0], Valeur(0));
  EXPECT_EQ(Bloc[153], Valeur(612));
  EXPECT_EQ(essai::Position(*Lecteur), cTailleBlocParametresAncien);
  const auto Court = essai::Lecteur(TBytes(cTailleBlocParametresAncien - 1, 1));
  EXPECT_THROW(LireBlocParametresAncien(Court.get(), Bloc, Compte), Exception);
}

TEST_F(ParametresDastrel, UneTableRenommeeDepuisUneBaseAncienneEstLueSousSonNomCourant) {
  TBaseParametresDor Source;
  Source.Charger(PQV_VELTRAC, {21, 0, 0, 15}, true);
  SupprimerPays(Source, 7, u"Martin");
  TBytes Octets = Source.Ecrire(cNomBlocDastrel);
  // The set of an 11.x base: no name, the countries' old name.
  const TBytes Courant = TOctetsBloc().Chaine(u"SMSENVOYE").Octets();
  const TBytes Ancien = TOctetsBloc().Chaine(u"SMS").Octets();
  const auto Position = std::search(Octets.begin(), Octets.end(), Courant.begin(), Courant.end());
  ASSERT_NE(Position, Octets.end());
  Octets.insert(Octets.erase(Position, Position + static_cast<ptrdiff_t>(Courant.size())), Ancien.begin(), Ancien.end());
  const TBytes SansNom(Octets.begin() + static_cast<ptrdiff_t>(TOctetsBloc().Nom(cNomBlocDastrel).Octets().size()),
                       Octets.end());

  TBaseParametresDor Base;
  Base.Charger(PQV_VELTRAC, {11, 5}, true);
  Base.Lire(cNomBlocDastrel, SansNom);
  ASSERT_EQ(Bloc(Base).GetArticlesSupprimes().Listes().count(u"SMSENVOYE"), 1u);
  // Once the file is read (its translator gone), the transfer finds the table.
  TRef<IErreur> Erreur;
  Bloc(Base).TransfererArticlesSupprimes(Erreur);
  EXPECT_FALSE(Erreur);
  TXiClientServeur_* Copie = Base.P<TParametresDastrel>().GetArticlesSupprimes()->GetArticles(NomDonneePays(Base));
  ASSERT_NE(Copie, nullptr);
  EXPECT_EQ(Copie->NombreArticles(), 1);

  // From 12 the name stays.
  TBaseParametresDor Base12;
  Base12.Charger(PQV_VELTRAC, {12}, true);
  try {
    Base12.Lire(cNomBlocDastrel, Octets);
    ADD_FAILURE() << "lu";
  } catch (const EExceptionLectureFichier& E) {
    EXPECT_EQ(E.Message(), u"Articles supprimés d'une table inconnue : SMS");
  }
}

TEST_F(ParametresDastrel, UnJeuIlliseOuNommantUneTableAbsenteEstRefuse) {
  struct TCas {
    const char* Cas;
    TBytes Articles;
    String Message;  // empty: any read error
  };
  const TCas Cas[] = {
      {"table absente", TOctetsBloc().I(1).Chaine(u"INCONNUE").I(0).Octets(),
       u"Articles supprimés d'une table inconnue : INCONNUE"},
      {"tables sans octets", TOctetsBloc().I(0x7FFFFFFF).Octets(), {}},
      {"nombre de tables négatif", TOctetsBloc().I(-1).Octets(), {}},
      {"articles sans octets", TOctetsBloc().I(1).Chaine(u"SMSENVOYE").I(0x7FFFFFFF).Octets(), {}},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Cas);
    TBaseParametresDor Base;
    Base.Charger(PQV_VELTRAC, {21, 0, 0, 15}, true);
    const TBytes Octets = TOctetsBloc()
                              .Nom(cNomBlocDastrel)
                              .Canari()
                              .I(0)
                              .Brut(C.Articles)
                              .B(false)
                              .D(0)
                              .Canari()
                              .Octets();
    try {
      Base.Lire(cNomBlocDastrel, Octets);
      ADD_FAILURE() << "lu";
    } catch (const EExceptionLectureFichier& E) {
      if (!C.Message.empty()) {
        EXPECT_EQ(E.Message(), C.Message);
      }
    } catch (const EReadError&) {
      EXPECT_TRUE(C.Message.empty());
    }
    EXPECT_TRUE(Bloc(Base).GetArticlesSupprimes().Listes().empty());
  }
}

TEST_F(ParametresDastrel, UneTableAbsenteArreteLaLectureDesParametresEnLaNommant) {
  TBaseParametresDor Base;
  Base.Charger(PQV_VELTRAC, {21, 0, 0, 15}, true);
  TBytes Parametres = Base.EcrireParametres();
  // The section ends with the block, whose empty set is followed by the flag, date, Canary.
  const TBytes Fin = TOctetsBloc().I(0).B(false).D(0).Canari().Octets();
  ASSERT_TRUE(std::equal(Fin.begin(), Fin.end(), Parametres.end() - static_cast<ptrdiff_t>(Fin.size())));
  Parametres.resize(Parametres.size() - Fin.size());
  Parametres = TOctetsBloc().Brut(Parametres).I(1).Chaine(u"INCONNUE").I(0).B(false).D(0).Canari().Octets();
  try {
    Base.LireParametres(Parametres);
    ADD_FAILURE() << "lu";
  } catch (const EExceptionLectureFichier& E) {
    EXPECT_EQ(E.Message(), u"Articles supprimés d'une table inconnue : INCONNUE");
  }
}

}  // namespace
}  // namespace test
}  // namespace qv
