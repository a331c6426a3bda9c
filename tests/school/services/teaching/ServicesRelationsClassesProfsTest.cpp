// The subjects of the classes (single links, the builders adding only what is missing, from a
// list of subjects or from the timetable's normal courses) and the links around the teachers
// (incompatible pairs, progressions' teachers, replacement subjects marking the teacher a
// potential replacement, a duplicate failing the whole call).
#include "tests/support/school/services/teaching/AideJournalServices.h"
#include "tests/support/school/services/people/AideServicesEleves.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/base/Unicode.h"
#include "school/services/people/ServiceProfesseur.h"
#include "school/services/teaching/ServiceRelationClasseMatiere.h"
#include "school/services/people/ServicesLiensProfesseurs.h"
#include "school/tables/people/TableDor_AutorisationProfesseur.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_PartieDeClasse.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/timetable/TableDor_Progression.h"
#include "school/tables/teaching/TableDor_RelationClasseMatiere.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "school/tables/people/TableDor_RelationProfsIncompatibles.h"
#include "school/tables/people/TableDor_RelationProgressionProfesseur.h"
#include "school/tables/people/TableDor_RelationRemplacantMatiere.h"
#include "services/ExceptionsServices.h"
#include "tests/school/tables/timetable/AideCalendrier.h"

namespace qv {
namespace test {
namespace {

class RelationsClassesProfs : public ServicesEleves {
 protected:
  RelationsClassesProfs() {
    PreparerAnnee(*FBase);
    PreparerProfesseurs(*FBase);
    CreerServicesJournalises(Liste(), FBase.get(), &FJournal);
    Creer<TServiceRelationClasseMatiere>(Liste(), FBase.get());
    Creer<TServiceRelationProfsIncompatibles>(Liste(), FBase.get());
    Creer<TServiceRelationProgressionProfesseur>(Liste(), FBase.get());
    Creer<TServiceRelationRemplacantMatiere>(Liste(), FBase.get());
    TypeAutorisationProfesseur Profil;
    FBase->Table<TXiAutorisationProfesseur>()->InitialiserContenu(Profil);
    Profil.OrigineCreation = OCAPr_Pre_Profil1;
    FBase->Table<TXiAutorisationProfesseur>()->Creer(Profil);
    FVide = Matieres().NumeroMatiereVide();
    FMaths = Matiere(u"MATHS");
    FFrancais = Matiere(u"FRANCAIS");
    FHistoire = Matiere(u"HISTOIRE");
    FClasseA = Classe(u"6A");
    FClasseB = Classe(u"6B");
    // The links refuse the built-in empty subject once the base declares it.
    FBase->DeclarerValeursInterditesDesTables();
  }
  TJournalEssai FJournal;
  Cardinal FVide = 0, FMaths = 0, FFrancais = 0, FHistoire = 0, FClasseA = 0, FClasseB = 0;
  Cardinal FIdent = 900;

  TXiMatiere& Matieres() { return *FBase->Table<TXiMatiere>(); }
  TXiRelationClasseMatiere& Liens() { return *FBase->Table<TXiRelationClasseMatiere>(); }
  TXiRelationRemplacantMatiere& Remplacants() { return *FBase->Table<TXiRelationRemplacantMatiere>(); }
  TRef<IServiceRelationClasseMatiere> ClassesMatieres() { return GetServiceRelationClasseMatiere(Liste()); }
  TRef<IServiceRelationRemplacantMatiere> ServiceRemplacants() { return GetServiceRelationRemplacantMatiere(Liste()); }

