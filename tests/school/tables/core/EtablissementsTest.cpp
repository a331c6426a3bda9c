// Establishments, zones, contracts, print headers and the national-import staging tables, on a
// school base: which built-in articles may change, the lookups that answer 0 on purpose, the
// defaults of new records and the unique indexes. Built-in numbers are set through the tables'
// setters, as the stored base's managers do.
#include "school/tables/core/BaseXiVlt.h"

#include "core/base/Unicode.h"
#include "tables/XiCS.h"
#include "school/tables/core/DefautsEtablissementVlt.h"
#include "school/tables/communication/TableCP_Entete.h"
#include "school/tables/timetable/TableDor_Contrat.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/lists/TableDor_Discipline.h"
#include "school/tables/lists/TableDor_DisciplineGEP.h"
#include "school/tables/people/TableDor_DivisionGEP.h"
#include "school/tables/communication/TableDor_Entete.h"
#include "school/tables/people/TableDor_Etablissement.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/lists/TableDor_GenreEtablissement.h"
#include "school/tables/people/TableDor_ProfesseurGEP.h"
#include "school/tables/lists/TableDor_Zone.h"
#include "school/tables/parameters/Type_Support.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace qv {
namespace {

// The helpers return the number of the record they insert, so calls can be nested: the number of a
// new establishment goes straight into the base record that refers to it. GoogleTest builds a new
// fixture for each test, so no record or number carries over from one test to the next.
class Etablissements : public testing::Test {
 protected:
  // Members are initialised in the order of their declaration, not of this list. FBase has to stay
  // declared before the references, which are taken from it.
  Etablissements()
      : FBase(TBaseXi::Creer<TBaseXiVlt>(0)),
        FEntetes(*FBase->Table<TXiEntete>()),
        FGenres(*FBase->Table<TXiGenreEtablissement>()),
        FZones(*FBase->Table<TXiZone>()),
        FEtablissements(*FBase->Table<TXiEtablissement>()),
        FEtablissementsBase(*FBase->Table<TXiEtablissementBase>()),
        FContrats(*FBase->Table<TXiContrat>()),
        FDisciplinesGEP(*FBase->Table<TXiDisciplineGEP>()),
        FDisciplines(*FBase->Table<TXiDiscipline>()),
        FProfesseursGEP(*FBase->Table<TXiProfesseurGEP>()),
        FDivisionsGEP(*FBase->Table<TXiDivisionGEP>()) {}

  // A new record of the table with its defaults, changed by AModifier, then created (checked).
  template <class TTable>
  Cardinal Creer(TTable& ATable, const std::function<void(typename TTable::TEnregistrement&)>& AModifier) {
    typename TTable::TEnregistrement L;
    // The defaults go in before AModifier runs, so the test has the last word. It can even replace
    // a reference that was filled in by 0, as the refusal cases do.
    ATable.InitialiserContenu(L);
    AModifier(L);
    return ATable.Creer(L);
  }
  // The origin defaults to a user header, so Entete(u"Principal") repeats the label of the main
  // header without repeating its origin.
  Cardinal Entete(const char16_t* ALibelle, TypeOrigineCreationEntete AOrigine = OCE_Utilisateur) {
    return Creer(FEntetes, [&](TypeEnteteCP& E) { E.Libelle = ALibelle, E.OrigineCreation = AOrigine; });
  }
  Cardinal Genre(const char16_t* ALibelle, TypeOrigineCreationGenreEtablissement AOrigine) {
    return Creer(FGenres, [&](TypeGenreEtablissement& G) { G.Libelle = ALibelle, G.OrigineCreation = AOrigine; });
  }
  Cardinal Zone(const char16_t* ALibelle, TypeOrigineCreationZone AOrigine) {
    return Creer(FZones, [&](TypeZone& Z) { Z.Libelle = ALibelle, Z.OrigineCreation = AOrigine; });
  }
  Cardinal Etablissement(const char16_t* ANom, const char16_t* ARNE) {
    return Creer(FEtablissements, [&](TypeEtablissement& E) { E.Nom = ANom, E.NumeroRNE = ARNE; });
  }
  // The header is left to InitialiserContenu, which takes the current main header. A main header
  // must therefore be set before this is called, since a record whose header is 0 is refused.
  Cardinal EtablissementBase(TypeRangEtablissement ARang, Cardinal AEtablissement) {
    return Creer(FEtablissementsBase,
                 [&](TypeEtablissementBase& E) { E.Rang = ARang, E.NumeroEtablissement = AEtablissement; });
  }
  Cardinal Contrat(const char16_t* ACode) {
    return Creer(FContrats, [&](TypeContrat& C) { C.Code = ACode; });
  }
  // The school as the stored base leaves it: a main header, a default contract, a main
  // establishment of the base.
  void Ecole() {
    // This comes first because the establishment created below receives this header as its
    // default.
    FEntetes.SetNumeroEntetePrincipal(Entete(u"Principal", OCE_Pre_Principal));
    // The empty code is a key like any other: a second contract with an empty code is refused.
    // Divisions created without a contract receive this one.
    FContrats.SetNumeroContratParDefaut(Contrat(u""));
    FPrincipal = EtablissementBase(Et_Principal, Etablissement(u"Lycée Victor Hugo", u"0750001A"));
  }

