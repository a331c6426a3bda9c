// Next year's forecast structures by level: a structure made from a subject/MEF relation (none
// without a level, the whole class for no time when the relation does not last the kind asked),
// the checks of its changes, its class and group slots brought to its numbers (the disciplines of
// its first relation, a refused slot journalled while the others are handled), and its deletion
// or detachment taking its slots and links.
#include "tests/support/school/services/teaching/AideJournalServices.h"
#include "tests/support/school/services/people/AideServicesEleves.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/base/Exception.h"
#include "school/services/people/ServicesListesReference.h"
#include "school/services/teaching/ServicesStructuresPRV.h"
#include "school/tables/lists/TableDor_Discipline.h"
#include "school/tables/teaching/TableDor_MEF.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/teaching/TableDor_Ponderation.h"
#include "school/tables/timetable/TableDor_RelationMatiereMEF.h"
#include "services/ExceptionsServices.h"
#include "store/ResultatsNetXi.h"

namespace qv {
namespace test {
namespace {

// The slots' service refusing to make or delete the slot of one number.
class TEmplacementsRefusant : public TServiceRelationDisciplineStructurePRV {
 public:
  using TServiceRelationDisciplineStructurePRV::TServiceRelationDisciplineStructurePRV;
  Cardinal FIndiceRefuse = 0;
  void Creer(Cardinal AStructure, Cardinal AIndice, Cardinal ADiscipline, TypeGenreStructure AGenre,
             Cardinal& ANumeroCree) override {
    if (AIndice == FIndiceRefuse) throw Exception(u"Refus de l'emplacement");
    TServiceRelationDisciplineStructurePRV::Creer(AStructure, AIndice, ADiscipline, AGenre, ANumeroCree);
  }
  void Supprimer(Cardinal N) override {
    if (FTable->Lire(N).IndiceStructure == FIndiceRefuse) throw Exception(u"Refus de l'emplacement");
    TServiceRelationDisciplineStructurePRV::Supprimer(N);
  }
};

class StructuresPRV : public ServicesEleves {
 protected:
  StructuresPRV() {
    CreerServicesJournalises(Liste(), FBase.get(), &FJournal);
    FEmplacements = Creer<TEmplacementsRefusant>(Liste(), nullptr, FBase.get());
    FPonderation = Article<TXiPonderation>([](TypePonderation& P) { P.Numerateur = P.Denominateur = 1; });
    FLettres = Article<TXiDiscipline>([](TypeDiscipline& D) { D.Nom = u"LETTRES"; });
    FLangues = Article<TXiDiscipline>([](TypeDiscipline& D) { D.Nom = u"LANGUES"; });
    FFrancais = Article<TXiMatiere>([](TypeMatiere& M) { M.Libelle = M.Code = u"FRANCAIS"; });
    FLatin = Article<TXiMatiere>([](TypeMatiere& M) { M.Libelle = M.Code = u"LATIN"; });
    FNiveau = Article<TXiNiveau>([](TypeNiveau& N) { N.Libelle = u"2NDE"; });
    FMEF = Article<TXiMEF>([&](TypeMEF& M) {
      M.Code = M.Libelle = u"2GT";
      M.NumeroNiveau = FNiveau;
    });
    FMEFSansNiveau = Article<TXiMEF>([](TypeMEF& M) { M.Code = M.Libelle = u"SANS"; });
  }

