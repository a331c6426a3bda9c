// The sub-subjects, super-subjects and meta-subjects shown per level, stored: the layout each base
// gets, the current records through a base file written whole and opened again, this product's
// older records hand-built (labels checked against their field, the teacher edition's order and
// display), and the sub-subjects a teacher-edition base's teacher deleted; the coefficient
// simulations and their class links the same way.
#include "tests/support/school/stored/core/AideTablesStockees.h"
#include "school/stored/teaching/NetTableDor_RelationNiveauMetaMatiere.h"
#include "school/stored/assessment/NetTableDor_RelationClasseSimulation.h"
#include "school/stored/assessment/NetTableDor_Simulation.h"
#include "school/stored/teaching/NetTableDor_SousMatiere.h"
#include "school/stored/teaching/NetTableDor_SurMatiere.h"
#include "school/tables/teaching/TableDor_RelationNiveauMetaMatiere.h"
#include "school/tables/assessment/TableDor_RelationClasseSimulation.h"
#include "school/tables/assessment/TableDor_Simulation.h"
#include "school/tables/teaching/TableDor_SousMatiere.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/teaching/TableDor_SurMatiere.h"
#include "school/tables/parameters/ParametresDor_Dastrel.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"
#include "school/tables/lists/TableDor_Niveau.h"

