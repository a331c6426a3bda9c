// The history records' and previous years' services over a school base: a record's father by
// ident, its student, class and teacher by genre, a father deleted with its children, and the
// purge after an array deletion of the history students, classes and teachers that nothing names
// any more (the empty array too, nothing when a failing element cancels the call); a previous
// year made and deleted.
#include <gtest/gtest.h>

#include "school/services/assessment/ServiceAnneePrecedente.service.h"
#include "school/services/assessment/ServiceHistorique.h"
#include "school/services/teaching/ServiceClasseHistorique.interface.h"
#include "school/services/assessment/ServiceEleveHistorique.interface.h"
#include "school/services/people/ServiceProfesseurHistorique.interface.h"
#include "school/tables/teaching/TableDor_ClasseHistorique.h"
#include "school/tables/assessment/TableDor_EleveHistorique.h"
#include "school/tables/assessment/TableDor_Historique.h"
#include "school/tables/assessment/TableDor_AnneePrecedente.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/people/TableDor_ProfesseurHistorique.h"
#include "tables/XiCS.h"
#include "tests/support/core/config/JournauxEssai.h"
#include "tests/support/school/services/core/AideServicesScolaires.h"
#include "tests/support/services/AideInterfacesDeclarees.h"

namespace qv {
namespace test {
namespace {

// The history students', classes' and teachers' services as far as the purge calls them: the
// numbers recorded, each deleted through its table.
template <class I, class T>
class THistoriquesEssai : public TServicesBaseTransactionnel, public virtual I {
  QV_INTERFACES(TServicesBaseTransactionnel, I)
 public:
  THistoriquesEssai(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase)
      : TServicesBaseTransactionnel(AListe, ABase), FBase(ABase) {}
  // Does nothing and records nothing. A purge that deleted its articles one by one through this
  // method would leave them in the table, and the ArticleExiste checks after the purge would fail.
  void Supprimer(Cardinal) override {}
  // Notes the numbers before deleting anything, so a call that fails part-way still counts in
  // FAppels. The deletion goes through the table of T in the base, which lets the tests see the
  // purge's effect in the tables as well as in the recorded calls.
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ANumeros, TypeOptionOperationTableau AOption) override {
    FAppels.push_back(ANumeros);
    return SupprimerTableauArticles(this, TableDeBase<T>(FBase), ANumeros, AOption,
                                    [&](Cardinal N) { SupprimerArticleVerifie(TableDeBase<T>(FBase), N); });
  }
  // Not owned: it points to the base held by the fixture's unique_ptr, which has to outlive this
  // service.
  TBaseXi* FBase;
  // One element per call of SupprimerTableau, holding the numbers of that call: the outer size
  // counts the calls, FAppels[0] gives what the first one was asked to delete.
  std::vector<TCardinalDynArray> FAppels;
};
class TElevesHistoriqueEssai : public THistoriquesEssai<IServiceEleveHistorique, TXiEleveHistorique> {
 public:
  using THistoriquesEssai::THistoriquesEssai;
  // Must exist because the interface declares it, but makes no article and leaves the output
  // number as the caller set it. The tests make their history students through the table. The two
  // classes below do the same for teachers and classes.
  void Creer(const String&, const String&, TDateTime, const String&, Cardinal&) override {}
};
class TProfesseursHistoriqueEssai : public THistoriquesEssai<IServiceProfesseurHistorique, TXiProfesseurHistorique> {
 public:
  using THistoriquesEssai::THistoriquesEssai;
  void Creer(const String&, const String&, Cardinal, Cardinal&) override {}
};
class TClassesHistoriqueEssai : public THistoriquesEssai<IServiceClasseHistorique, TXiClasseHistorique> {
 public:
  using THistoriquesEssai::THistoriquesEssai;
  void Creer(const String&, Cardinal, Cardinal&) override {}
};

class ServicesHistorique : public ::testing::Test {
 protected:
  ServicesHistorique() {
    Creer<TServiceHistorique>(Liste(), FBase.get());
    Creer<TServiceAnneePrecedente>(Liste(), FBase.get());
    FEleves = Creer<TElevesHistoriqueEssai>(Liste(), FBase.get());
    FEleves->Recenser<IServiceEleveHistorique>();
    FProfesseurs = Creer<TProfesseursHistoriqueEssai>(Liste(), FBase.get());
    FProfesseurs->Recenser<IServiceProfesseurHistorique>();
    FClasses = Creer<TClassesHistoriqueEssai>(Liste(), FBase.get());
    FClasses->Recenser<IServiceClasseHistorique>();
    FNiveau = Article<TXiNiveau>([](TypeNiveau& N) { N.Libelle = u"3e"; });
    FEleve = Article<TXiEleve>([](TypeEleve& E) { E.Nom = u"Martin"; });
  }
  TListeProxiesServicesInvocables* Liste() { return &FEnvironnement.FListe; }
  template <class T>
  T& Table() { return *FBase->Table<T>(); }
  // Returns the article's number, which is not its ident. The services take both kinds of value,
  // so a test that needs the ident reads the record back, as in Lire(A).Ident. FIdent is one
  // counter for all the tables used here.
  template <class T, class F>
  Cardinal Article(F&& AChanger) {
    return ArticleEssai<T>(*FBase, FIdent, AChanger);
  }
  TRef<IServiceHistorique> Service() { return GetServiceHistorique(Liste()); }
  // Returns a copy of the record, so a value kept before a call still holds the old state when it
  // is compared after the call.
  TypeHistorique Lire(Cardinal N) { return Table<TXiHistorique>().Lire(N); }
  // A record of the year for the student (AGenre, AEleve), a father of itself when asked, or a
  // child of the father of that ident.
  Cardinal Historique(Cardinal AAnnee, TypeGenreEleveHistorique AGenre, Cardinal AEleve, bool APere = false,
                      Cardinal AIdentPere = 0) {
    return Article<TXiHistorique>([&](TypeHistorique& H) {
      H.Annee = AAnnee;
      H.GenreEleveHistorique = AGenre;
      H.NumeroEleve = AEleve;
      H.Occurrence = FIdent;
      H.EstPere = APere;
      // A father names itself, but its ident cannot be read back while the record is still being
      // filled; FIdent + 1 stands for it. Without APere the field takes AIdentPere, and its
      // default 0 means a record with no father.
      H.IdentHistoriquePere = APere ? FIdent + 1 : AIdentPere;
    });
  }
  Cardinal EleveHistorique(const String& ANom) {
    return Article<TXiEleveHistorique>([&](TypeEleveHistorique& E) { E.Nom = ANom; });
  }
  Cardinal ProfesseurHistorique() {
    return Article<TXiProfesseurHistorique>([](TypeProfesseurHistorique& P) { P.Nom = u"Ancien professeur"; });
  }
  // The class names the level made by the constructor, so FNiveau has to be set before the first
  // call.
  Cardinal ClasseHistorique(const String& ANom) {
    return Article<TXiClasseHistorique>([&](TypeClasseHistorique& C) {
      C.Nom = ANom;
      C.NumeroNiveau = FNiveau;
    });
  }