  TRef<IServiceStructurePRV> Service() { return GetServiceStructurePRV(Liste()); }
  TRef<IServiceRelationStructureMatiereMEF> Liens() { return GetServiceRelationStructureMatiereMEF(Liste()); }
  // A relation of the subject and MEF (the mother's daughter when one is given), of FLettres
  // unless said, lasting 2 h for the whole class and 1.5 h split.
  Cardinal Relation(Cardinal AMatiere, Cardinal AMEF, Cardinal AMere = 0, Cardinal ADiscipline = 0) {
    return Article<TXiRelationMatiereMEF>([&](TypeRelationMatiereMEF& R) {
      R.NumeroMatiere = AMatiere;
      R.NumeroMEF = AMEF;
      R.NumeroRelationMere = AMere;
      R.NumeroDiscipline = ADiscipline ? ADiscipline : FLettres;
      R.NumeroPonderation = FPonderation;
      R.ModaliteDElection = Facultative;
      R.DureeClasseEtablissement = Heures(2);
      R.DureeDedoubleeEtablissement = Heures(1.5);
    });
  }
  Cardinal Structure(Cardinal AMatiere = 0, TypeDuree ADuree = {}) {
    Cardinal S = 0;
    const Cardinal M = AMatiere ? AMatiere : FFrancais;
    Service()->Creer(FNiveau, M, M, 0, FPonderation, ADuree, gdpClasse, Sans, S);
    return S;
  }
  Cardinal Lier(Cardinal AStructure, Cardinal ARelation) {
    Cardinal L = 0;
    Liens()->Creer(AStructure, ARelation, L);
    return L;
  }
  Cardinal Emplacement(Cardinal AStructure, Cardinal AIndice, TypeGenreStructure AGenre, Cardinal ADiscipline = 0) {
    Cardinal N = 0;
    FEmplacements->Creer(AStructure, AIndice, ADiscipline, AGenre, N);
    return N;
  }
  // Each slot of the kind as (number, discipline), in slot order.
  std::vector<std::pair<Cardinal, Cardinal>> Emplacements(Cardinal AStructure, TypeGenreStructure AGenre) {
    std::vector<std::pair<Cardinal, Cardinal>> R;
    for (const Cardinal N : Table<TXiRelationDisciplineStructurePRV>().DisciplinesDeStructureDeGenre(AStructure, AGenre)) {
      const TypeRelationDisciplineStructurePRV E = Table<TXiRelationDisciplineStructurePRV>().Lire(N);
      R.emplace_back(E.IndiceStructure, E.NumeroDiscipline);
    }
    return R;
  }

