// What the teacher deleted in the teacher edition, deleted in the served base: the services, the
// tests, the bonuses and the yearly appraisals, each found through the records of the
// teacher-edition base (the served counterparts of services by content, through the merge's
// comparators), only where the owner teaches and the period is open.
#include "tests/imports/bases/dastrel/FixtureImportDastrelNotation.h"

#include "school/tables/teaching/TableDor_SousMatiere.h"

namespace qv {
namespace test {
namespace {

// The served base of the grading fixture with a subject, the owner's service of it and two
// sub-services (his, another teacher's), the owner's service's links with both periods, a built-in
// and a users' level and a meta-subject; the teacher-edition base a copy of it (same numbers), its
// built-in level renamed.
class ImportDastrelSuppressions : public ImportDastrelNotation {
 protected:
  void SetUp() override {
    ImportDastrelNotation::SetUp();
    FMatiere = Article<TXiMatiere>(*FServie, [](TypeMatiere& M) { M.Libelle = u"Mathématiques"; });
    auto SousMatiere = [&](const char16_t* ALibelle) {
      return Article<TXiSousMatiere>(*FServie, [&](TypeSousMatiere& S) {
        S.NumeroMatiereMere = FMatiere;
        S.Libelle = ALibelle;
      });
    };
    const Cardinal LGeometrie = SousMatiere(u"Géométrie");
    const Cardinal LAlgebre = SousMatiere(u"Algèbre");
    FMaths = Service(GS_Matiere, FMatiere, FProprietaire, 0);
    const Cardinal LIdentMaths = FServie->Table<TXiService>()->Lire(FMaths).Ident;
    FSousServiceSien = Service(GS_SousMatiere, LGeometrie, FProprietaire, LIdentMaths);
    FSousServiceAutre = Service(GS_SousMatiere, LAlgebre, FAutre, LIdentMaths);
    for (const Cardinal P : {FOuverte, FCloturee}) {
      const Cardinal L = Article<TXiRelationPeriodeNotationService>(*FServie, [&](TypeRelationPeriodeNotationService& R) {
        R.NumeroService = FService;
        R.NumeroPeriodeNotation = P;
      });
      (P == FOuverte ? FLienServiceOuvert : FLienServiceFerme) = L;
    }
    FSixieme = Article<TXiNiveau>(*FServie, [](TypeNiveau& N) {
      N.Libelle = u"6EME";
      N.OrigineCreation = OCN_Pre_6EME;
    });
    FAtelier = Article<TXiNiveau>(*FServie, [](TypeNiveau& N) { N.Libelle = u"Atelier"; });
    FMeta = Article<TXiMetaMatiere>(*FServie, [](TypeMetaMatiere& M) { M.Libelle = u"Sciences"; });
    Copier<TXiEleve>();
    Copier<TXiProfesseur>();
    Copier<TXiClasse>();
    Copier<TXiMatiere>();
    Copier<TXiSousMatiere>();
    Copier<TXiService>();
    Copier<TXiPeriodeNotation>();
    Copier<TXiRelationPeriodeNotationService>();
    Copier<TXiNiveau>();
    Copier<TXiMetaMatiere>();
    TypeNiveau N = FDastrel->Table<TXiNiveau>()->Lire(FSixieme);
    N.Libelle = u"Sixième";
    FDastrel->Table<TXiNiveau>()->ModifierArticleSansControle(FSixieme, N);
    FInconnu = Article<TXiEleve>(*FDastrel, [](TypeEleve& E) { E.Nom = u"INCONNU"; });
    FComparateurs = TComparateurBases::Creer<TComparateurBasesImportDastrel>(FDastrel.get(), FServie.get());
    Declarer(Proprietaire(), FComparateurs.get());
  }

  Cardinal Service(TypeGenreService AGenre, Cardinal AMatiere, Cardinal AProfesseur, Cardinal AIdentPere) {
    return Article<TXiService>(*FServie, [&](TypeService& S) {
      S.GenreService = AGenre;
      S.NumeroMatiere = AMatiere;
      S.NumeroClasse = FClasse;
      S.NumeroProfesseur = AProfesseur;
      S.IdentServicePere = AIdentPere == 0 ? FIdent + 1 : AIdentPere;
    });
  }
  // The served table's articles copied into the teacher-edition base under the same numbers.
  template <class TTable>
  void Copier() {
    const TTable& LServie = *FServie->Table<TTable>();
    TTable& LDastrel = *FDastrel->Table<TTable>();
    for (Cardinal N : LServie.ListeNumeros()) ASSERT_EQ(LDastrel.CreerArticleSansControle(LServie.Lire(N)), N);
  }
  template <class TTable, class TEnregistrement>
  TRef<IResultat> Supprimer(const TEnregistrement& AArticle) {
    TImportDastrelTable* LImport = FRegistre.Trouver(TTable::Classe().NomClasse());
    EXPECT_NE(LImport, nullptr);
    return LImport ? LImport->SupprimerArticleImportDastrel(FDastrel->Table<TTable>(), &AArticle) : TRef<IResultat>();
  }
  static std::string Message(const TRef<IResultat>& R) { return R ? StringVersUtf8(R->GetMessage()) : std::string("(aucun)"); }
  static std::string Nombre(Cardinal N) { return std::to_string(N); }