  // Declared before FEnvironnement, which is built from this pointer. Members are destroyed in
  // reverse order, so the service references and the environment go first and the base last.
  // Moving this line below them would hand the environment a pointer not yet set.
  std::unique_ptr<TBaseXiVlt> FBase = TBaseXi::Creer<TBaseXiVlt>(0);
  TEnvironnementServices FEnvironnement{FBase.get()};
  Cardinal FIdent = 0, FNiveau = 0, FEleve = 0;
  TRef<TElevesHistoriqueEssai> FEleves;
  TRef<TProfesseursHistoriqueEssai> FProfesseurs;
  TRef<TClassesHistoriqueEssai> FClasses;
};

TEST_F(ServicesHistorique, LePereSeDonneParSonIdentEtDoitExister) {
  const Cardinal A = Historique(2024, EH_Eleve, FEleve), B = Historique(2025, EH_Eleve, FEleve);
  const Cardinal IdentA = Lire(A).Ident;
  // EstPere is not passed: it follows from the ident. A receives its own ident and becomes a
  // father; B then receives the same ident, which is not its own, and stays a child pointing at A.
  Service()->ModifierIdentPere(A, IdentA);
  EXPECT_TRUE(Lire(A).EstPere);
  EXPECT_EQ(Lire(A).IdentHistoriquePere, IdentA);
  Service()->ModifierIdentPere(B, IdentA);
  EXPECT_FALSE(Lire(B).EstPere);
  EXPECT_EQ(Lire(B).IdentHistoriquePere, IdentA);
  // 0 does not clear the link: like 9999 it is the ident of no record and is refused, and B keeps
  // the father it had.
  for (const Cardinal Refuse : {Cardinal(0), Cardinal(9999)}) {
    EXPECT_THROW(Service()->ModifierIdentPere(B, Refuse), EExceptionArticleInexistant) << Refuse;
    EXPECT_EQ(Lire(B).IdentHistoriquePere, IdentA);
  }
  // The ident is a good one here, so the refusal can come from nothing but the record number 0.
  EXPECT_THROW(Service()->ModifierIdentPere(0, IdentA), EExceptionArticleInexistant);
}

TEST_F(ServicesHistorique, UnPereSeSupprimeAvecSesFilsEtUnFilsSeul) {
  const Cardinal Pere = Historique(2024, EH_Eleve, FEleve, true);
  const Cardinal IdentPere = Lire(Pere).Ident;
  // Three children of one father: a deletion that stopped after the first would leave records
  // behind and fail the loop below.
  const Cardinal Fils[] = {Historique(2025, EH_Eleve, FEleve, false, IdentPere),
                           Historique(2026, EH_Eleve, FEleve, false, IdentPere),
                           Historique(2027, EH_Eleve, FEleve, false, IdentPere)};
  // A second family with a father and one child. Deleting the child must leave its father in
  // place, which shows that the deletion goes down from father to children and not up.
  const Cardinal AutrePere = Historique(2023, EH_Eleve, FEleve, true);
  const Cardinal Seul = Historique(2022, EH_Eleve, FEleve, false, Lire(AutrePere).Ident);
  Service()->Supprimer(Seul);
  EXPECT_FALSE(Table<TXiHistorique>().ArticleExiste(Seul));
  EXPECT_TRUE(Table<TXiHistorique>().ArticleExiste(AutrePere));
  Service()->Supprimer(Pere);
  EXPECT_FALSE(Table<TXiHistorique>().ArticleExiste(Pere));
  for (const Cardinal F : Fils) EXPECT_FALSE(Table<TXiHistorique>().ArticleExiste(F));
  EXPECT_THROW(Service()->Supprimer(0), EExceptionArticleInexistant);
}

// The genre chooses the table; 0 clears a class or a teacher, never the student; a genre with no
// table is refused. Each refusal leaves the record as it was.
TEST_F(ServicesHistorique, LeGenreChoisitLaTable) {
  const Cardinal H = Historique(2024, EH_Eleve, FEleve);
  const Cardinal Ancien = EleveHistorique(u"Ancien");
  const Cardinal Classe = Article<TXiClasse>([](TypeClasse& C) { C.Nom = u"3A"; });
  const Cardinal ClasseAncienne = ClasseHistorique(u"3B 2020");
  Service()->ModifierNumeroEleve(H, EH_EleveHistorique, Ancien);
  EXPECT_EQ(Lire(H).GenreEleveHistorique, EH_EleveHistorique);
  EXPECT_EQ(Lire(H).NumeroEleve, Ancien);
  // Genre and number are written together. The class number is looked up in the history classes
  // here and in the current classes two lines below, so a number on its own says nothing about
  // which article is meant.
  Service()->ModifierNumeroClasse(H, CH_ClasseHistorique, ClasseAncienne);
  EXPECT_EQ(Lire(H).NumeroClasse, ClasseAncienne);
  Service()->ModifierNumeroClasse(H, CH_Classe, Classe);
  EXPECT_EQ(Lire(H).GenreClasseHistorique, CH_Classe);
  Service()->ModifierNumeroClasse(H, CH_Classe, 0);
  EXPECT_EQ(Lire(H).NumeroClasse, 0u);
  // With number 0 the genre is stored all the same: a cleared teacher still has a genre.
  Service()->ModifierNumeroProfesseur(H, PH_ProfesseurHistorique, 0);
  EXPECT_EQ(Lire(H).GenreProfesseurHistorique, PH_ProfesseurHistorique);
  // Taken after the accepted changes and before the refused ones, so the single comparison of
  // whole records further down covers the four refusals at once.
  const TypeHistorique Avant = Lire(H);
  EXPECT_THROW(Service()->ModifierNumeroEleve(H, EH_EleveHistorique, 0), EExceptionArticleInexistant);
  // Ancien + 50 lies far beyond the few articles made here, and the genre sends the search to the
  // current students, not to the history students where Ancien is.
  EXPECT_THROW(Service()->ModifierNumeroEleve(H, EH_Eleve, Ancien + 50), EExceptionArticleInexistant);
  // Number 0 is accepted with a known class genre, as shown above, so this refusal is due to the
  // genre 5 alone.
  EXPECT_THROW(Service()->ModifierNumeroClasse(H, TypeGenreClasseHistorique(5), 0), EExceptionArticleInexistant);
  EXPECT_THROW(Service()->ModifierNumeroNiveau(H, FNiveau + 50), EExceptionArticleInexistant);
  EXPECT_EQ(Lire(H), Avant);
  Service()->ModifierNumeroNiveau(H, FNiveau);
  Service()->ModifierMoyenneEleve(H, 0x0C32);
  EXPECT_EQ(Lire(H).NumeroNiveau, FNiveau);
  EXPECT_EQ(Lire(H).MoyenneEleve, 0x0C32);
}

TEST_F(ServicesHistorique, LaSuppressionParTableauPurgeCeQuePlusRienNeNomme) {
  // Libere is named by one record, which the call deletes. Garde is named by two, of which the
  // call deletes one, so it must survive the purge. ClasseVide is named by none and goes although
  // no deleted record ever pointed to it.
  const Cardinal Libere = EleveHistorique(u"Libéré"), Garde = EleveHistorique(u"Gardé");
  const Cardinal ClasseVide = ClasseHistorique(u"Vide");
  const Cardinal Supprime = Historique(2020, EH_EleveHistorique, Libere);
  const Cardinal Reste = Historique(2020, EH_EleveHistorique, Garde);
  Historique(2021, EH_EleveHistorique, Garde);
  // The idents are read now because the purge removes both articles, and the expected log lines
  // further down are built from them.
  const Cardinal IdentLibere = Table<TXiEleveHistorique>().Lire(Libere).Ident;
  const Cardinal IdentClasse = Table<TXiClasseHistorique>().Lire(ClasseVide).Ident;
  // Has to exist before the deletion is called, since the entries read from it below are those
  // logged during that call.
  TJournauxEssaiPublies Journaux;
  const TRef<IResultat> R = Service()->SupprimerTableau({Supprime, Reste}, OOT_ContinuerSiErreur);
  // A null result counts as success here, as does a result that is not in error.
  EXPECT_FALSE(R && R->EstErreur());
  EXPECT_FALSE(Table<TXiEleveHistorique>().ArticleExiste(Libere));
  EXPECT_TRUE(Table<TXiEleveHistorique>().ArticleExiste(Garde));
  EXPECT_FALSE(Table<TXiClasseHistorique>().ArticleExiste(ClasseVide));
  // One call, with Libere alone: the purge groups the numbers of a table in one array and does not
  // ask for Garde, which is still in use.
  ASSERT_EQ(FEleves->FAppels.size(), 1u);
  EXPECT_EQ(FEleves->FAppels[0], TCardinalDynArray{Libere});
  // The base holds no history teacher at this point, and the purge then makes no call at all
  // rather than a call with an empty array.
  EXPECT_TRUE(FProfesseurs->FAppels.empty());
  std::vector<String> Purges;
  // Other entries may be logged during the call, so the lines of the purge are picked by their
  // prefix. What remains must match exactly, order included: the student's line before the
  // class's, each with its table, its ident and the count 1.
  for (const String& E : Journaux->FEntrees)
    if (E.starts_with(u"Base|Information|Supprimé à la purge de l'historique : ")) Purges.push_back(E);
  EXPECT_EQ(Purges, (std::vector<String>{
                        u"Base|Information|Supprimé à la purge de l'historique : TXiEleveHistorique|ident " +
                            IntToStr(IdentLibere) + u"|1",
                        u"Base|Information|Supprimé à la purge de l'historique : TXiClasseHistorique|ident " +
                            IntToStr(IdentClasse) + u"|1"}));
  // The empty array deletes no record and purges all the same.
  const Cardinal Oublie = ProfesseurHistorique();
  EXPECT_FALSE(Service()->SupprimerTableau({}, OOT_ContinuerSiErreur) &&
               Service()->SupprimerTableau({}, OOT_ContinuerSiErreur)->EstErreur());
  // The teacher was made after the first purge and is named by no record. It disappears although
  // the array was empty, so the purge looks at the whole tables and not at what the deleted
  // records named.
  EXPECT_FALSE(Table<TXiProfesseurHistorique>().ArticleExiste(Oublie));
  // A failing element under OOT_AnnulerSiErreur cancels the call before the purge.
  const Cardinal Suivant = EleveHistorique(u"Suivant");
  const Cardinal Dernier = Historique(2022, EH_EleveHistorique, Suivant);
  const Cardinal Orphelin = ClasseHistorique(u"Orpheline");
  // Dernier exists and comes before the missing 9999 in the array, so its deletion has to be
  // undone for the check below to hold.
  EXPECT_ANY_THROW(Service()->SupprimerTableau({Dernier, 9999}, OOT_AnnulerSiErreur));
  EXPECT_TRUE(Table<TXiHistorique>().ArticleExiste(Dernier));
  EXPECT_TRUE(Table<TXiEleveHistorique>().ArticleExiste(Suivant));
  // The most telling check: the class is named by nothing and any purge would have taken it, so
  // its presence shows that the purge did not run.
  EXPECT_TRUE(Table<TXiClasseHistorique>().ArticleExiste(Orphelin));
}

TEST_F(ServicesHistorique, UneAnneePrecedenteSeCreeEtSeSupprime) {
  const TRef<IServiceAnneePrecedente> S = ServiceRecense<IServiceAnneePrecedente>(Liste());
  TypeAnneePrecedente A;
  A.Libelle = u"2024-2025";
  A.PremiereDate = 45537;
  A.DerniereDate = 45842;
  Cardinal N = 0;
  S->CreerSurModele(A, N);
  EXPECT_EQ(Table<TXiAnneePrecedente>().Lire(N).Libelle, u"2024-2025");
  EXPECT_EQ(Table<TXiAnneePrecedente>().Lire(N).DerniereDate, 45842);
  // Creating the same year a second time from an unchanged model is refused while the first one
  // exists. The test does not tie itself to an exception type.
  Cardinal Double = 0;
  EXPECT_ANY_THROW(S->CreerSurModele(A, Double));
  S->Supprimer(N);
  EXPECT_FALSE(Table<TXiAnneePrecedente>().ArticleExiste(N));
  // The article is gone since the previous deletion, so a second one must fail instead of passing
  // in silence.
  EXPECT_ANY_THROW(S->Supprimer(N));
}

}  // namespace
}  // namespace test
}  // namespace qv