  TJournalEssai FJournal;
  TRef<TEmplacementsRefusant> FEmplacements;
  Cardinal FPonderation = 0, FLettres = 0, FLangues = 0, FFrancais = 0, FLatin = 0, FNiveau = 0, FMEF = 0,
           FMEFSansNiveau = 0;
};

TEST_F(StructuresPRV, UneRelationDonneLaStructureDeSonNiveauEtDuGenreQuElleDure) {
  const Cardinal Mere = Relation(FFrancais, FMEF);
  const Cardinal Fille = Relation(FLatin, FMEF, Mere, FLangues);
  struct TCas {
    const char* Nom;
    Cardinal Relation;
    TypeGenreDureePrev Genre;
    TypeGenreDureePrev GenreAttendu;
    double Duree;
    Cardinal Matiere, SousMatiere, Discipline;
  };
  for (const TCas& Cas : {TCas{"split, a daughter", Fille, gdpDedoublee, gdpDedoublee, 1.5, FFrancais, FLatin, FLangues},
                          TCas{"whole class, its own mother", Mere, gdpClasse, gdpClasse, 2, FFrancais, FFrancais, FLettres},
                          // reduced asked, the relation lasts no reduced time
                          TCas{"reduced of 0", Fille, gdpReduite, gdpClasse, 0, FFrancais, FLatin, FLangues}}) {
    SCOPED_TRACE(Cas.Nom);
    Cardinal S = 77;
    Service()->CreerDeRelationMatiereMEF(Cas.Relation, Cas.Genre, S);
    ASSERT_NE(S, 0u);
    const TypeStructurePRV ST = Table<TXiStructurePRV>().Lire(S);
    EXPECT_EQ(ST.NumeroNiveau, FNiveau);
    EXPECT_EQ(ST.NumeroMatiere, Cas.Matiere);
    EXPECT_EQ(ST.NumeroSousMatiere, Cas.SousMatiere);
    EXPECT_EQ(ST.NumeroDiscipline, Cas.Discipline);
    EXPECT_EQ(ST.NumeroPonderation, FPonderation);
    EXPECT_EQ(ST.Modalite, Facultative);
    EXPECT_EQ(ST.GenreDuree, Cas.GenreAttendu);
    EXPECT_EQ(ST.DureeMEF.FValeur, Cas.Duree);
    // Not linked to the relation.
    EXPECT_TRUE(Table<TXiRelationStructureMatiereMEF>().NumerosDeStructure(S).empty());
  }
  const Integer Avant = Table<TXiStructurePRV>().NombreArticles();
  // A second identical structure is refused.
  Cardinal Double = 0;
  EXPECT_ANY_THROW(Service()->CreerDeRelationMatiereMEF(Mere, gdpClasse, Double));
  // A MEF without level: no structure.
  Cardinal Aucune = 77;
  Service()->CreerDeRelationMatiereMEF(Relation(FFrancais, FMEFSansNiveau), gdpClasse, Aucune);
  EXPECT_EQ(Aucune, 0u);
  // No relation.
  EXPECT_THROW(Service()->CreerDeRelationMatiereMEF(0, gdpClasse, Aucune), EExceptionArticleInexistant);
  EXPECT_EQ(Table<TXiStructurePRV>().NombreArticles(), Avant);
}

TEST_F(StructuresPRV, LesChangementsVerifientLeursValeurs) {
  const Cardinal S = Structure();
  ModifierArticleExistant(&Table<TXiStructurePRV>(), S, [&](TypeStructurePRV& X) { X.NumeroSousMatiere = FLatin; });
  // -16 gives the structure its own subject.
  Service()->ModifierSousMatiere(S, CSousMatiereDeLaMatiere);
  EXPECT_EQ(Table<TXiStructurePRV>().Lire(S).NumeroSousMatiere, FFrancais);
  Service()->ModifierSousMatiere(S, FLatin);
  EXPECT_EQ(Table<TXiStructurePRV>().Lire(S).NumeroSousMatiere, FLatin);
  Service()->ModifierNiveau(S, 0);
  EXPECT_EQ(Table<TXiStructurePRV>().Lire(S).NumeroNiveau, 0u);
  const TypeStructurePRV Avant = Table<TXiStructurePRV>().Lire(S);
  EXPECT_THROW(Service()->ModifierSousMatiere(S, 0), EExceptionArticleInexistant);
  EXPECT_THROW(Service()->ModifierPonderation(S, 0), EExceptionArticleInexistant);
  EXPECT_THROW(Service()->ModifierNiveau(S, 999), EExceptionArticleInexistant);
  EXPECT_THROW(Service()->ModifierModalite(S, TypeModaliteDElection(99)), ERangeError);
  EXPECT_ANY_THROW(Service()->ModifierMatiere(S, 999));
  EXPECT_THROW(Service()->ModifierDureeMEF(999, Heures(1)), EExceptionArticleInexistant);
  EXPECT_EQ(Table<TXiStructurePRV>().Lire(S), Avant);
  // An array goes on past a missing structure when asked to.
  const Cardinal T = Structure(FLatin);
  const TRef<IResultat> R = Service()->ModifierDisciplineTableau({999, T}, FLettres, OOT_ContinuerSiErreur);
  ASSERT_TRUE(R);
  EXPECT_TRUE(R->EstErreur());
  EXPECT_EQ(Table<TXiStructurePRV>().Lire(T).NumeroDiscipline, FLettres);
}

// The slots follow the numbers of classes and groups: those beyond go, the missing ones are made
// with the discipline of the structure's first relation (by relation number), none without one.
TEST_F(StructuresPRV, LesEmplacementsSuiventLesNombres) {
  const Cardinal S = Structure();
  Emplacement(S, 1, GS_Classe, FLettres);
  for (const Cardinal I : {1u, 2u, 3u}) Emplacement(S, I, GS_Groupe);
  const Cardinal Premiere = Relation(FFrancais, FMEF, 0, FLangues);
  const Cardinal Seconde = Relation(FFrancais, FMEF, 0, FLettres);
  Lier(S, Seconde);
  Lier(S, Premiere);
  ModifierArticleExistant(&Table<TXiStructurePRV>(), S, [](TypeStructurePRV& X) {
    X.NombreClasses = 1;
    X.NombreGroupes = 3;
  });

  Service()->ModifierNombreGroupes(S, 1, true);
  EXPECT_EQ(Emplacements(S, GS_Groupe), (std::vector<std::pair<Cardinal, Cardinal>>{{1, 0}}));
  Service()->ModifierNombreClasses(S, 3, true);
  EXPECT_EQ(Table<TXiStructurePRV>().Lire(S).NombreClasses, 3u);
  EXPECT_EQ(Emplacements(S, GS_Classe),
            (std::vector<std::pair<Cardinal, Cardinal>>{{1, FLettres}, {2, FLangues}, {3, FLangues}}));
  EXPECT_EQ(Emplacements(S, GS_Groupe).size(), 1u);
  // Not asked: the number alone.
  Service()->ModifierNombreClasses(S, 0, false);
  EXPECT_EQ(Emplacements(S, GS_Classe).size(), 3u);

  // A structure without relation gets no slot.
  const Cardinal Seule = Structure(FLatin);
  Service()->ModifierNombreGroupes(Seule, 2, true);
  EXPECT_TRUE(Emplacements(Seule, GS_Groupe).empty());

  // A number of slots no school has is refused before anything changes.
  EXPECT_THROW(Service()->ModifierNombreGroupes(S, 4000000000u, true), EArgumentInvalide);
  EXPECT_EQ(Table<TXiStructurePRV>().Lire(S).NombreGroupes, 1u);
}

// A slot refused is journalled (structure, kind, number), the others are made or deleted and the
// change is kept.
TEST_F(StructuresPRV, UnEmplacementRefuseEstJournaliseEtLesAutresFaits) {
  const Cardinal S = Structure();
  Lier(S, Relation(FFrancais, FMEF));
  FEmplacements->FIndiceRefuse = 2;
  ::testing::internal::CaptureStderr();
  Service()->ModifierNombreClasses(S, 3, true);
  const std::string Journal = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(Journal.find("emplacement de classe 2 de la structure " + std::to_string(S)), std::string::npos) << Journal;
  EXPECT_EQ(Emplacements(S, GS_Classe), (std::vector<std::pair<Cardinal, Cardinal>>{{1, FLettres}, {3, FLettres}}));
  EXPECT_EQ(Table<TXiStructurePRV>().Lire(S).NombreClasses, 3u);

  FEmplacements->FIndiceRefuse = 3;
  ::testing::internal::CaptureStderr();
  Service()->ModifierNombreClasses(S, 0, true);
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("emplacement de classe 3"), std::string::npos);
  EXPECT_EQ(Emplacements(S, GS_Classe), (std::vector<std::pair<Cardinal, Cardinal>>{{3, FLettres}}));
  EXPECT_EQ(Table<TXiStructurePRV>().Lire(S).NombreClasses, 0u);
}

TEST_F(StructuresPRV, SupprimerOuDetacherEmporteEmplacementsEtLiens) {
  const Cardinal R1 = Relation(FFrancais, FMEF), R2 = Relation(FLatin, FMEF);
  // Deleted: its slots and links go with it.
  const Cardinal S = Structure();
  const Cardinal E = Emplacement(S, 1, GS_Classe);
  const Cardinal L = Lier(S, R1);
  Service()->Supprimer(S);
  EXPECT_FALSE(Table<TXiStructurePRV>().ArticleExiste(S));
  EXPECT_FALSE(Table<TXiRelationDisciplineStructurePRV>().ArticleExiste(E));
  EXPECT_FALSE(Table<TXiRelationStructureMatiereMEF>().ArticleExiste(L));
  EXPECT_THROW(Service()->Supprimer(0), EExceptionArticleInexistant);

  // Detached: a link among two goes alone; the last one takes the structure and its slots.
  const Cardinal T = Structure(FLatin);
  const Cardinal F = Emplacement(T, 1, GS_Groupe);
  const Cardinal L1 = Lier(T, R1), L2 = Lier(T, R2);
  Liens()->DetacherStructure(L1);
  EXPECT_FALSE(Table<TXiRelationStructureMatiereMEF>().ArticleExiste(L1));
  EXPECT_TRUE(Table<TXiStructurePRV>().ArticleExiste(T));
  Liens()->DetacherStructure(L2);
  EXPECT_FALSE(Table<TXiStructurePRV>().ArticleExiste(T));
  EXPECT_FALSE(Table<TXiRelationStructureMatiereMEF>().ArticleExiste(L2));
  EXPECT_FALSE(Table<TXiRelationDisciplineStructurePRV>().ArticleExiste(F));

  // A link's structure and relation must exist (0 refused).
  const Cardinal U = Structure();
  const Cardinal LU = Lier(U, R1);
  EXPECT_THROW(Liens()->ModifierStructure(LU, 0), EExceptionArticleInexistant);
  EXPECT_THROW(Liens()->ModifierRelationMatiereMEF(LU, 0), EExceptionArticleInexistant);
  Liens()->ModifierRelationMatiereMEF(LU, R2);
  EXPECT_EQ(Table<TXiRelationStructureMatiereMEF>().Lire(LU).NumeroRelationMatiereMEF, R2);
}

TEST_F(StructuresPRV, UnEmplacementEstUniqueEtDeGenreConnu) {
  const Cardinal S = Structure();
  Emplacement(S, 1, GS_Classe);
  Cardinal N = 0;
  EXPECT_ANY_THROW(FEmplacements->Creer(S, 1, 0, GS_Classe, N));
  EXPECT_THROW(FEmplacements->Creer(S, 2, 0, TypeGenreStructure(5), N), ERangeError);
  EXPECT_EQ(Emplacements(S, GS_Classe).size(), 1u);
  // The same number as a group slot is another slot.
  Emplacement(S, 1, GS_Groupe);
  EXPECT_EQ(Emplacements(S, GS_Groupe).size(), 1u);
}

}  // namespace
}  // namespace test
}  // namespace qv