namespace qv {
namespace test {
namespace {

String MessagesLus(const TRef<IErreur>& E) { return E ? MessagesErreur(E.get()) : String(); }

template <class TTable, class TFixer>
Cardinal CreerEnMemoire(TBaseDorEssai& ABase, Cardinal AIdent, TFixer AFixer) {
  typename TTable::TEnregistrement L{};
  ABase.Xi().Table<TTable>()->InitialiserContenu(L);
  L.Ident = AIdent;
  AFixer(L);
  const Cardinal N = ABase.Xi().Table<TTable>()->CreerArticleSansControle(L);
  EXPECT_NE(N, 0u);
  return N;
}

template <class TTable>
const typename TTable::TEnregistrement& Lu(TBaseDorEssai& B, Cardinal AIdent) {
  const auto& T = *B.Xi().Table<TTable>();
  return T.GetArticle(T.NumeroDeIdent(AIdent), gaException)->FContenu;
}

// Reads the records (each the layout's bytes without the marker) through the table ANom; the
// errors.
TRef<IErreur> LireRecords(TBaseDorEssai& ABase, const char16_t* ANom, const std::vector<TOctetsBloc>& ARecords) {
  const bool Canaris = FormatEnregistrementProduit(ABase.Net().GetProduitOrigine(), ABase.Net().GetVersion()).Canaris;
  TNetXi& Table = StockeeDe(ABase, ANom);
  TBytes Octets;
  for (const TOctetsBloc& R : ARecords) {
    EXPECT_EQ(R.Octets().size(), static_cast<size_t>(Table.TailleEnregistrementNet())) << StringVersUtf8(ANom);
    TOctetsBloc O;
    if (Canaris) O.C(CanariArticle);
    O.Brut(R.Octets());
    const TBytes Un = O.Octets();
    Octets.insert(Octets.end(), Un.begin(), Un.end());
  }
  TRef<IErreur> Erreur;
  LireArticles(Table, Octets, static_cast<Integer>(ARecords.size()), Erreur);
  return Erreur;
}

// What the records refer to: subjects 8 and 9, level 6, meta-subject 7.
void CreerReferencesMatieres(TBaseDorEssai& B) {
  CreerEnMemoire<TXiMatiere>(B, 8, [](TypeMatiere& X) { X.Code = X.Libelle = u"Anglais"; });
  CreerEnMemoire<TXiMatiere>(B, 9, [](TypeMatiere& X) { X.Code = X.Libelle = u"Espagnol"; });
  CreerEnMemoire<TXiNiveau>(B, 6, [](TypeNiveau& X) { X.Libelle = u"6E"; });
  CreerEnMemoire<TXiMetaMatiere>(B, 7, [](TypeMetaMatiere& X) { X.Libelle = u"LANGUES"; });
}

class MatieresLiensStockes : public StoreTest {
 protected:
  void TearDown() override { RetablirInstanciateursNetDor(); }
};

TEST_F(MatieresLiensStockes, LeLayoutSuitLeProduitLaVersionEtLEdition) {
  struct TCas {
    const char16_t* Table;
    TypeProduitQuorvale Produit;
    std::initializer_list<Byte> Version;
    bool Dastrel;
    const char16_t* Layout;  // empty: no stored table
    Integer Taille;
  };
  const TCas Cas[] = {
      {u"SOUSMATIERE", PQV_VELTRAC, {10, 9}, false, u"TNetSousMatiereVLTAvant11_0_0", 32},
      {u"SOUSMATIERE", PQV_VELTRAC, {10, 9}, true, u"TNetSousMatiereVLTAvant11_0_0", 32},
      {u"SOUSMATIERE", PQV_VELTRAC, {19, 9}, false, u"TNetSousMatiereVLTAvantDorvan", 50},
      {u"SOUSMATIERE", PQV_VELTRAC, {20}, false, u"TNetSousMatiere", 12},
      {u"SOUSMATIERE", PQV_DORVAN, {19, 9}, false, u"", 0},
      {u"SOUSMATIERE", PQV_KRT, {20, 0, 0}, false, u"", 0},
      {u"SOUSMATIERE", PQV_KRT, {20, 0, 0, 0}, false, u"TNetSousMatiere", 12},
      {u"SURMATIERE", PQV_VELTRAC, {10, 9}, false, u"TNetSurMatiereVLTAvant11_0_0", 20},
      {u"SURMATIERE", PQV_VELTRAC, {11}, false, u"TNetSurMatiereDorAvant20_0_0", 30},
      {u"SURMATIERE", PQV_VELTRAC, {15, 2}, false, u"TNetSurMatiereDorAvant20_0_0", 30},
      {u"SURMATIERE", PQV_KRT, {15, 9}, false, u"", 0},
      {u"SURMATIERE", PQV_KRT, {16, 0, 0, 0}, false, u"TNetSurMatiereDorAvant20_0_0", 30},
      {u"SURMATIERE", PQV_DORVAN, {20, 0, 0, 0}, false, u"TNetSurMatiere", 8},
      {u"RELATIONNIVEAUMETAMATIERE", PQV_VELTRAC, {10, 9}, false, u"TNetRelationNiveauMetaMatiereVLTAvant11_0_0", 12},
      {u"RELATIONNIVEAUMETAMATIERE", PQV_VELTRAC, {10, 9}, true,
       u"TNetRelationNiveauMetaMatiereDastrelVLTAvant11_0_0", 20},
      {u"RELATIONNIVEAUMETAMATIERE", PQV_VELTRAC, {11}, false, u"TNetRelationNiveauMetaMatiere", 12},
      {u"RELATIONNIVEAUMETAMATIERE", PQV_DORVAN, {19, 9}, false, u"", 0},
      {u"RELATIONNIVEAUMETAMATIERE", PQV_KRT, {20, 0, 0, 0}, false, u"TNetRelationNiveauMetaMatiere", 12},
  };
  TBaseDorEssai Base;
  for (const TCas& C : Cas) {
    Base.NouvelleBaseStockee();
    Base.Charger(C.Produit, C.Version, C.Dastrel);
    TNetXi* Table = Base.Net().TrouverNetXi(C.Table);
    SCOPED_TRACE(testing::Message() << StringVersUtf8(C.Table) << " " << static_cast<int>(C.Produit) << " "
                                    << StringVersUtf8(VersionEnChaine(Base.Net().GetVersion(), u".")) << " " << C.Dastrel);
    EXPECT_EQ(Table ? Table->ClasseObjet().NomClasse() : String(), String(C.Layout));
    if (Table) {
      EXPECT_EQ(Table->TailleEnregistrementNet(), C.Taille);
    }
  }
  // This product's bases below 11 keep each table in a file of its own; not a teacher edition's.
  TBaseDorEssai Ancienne;
  for (const bool Dastrel : {false, true}) {
    Ancienne.NouvelleBaseStockee();
    Ancienne.Charger(PQV_VELTRAC, {10, 5}, Dastrel);
    for (const char16_t* Extension : {u".SSM", u".SRM", u".RNM"})
      EXPECT_EQ(Ancienne.Net().FichierParExtension(Extension) != nullptr, !Dastrel) << StringVersUtf8(Extension);
  }
}

// A sub-subject (12 bytes and the label's UTF-8 length), a super-subject (8 and the label's) and
// a level link (12) as written in a base file, opened again. A link kept with an order and hidden
// comes back as a new link: first and shown.
TEST_F(MatieresLiensStockes, UneBaseFichierRelitLesArticlesALIdentique) {
  RecenserIdentsEssai<TXiMatiere>(u"MATIERE");
  RecenserIdentsEssai<TXiNiveau>(u"NIVEAU");
  RecenserIdentsEssai<TXiMetaMatiere>(u"METAMATIERE");
  const std::vector<TArticleStocke> Articles = {
      {u"SOUSMATIERE", TOctetsBloc().C(CanariArticle).C(20).C(8).Chaine(u"Oral é").Octets()},
      {u"SURMATIERE", TOctetsBloc().C(CanariArticle).C(60).Chaine(u"Langues vivantes").Octets()},
      {u"RELATIONNIVEAUMETAMATIERE", TOctetsBloc().C(CanariArticle).C(30).C(6).C(7).Octets()},
  };
  EXPECT_EQ(Articles[0].Octets.size(), 4u + 12 + 7);
  EXPECT_EQ(Articles[1].Octets.size(), 4u + 8 + 16);
  EXPECT_EQ(Articles[2].Octets.size(), 4u + 12);
  VerifierAllerRetourFichier(
      FDossier.Fichier("matieres.vlt"), Articles, [](TBaseDorEssai&) {},
      [](TBaseDorEssai& B) {
        CreerEnMemoire<TXiMatiere>(B, 8, [](TypeMatiere& X) { X.Code = u"8"; });
        CreerEnMemoire<TXiNiveau>(B, 6, [](TypeNiveau&) {});
        CreerEnMemoire<TXiMetaMatiere>(B, 7, [](TypeMetaMatiere& X) { X.Libelle = u"7"; });
        CreerEnMemoire<TXiMetaMatiere>(B, 17, [](TypeMetaMatiere& X) { X.Libelle = u"17"; });
        CreerEnMemoire<TXiRelationNiveauMetaMatiere>(B, 31, [&](TypeRelationNiveauMetaMatiere& X) {
          X.NumeroNiveau = B.Xi().Table<TXiNiveau>()->NumeroDeIdent(6);
          X.NumeroMetaMatiere = B.Xi().Table<TXiMetaMatiere>()->NumeroDeIdent(17);
          X.Ordre = 5;
          X.EstAffiche = false;
        });
      },
      [](TBaseDorEssai& R) {
        EXPECT_EQ(Lu<TXiSousMatiere>(R, 20).Libelle, u"Oral é");
        EXPECT_EQ(Lu<TXiSousMatiere>(R, 20).NumeroMatiereMere, R.Xi().Table<TXiMatiere>()->NumeroDeIdent(8));
        EXPECT_EQ(Lu<TXiSurMatiere>(R, 60).Libelle, u"Langues vivantes");
        const TypeRelationNiveauMetaMatiere& L = Lu<TXiRelationNiveauMetaMatiere>(R, 30);
        EXPECT_EQ(L.NumeroNiveau, R.Xi().Table<TXiNiveau>()->NumeroDeIdent(6));
        EXPECT_EQ(L.NumeroMetaMatiere, R.Xi().Table<TXiMetaMatiere>()->NumeroDeIdent(7));
        const TypeRelationNiveauMetaMatiere& Cachee = Lu<TXiRelationNiveauMetaMatiere>(R, 31);
        EXPECT_EQ(Cachee.Ordre, 0u);
        EXPECT_TRUE(Cachee.EstAffiche);
      });
}

// This product's older records, hand-built: the wide labels of 11 to 19, the ANSI labels below
// 11 ("Éco" widened from its code page), the teacher edition's order and display of a level link.
// A label whose length passes its field is an error of that record, its label cut at the field;
// the next record loads.
TEST_F(MatieresLiensStockes, LesAnciensArticlesSontConvertis) {
  {  // 11 to 19: wide labels, 50 and 30 bytes
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {19, 5});
    CreerReferencesMatieres(Base);
    TOctetsBloc S1, S2, M1;
    ChaineCourte<20>(S1.C(20).C(8), u"Grammaire");
    S2.C(21).C(9).W(21);  // a length of 21, past the 20 units
    for (const char16_t U : String(u"ABCDEFGHIJKLMNOPQRST")) S2.W(U);
    ChaineCourte<12>(M1.C(60), u"Langues");
    TRef<IErreur> Erreur = LireRecords(Base, u"SOUSMATIERE", {S2, S1});
    EXPECT_NE(MessagesLus(Erreur).find(u"TypeChaineCourte20"), String::npos) << StringVersUtf8(MessagesLus(Erreur));
    EXPECT_EQ(Lu<TXiSousMatiere>(Base, 20).Libelle, u"Grammaire");
    EXPECT_EQ(Lu<TXiSousMatiere>(Base, 21).Libelle, u"ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(Lu<TXiSousMatiere>(Base, 21).NumeroMatiereMere, Base.Xi().Table<TXiMatiere>()->NumeroDeIdent(9));
    Erreur = LireRecords(Base, u"SURMATIERE", {M1});
    EXPECT_FALSE(Erreur) << StringVersUtf8(MessagesLus(Erreur));
    EXPECT_EQ(Lu<TXiSurMatiere>(Base, 60).Libelle, u"Langues");
  }
  for (const bool Dastrel : {false, true}) {  // below 11: ANSI labels, raw and aligned
    SCOPED_TRACE(Dastrel);
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {10, 5}, Dastrel);
    CreerReferencesMatieres(Base);
    TOctetsBloc S1, S2, M1, M2, L1;
    ChaineCourteAnsi<20>(S1.C(20).C(8), u"Oral").B(false).Octet(0).Octet(0);
    S2.C(21).C(8).Octet(200);  // a length of 200, past the 20 characters
    for (const char16_t U : String(u"ABCDEFGHIJKLMNOPQRST")) S2.Octet(static_cast<Byte>(U));
    S2.B(false).Octet(0).Octet(0);
    ChaineCourteAnsi<15>(M1.C(60), u"Éco");
    ChaineCourteAnsi<15>(M2.C(61), u"Sciences");
    L1.C(30).C(6).C(7);
    if (Dastrel) L1.C(4).B(false).Octet(0).Octet(0).Octet(0);
    TRef<IErreur> Erreur = LireRecords(Base, u"SOUSMATIERE", {S2, S1});
    EXPECT_NE(MessagesLus(Erreur).find(u"200"), String::npos) << StringVersUtf8(MessagesLus(Erreur));
    EXPECT_EQ(Lu<TXiSousMatiere>(Base, 20).Libelle, u"Oral");
    EXPECT_EQ(Lu<TXiSousMatiere>(Base, 21).Libelle, u"ABCDEFGHIJKLMNOPQRST");
    Erreur = LireRecords(Base, u"SURMATIERE", {M1, M2});
    EXPECT_FALSE(Erreur) << StringVersUtf8(MessagesLus(Erreur));
    EXPECT_EQ(Lu<TXiSurMatiere>(Base, 60).Libelle, u"Éco");
    EXPECT_EQ(Lu<TXiSurMatiere>(Base, 61).Libelle, u"Sciences");
    Erreur = LireRecords(Base, u"RELATIONNIVEAUMETAMATIERE", {L1});
    EXPECT_FALSE(Erreur) << StringVersUtf8(MessagesLus(Erreur));
    const TypeRelationNiveauMetaMatiere& L = Lu<TXiRelationNiveauMetaMatiere>(Base, 30);
    EXPECT_EQ(L.NumeroMetaMatiere, Base.Xi().Table<TXiMetaMatiere>()->NumeroDeIdent(7));
    EXPECT_EQ(L.Ordre, Dastrel ? 4u : 0u);
    EXPECT_EQ(L.EstAffiche, !Dastrel);
  }
}

// Below 11, a sub-subject that the teacher of a teacher-edition base deleted is loaded and
// recorded with that edition's deletions when it came from the origin base; an ordinary base
// ignores the flag.
TEST_F(MatieresLiensStockes, UneSousMatiereSupprimeeParLEnseignantEstEnregistreeCommeSupprimee) {
  for (const bool Dastrel : {true, false}) {
    SCOPED_TRACE(Dastrel);
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {10, 9}, Dastrel);
    CreerReferencesMatieres(Base);
    auto* Parametres = Base.Xi().Parametres<TParametresDastrel>();
    Parametres->GetCompteurIdentBaseDOrigine()->SetCompteur(u"TXiSousMatiere", 10);
    std::vector<TOctetsBloc> Records;
    for (const auto& [Ident, Supprimee] : {std::pair{3u, true}, std::pair{4u, false}, std::pair{12u, true}}) {
      TOctetsBloc R;
      ChaineCourteAnsi<20>(R.C(Ident).C(8), u"S" + IntToStr(static_cast<Integer>(Ident))).B(Supprimee).Octet(0).Octet(0);
      Records.push_back(R);
    }
    const TRef<IErreur> Erreur = LireRecords(Base, u"SOUSMATIERE", Records);
    EXPECT_FALSE(Erreur) << StringVersUtf8(MessagesLus(Erreur));
    auto& SousMatieres = *Base.Xi().Table<TXiSousMatiere>();
    EXPECT_EQ(SousMatieres.NombreArticles(), 3u);
    const TXiClientServeur_* Supprimes = Parametres->GetArticlesSupprimes()->GetArticles(SousMatieres);
    if (Dastrel) {
      ASSERT_TRUE(Supprimes);
      EXPECT_EQ(Supprimes->NombreArticles(), 1u) << "ident 3 only: 12 was made in the teacher edition";
    } else {
      EXPECT_TRUE(!Supprimes || Supprimes->NombreArticles() == 0);
    }
  }
}

// The simulations and their class links: the layout each base gets, a base file read back, this
// product's older simulations (a label checked against its field, the teacher's deletion).
TEST_F(MatieresLiensStockes, LesSimulationsEtLeursClasses) {
  struct TCas {
    const char16_t* Table;
    TypeProduitQuorvale Produit;
    std::initializer_list<Byte> Version;
    const char16_t* Layout;  // empty: no stored table
    Integer Taille;
  };
  const TCas Cas[] = {
      {u"SIMULATION", PQV_VELTRAC, {10, 9}, u"TNetSimulationVLTAvant11_0_0", 28},
      {u"SIMULATION", PQV_VELTRAC, {11}, u"TNetSimulationVLTAvantDorvan", 34},
      {u"SIMULATION", PQV_VELTRAC, {20}, u"TNetSimulation", 12},
      {u"SIMULATION", PQV_DORVAN, {19, 9}, u"", 0},
      {u"SIMULATION", PQV_KRT, {20, 0, 0, 0}, u"TNetSimulation", 12},
      {u"RELATIONCLASSESIMULATION", PQV_VELTRAC, {10, 9}, u"TNetRelationClasseSimulationVLTAvant11_0_0", 12},
      {u"RELATIONCLASSESIMULATION", PQV_VELTRAC, {11}, u"TNetRelationClasseSimulation", 12},
      {u"RELATIONCLASSESIMULATION", PQV_KRT, {19, 9}, u"", 0},
  };
  TBaseDorEssai Base;
  for (const TCas& C : Cas) {
    Base.NouvelleBaseStockee();
    Base.Charger(C.Produit, C.Version);
    TNetXi* Table = Base.Net().TrouverNetXi(C.Table);
    SCOPED_TRACE(testing::Message() << StringVersUtf8(C.Table) << " " << static_cast<int>(C.Produit) << " "
                                    << StringVersUtf8(VersionEnChaine(Base.Net().GetVersion(), u".")));
    EXPECT_EQ(Table ? Table->ClasseObjet().NomClasse() : String(), String(C.Layout));
    if (Table) {
      EXPECT_EQ(Table->TailleEnregistrementNet(), C.Taille);
    }
  }

  RecenserIdentsEssai<TXiProfesseur>(u"PROFESSEUR");
  RecenserIdentsEssai<TXiClasse>(u"CLASSE");
  const std::vector<TArticleStocke> Articles = {
      {u"SIMULATION", TOctetsBloc().C(CanariArticle).C(40).Chaine(u"Barème é").C(5).Octets()},
      {u"RELATIONCLASSESIMULATION", TOctetsBloc().C(CanariArticle).C(41).C(40).C(6).Octets()},
  };
  EXPECT_EQ(Articles[0].Octets.size(), 4u + 12 + 10);
  EXPECT_EQ(Articles[1].Octets.size(), 4u + 12);
  VerifierAllerRetourFichier(
      FDossier.Fichier("simulations.vlt"), Articles, [](TBaseDorEssai&) {},
      [](TBaseDorEssai& B) {
        CreerEnMemoire<TXiProfesseur>(B, 5, [](TypeProfesseur& X) { X.Nom = u"MARTIN"; });
        CreerEnMemoire<TXiClasse>(B, 6, [](TypeClasse& X) { X.Nom = u"6A"; });
      },
      [](TBaseDorEssai& R) {
        EXPECT_EQ(Lu<TXiSimulation>(R, 40).Libelle, u"Barème é");
        EXPECT_EQ(Lu<TXiSimulation>(R, 40).NumeroProfesseur, R.Xi().Table<TXiProfesseur>()->NumeroDeIdent(5));
        EXPECT_EQ(Lu<TXiRelationClasseSimulation>(R, 41).NumeroSimulation, R.Xi().Table<TXiSimulation>()->NumeroDeIdent(40));
        EXPECT_EQ(Lu<TXiRelationClasseSimulation>(R, 41).NumeroClasse, R.Xi().Table<TXiClasse>()->NumeroDeIdent(6));
      });

  {  // 11 to 19: a wide label of 12 units, 34 bytes
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {19, 5});
    CreerEnMemoire<TXiProfesseur>(Base, 5, [](TypeProfesseur& X) { X.Nom = u"MARTIN"; });
    TOctetsBloc S1, S2;
    ChaineCourte<12>(S1.C(40), u"Trimestre").C(5);
    ChaineCourte<12>(S2.C(41), u"Sans").C(0);
    const TRef<IErreur> Erreur = LireRecords(Base, u"SIMULATION", {S1, S2});
    EXPECT_FALSE(Erreur) << StringVersUtf8(MessagesLus(Erreur));
    EXPECT_EQ(Lu<TXiSimulation>(Base, 40).Libelle, u"Trimestre");
    EXPECT_EQ(Lu<TXiSimulation>(Base, 40).NumeroProfesseur, Base.Xi().Table<TXiProfesseur>()->NumeroDeIdent(5));
    EXPECT_EQ(Lu<TXiSimulation>(Base, 41).NumeroProfesseur, 0u);
  }
  for (const bool Dastrel : {false, true}) {  // below 11: an ANSI label, raw and aligned, 28 bytes
    SCOPED_TRACE(Dastrel);
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {10, 9}, Dastrel);
    CreerEnMemoire<TXiProfesseur>(Base, 5, [](TypeProfesseur& X) { X.Nom = u"MARTIN"; });
    auto* Parametres = Base.Xi().Parametres<TParametresDastrel>();
    Parametres->GetCompteurIdentBaseDOrigine()->SetCompteur(u"TXiSimulation", 100);
    TOctetsBloc S1, S2;
    ChaineCourteAnsi<15>(S1.C(40), u"Éco").C(5).B(false).Octet(0).Octet(0).Octet(0);
    ChaineCourteAnsi<15>(S2.C(41), u"Retirée").C(0).B(true).Octet(0).Octet(0).Octet(0);
    const TRef<IErreur> Erreur = LireRecords(Base, u"SIMULATION", {S1, S2});
    EXPECT_FALSE(Erreur) << StringVersUtf8(MessagesLus(Erreur));
    EXPECT_EQ(Lu<TXiSimulation>(Base, 40).Libelle, u"Éco");
    EXPECT_EQ(Lu<TXiSimulation>(Base, 40).NumeroProfesseur, Base.Xi().Table<TXiProfesseur>()->NumeroDeIdent(5));
    const TXiClientServeur_* Supprimes =
        Parametres->GetArticlesSupprimes()->GetArticles(*Base.Xi().Table<TXiSimulation>());
    EXPECT_EQ(Supprimes ? Supprimes->NombreArticles() : 0, Dastrel ? 1 : 0);
  }
}

