// The exams and their papers, the exam marks, the diploma records and the head teacher's
// opinions over a school base: a paper added again, rewritten or refused; an exam's deletion
// with its classes, pupils and papers, a built-in one refused; an opinion's deletion with the
// records that hold it; the records' links and array forms.
#include <gtest/gtest.h>

#include <vector>

#include "core/ordres/ProxyServiceInvocable.h"
#include "core/serial/Resultat.h"
#include "school/services/assessment/ServicesExamens.h"
#include "school/services/teaching/I_ServiceClasse.h"
#include "school/services/core/ServicesEnregistreurs.h"
#include "school/tables/assessment/TableDor_AvisChefDEtablissement.h"
#include "school/tables/assessment/TableDor_InfosBrevetEleve.h"
#include "school/tables/assessment/TableDor_NiveauDAcquisition.h"
#include "school/tables/assessment/TableDor_NoteExamen.h"
#include "school/tables/assessment/TableDor_Palier.h"
#include "school/tables/assessment/TableDor_RelationExamenScolaireMetaMatiere.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/lists/TableDor_ExamenScolaire.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"
#include "tables/ResultatOperationTableau.h"
#include "tests/support/school/services/core/AideServicesScolaires.h"

namespace qv {
namespace test {
namespace {

using L = TCardinalDynArray;

QV_ENREGISTREUR_NON_CONSTRUIT_(IServiceClasse)

// The classes' service setting a class's exam on its table, noting the classes it was given.
class TClassesEssai : public TIServiceClasseNonConstruit {
  QV_INTERFACES(TServiceEnregistreur, IServiceClasse)

 public:
  TClassesEssai(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase) : TIServiceClasseNonConstruit(AListe, ABase) {
    Recenser<IServiceClasse>(cMasqueServiceServeurSeul);
  }
  void ModifierExamenScolaire(Cardinal ANumeroClasse, Cardinal ANumeroExamenScolaire) override {
    Classes.push_back(ANumeroClasse);
    ModifierArticleExistant(TableDeBase<TXiClasse>(BaseXi()), ANumeroClasse,
                            [&](TypeClasse& C) { C.NumeroExamenScolaire = ANumeroExamenScolaire; });
  }
  L Classes;
};

class ServicesExamens : public ::testing::Test {
 protected:
  ServicesExamens() {
    Creer<TServiceExamenScolaire>(Liste(), FBase.get());
    Creer<TServiceRelationExamenScolaireMetaMatiere>(Liste(), FBase.get());
    Creer<TServiceNoteExamen>(Liste(), FBase.get());
    Creer<TServiceInfosBrevetEleve>(Liste(), FBase.get());
    Creer<TServiceAvisChefDEtablissement>(Liste(), FBase.get());
    FClasses = Creer<TClassesEssai>(Liste(), FBase.get());
    // The pupils' exam changed as the students' service would, each noted.
    InstallerModificationExamenEleve([this](TListeProxiesServicesInvocables*, Cardinal E, Cardinal X) {
      FElevesModifies.push_back(E);
      ModifierArticleExistant(FBase->Table<TXiEleve>(), E, [&](TypeEleve& R) { R.NumeroExamenScolaire = X; });
    });
    FP3 = Article<TXiPalier>([](TypePalier& P) { P.Code = P.Libelle = u"P3"; P.Ordre = 3; });
    for (const char16_t* Nom : {u"FRANCAIS", u"MATHS", u"HISTOIRE"})
      FMetas.push_back(Article<TXiMetaMatiere>([&](TypeMetaMatiere& M) { M.Libelle = Nom; }));
  }
  ~ServicesExamens() override { InstallerModificationExamenEleve({}); }

  TListeProxiesServicesInvocables* Liste() { return &FEnvironnement.FListe; }
  template <class T>
  T& Table() { return *FBase->Table<T>(); }
  template <class T, class F>
  Cardinal Article(F&& AChanger) {
    return ArticleEssai<T>(*FBase, FIdent, AChanger);
  }
  TRef<IServiceExamenScolaire> Examens() { return GetServiceExamenScolaire(Liste()); }
  TRef<IServiceRelationExamenScolaireMetaMatiere> Epreuves() { return GetServiceRelationExamenScolaireMetaMatiere(Liste()); }
  TRef<IServiceInfosBrevetEleve> Brevets() { return GetServiceInfosBrevetEleve(Liste()); }
  TRef<IServiceAvisChefDEtablissement> Avis() { return GetServiceAvisChefDEtablissement(Liste()); }
  Cardinal Examen(const char16_t* AAbreviation) {
    Cardinal N = 0;
    Examens()->Creer(OCES_Utilisateur, AAbreviation, u"", AAbreviation, u"", N);
    return N;
  }
  Cardinal Eleve(Cardinal AExamen) {
    return Article<TXiEleve>([&](TypeEleve& E) {
      E.Nom = u"E" + IntToStr(Integer(FIdent));
      E.NumeroExamenScolaire = AExamen;
    });
  }
  Cardinal Brevet(Cardinal AEleve, Cardinal AAvis = 0) {
    Cardinal N = 0;
    Brevets()->Creer(AEleve, FP3, 0, N);
    if (AAvis) Brevets()->ModifierAvisChefDEtablissement(N, AAvis);
    return N;
  }

