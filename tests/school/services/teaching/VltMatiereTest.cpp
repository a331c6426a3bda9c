// The subjects, sub-subjects and students' subjects seen from the domain helpers: the loose and
// exact lookups, what refers to a subject, the school-life subject found or made, the wrappers,
// the meta-subject links of a student, and the cleaning of a converted base's student subjects.
#include "tests/support/school/services/core/AideBaseCourante.h"

#include <filesystem>
#include <tuple>

#include "school/services/teaching/VltMatiere.h"
#include "school/services/teaching/VltRelationMatiereEleve.h"
#include "school/services/teaching/VltRelationMetaMatiereEleve.h"
#include "school/services/teaching/VltSousMatiere.h"
#include "school/services/teaching/ServiceMatiere.h"
#include "school/services/teaching/ServiceRelationMatiereEleve.h"
#include "school/stored/people/CorrectionsApresChargement.h"
#include "school/tables/assessment/TableDor_Evaluation.h"
#include "school/tables/assessment/TableDor_EvaluationHistorique.h"
#include "school/tables/assessment/TableDor_Historique.h"
#include "school/tables/teaching/TableDor_RelationMatiereEleve.h"
#include "school/tables/teaching/TableDor_RelationMetaMatiereEleve.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/teaching/TableDor_SousMatiere.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"
#include "tests/support/core/base/DossierTemporaire.h"
#include "tests/support/core/config/JournauxEssai.h"

namespace qv {
namespace test {
namespace {

using L = TCardinalDynArray;

// Each test starts from the current base of BaseCourante with two services added and a default
// subject already registered. The helpers write rows straight into the tables, by-passing the
// services, and return the number that the tests then pass to the domain helpers. Since nothing is
// checked on the way in, a test can also store rows the application would refuse, such as a link
// to subject 0.
class VltMatiere : public BaseCourante {
 protected:
  // The parent's SetUp comes first because the services and the tables below need FBase. The
  // default subject must exist before its number can be given to the table, hence the last two
  // steps in this order.
  void SetUp() override {
    BaseCourante::SetUp();
    Creer<TServiceMatiere>(Liste(), FBase, String(u"/inexistant/Matieres.dbf"));
    Creer<TServiceRelationMatiereEleve>(Liste(), FBase);
    FVide = Matiere(u"", u"");
    Matieres().SetNumeroMatiereVide(FVide);
  }
  TXiMatiere& Matieres() { return *FBase->Table<TXiMatiere>(); }
  Cardinal Matiere(const String& ALibelle, const String& ACode) {
    TypeMatiere M;
    Matieres().InitialiserContenu(M);
    // The Ident comes from the row count before insertion: the first subject gets 100, the second
    // 101. It stays distinct as long as a test does not delete a subject and then create another.
    // The other helpers do the same from 200, 300, 400 and 500.
    M.Ident = 100 + Matieres().NombreArticles();
    M.Libelle = ALibelle;
    M.Code = ACode;
    return Matieres().CreerArticleSansControle(M);
  }
  Cardinal SousMatiere(Cardinal AMere, const String& ALibelle) {
    TXiSousMatiere& T = *FBase->Table<TXiSousMatiere>();
    TypeSousMatiere S{};
    S.Ident = 200 + T.NombreArticles();
    S.NumeroMatiereMere = AMere;
    S.Libelle = ALibelle;
    return T.CreerArticleSansControle(S);
  }
  // A service of a subject or of a sub-subject.
  void Service(TypeGenreService AGenre, Cardinal AMatiere) {
    TXiService& T = *FBase->Table<TXiService>();
    TypeService S;
    T.InitialiserContenu(S);
    // The service is its own parent, so it stands alone and needs no other service row.
    S.Ident = S.IdentServicePere = 300 + T.NombreArticles();
    S.GenreService = AGenre;
    // With GS_SousMatiere this field receives the number of a sub-subject, not of a subject; the
    // kind tells the two apart.
    S.NumeroMatiere = AMatiere;
    T.CreerArticleSansControle(S);
  }
  // Zero is accepted for the subject or the student, which the cleaning test relies on to make
  // broken links. AOrdre lets one student hold several links of the same year with different
  // ranks.
  Cardinal Lien(Cardinal AMatiere, Cardinal AEleve, TypeGenreAnnee AGenre = IA_EnCours, Cardinal AOrdre = 1) {
    TXiRelationMatiereEleve& T = *FBase->Table<TXiRelationMatiereEleve>();
    TypeRelationMatiereEleve R{};
    R.Ident = 400 + T.NombreArticles();
    R.NumeroMatiere = AMatiere;
    R.NumeroEleve = AEleve;
    R.GenreAnnee = AGenre;
    R.Ordre = AOrdre;
    return T.CreerArticleSansControle(R);
  }
  // The table type is given by the caller and the row type is deduced. The row is taken by value,
  // so setting its Ident leaves the caller's copy unchanged and a loop can reuse one row as a
  // template.
  template <class T, class R>
  void Article(R AArticle) {
    T& Table = *FBase->Table<T>();
    AArticle.Ident = 500 + Table.NombreArticles();
    Table.CreerArticleSansControle(AArticle);
  }