// An older simulation whose label passes its field and whose teacher is unknown: the label's
// error is the record's first, the teacher's (if reported at all) after it; the label is cut
// at its field and the teacher left 0.
TEST_F(MatieresLiensStockes, UneSimulationAncienneSignaleSonLibelleAvantSonProfesseur) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {19, 5});
  TOctetsBloc S;
  S.C(42).W(13);  // a length of 13, past the 12 units
  for (const char16_t U : String(u"ABCDEFGHIJKL")) S.W(U);
  S.C(99);
  const String Messages = MessagesLus(LireRecords(Base, u"SIMULATION", {S}));
  const size_t Libelle = Messages.find(u"TypeChaineCourte12");
  ASSERT_NE(Libelle, String::npos) << StringVersUtf8(Messages);
  const size_t Professeur = Messages.find(u"IdentProfesseur");
  if (Professeur != String::npos) {
    EXPECT_LT(Libelle, Professeur) << StringVersUtf8(Messages);
  }
  EXPECT_EQ(Lu<TXiSimulation>(Base, 42).Libelle, u"ABCDEFGHIJKL");
  EXPECT_EQ(Lu<TXiSimulation>(Base, 42).NumeroProfesseur, 0u);
}

// A deletion command converts nothing in any layout of the simulations or of their class links:
// no field is set and no reference looked up, where a creation reports the unknown ones.
TEST_F(MatieresLiensStockes, UneSuppressionNeConvertitRien) {
  const auto Verifier = [](auto& ANet, const auto& AStocke, auto AVide) {
    for (const Integer Flag : {0, 2}) {
      SCOPED_TRACE(Flag);
      auto X = AVide;
      TRef<IErreur> Erreur;
      ANet.ConvertirNetEnXi(AStocke, X, Erreur, Flag);
      EXPECT_EQ(bool(Erreur), Flag == 0);
      EXPECT_EQ(X.Ident, Flag == 2 ? 0u : 77u);
    }
  };
  {
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {21});
    TypeNetSimulation S{};
    S.Ident = 77;
    S.Libelle = u"Barème";
    S.IdentProfesseur = 999;
    Verifier(static_cast<TNetSimulation&>(*Base.Net().TrouverNetXi(u"SIMULATION")), S, TypeSimulation{});
    TypeNetRelationClasseSimulation L{};
    L.Ident = 77;
    L.IdentSimulation = 998;
    L.IdentClasse = 999;
    Verifier(static_cast<TNetRelationClasseSimulation&>(*Base.Net().TrouverNetXi(u"RELATIONCLASSESIMULATION")), L,
             TypeRelationClasseSimulation{});
  }
  {
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {19, 5});
    TypeNetSimulationVLTAvantDorvan S{};
    S.Ident = 77;
    S.IdentProfesseur = 999;
    Verifier(static_cast<TNetSimulationVLTAvantDorvan&>(*Base.Net().TrouverNetXi(u"SIMULATION")), S,
             TypeSimulation{});
  }
  {
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {10, 9});
    TypeNetSimulationVLTAvant11_0_0 S{};
    S.Ident = 77;
    S.IdentProfesseur = 999;
    Verifier(static_cast<TNetSimulationVLTAvant11_0_0&>(*Base.Net().TrouverNetXi(u"SIMULATION")), S,
             TypeSimulation{});
    TypeNetRelationClasseSimulationVLTAvant11_0_0 L{};
    L.Ident = 77;
    L.IdentSimulation = 998;
    L.IdentClasse = 999;
    auto& Liens = static_cast<TNetRelationClasseSimulationVLTAvant11_0_0&>(
        *Base.Net().TrouverNetXi(u"RELATIONCLASSESIMULATION"));
    Verifier(Liens, L, TypeRelationClasseSimulation{});
  }
}

}  // namespace
}  // namespace test
}  // namespace qv
