// The school base the course-resource links' tests and the course queries' tests build on: the
// empty alternation, the empty subject and two subjects, and articles created without checks.
#pragma once

#include "school/tables/core/BaseXiVlt.h"

#include "school/tables/timetable/TableDor_Alternance.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/teaching/TableDor_RelationGroupeComposante.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "school/tables/timetable/TableDor_Salle.h"
#include "core/base/Chaines.h"
#include "tables/XiCS.h"

#include "AideSemaines.h"

#include <gtest/gtest.h>

namespace qv {

// Gives each test a fresh school base holding one alternation and three subjects, with helpers
// that fill it. Teachers, classes, groups and courses are stored with an ident chosen here and
// without the table's checks, while course-resource links go through the checked creation. A test
// therefore creates the course and the resource first, then passes the numbers returned to Relier.
// The tables are references into the base the fixture owns, shared by the helpers and by derived
// fixtures.
inline const TypeStatutsCours cTousStatuts{EnseignementNormal, ConseilDeClasse, EnseignementRemplacement,
                                           EnseignementAnnule, EnseignementPermanence};

class TAideRelationsCours : public testing::Test {
 protected:
  // The body runs once the table references declared below are bound. It uses up subject idents 1
  // to 3.
  TAideRelationsCours() {
    TypeAlternance LAlternance{};
    LAlternance.Code = u"VIDE";
    LAlternance.OrigineCreation = OCA_Vide;
    FVide = FAlternances.Creer(LAlternance);
    // The table recognises a built-in alternation by the number recorded here, so the row has to
    // be created first to have a number to record.
    FAlternances.SetNumeroParOrigine(OCA_Vide, FVide);
    FMatiereVide = Matiere(1, u"");
    FMatieres.SetNumeroMatiereVide(FMatiereVide);
    FMaths = Matiere(2, u"MATHS");
    FFrancais = Matiere(3, u"FRANC");
  }

  // An article read without checks: the links only need it to exist (with its name where the
  // table's names are unique).
  template <class TTable>
  static Cardinal Article(TTable& ATable, Cardinal AIdent) {
    return Article(ATable, AIdent, [](typename TTable::TEnregistrement&) {});
  }
  template <class TTable, class TNommer>
  static Cardinal Article(TTable& ATable, Cardinal AIdent, TNommer&& ANommer) {
    typename TTable::TEnregistrement L{};
    L.Ident = AIdent;
    ANommer(L);
    const Cardinal R = ATable.CreerArticleSansControle(L);
    // A zero number counts as a failed creation. The expectation marks the test as failed without
    // stopping it, so the caller still receives the 0.
    EXPECT_NE(R, 0u);
    return R;
  }
  // An article made through the table's checked creation: its defaults, then what AChanger sets.
  template <class TTable, class TChanger>
  static Cardinal Nouveau(TTable& ATable, TChanger&& AChanger) {
    typename TTable::TEnregistrement R;
    // The defaults come before AChanger because they overwrite what the record already holds.
    ATable.InitialiserContenu(R);
    AChanger(R);
    return ATable.Creer(R);
  }
  Cardinal Matiere(Cardinal AIdent, const char16_t* ACode) {
    return Article(FMatieres, AIdent, [&](TypeMatiere& M) { M.Code = ACode; });
  }
  // Named: the teachers' names are unique.
  Cardinal UnProfesseur(Cardinal AIdent, const char16_t* ANom) {
    return Article(FProfesseurs, AIdent, [&](TypeProfesseur& P) { P.Nom = ANom; });
  }
  Cardinal UneClasse(Cardinal AIdent, const char16_t* ANom) {
    return Article(FClasses, AIdent, [&](TypeClasse& C) { C.Nom = ANom; });
  }
  // A group of those components (whole classes or class parts), named after its ident; AContrat
  // its contract kind.
  Cardinal GroupeDe(Cardinal AIdent, std::initializer_list<TypeGenreRessourceEtNumero> AComposantes,
                    Cardinal AContrat = 0) {
    // Both name fields get the same text: ident 31 gives "G31" in each.
    const Cardinal G = Article(FGroupes, AIdent, [&](TypeGroupe& L) {
      L.NomVELTRAC = L.NomKRT = u"G" + IntToStr(AIdent);
      L.NumeroContrat = AContrat;
    });
    TXiRelationGroupeComposante& LComposantes = *FBase->Table<TXiRelationGroupeComposante>();
    for (const TypeGenreRessourceEtNumero& C : AComposantes) {
      TypeRelationGroupeComposante L{};
      // The count is read again for each component, so in an empty table two components get idents
      // 1 and 2. This relies on links only being added. An empty list leaves a group without
      // links.
      L.Ident = LComposantes.NombreArticles() + 1;
      L.NumeroGroupe = G;
      L.GenreComposante = C.Genre;
      L.NumeroComposante = C.Numero;
      EXPECT_NE(LComposantes.CreerArticleSansControle(L), 0u);
    }
    return G;
  }
  // Idents count up from 1 within each test, and the subject is always FFrancais. The course has
  // no teacher, class or group until Relier links one to it.
  Cardinal Cours(Cardinal APlace, Cardinal ADuree, TypeDomaine ADomaine = DomaineAnneeComplete,
                 TypeStatutCours AStatut = EnseignementNormal, TypeParenteCours AParente = CoursSimple) {
    TypeCours L{};
    L.Ident = ++FIdentCours;
    L.Place = APlace;
    L.Duree = ADuree;
    L.DomaineCours = ADomaine;
    L.StatutCours = AStatut;
    L.Parente = AParente;
    L.NumeroMatiere = FFrancais;
    return FCours.CreerArticleSansControle(L);
  }
  // Only fills the record and stores nothing, so a test can alter a link before creating it
  // itself.
  TypeRelationCoursRessource Lien(Cardinal ACours, TypeGenreRessource AGenre, Cardinal ARessource,
                                  TypeDomaine ADomaine = DomaineAnneeComplete) {
    TypeRelationCoursRessource L{};
    FLiens.InitialiserContenu(L);
    L.NumeroCours = ACours;
    L.GenreRessource = AGenre;
    L.NumeroRessource = ARessource;
    L.DomaineRelation = ADomaine;
    return L;
  }
  Cardinal Relier(Cardinal ACours, TypeGenreRessource AGenre, Cardinal ARessource,
                  TypeDomaine ADomaine = DomaineAnneeComplete) {
    return FLiens.Creer(Lien(ACours, AGenre, ARessource, ADomaine));
  }

  // Must stay the first data member: members are initialised in declaration order, and each
  // reference below is obtained through this pointer.
  std::unique_ptr<TBaseXiVlt> FBase = TBaseXi::Creer<TBaseXiVlt>(0);
  TXiAlternance& FAlternances = *FBase->Table<TXiAlternance>();
  TXiMatiere& FMatieres = *FBase->Table<TXiMatiere>();
  TXiCours& FCours = *FBase->Table<TXiCours>();
  TXiProfesseur& FProfesseurs = *FBase->Table<TXiProfesseur>();
  TXiClasse& FClasses = *FBase->Table<TXiClasse>();
  TXiGroupe& FGroupes = *FBase->Table<TXiGroupe>();
  TXiRelationCoursRessource& FLiens = *FBase->Table<TXiRelationCoursRessource>();
  Cardinal FVide = 0, FMatiereVide = 0, FMaths = 0, FFrancais = 0, FIdentCours = 0;
};

}  // namespace qv