  std::unique_ptr<TComparateurBasesImportDastrel> FComparateurs;
  Cardinal FMatiere = 0, FMaths = 0, FSousServiceSien = 0, FSousServiceAutre = 0, FLienServiceOuvert = 0, FLienServiceFerme = 0,
           FSixieme = 0, FAtelier = 0, FMeta = 0, FInconnu = 0;
};

// The owner's sub-service is deleted; another teacher's stays without a word; a key the
// teacher-edition base does not hold gives the warning with the deleted record's numbers.
TEST_F(ImportDastrelSuppressions, Services) {
  const auto& LServices = *FServie->Table<TXiService>();
  EXPECT_EQ(Message(Supprimer<TXiService>(FDastrel->Table<TXiService>()->Lire(FSousServiceSien))), "(aucun)");
  EXPECT_FALSE(LServices.ArticleExiste(FSousServiceSien));
  EXPECT_EQ(Message(Supprimer<TXiService>(FDastrel->Table<TXiService>()->Lire(FSousServiceAutre))), "(aucun)");
  EXPECT_TRUE(LServices.ArticleExiste(FSousServiceAutre));
  TypeService LAbsent = FDastrel->Table<TXiService>()->Lire(FSousServiceAutre);
  LAbsent.NumeroMatiere = 99;
  const TRef<IResultat> R = Supprimer<TXiService>(LAbsent);
  ASSERT_TRUE(R);
  EXPECT_FALSE(R->EstErreur());
  EXPECT_EQ(Message(R), "Article à supprimer non trouvé. Table TImportDastrelService, article dans dastrel [EstService = 0, NumeroMatiere = 99, "
                        "NumeroClasse = " + Nombre(FClasse) + ", NumeroGroupe = 0, NumeroProfesseur = " + Nombre(FAutre) + "]");
  EXPECT_TRUE(LServices.ArticleExiste(FMaths));
}

// Tests: one in an open period is deleted with its link and mark; one in a closed period keeps
// all; the cases where the test or its service is not found, or is another teacher's, are
// reported as the texts say.
TEST_F(ImportDastrelSuppressions, Devoirs) {
  auto Guid = [](Byte N) {
    TGUID G{};
    G.D1 = N;
    return G;
  };
  auto Devoir = [&](Byte AGuid, Cardinal AService, Cardinal APeriode) {
    const Cardinal D = Article<TXiDevoir>(*FServie, [&](TypeDevoir& T) {
      T.IdentifiantGUID = Guid(AGuid);
      T.DateCreation = AGuid;
      T.NumeroService = AService;
    });
    Article<TXiRelationDevoirService>(*FServie, [&](TypeRelationDevoirService& L) {
      L.NumeroDevoir = D;
      L.NumeroService = AService;
      L.NumeroPeriodeNotationPrincipale = APeriode;
    });
    return D;
  };
  const Cardinal LOuvert = Devoir(1, FService, FOuverte);
  const Cardinal LFerme = Devoir(2, FService, FCloturee);
  const Cardinal LDAutrui = Devoir(3, FServiceAutre, FOuverte);
  const Cardinal LSeulDastrel = Article<TXiService>(*FDastrel, [&](TypeService& S) {
    S.NumeroClasse = FClasseAutre;
    S.NumeroProfesseur = FProprietaire;
  });
  auto Supprime = [&](Byte AGuid, Cardinal AService) {
    TypeDevoir D{};
    D.IdentifiantGUID = Guid(AGuid);
    D.DateCreation = 100 + AGuid;
    D.NumeroService = AService;
    return Supprimer<TXiDevoir>(D);
  };
  struct TCas {
    Byte FGuid;
    Cardinal FService;
    std::string FMessage;
    bool FErreur;
  };
  const TCas LCas[] = {
      {1, FService, "(aucun)", false},
      {2, FService, "(aucun)", false},
      {4, FService, "Devoir à supprimer non trouvé", false},
      {3, FServiceAutre, "Le professeur Numero " + Nombre(FProprietaire) + " n'enseigne pas dans le service (Numero = " + Nombre(FServiceAutre) + ")", false},
      {1, 99, "Référence du service numéro 99 non trouvée dans la base dastrel", true},
      {1, LSeulDastrel, "Service non trouvé dans Veltrac : [NumeroService dans dastrel = " + Nombre(LSeulDastrel) + "]", false},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.FMessage);
    const TRef<IResultat> R = Supprime(C.FGuid, C.FService);
    EXPECT_EQ(Message(R), C.FMessage);
    if (R) {
      EXPECT_EQ(R->EstErreur(), C.FErreur);
    }
  }
  const auto& LDevoirs = *FServie->Table<TXiDevoir>();
  EXPECT_FALSE(LDevoirs.ArticleExiste(LOuvert));
  EXPECT_TRUE(LDevoirs.ArticleExiste(LFerme));
  EXPECT_EQ(FServie->Table<TXiRelationDevoirService>()->GetListeRelationsDeDevoir(LFerme).size(), 1u);
  EXPECT_TRUE(LDevoirs.ArticleExiste(LDAutrui));
}

// Bonuses: the owner's in an open period is deleted; in a closed period it stays without a word;
// a student the served base lacks gives the warning.
TEST_F(ImportDastrelSuppressions, Bonus) {
  auto Bonus = [&](Cardinal ALien) {
    return Article<TXiRelationEleveService>(*FServie, [&](TypeRelationEleveService& R) {
      R.NumeroEleve = FEleve;
      R.NumeroRelationPeriodeNotationService = ALien;
    });
  };
  const Cardinal LOuvert = Bonus(FLienServiceOuvert);
  const Cardinal LFerme = Bonus(FLienServiceFerme);
  auto Supprime = [&](Cardinal AEleve, Cardinal ALien) {
    TypeRelationEleveService R{};
    R.NumeroEleve = AEleve;
    R.NumeroRelationPeriodeNotationService = ALien;
    return Supprimer<TXiRelationEleveService>(R);
  };
  EXPECT_EQ(Message(Supprime(FEleve, FLienServiceFerme)), "(aucun)");
  EXPECT_EQ(Message(Supprime(FInconnu, FLienServiceOuvert)),
            "Article à supprimer non trouvé. Table " + StringVersUtf8(TXiRelationEleveService::Classe().NomClasse()) +
                ", article [NumeroEleve = 0, NumeroRelationPeriodeService = " + Nombre(FLienServiceOuvert) + "]");
  EXPECT_EQ(Message(Supprime(FEleve, FLienServiceOuvert)), "(aucun)");
  EXPECT_FALSE(FServie->Table<TXiRelationEleveService>()->ArticleExiste(LOuvert));
  EXPECT_TRUE(FServie->Table<TXiRelationEleveService>()->ArticleExiste(LFerme));
}

// Yearly appraisals: the built-in level is found by its rank though renamed in the teacher
// edition, a users' level by its label; a level the served base lacks gives the warning.
TEST_F(ImportDastrelSuppressions, AppreciationsAnnuelles) {
  auto Annuelle = [&](Cardinal ANiveau) {
    return Article<TXiAppreciationAnnuelle>(*FServie, [&](TypeAppreciationAnnuelle& A) {
      A.NumeroEleve = FEleve;
      A.NumeroNiveau = ANiveau;
      A.NumeroMetaMatiere = FMeta;
      A.NumeroService = FService;
    });
  };
  const Cardinal LSixieme = Annuelle(FSixieme);
  const Cardinal LAtelier = Annuelle(FAtelier);
  const Cardinal LSeulDastrel = Article<TXiNiveau>(*FDastrel, [](TypeNiveau& N) { N.Libelle = u"Atelier bis"; });
  auto Supprime = [&](Cardinal ANiveau) {
    TypeAppreciationAnnuelle A{};
    A.NumeroEleve = FEleve;
    A.NumeroNiveau = ANiveau;
    A.NumeroMetaMatiere = FMeta;
    A.NumeroService = FService;
    return Supprimer<TXiAppreciationAnnuelle>(A);
  };
  EXPECT_EQ(Message(Supprime(FSixieme)), "(aucun)");
  EXPECT_EQ(Message(Supprime(FAtelier)), "(aucun)");
  EXPECT_EQ(Message(Supprime(LSeulDastrel)), "Article à supprimer non trouvé. Table " +
                                                 StringVersUtf8(TXiAppreciationAnnuelle::Classe().NomClasse()) +
                                                 ", article [NumeroEleve = " + Nombre(FEleve) + ", NumeroNiveau = 0, NumeroMetaMatiere = " +
                                                 Nombre(FMeta) + ", NumeroService = " + Nombre(FService) + "]");
  EXPECT_FALSE(FServie->Table<TXiAppreciationAnnuelle>()->ArticleExiste(LSixieme));
  EXPECT_FALSE(FServie->Table<TXiAppreciationAnnuelle>()->ArticleExiste(LAtelier));
}

}  // namespace
}  // namespace test
}  // namespace qv