  // Owns the tables that the references below point into, so those references are valid only as
  // long as this pointer is kept.
  std::unique_ptr<TBaseXiVlt> FBase;
  TXiEntete& FEntetes;
  TXiGenreEtablissement& FGenres;
  TXiZone& FZones;
  TXiEtablissement& FEtablissements;
  TXiEtablissementBase& FEtablissementsBase;
  TXiContrat& FContrats;
  TXiDisciplineGEP& FDisciplinesGEP;
  TXiDiscipline& FDisciplines;
  TXiProfesseurGEP& FProfesseursGEP;
  TXiDivisionGEP& FDivisionsGEP;
  // Number of the base's record, not of the establishment it refers to;
  // Lire(FPrincipal).NumeroEtablissement gives the latter. It stays 0 until Ecole has run.
  Cardinal FPrincipal = 0;
};

// The two answers are independent. The default contract, the main header and the main
// establishment may be changed but not deleted, while built-in kinds and zones allow neither.
TEST_F(Etablissements, SeulsLesArticlesPredefinisSontProteges) {
  Ecole();
  const Cardinal LSecondaire = EtablissementBase(Et_Secondaire, Etablissement(u"Annexe", u""));
  const Cardinal LVide = Genre(u"", OCGE_Vide);
  // Being the default does not have the same effect everywhere: the default contract can still be
  // changed, whereas this empty kind can be neither changed nor deleted.
  FGenres.SetNumeroGenreParDefaut(LVide);
  struct TCas {
    const char* FQuoi;
    // A reference to the common base class lets one loop put the same two questions to five
    // different tables.
    TXiClientServeur_& FTable;
    Cardinal FNumero;
    bool FModifiable, FSupprimable;
  };
  // The records are created while the array is being filled, row by row from top to bottom. The
  // last row uses a number that no zone has; it is not 0, so it passes the assertion in the loop
  // and reaches both questions.
  const TCas LCas[] = {
      {"default contract", FContrats, FContrats.NumeroContratParDefaut(), true, false},
      {"other contract", FContrats, Contrat(u"SCO"), true, true},
      {"main header", FEntetes, FEntetes.NumeroEntetePrincipal(), true, false},
      {"user header", FEntetes, Entete(u"Circulaires"), true, true},
      {"main establishment", FEtablissementsBase, FPrincipal, true, false},
      {"secondary establishment", FEtablissementsBase, LSecondaire, true, true},
      {"empty kind", FGenres, LVide, false, false},
      {"built-in kind", FGenres, Genre(u"Lycée", OCGE_Pre_Lycee), false, false},
      {"user kind", FGenres, Genre(u"Conservatoire", OCGE_Utilisateur), true, true},
      {"built-in zone", FZones, Zone(u"Étranger", OCZ_Pre_Etranger), false, false},
      {"last built-in zone", FZones, Zone(u"Secteur", OCZ_Pre_PUSecteur), false, false},
      {"user zone", FZones, Zone(u"Bassin nord", OCZ_Utilisateur), true, true},
      {"missing zone", FZones, 99, false, false},
  };
  for (const TCas& C : LCas) {
    // 0 is the answer for "no record", so a row with 0 would test nothing; the assertion ends the
    // test there.
    ASSERT_NE(C.FNumero, 0u) << C.FQuoi;
    EXPECT_EQ(C.FTable.EstModifiable(C.FNumero), C.FModifiable) << C.FQuoi;
    EXPECT_EQ(C.FTable.EstSupprimable(C.FNumero), C.FSupprimable) << C.FQuoi;
  }
  EXPECT_TRUE(FGenres.EstPredefini(LVide));
  // A number without a record is not built in, even though a missing record cannot be changed or
  // deleted either.
  EXPECT_FALSE(FGenres.EstPredefini(99));
}

TEST_F(Etablissements, RechercheParRNEEtParRang) {
  Ecole();
  const Cardinal LSansRNE1 = Etablissement(u"Collège A", u"");
  const Cardinal LSansRNE2 = Etablissement(u"Collège B", u"");  // two empty RNEs pass
  EtablissementBase(Et_Secondaire, LSansRNE1);
  EtablissementBase(Et_Secondaire, LSansRNE2);
  // Two establishments have an empty RNE at this point, yet the search answers 0: an empty RNE
  // means none was given and designates nobody.
  EXPECT_EQ(FEtablissements.ChercherParRNE(u""), 0u);
  // The search answers with the establishment's own number, so the expected value is read through
  // the base's record instead of being FPrincipal itself.
  EXPECT_EQ(FEtablissements.ChercherParRNE(u"0750001A"), FEtablissementsBase.Lire(FPrincipal).NumeroEtablissement);
  EXPECT_EQ(FEtablissements.ChercherParRNE(u"0750002B"), 0u);
  // Two records have the secondary rank, and the answer is 0 rather than one of them. The main
  // rank can be held once, so it does identify a record.
  EXPECT_EQ(FEtablissementsBase.ChercherParRang(Et_Secondaire), 0u);
  EXPECT_EQ(FEtablissementsBase.ChercherParRang(Et_Principal), FPrincipal);
  EXPECT_EQ(FEtablissementsBase.GetNumeroEtablissementPrincipal(), FPrincipal);
  TCardinalDynArray LNumeros;
  FEtablissementsBase.NumerosEtablissementsBaseDEntete(FEntetes.NumeroEntetePrincipal(), LNumeros);
  // None of the three named a header, so they all took the main one as default: one main
  // establishment and two secondary ones.
  EXPECT_EQ(LNumeros.size(), 3u);
  FEtablissements.NumerosEtablissementsDeNom(u"Collège B", LNumeros);
  // The array still held three numbers from the previous call; the exact comparison shows that
  // they are replaced and not added to.
  EXPECT_EQ(LNumeros, TCardinalDynArray{LSansRNE2});
}

// Every refused row breaks one rule and uses new values for the other keys, so that the exception
// can be put down to that rule. For example, the second main header has the unused label "Autre",
// and the copied RNE comes with a new name.
TEST_F(Etablissements, LesIndexUniquesRefusentLesDoublons) {
  Ecole();
  Genre(u"Collège", OCGE_Pre_College);
  Zone(u"Académie", OCZ_Pre_PRAcademie);
  // The number is kept for the last check, where a teacher refers to this discipline.
  const Cardinal LDisciplineGEP = Creer(FDisciplinesGEP, [](TypeDisciplineGEP& D) { D.Nom = u"L0100"; });
  Creer(FDisciplines, [](TypeDiscipline& D) { D.Nom = u"LETTRES"; });
  Creer(FProfesseursGEP, [](TypeProfesseurGEP& P) { P.NumeroIndividu = u"12345"; });
  Creer(FDivisionsGEP, [](TypeDivisionGEP& D) { D.Nom = u"2NDE1"; });
  // The rows hold functions, so nothing is created while the array is built; the insertions run
  // one at a time in the loop below.
  const std::pair<const char*, std::function<void()>> LDoublons[] = {
      {"header label", [&] { Entete(u"Principal"); }},
      {"second main header", [&] { Entete(u"Autre", OCE_Pre_Principal); }},
      {"kind label", [&] { Genre(u"Collège", OCGE_Utilisateur); }},
      {"kind origin", [&] { Genre(u"Autre collège", OCGE_Pre_College); }},
      {"zone label", [&] { Zone(u"Académie", OCZ_Utilisateur); }},
      {"zone origin", [&] { Zone(u"Autre académie", OCZ_Pre_PRAcademie); }},
      {"RNE", [&] { Etablissement(u"Copie", u"0750001A"); }},
      {"second main establishment", [&] { EtablissementBase(Et_Principal, Etablissement(u"Autre", u"")); }},
      {"contract code", [&] { Contrat(u""); }},
      {"imported discipline", [&] { Creer(FDisciplinesGEP, [](TypeDisciplineGEP& D) { D.Nom = u"L0100"; }); }},
      {"discipline", [&] { Creer(FDisciplines, [](TypeDiscipline& D) { D.Nom = u"LETTRES"; }); }},
      {"imported teacher", [&] { Creer(FProfesseursGEP, [](TypeProfesseurGEP& P) { P.NumeroIndividu = u"12345"; }); }},
      {"division", [&] { Creer(FDivisionsGEP, [](TypeDivisionGEP& D) { D.Nom = u"2NDE1"; }); }},
      // References that may not be 0.
      {"establishment of the base without header",
       [&] {
         // Created first and with an empty RNE, which may be repeated, so that the header is what
         // the next insertion lacks.
         const Cardinal LEtablissement = Etablissement(u"Sans en-tête", u"");
         Creer(FEtablissementsBase, [&](TypeEtablissementBase& E) {
           E.Rang = Et_Secondaire, E.NumeroEtablissement = LEtablissement, E.NumeroEnteteParDefaut = 0;
         });
       }},
      {"division without contract",
       [&] { Creer(FDivisionsGEP, [](TypeDivisionGEP& D) { D.Nom = u"1ES", D.NumeroContrat = 0; }); }},
  };
  // A row that fails to throw is reported under its name and the loop goes on to the next.
  for (const auto& [LQuoi, LCreer] : LDoublons) EXPECT_ANY_THROW(LCreer()) << LQuoi;
  // The same name in the other part flag, or the same national number elsewhere, is another key.
  const Cardinal LAnnexe = EtablissementBase(Et_Secondaire, Etablissement(u"Annexe", u""));
  // The loop has just seen "2NDE1" refused with the default flag; with Partie set to true the same
  // name is accepted.
  EXPECT_NE(Creer(FDivisionsGEP, [](TypeDivisionGEP& D) { D.Nom = u"2NDE1", D.Partie = true; }), 0u);
  // Number "12345" was refused a second time in the main establishment, and is accepted here for
  // the annex.
  EXPECT_NE(Creer(FProfesseursGEP, [&](TypeProfesseurGEP& P) {
              P.NumeroIndividu = u"12345", P.NumeroEtablissementBase = LAnnexe, P.NumeroDiscipline = LDisciplineGEP;
            }),
            0u);
}

TEST_F(Etablissements, NouveauxArticlesEtNumerosPropres) {
  TypeEnteteCP LEntete;
  // Read before Ecole, on a base without any header: these defaults do not depend on other
  // records.
  FEntetes.InitialiserContenu(LEntete);
  EXPECT_EQ(LEntete.OrigineCreation, OCE_Utilisateur);
  EXPECT_TRUE(LEntete.AfficherLeLogo && LEntete.AfficherLeTexte && LEntete.Proportions && LEntete.AffichageADroite &&
              LEntete.AffichageCadre);
  EXPECT_EQ(LEntete.TailleR, 84u);
  EXPECT_EQ(LEntete.TailleB, 84u);
  EXPECT_EQ(LEntete.AutorisationTexte, (TypeLogoAutorisationTexte{true, true, true, true, true}));
  EXPECT_EQ(LEntete.Height, (TypeLogoTaille{9, 9, 8, 8, 8}));
  EXPECT_EQ(LEntete.Style, (TypeLogoStyle{2, 2, 0, 1, 0}));
  EXPECT_EQ(LEntete.AlignementTexte, at_Gauche);

  // Needed before the next defaults are read, because the header proposed for an establishment is
  // the current main header.
  Ecole();
  TypeEtablissementBase LEtablissement;
  FEtablissementsBase.InitialiserContenu(LEtablissement);
  EXPECT_EQ(LEtablissement.NumeroEnteteParDefaut, FEntetes.NumeroEntetePrincipal());
  EXPECT_EQ(LEtablissement.OrigineConstruction, OC_NouvelleBase);
  EXPECT_FALSE(LEtablissement.Sensible);

  // A rollback gives the numbers back as they were when the level began.
  const Cardinal LContrat = FContrats.NumeroContratParDefaut();
  const TypeTransactionXi LTransaction = FContrats.DebuterTransaction();
  // Both a record and the default number change inside the transaction, so the rollback has two
  // things to undo.
  FContrats.SetNumeroContratParDefaut(Contrat(u"AUTRE"));
  // Shows that the setter took effect; otherwise the comparison after the rollback would prove
  // nothing.
  EXPECT_NE(FContrats.NumeroContratParDefaut(), LContrat);
  LTransaction.Annuler();
  EXPECT_EQ(FContrats.NumeroContratParDefaut(), LContrat);
  // The contract created inside the transaction is gone as well, not just the number that pointed
  // to it.
  EXPECT_EQ(FContrats.ChercherParCode(u"AUTRE"), 0u);

  FBase->ViderBase();
  EXPECT_EQ(FEntetes.NumeroEntetePrincipal(), 0u);
  EXPECT_EQ(FContrats.NumeroContratParDefaut(), 0u);
  EXPECT_EQ(FGenres.NumeroGenreParDefaut(), 0u);
  // The structure still holds the former main header, so reading 0 afterwards shows that
  // initialisation overwrites the field.
  FEtablissementsBase.InitialiserContenu(LEtablissement);
  EXPECT_EQ(LEtablissement.NumeroEnteteParDefaut, 0u);
}

TEST_F(Etablissements, DivisionsEtProfesseursImportesSurLeursDefauts) {
  Ecole();
  // Only the name is given. The establishment and the contract come from the defaults, which is
  // why Ecole must have run.
  const Cardinal LDivision = Creer(FDivisionsGEP, [](TypeDivisionGEP& D) { D.Nom = u"2NDE1"; });
  ASSERT_NE(LDivision, 0u);
  const TypeDivisionGEP LLue = FDivisionsGEP.Lire(LDivision);
  EXPECT_EQ(LLue.NumeroEtablissementBase, FPrincipal);
  EXPECT_EQ(LLue.NumeroContrat, FContrats.NumeroContratParDefaut());
  EXPECT_EQ(FDivisionsGEP.ChercherParEtablissementPartieNom(FPrincipal, false, u"2NDE1"), LDivision);
  // Same establishment and same name, but the part flag differs, so there is no match.
  EXPECT_EQ(FDivisionsGEP.ChercherParEtablissementPartieNom(FPrincipal, true, u"2NDE1"), 0u);
  TCardinalDynArray LNumeros;
  FDivisionsGEP.NumerosDivisionsDeContrat(FContrats.NumeroContratParDefaut(), LNumeros);
  EXPECT_EQ(LNumeros, TCardinalDynArray{LDivision});

  // A division found by name and part flag in a secondary establishment.
  const Cardinal LAnnexe = EtablissementBase(Et_Secondaire, Etablissement(u"Annexe", u""));
  const Cardinal LDeLAnnexe = Creer(FDivisionsGEP, [&](TypeDivisionGEP& D) {
    D.Nom = u"BTS1", D.Partie = true, D.NumeroEtablissementBase = LAnnexe;
  });
  // No establishment is passed, and the division is found although it belongs to the annex and not
  // to the main establishment.
  EXPECT_EQ(FDivisionsGEP.ChercherParNomEtPartie(u"BTS1", true), LDeLAnnexe);
  EXPECT_EQ(FDivisionsGEP.ChercherParNomEtPartie(u"BTS1", false), 0u);

  const Cardinal LProfesseur = Creer(FProfesseursGEP, [](TypeProfesseurGEP& P) { P.NumeroIndividu = u"777"; });
  const TypeProfesseurGEP LProf = FProfesseursGEP.Lire(LProfesseur);
  EXPECT_EQ(LProf.NumeroEtablissementBase, FPrincipal);
  EXPECT_EQ(LProf.TypeRessourceProf, RP_Epp);
  // Unlike the contract of a division, the discipline of an imported teacher may stay 0.
  EXPECT_EQ(LProf.NumeroDiscipline, 0u);
  EXPECT_EQ(FProfesseursGEP.ChercherParIndividu(FPrincipal, u"777"), LProfesseur);
  EXPECT_EQ(FProfesseursGEP.ChercherParIndividu(LAnnexe, u"777"), 0u);

  EXPECT_EQ(FDisciplines.DisciplineSansNom(), 0u);
  // Only the label is filled in. Nom keeps its default, and that makes this the discipline without
  // a name, whatever its label says.
  const Cardinal LSansNom = Creer(FDisciplines, [](TypeDiscipline& D) { D.Libelle = u"Sans discipline"; });
  EXPECT_EQ(FDisciplines.DisciplineSansNom(), LSansNom);
}

}  // namespace
}  // namespace qv
