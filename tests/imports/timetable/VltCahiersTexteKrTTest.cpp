// Whether the product's courses would leave homework-book entries of the base without their course:
// an entry is kept by the base course of the same class, fortnight and teachers when it lies
// within the product course's weeks (the same rooms preferred); an automatic recovery refuses
// itself with its alert when one would be lost.
#include "imports/timetable/VltCahiersTexteKrT.h"

#include "imports/timetable/VltImportCoursKrT.h"
#include "imports/timetable/VltImportKrT.h"
#include "imports/timetable/VltSuiviGrilleKrT.h"
#include "school/tables/parameters/ParametresDor_TachesAuto.h"
#include "school/tables/teaching/TableDor_CahierDeTexte.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "tests/imports/timetable/AideImportKrT.h"
#include "tests/school/tables/timetable/AideCalendrier.h"

namespace qv {
namespace test {
namespace {

class CahiersTexteKrT : public ImportKrTEssai {
 protected:
  void SetUp() override {
    ImportKrTEssai::SetUp();
    PreparerAnnee(*FBase);
    FMaths = ArticleEssai<TXiMatiere>(*FBase, FIdent, [](TypeMatiere& M) {
      M.Libelle = u"Maths";
      M.Code = u"MATHS";
    });
    FClasse = ClasseBase(u"6A");
    FMartin = ProfesseurBase(u"MARTIN", u"Paul");
    FDupont = ProfesseurBase(u"DUPONT", u"Anne");
    RemplirProduit();
    InstallerImporteursKrT(*FContexte);
    FContexte->Genre = cGenreImportRecuperationKRT;
    FContexte->Donnees = {I_KRT_Cours};
  }

  // The product's subject, class and two teachers, linked to the base's.
  void RemplirProduit() {
    TypeMatiereKrT M{};
    M.Ident = 1;
    M.CodeKrT = u"MATHS";
    M.LibelleKrT = u"Maths";
    M.IdentMatiereVLT = FBase->Table<TXiMatiere>()->IdentDeNumero(FMaths);
    FTables.XiMatiereKrT->Creer(M);
    TypeClasseKrT C{};
    C.Ident = 10;
    C.CodeKrT = u"6A";
    C.IdentClasseVLT = Classes().IdentDeNumero(FClasse);
    FTables.XiClasseKrT->Creer(C);
    ProfesseurKrT(3, u"MARTIN", u"Paul", Professeurs().IdentDeNumero(FMartin));
    ProfesseurKrT(4, u"DUPONT", u"Anne", Professeurs().IdentDeNumero(FDupont));
  }

  // A product course of the class on weeks 1 to 10 with that teacher.
  void CoursKrT(Cardinal AIdent, Cardinal AProfesseurKrT) {
    TypeCoursKrT K{};
    K.Ident = AIdent;
    K.Place = 4;
    K.Duree = 2;
    K.IdentMatiereKrT = 1;
    K.Periode = SemaineAB;
    K.DomaineCours.InclureIntervalle(1, 10);
    K.TypeImport = TI_ImporterCours;
    FTables.XiCoursKrT->Creer(K);
    for (const auto& [Genre, Ressource] : {std::pair{TypeGenreRessource::Classe, 10u}, std::pair{Professeur, AProfesseurKrT}}) {
      TypeRelationCoursKrT L{};
      L.Ident = AIdent * 10 + static_cast<Cardinal>(Genre);
      L.IdentCoursKrT = AIdent;
      L.GenreRessource = Genre;
      L.IdentRessourceKrT = Ressource;
      FTables.XiRelationCoursKrT->Creer(L);
    }
  }
  // A base course of the class with that teacher, fortnight and weeks.
  Cardinal CoursBase(Cardinal AProfesseur, TypeGenrePeriode APeriode) {
    const Cardinal N = ArticleEssai<TXiCours>(*FBase, FIdent, [&](TypeCours& C) {
      C.Place = 4;
      C.Duree = 2;
      C.Periode = APeriode;
      C.NumeroMatiere = FMaths;
      C.DomaineCours.InclureIntervalle(1, 30);
    });
    for (const auto& Lien : {std::pair{TypeGenreRessource::Classe, FClasse}, std::pair{Professeur, AProfesseur}})
      ArticleEssai<TXiRelationCoursRessource>(*FBase, FIdent, [&](TypeRelationCoursRessource& L) {
        L.NumeroCours = N;
        L.GenreRessource = Lien.first;
        L.NumeroRessource = Lien.second;
      });
    return N;
  }
  void Entree(Cardinal ACours, Integer ASemaine) {
    ArticleEssai<TXiCahierDeTexte>(*FBase, FIdent, [&](TypeCahierDeTexte& E) {
      E.NumeroCours = ACours;
      E.Domaine.Inclure(ASemaine);
    });
  }

  Cardinal FMaths = 0, FClasse = 0, FMartin = 0, FDupont = 0;
};

TEST_F(CahiersTexteKrT, EntreesGardeesOuPerdues) {
  struct Cas {
    const char* Nom;
    Cardinal ProfesseurKrT;  // the product course's teacher, 0 for no product course
    bool Quinzaine;          // the base course on the fortnight's week A only
    Integer Semaine;         // the entry's week, 0 for no entry
    bool Perdues;
  };
  const Cas LCas[] = {
      {"no entry", 3, false, 0, false},
      {"the same teacher, the entry within the product's weeks", 3, false, 3, false},
      {"the same teacher, the entry after the product's weeks", 3, false, 20, true},
      {"another teacher", 4, false, 3, true},
      {"another fortnight", 3, true, 3, true},
      {"no product course", 0, false, 3, true},
  };
  for (const Cas& X : LCas) {
    LibererTablesKrT(FTables);
    CreerTablesKrT(FTables);
    RemplirProduit();
    FBase->Table<TXiCahierDeTexte>()->Vider();
    FBase->Table<TXiRelationCoursRessource>()->Vider();
    FBase->Table<TXiCours>()->Vider();
    const Cardinal Base = CoursBase(FMartin, X.Quinzaine ? SemaineA : SemaineAB);
    if (X.Semaine != 0) Entree(Base, X.Semaine);
    if (X.ProfesseurKrT != 0) CoursKrT(1, X.ProfesseurKrT);
    EXPECT_EQ(CoursKrTPerdantCahierDeTextes(*FContexte), X.Perdues) << X.Nom;
  }
}

// An automatic recovery that would lose entries is refused with its alert, nothing created.
TEST_F(CahiersTexteKrT, ImportAutomatiqueRefuse) {
  const Cardinal Base = CoursBase(FMartin, SemaineAB);
  Entree(Base, 20);
  CoursKrT(1, 3);
  FContexte->Genre = cGenreImportMAJAutoCoursKRT;
  const Integer Avant = FBase->Table<TXiCours>()->NombreArticles();
  EXPECT_TRUE(RecupererCoursKrT(*FContexte, GrilleCouranteKrT()));
  EXPECT_TRUE(FBase->Parametres<TParametresTachesAuto>()->GetParametresLectureAutoKrT().MessagesDAlerte.Contient(
      MessageIA_PbCahierDeTextes));
  EXPECT_EQ(FBase->Table<TXiCours>()->NombreArticles(), Avant);
}

}  // namespace
}  // namespace test
}  // namespace qv