  Cardinal Matiere(const String& ALibelle) {
    TypeMatiere M;
    Matieres().InitialiserContenu(M);
    M.Code = M.Libelle = ALibelle;
    return Matieres().Creer(M);
  }
  // Articles the links need only to exist.
  template <class TTable, class TRemplir>
  Cardinal Article(TTable& ATable, TRemplir&& ARemplir) {
    typename TTable::TEnregistrement R;
    ATable.InitialiserContenu(R);
    R.Ident = ++FIdent;
    ARemplir(R);
    return ATable.CreerArticleSansControle(R);
  }
  Cardinal Classe(const String& ANom) {
    return Article(*FBase->Table<TXiClasse>(), [&](TypeClasse& C) { C.Nom = ANom; });
  }
  Cardinal Professeur(const String& ANom) {
    Cardinal N = 0;
    GetServiceProfesseur(Liste())->Creer(ANom, u"Jean", N);
    return N;
  }
  // A course of that subject and status, linked to each resource given over the whole year.
  Cardinal Cours(Cardinal AMatiere, TypeStatutCours AStatut, std::initializer_list<TypeGenreRessourceEtNumero> ARessources) {
    const Cardinal C = Article(*FBase->Table<TXiCours>(), [&](TypeCours& L) {
      L.NumeroMatiere = AMatiere;
      L.StatutCours = AStatut;
      L.Parente = CoursSimple;
    });
    for (const TypeGenreRessourceEtNumero& R : ARessources)
      Lien(C, R.Genre, R.Numero, FVide);
    return C;
  }
  Cardinal Lien(Cardinal ACours, TypeGenreRessource AGenre, Cardinal ARessource, Cardinal AMatiere) {
    return Article(*FBase->Table<TXiRelationCoursRessource>(), [&](TypeRelationCoursRessource& L) {
      L.NumeroCours = ACours;
      L.GenreRessource = AGenre;
      L.NumeroRessource = ARessource;
      L.NumeroMatiere = AMatiere;
      L.DomaineRelation = DomaineAnneeComplete;
    });
  }
  // The class's links as (subject, weight), ascending by subject.
  std::vector<std::pair<Cardinal, Cardinal>> LiensDe(Cardinal AClasse) {
    std::vector<std::pair<Cardinal, Cardinal>> R;
    for (const Cardinal L : Liens().MatieresDeClasse(AClasse)) R.emplace_back(Liens().Lire(L).NumeroMatiere, Liens().Lire(L).Poids);
    std::sort(R.begin(), R.end());
    return R;
  }
  std::vector<Cardinal> MatieresDeRemplacant(Cardinal AProf) {
    std::vector<Cardinal> R;
    for (const Cardinal L : Remplacants().MatieresDeRemplacant(AProf)) R.push_back(Remplacants().Lire(L).NumeroMatiere);
    std::sort(R.begin(), R.end());
    return R;
  }
  bool EstRemplacant(Cardinal AProf) { return FBase->Table<TXiProfesseur>()->Lire(AProf).RemplacantPotentiel; }
};

TEST_F(RelationsClassesProfs, ConstruireNAjouteQueLesMatieresManquantes) {
  Cardinal Poids3 = 0;
  ClassesMatieres()->Creer(FClasseA, FMaths, 3, Poids3);
  struct Cas {
    const char* Nom;
    TCardinalDynArray Matieres;
    std::vector<std::pair<Cardinal, Cardinal>> Attendu;
  };
  // Each case builds on the links the former ones left.
  for (const Cas& C : {
           Cas{"vide: la classe seule verifiee", {}, {{FMaths, 3}}},
           Cas{"existante gardee, nouvelle de poids 1", {FMaths, FFrancais}, {{FMaths, 3}, {FFrancais, 1}}},
           // The empty subject and a missing one are refused, journalled; the others are made
           // and the call returns normally. A subject given twice is linked once.
           Cas{"refusees passees", {FVide, 9999, FHistoire, FHistoire}, {{FMaths, 3}, {FFrancais, 1}, {FHistoire, 1}}},
       }) {
    SCOPED_TRACE(C.Nom);
    EXPECT_NO_THROW(ClassesMatieres()->Construire(FClasseA, C.Matieres));
    EXPECT_EQ(LiensDe(FClasseA), C.Attendu);
  }
  // A class that is none fails before anything is made.
  for (const Cardinal Aucune : {Cardinal(0), Cardinal(9999)})
    EXPECT_THROW(ClassesMatieres()->Construire(Aucune, {FMaths}), EExceptionArticleInexistant);
  EXPECT_TRUE(LiensDe(9999).empty());
}

TEST_F(RelationsClassesProfs, LiensSimplesPoidsEtSuppressions) {
  Cardinal L = 0;
  ClassesMatieres()->Creer(FClasseA, FMaths, 2, L);
  Cardinal Double = 0;
  EXPECT_ANY_THROW(ClassesMatieres()->Creer(FClasseA, FMaths, 1, Double));
  EXPECT_ANY_THROW(ClassesMatieres()->Creer(FClasseA, FVide, 1, Double));
  ClassesMatieres()->ModifierPoids(L, 0);
  EXPECT_EQ(Liens().Lire(L).Poids, 0u);
  EXPECT_THROW(ClassesMatieres()->ModifierPoids(9999, 1), EExceptionArticleInexistant);
  EXPECT_THROW(ClassesMatieres()->Supprimer(0), EExceptionArticleInexistant);
  // The array form under OOT_ContinuerSiErreur deletes what it can.
  ClassesMatieres()->SupprimerTableau({9999, L}, OOT_ContinuerSiErreur);
  EXPECT_FALSE(Liens().ArticleExiste(L));
}

TEST_F(RelationsClassesProfs, CreerParDefautSelonCoursSuitLesCoursNormaux) {
  const Cardinal Partie = Article(*FBase->Table<TXiPartieDeClasse>(), [&](TypePartieDeClasse& P) { P.NumeroClasse = FClasseB; });
  Cours(FMaths, EnseignementNormal, {{qv::Classe, FClasseA}});
  // Taught to the class only in a cancelled course: no link.
  Cours(FFrancais, EnseignementAnnule, {{qv::Classe, FClasseA}});
  Cours(FFrancais, ConseilDeClasse, {{qv::Classe, FClasseA}});
  // A class part's course links its subject to the part's class.
  Cours(FHistoire, EnseignementNormal, {{PartieDivision, Partie}});
  ClassesMatieres()->CreerParDefautSelonCours();
  EXPECT_EQ(LiensDe(FClasseA), (std::vector<std::pair<Cardinal, Cardinal>>{{FMaths, 1}}));
  EXPECT_EQ(LiensDe(FClasseB), (std::vector<std::pair<Cardinal, Cardinal>>{{FHistoire, 1}}));
  // A second run makes nothing; a weight changed meanwhile stays.
  ClassesMatieres()->ModifierPoids(Liens().ChercherRelation(FClasseA, FMaths), 4);
  const Integer Avant = Liens().NombreArticles();
  ClassesMatieres()->CreerParDefautSelonCours();
  EXPECT_EQ(Liens().NombreArticles(), Avant);
  EXPECT_EQ(LiensDe(FClasseA), (std::vector<std::pair<Cardinal, Cardinal>>{{FMaths, 4}}));
}

TEST_F(RelationsClassesProfs, ProfesseursIncompatiblesEtProgressions) {
  const Cardinal A = Professeur(u"ALBERT"), B = Professeur(u"BERNARD");
  const TRef<IServiceRelationProfsIncompatibles> S = GetServiceRelationProfsIncompatibles(Liste());
  Cardinal AB = 0, BA = 0, Encore = 0;
  S->Creer(A, B, AB);
  S->Creer(B, A, BA);
  EXPECT_NE(AB, BA);
  EXPECT_ANY_THROW(S->Creer(A, B, Encore));
  EXPECT_THROW(S->Supprimer(0), EExceptionArticleInexistant);
  S->SupprimerTableau({AB, BA}, OOT_AnnulerSiErreur);
  EXPECT_EQ(FBase->Table<TXiRelationProfsIncompatibles>()->NombreArticles(), 0);

  const Cardinal Progression = Article(*FBase->Table<TXiProgression>(), [](TypeProgression&) {});
  const TRef<IServiceRelationProgressionProfesseur> P = GetServiceRelationProgressionProfesseur(Liste());
  Cardinal L = 0;
  P->Creer(Progression, A, L);
  EXPECT_ANY_THROW(P->Creer(Progression, A, Encore));
  P->SupprimerTableau({L}, OOT_AnnulerSiErreur);
  EXPECT_FALSE(FBase->Table<TXiRelationProgressionProfesseur>()->ArticleExiste(L));
}

TEST_F(RelationsClassesProfs, MatieresDesRemplacants) {
  const Cardinal T = Professeur(u"DURAND");
  // All the subjects twice: each once, never the empty one.
  ServiceRemplacants()->AffecterToutesLesMatieresAuProfesseur(T);
  ServiceRemplacants()->AffecterToutesLesMatieresAuProfesseur(T);
  EXPECT_EQ(MatieresDeRemplacant(T), (std::vector<Cardinal>{FMaths, FFrancais, FHistoire}));
  EXPECT_TRUE(EstRemplacant(T));
  // A subject he has fails the whole call: nothing added.
  const Cardinal Arts = Matiere(u"ARTS");
  EXPECT_ANY_THROW(ServiceRemplacants()->AffecterMatieresAuProfesseur({Arts, FMaths}, T));
  EXPECT_EQ(MatieresDeRemplacant(T), (std::vector<Cardinal>{FMaths, FFrancais, FHistoire}));
  // Without courses, the taught subjects remove them all and still mark him.
  ServiceRemplacants()->AffecterLesMatieresEnseigneesAuProfesseur(T);
  EXPECT_TRUE(MatieresDeRemplacant(T).empty());
  EXPECT_TRUE(EstRemplacant(T));

  // The taught subjects: a link's own subject, else the course's.
  const Cardinal U = Professeur(u"MARTIN");
  const Cardinal C1 = Cours(FMaths, EnseignementNormal, {}), C2 = Cours(FFrancais, EnseignementNormal, {});
  Lien(C1, qv::Professeur, U, FVide);
  Lien(C2, qv::Professeur, U, FHistoire);
  ServiceRemplacants()->AffecterLesMatieresEnseigneesAuProfesseur(U);
  EXPECT_EQ(MatieresDeRemplacant(U), (std::vector<Cardinal>{FMaths, FHistoire}));

  // An empty array only marks the teacher.
  const Cardinal V = Professeur(u"PETIT");
  EXPECT_FALSE(EstRemplacant(V));
  ServiceRemplacants()->AffecterMatieresAuProfesseur({}, V);
  EXPECT_TRUE(EstRemplacant(V));
  EXPECT_TRUE(MatieresDeRemplacant(V).empty());
  // Per teacher: V takes the subject, U who has it fails alone.
  ServiceRemplacants()->AffecterMatieresAuxProfesseurs({FMaths}, {U, V}, OOT_ContinuerSiErreur);
  EXPECT_EQ(MatieresDeRemplacant(V), (std::vector<Cardinal>{FMaths}));
  EXPECT_EQ(MatieresDeRemplacant(U), (std::vector<Cardinal>{FMaths, FHistoire}));
}

}  // namespace
}  // namespace test
}  // namespace qv