  std::unique_ptr<TBaseXiVlt> FBase = TBaseXi::Creer<TBaseXiVlt>(0);
  TEnvironnementServices FEnvironnement{FBase.get()};
  TRef<TClassesEssai> FClasses;
  L FElevesModifies, FMetas;
  Cardinal FIdent = 0, FP3 = 0;
};

// The same paper twice is one paper, the second call giving no number; another coefficient
// rewrites its five values under the same number; a meta-subject or exam of none is refused.
TEST_F(ServicesExamens, UneEpreuveAjouteeDeuxFoisPuisReecrite) {
  const Cardinal E = Examen(u"DNB");
  Cardinal N = 0, Encore = 0;
  Epreuves()->AjouterMetaMatiereALExamenScolaire(FMetas[0], E, 1, u"F1", 0x0200, false, false, N);
  ASSERT_NE(N, 0u);
  Epreuves()->AjouterMetaMatiereALExamenScolaire(FMetas[0], E, 1, u"F1", 0x0200, false, false, Encore);
  EXPECT_EQ(Encore, 0u);
  EXPECT_EQ(Table<TXiRelationExamenScolaireMetaMatiere>().NombreArticles(), 1);
  Epreuves()->AjouterMetaMatiereALExamenScolaire(FMetas[0], E, 2, u"F2", 0x0300, true, true, Encore);
  EXPECT_EQ(Encore, 0u);
  const TypeRelationExamenScolaireMetaMatiere R = Table<TXiRelationExamenScolaireMetaMatiere>().Lire(N);
  EXPECT_EQ(R.Ordre, 2u);
  EXPECT_EQ(R.CodeEpreuve, u"F2");
  EXPECT_EQ(R.Coefficient, 0x0300);
  EXPECT_TRUE(R.NonCalculee);
  EXPECT_TRUE(R.Facultatif);
  EXPECT_EQ(R.NumeroExamenScolaire, E);
  EXPECT_THROW(Epreuves()->AjouterMetaMatiereALExamenScolaire(0, E, 1, u"", 0, false, false, Encore),
               EExceptionArticleInexistant);
  EXPECT_THROW(Epreuves()->AjouterMetaMatiereALExamenScolaire(FMetas[1], 9999, 1, u"", 0, false, false, Encore),
               EExceptionArticleInexistant);
  EXPECT_EQ(Table<TXiRelationExamenScolaireMetaMatiere>().NombreArticles(), 1);
}

// An exam entered by two classes and five pupils, with three papers: the classes and pupils are
// left with no exam, the papers go, then the exam; a built-in exam is refused with nothing changed.
TEST_F(ServicesExamens, LaSuppressionDUnExamen) {
  const Cardinal E = Examen(u"DNB"), Autre = Examen(u"CFG");
  L Classes, Eleves;
  for (const char16_t* Nom : {u"3A", u"3B"})
    Classes.push_back(Article<TXiClasse>([&](TypeClasse& C) {
      C.Nom = Nom;
      C.NumeroExamenScolaire = E;
    }));
  for (int I = 0; I < 5; ++I) Eleves.push_back(Eleve(E));
  const Cardinal Temoin = Eleve(Autre);
  for (const Cardinal M : FMetas) {
    Cardinal N = 0;
    Epreuves()->AjouterMetaMatiereALExamenScolaire(M, E, 1, u"", 0x0100, false, false, N);
  }
  Cardinal EpreuveAutre = 0;
  Epreuves()->AjouterMetaMatiereALExamenScolaire(FMetas[0], Autre, 1, u"", 0x0100, false, false, EpreuveAutre);

  Table<TXiExamenScolaire>().AjouterExamenPredefini(Autre);
  EXPECT_THROW(Examens()->Supprimer(Autre), EResultat);
  EXPECT_THROW(Examens()->ModifierOrigineCreation(Autre, OCES_Pre_BrevetST), EResultat);
  EXPECT_TRUE(FElevesModifies.empty());
  EXPECT_TRUE(Table<TXiRelationExamenScolaireMetaMatiere>().ArticleExiste(EpreuveAutre));

  Examens()->Supprimer(E);
  EXPECT_EQ(FClasses->Classes, Classes);
  EXPECT_EQ(FElevesModifies, Eleves);
  for (const Cardinal C : Classes) EXPECT_EQ(Table<TXiClasse>().Lire(C).NumeroExamenScolaire, 0u);
  for (const Cardinal X : Eleves) EXPECT_EQ(Table<TXiEleve>().Lire(X).NumeroExamenScolaire, 0u);
  EXPECT_EQ(Table<TXiEleve>().Lire(Temoin).NumeroExamenScolaire, Autre);
  EXPECT_EQ(Table<TXiRelationExamenScolaireMetaMatiere>().NombreArticles(), 1);
  EXPECT_FALSE(Table<TXiExamenScolaire>().ArticleExiste(E));
  EXPECT_THROW(Examens()->Supprimer(0), EExceptionArticleInexistant);

  // Without the students' service, an exam entered by pupils stays whole.
  InstallerModificationExamenEleve({});
  const Cardinal Troisieme = Examen(u"BEP");
  Eleve(Troisieme);
  EXPECT_ANY_THROW(Examens()->Supprimer(Troisieme));
  EXPECT_TRUE(Table<TXiExamenScolaire>().ArticleExiste(Troisieme));
}

// A user opinion held by two pupils takes their diploma records with it; a built-in one is
// changed whole but refused field by field and for deletion.
TEST_F(ServicesExamens, LaSuppressionDUnAvis) {
  TypeAvisChefDEtablissement A;
  Table<TXiAvisChefDEtablissement>().InitialiserContenu(A);
  A.Libelle = u"Réservé";
  A.Ordre = 7;
  Cardinal Reserve = 0, Integre = 0;
  Avis()->CreerSurModele(A, Reserve);
  A.Libelle = u"Favorable";
  Avis()->CreerSurModele(A, Integre);
  const Cardinal B1 = Brevet(Eleve(0), Reserve), B2 = Brevet(Eleve(0), Reserve), B3 = Brevet(Eleve(0), Integre);
  Table<TXiAvisChefDEtablissement>().MarquerArticleInitial(Integre);
  EXPECT_THROW(Avis()->Supprimer(Integre), EResultat);
  EXPECT_THROW(Avis()->ModifierLibelle(Integre, u"Très favorable"), EResultat);
  A.Libelle = u"Très favorable";
  Avis()->ModifierSurModele(Integre, A);
  EXPECT_EQ(Table<TXiAvisChefDEtablissement>().Lire(Integre).Libelle, u"Très favorable");
  Avis()->ModifierActivation(Reserve, false);
  EXPECT_FALSE(Table<TXiAvisChefDEtablissement>().Lire(Reserve).Actif);

  Avis()->Supprimer(Reserve);
  EXPECT_FALSE(Table<TXiAvisChefDEtablissement>().ArticleExiste(Reserve));
  EXPECT_FALSE(Table<TXiInfosBrevetEleve>().ArticleExiste(B1));
  EXPECT_FALSE(Table<TXiInfosBrevetEleve>().ArticleExiste(B2));
  EXPECT_TRUE(Table<TXiInfosBrevetEleve>().ArticleExiste(B3));
}

// The pillar-result link cleared with 0 and refused for a missing result; the level's array form
// changes the record and reports the missing one; the records' references are the table's.
TEST_F(ServicesExamens, LesDossiersDeBrevet) {
  const Cardinal Niveau = Article<TXiNiveauDAcquisition>([](TypeNiveauDAcquisition& N) { N.Libelle = u"A"; });
  const Cardinal B = Brevet(Eleve(0));
  Brevets()->ModifierRelationElevePilier(B, 0);
  EXPECT_EQ(Table<TXiInfosBrevetEleve>().Lire(B).NumeroRelationElevePilier, 0u);
  EXPECT_THROW(Brevets()->ModifierRelationElevePilier(B, 9999), EExceptionArticleInexistant);
  const TRef<IResultat> R = Brevets()->ModifierNiveauDAcquisitionSocleTableau({B, 9999}, Niveau, OOT_ContinuerSiErreur);
  TCardinalDynArray EnErreur;
  Supports<IResultatOperationTableau>(R)->GetNumerosEnErreur(EnErreur);
  EXPECT_EQ(EnErreur, L{9999});
  EXPECT_EQ(Table<TXiInfosBrevetEleve>().Lire(B).NumeroNiveauDAcquisitionSocle, Niveau);
  Cardinal N = 0;
  EXPECT_THROW(Brevets()->Creer(0, FP3, 0, N), EExceptionReferencementInvalide);
  EXPECT_THROW(Brevets()->ModifierAvisChefDEtablissement(B, 9999), EExceptionReferencementInvalide);

  // An exam mark's whole change keeps its ident; a mark of no pupil is refused by the table.
  const TRef<IServiceNoteExamen> Notes = ServiceRecense<IServiceNoteExamen>(Liste());
  Notes->Creer(Eleve(0), FMetas[0], 0, 0x0C00, N);
  TypeNoteExamen Note = Table<TXiNoteExamen>().Lire(N);
  const Cardinal Ident = Note.Ident;
  Note.Ident += 40;
  Note.Note = 0x0D00;
  Notes->ModifierValeurSurModele(N, Note);
  EXPECT_EQ(Table<TXiNoteExamen>().Lire(N).Ident, Ident);
  EXPECT_EQ(Table<TXiNoteExamen>().Lire(N).Note, 0x0D00);
  EXPECT_THROW(Notes->Creer(0, FMetas[0], 0, 0, N), EExceptionReferencementInvalide);
}

}  // namespace
}  // namespace test
}  // namespace qv