  // Number of the default subject, set again by SetUp for each test.
  Cardinal FVide = 0;
};

// Loose lookups look at the first subject at or after the key only; exact ones compare exactly.
TEST_F(VltMatiere, RecherchesParLibelleEtCode) {
  // Two subjects share the label Anglais and differ by their code alone, so a lookup has to use
  // both parts to tell them apart.
  const Cardinal Fr = Matiere(u"Français", u"fr"), A1 = Matiere(u"Anglais", u"AN1"), A2 = Matiere(u"Anglais", u"AN2");
  const Cardinal Maths = Matiere(u"Maths", u"");
  // Case, accents and outer blanks do not count: " FRANCAIS" with "fr" finds Français. The code
  // does count: Français with "en" gives 0, and anglais with "an2" gives A2, not A1.
  const std::tuple<const char16_t*, const char16_t*, Cardinal> Cas[] = {
      {u"français ", u"FR", Fr}, {u" FRANCAIS", u"fr", Fr}, {u"Français", u"en", 0},
      {u"anglais", u"an2", A2},  {u"Maths", u"", Maths},     {u"Physique", u"", 0},
  };
  for (const auto& [Libelle, Code, N] : Cas) {
    EXPECT_EQ(TMatiere::GetArticleNumero(Libelle, Code), N) << StringVersUtf8(Libelle);
    // Existe must agree with the number found, 0 meaning no subject.
    EXPECT_EQ(TMatiere::Existe(Libelle, Code), N != 0);
  }
  EXPECT_EQ(TMatiere::ListeArticles(u"ANGLAIS"), L{A1});  // one only, though two share it
  EXPECT_TRUE(TMatiere::ListeArticles(u"Physique").empty());
  // The exact access refuses a lower-case initial that the loose lookup accepts. The successful
  // access comes second because the next check reads the subject it leaves current.
  EXPECT_FALSE(AccederALaMatiere(u"français", u"fr"));
  EXPECT_TRUE(AccederALaMatiere(u"Français", u"fr"));
  EXPECT_EQ(StrLibelleMatiereCourante(), u"Français");
  // The arguments here are the code and then the label, the reverse of GetArticleNumero and of
  // what the name suggests.
  EXPECT_EQ(NumeroMatiereDeLibelleEtCode(u"", u"Maths"), Maths);
  EXPECT_EQ(NumeroMatiereDeLibelleEtCode(u"AN1", u"Anglais"), A1);
  EXPECT_EQ(NumeroMatiereDeLibelleEtCode(u"", u"Anglais"), 0u);  // two subjects hold it
  EXPECT_EQ(NumeroMatiereDeLibelleEtCode(u"", u"anglais"), 0u);
  EXPECT_EQ(StrLibelleMatiereAvecCode(Fr, true), u"fr - Français");
  EXPECT_EQ(StrLibelleMatiereAvecCode(Maths, true), u"Maths");
  // An unknown number gives an empty label instead of an exception.
  EXPECT_EQ(TMatiere::StrLibelle(9999), u"");

  const Cardinal Oral = SousMatiere(Fr, u"Oral");
  EXPECT_EQ(TSousMatiere::GetArticleNumero(Fr, u" ORAL "), Oral);
  EXPECT_EQ(TSousMatiere::GetArticleNumero(1, Fr, u"oral"), Oral);
  // A sub-subject is looked up under its parent: Oral belongs to Français, so asking under Anglais
  // finds nothing.
  EXPECT_EQ(TSousMatiere::GetArticleNumero(A1, u"Oral"), 0u);
  EXPECT_EQ(StrLibelleSousMatiere(Oral), u"Oral");
}

// Each kind refers to a subject as its own table says; the default 126 leaves out the default
// subject and the evaluations; a sub-subject that no service has can be deleted.
TEST_F(VltMatiere, CeQuiReferenceUneMatiere) {
  const TypeReferencementsMatiere Tous{RefMatiereParDefaut,       RefMatiereParService,
                                       RefMatiereParSousMatiere,   RefMatiereParEleveAnneeEnCours,
                                       RefMatiereParEleveAnneePrecedente, RefMatiereParHistorique,
                                       RefMatiereParCours,         RefMatiereParEvaluation,
                                       RefMatiereParEvaluationHistorique};
  const Cardinal E = Eleve(u"Alpha");
  struct TCas {
    TypeReferencementMatiere Genre;
    // Six of the eight cases are true, as many as the bits set in 126 (64 + 32 + 16 + 8 + 4 + 2).
    bool Reference;  // by the default kinds
    std::function<void(Cardinal)> Referencer;
  };
  // Each function writes what makes one kind of reference and no other. For the sub-subject kind,
  // the service points to the sub-subject and not to M, so the service kind must stay out of the
  // result. The default-subject kind has no row to write and is checked after the loop.
  const TCas Cas[] = {
      {RefMatiereParService, true, [&](Cardinal M) { Service(GS_Matiere, M); }},
      {RefMatiereParSousMatiere, true, [&](Cardinal M) { Service(GS_SousMatiere, SousMatiere(M, u"Écrit")); }},
      {RefMatiereParEleveAnneeEnCours, true, [&](Cardinal M) { Lien(M, E, IA_EnCours); }},
      {RefMatiereParEleveAnneePrecedente, true, [&](Cardinal M) { Lien(M, E, IA_Precedente); }},
      {RefMatiereParHistorique, true, [&](Cardinal M) { TypeHistorique H{}; H.NumeroMatiere = M; H.Annee = 2000 + M; Article<TXiHistorique>(H); }},
      {RefMatiereParCours, true, [&](Cardinal M) { TypeCours C; FBase->Table<TXiCours>()->InitialiserContenu(C); C.NumeroMatiere = M; Article<TXiCours>(C); }},
      {RefMatiereParEvaluation, false, [&](Cardinal M) { TypeEvaluation V{}; V.NumeroMatiere = M; Article<TXiEvaluation>(V); }},
      {RefMatiereParEvaluationHistorique, false, [&](Cardinal M) { TypeEvaluationHistorique V{}; V.NumeroMatiereLVE = M; Article<TXiEvaluationHistorique>(V); }},
  };
  for (const TCas& C : Cas) {
    // A new subject per case keeps the rows of earlier cases from counting. It must be
    // unreferenced first, so that what is found afterwards comes from Referencer.
    const Cardinal M = Matiere(u"M" + IntToStr(Integer(C.Genre)), u"");
    SCOPED_TRACE(Integer(C.Genre));
    EXPECT_FALSE(TMatiere::ArticleReference(M));
    C.Referencer(M);
    EXPECT_EQ(TMatiere::ArticleReference(M), C.Reference);
    EXPECT_EQ(TMatiere::ArticleReference(M, Tous), TypeReferencementsMatiere{C.Genre});
    // Asking for every kind but the expected one must give nothing, which shows that the filter is
    // applied to the kinds asked for.
    EXPECT_TRUE(TMatiere::ArticleReference(M, Tous - TypeReferencementsMatiere{C.Genre}).EstVide());
  }
  EXPECT_EQ(TMatiere::ArticleReference(FVide, Tous), TypeReferencementsMatiere{RefMatiereParDefaut});
  EXPECT_FALSE(TMatiere::ArticleReference(FVide));
  // An unknown number counts as unreferenced and raises no error.
  EXPECT_FALSE(TMatiere::ArticleReference(9999));

  const Cardinal Libre = SousMatiere(Matiere(u"Arts", u""), u"Dessin");
  EXPECT_FALSE(TSousMatiere::SuppressionArticleImpossible(Libre));
  EXPECT_FALSE(TSousMatiere::EstUnArticleParDefaut(Libre));
  Service(GS_SousMatiere, Libre);
  EXPECT_TRUE(TSousMatiere::SuppressionArticleImpossible(Libre));
}

// Found whatever its case and blanks; else made upper-case when the labels mostly are, marked
// extracted.
TEST_F(VltMatiere, MatiereVieScolaire) {
  // Three labels in capitals against three in mixed case are enough here for capitals to dominate.
  for (const char16_t* Libelle : {u"MATHS", u"FRANCAIS", u"ANGLAIS", u"Histoire", u"Physique", u"Latin"})
    Matiere(Libelle, u"");
  EXPECT_TRUE(MajusculesDominantes());
  const Cardinal N = TMatiere::ChercherOuCreerMatiereVieScolaire();
  ASSERT_NE(N, 0u);
  EXPECT_EQ(Matieres().Lire(N).Libelle, u"VIE SCOLAIRE");
  // The code is the label without its blank.
  EXPECT_EQ(Matieres().Lire(N).Code, u"VIESCOLAIRE");
  EXPECT_TRUE(Matieres().Lire(N).EstExtraite);
  // The second call finds the subject made by the first and adds no duplicate.
  EXPECT_EQ(TMatiere::ChercherOuCreerMatiereVieScolaire(), N);
  // With VIE SCOLAIRE there are now four labels in capitals; these two bring the mixed ones to
  // five, which tips the balance.
  Matiere(u"Chimie", u"");
  Matiere(u"Dessin", u"");
  EXPECT_FALSE(MajusculesDominantes());
}

// The label alone decides: the code VS differs from the one given at creation, yet the subject is
// reused.
TEST_F(VltMatiere, LienMatiereExistantRetrouve) {
  const Cardinal N = Matiere(u"vie scolaire ", u"VS");
  EXPECT_EQ(TMatiere::ChercherOuCreerMatiereVieScolaire(), N);
}

// The extraction flag is changed as a command of the base.
TEST_F(VltMatiere, MatiereMarqueeExtraite) {
  const Cardinal M = Matiere(u"Chant", u"");
  EXPECT_TRUE(MarquerMatiereExtraite(M));
  EXPECT_TRUE(Matieres().Lire(M).EstExtraite);
  EXPECT_FALSE(MarquerMatiereExtraite(9999));
  // The new subject becomes the current one, so its label and flag are read below without a
  // lookup.
  EXPECT_TRUE(CreerMatiereEtAcceder(u"Musique", u"MU", 0, 0, false, false));
  EXPECT_EQ(StrLibelleMatiereCourante(), u"Musique");
  EXPECT_TRUE(Matieres().Courant().Contenu.EstExtraite);
}

// The links of a subject by school year; the student's meta-subject links.
TEST_F(VltMatiere, LiensDesEleves) {
  const Cardinal M = Matiere(u"Latin", u""), E1 = Eleve(u"Un"), E2 = Eleve(u"Deux");
  const Cardinal L1 = Lien(M, E2), L2 = Lien(M, E1), L3 = Lien(M, E1, IA_Precedente);
  // E1's link comes first although it was created after E2's, so the result does not follow
  // creation order. L3 joins the same subject and student but belongs to the previous year.
  EXPECT_EQ(TRelationMatiereEleve::GetTableauArticlesDeGenreAnneeEtMatiere(IA_EnCours, M), (L{L2, L1}));
  EXPECT_EQ(TRelationMatiereEleve::GetTableauArticlesDeGenreAnneeEtMatiere(IA_Precedente, M), L{L3});
  // An empty list is a success, not a failure.
  EXPECT_TRUE(SupprimerRelationsMatiereEleve({}));
  EXPECT_TRUE(SupprimerRelationMatiereEleve(L1));
  EXPECT_FALSE(FBase->Table<TXiRelationMatiereEleve>()->ArticleExiste(L1));

  TXiMetaMatiere& Metas = *FBase->Table<TXiMetaMatiere>();
  TypeMetaMatiere Meta;
  Metas.InitialiserContenu(Meta);
  Meta.Ident = 90;
  Meta.Libelle = u"LCA";
  const Cardinal LCA = Metas.CreerArticleSansControle(Meta);
  Meta.Ident = 91;
  Meta.Libelle = u"AUTRE";
  const Cardinal Autre = Metas.CreerArticleSansControle(Meta);
  const Cardinal Grec = Matiere(u"grec", u"");
  TypeRelationMetaMatiereEleve R{};
  R.NumeroEleve = E1;
  // The LCA links are created with Grec before M, yet the result expected below has M first, the
  // subject created earlier.
  for (const auto& [Me, Ma] : {std::pair{Autre, M}, std::pair{LCA, Grec}, std::pair{LCA, M}}) {
    R.NumeroMetaMatiere = Me;
    R.NumeroMatiere = Ma;
    Article<TXiRelationMetaMatiereEleve>(R);
  }
  EXPECT_EQ(TRelationMetaMatiereEleve::GetTableauMatiereDesRelationsMetaMatiereEleveDeMetaMatiereEtDEleveNumero(LCA, E1, false),
            (L{M, Grec}));
  // No service of the student has them.
  EXPECT_TRUE(TRelationMetaMatiereEleve::GetTableauMatiereDesRelationsMetaMatiereEleveDeMetaMatiereEtDEleveNumero(LCA, E1, true).empty());
  // M is linked to both meta-subjects for this student; the lower number is returned.
  EXPECT_EQ(TRelationMetaMatiereEleve::NumeroMetaMatiereDansRelationEleveEtMatiere(E1, M), std::min(LCA, Autre));
  EXPECT_EQ(TRelationMetaMatiereEleve::NumeroMetaMatiereDansRelationEleveEtMatiere(E2, M), 0u);
  EXPECT_NE(TRelationMetaMatiereEleve::NumeroRelationEntreLaMetaMatiereLEleveEtLaMatiere(LCA, E1, Grec), 0u);
  // Autre and Grec are each linked to E1, but never in the same row, so there is no relation: all
  // three numbers must match.
  EXPECT_EQ(TRelationMetaMatiereEleve::NumeroRelationEntreLaMetaMatiereLEleveEtLaMatiere(Autre, E1, Grec), 0u);
}

// A converted base loses its links naming no subject, no student or the default subject, each
// journalled once, the file as read copied first; a current base keeps them.
TEST_F(VltMatiere, LiensNettoyesApresConversion) {
  DossierTemporaire Dossier;
  FichierLu(Dossier);
  TJournauxEssaiPublies Journaux;
  InstallerTraitementApresChargementRelationsMatiereEleve();
  const Cardinal M = Matiere(u"Latin", u""), E = Eleve(u"Alpha");
  // The current base goes first: the copy written during the conversion pass would make the check
  // that no file exists fail.
  for (const bool Conversion : {false, true}) {
    SCOPED_TRACE(Conversion);
    Journaux->FEntrees.clear();
    // Three links have one defect each and the fourth has none, so every rule is tested apart.
    const Cardinal SansMatiere = Lien(0, E, IA_EnCours, 2), SansEleve = Lien(M, 0, IA_EnCours, 3),
                   ParDefaut = Lien(FVide, E, IA_EnCours, 4), Bon = Lien(M, E, IA_EnCours, 5);
    if (Conversion) FNetBase->AjouterEtat(EB_Conversion);
    CorrigerApresChargement(CreerVersion({21, 0, 0, 15}), *FNetBase);
    FNetBase->RetirerEtat(EB_Conversion);
    TXiRelationMatiereEleve& T = *FBase->Table<TXiRelationMatiereEleve>();
    for (Cardinal N : {SansMatiere, SansEleve, ParDefaut}) EXPECT_EQ(T.ArticleExiste(N), !Conversion) << N;
    EXPECT_TRUE(T.ArticleExiste(Bon));
    // The name of the copy carries the version passed to the correction, 21.0.0.15.
    EXPECT_EQ(std::filesystem::exists(Dossier.Chemin() / "Base.lu-21.0.0.15.vlt"), Conversion);
    // Three entries for three removed links, none for the good one. ASSERT stops the test here if
    // the journal is empty, before its first entry is read.
    ASSERT_EQ(Journaux->FEntrees.size(), Conversion ? 3u : 0u);
    if (Conversion) {
      EXPECT_NE(Journaux->FEntrees[0].find(u"RELATIONMATIEREELEVE"), String::npos) << StringVersUtf8(Journaux->FEntrees[0]);
    }
    // Emptying the table lets the next pass create the same four links afresh.
    for (Cardinal N : T.ListeNumeros()) T.Supprimer(N);
  }
  // Leaves this correction step empty once the test is over.
  DefinirEtapeCorrection(ECC_Eleves, {});
}

}  // namespace
}  // namespace test
}  // namespace qv
