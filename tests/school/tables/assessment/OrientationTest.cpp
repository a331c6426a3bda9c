// The orientation reference lists, the list layouts and the students' orientation entries: the
// option triples' label, the built-in natures, sectors and layouts told by their French labels and
// kept from changes where protected, the unique keys of the links and entries, the ranks.
#include "core/base/Chaines.h"
#include "school/tables/assessment/TableDor_OrientationEleve.h"
#include "school/tables/people/RequetesVisu_Option.h"
#include "school/tables/assessment/TableDor_ModeleOrientation.h"
#include "school/tables/assessment/TableDor_Nature.h"
#include "school/tables/people/TableDor_Option.h"
#include "school/tables/assessment/TableDor_Orientation.h"
#include "school/tables/assessment/TableDor_RelationOrientationEtablissement.h"
#include "school/tables/assessment/TableDor_RelationOrientationNiveau.h"
#include "school/tables/life/TableDor_SecteurDActivite.h"
#include "school/tables/assessment/TableDor_Specialite.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/people/TableDor_Etablissement.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "tables/XiCS.h"
#include "tests/support/school/tables/core/AideTableEleves.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// Tests the orientation tables on a base of their own, built anew for each test. Rows under test
// go through Creer, which initialises a record, lets the caller fill it and submits it to the
// table's checks; rows needed only as targets of links go through SansControle with a chosen
// number. The tests then query the numbers returned, either by key or as ordered lists, and try
// duplicates to see them refused. Several expected lists differ from creation order on purpose.
class Orientation : public testing::Test {
 protected:
  // The filler runs after InitialiserContenu, so its values win over the table's initial ones and
  // the fields it leaves alone keep them. The record type comes from the table, which lets one
  // helper serve them all.
  template <class TTable, class TRemplir>
  Cardinal Creer(TTable& ATable, TRemplir&& ARemplir) {
    typename TTable::TEnregistrement L{};
    ATable.InitialiserContenu(L);
    ARemplir(L);
    return ATable.Creer(L);
  }
  // The caller picks the number, and InitialiserContenu is not called, so fields left unset stay
  // at zero or empty. It suits levels, establishments and students, which matter here only because
  // other rows refer to them.
  template <class TTable, class TRemplir>
  static Cardinal SansControle(TTable& ATable, Cardinal AIdent, TRemplir&& ARemplir) {
    typename TTable::TEnregistrement L{};
    L.Ident = AIdent;
    ARemplir(L);
    return ATable.CreerArticleSansControle(L);
  }
  Cardinal UneOrientation(const char16_t* ALibelle) {
    return Creer(FOrientations, [&](TypeOrientation& O) { O.Libelle = ALibelle; });
  }
  Cardinal Nature(const char16_t* ALibelle, TypeOrigineCreationNature AOrigine) {
    return Creer(FNatures, [&](TypeNature& N) {
      N.Libelle = ALibelle;
      N.OrigineCreation = AOrigine;
    });
  }
  // The rank is given by the caller and not computed, so entries can be created out of order. A
  // student number of 0 is passed on unchanged for the table to refuse.
  Cardinal Entree(Cardinal AEleve, TypeGenreOrientation AGenre, Cardinal AOrdre) {
    return Creer(FEntrees, [&](TypeOrientationEleve& E) {
      E.NumeroEleve = AEleve;
      E.GenreOrientation = AGenre;
      E.Ordre = AOrdre;
    });
  }

  // Must stay the first member: the references below are initialised in declaration order and read
  // FBase. For the same reason it is destroyed after them.
  std::unique_ptr<TBaseXiVlt> FBase = TBaseXi::Creer<TBaseXiVlt>(0);
  TXiOrientation& FOrientations = *FBase->Table<TXiOrientation>();
  TXiNature& FNatures = *FBase->Table<TXiNature>();
  TXiSecteurDActivite& FSecteurs = *FBase->Table<TXiSecteurDActivite>();
  TXiModeleOrientation& FModeles = *FBase->Table<TXiModeleOrientation>();
  TXiOrientationEleve& FEntrees = *FBase->Table<TXiOrientationEleve>();
};

// The first option, then each following one that is not empty: an empty second one does not hide
// the third.
TEST_F(Orientation, LibelleDUneOption) {
  // The table and the queries come from the same base, so the label is built from the rows created
  // here.
  TXiOption& Options = *FBase->Table<TXiOption>();
  const TRequetesVisuOption& Visu = *FBase->Requetes<TRequetesVisuOption>();
  // The first case has an empty middle option and expects a single separator, "Latin - Grec". The
  // rows pile up in one table and three of them start with Latin, so it is the whole triple that
  // must be unique.
  const struct {
    const char16_t *Option1, *Option2, *Option3, *Attendu;
  } Cas[] = {
      {u"Latin", u"", u"Grec", u"Latin - Grec"},
      {u"Latin", u"", u"", u"Latin"},
      {u"Latin", u"Allemand", u"", u"Latin - Allemand"},
      {u"Arts", u"Allemand", u"Grec", u"Arts - Allemand - Grec"},
  };
  for (const auto& C : Cas) {
    const Cardinal N = Creer(Options, [&](TypeOption& O) {
      O.Option1 = C.Option1;
      O.Option2 = C.Option2;
      O.Option3 = C.Option3;
    });
    EXPECT_EQ(Visu.GetLibelleOption(N), C.Attendu);
    // The empty options count in the search: "Latin" alone finds its own row and not one of the
    // longer triples starting with it.
    EXPECT_EQ(Options.GetNumeroParOptions(C.Option1, C.Option2, C.Option3), N);
  }
  // An unknown number gives an empty label instead of an exception.
  EXPECT_EQ(Visu.GetLibelleOption(999), u"");
  // The second and third options keep their initial values, which makes this the same triple as
  // the second case above, already stored.
  EXPECT_THROW(Creer(Options, [](TypeOption& O) { O.Option1 = u"Latin"; }), EExceptionCreationImpossible);
}

// The built-in labels are recognised trimmed and ignoring case, against the French texts.
TEST_F(Orientation, OriginesDesLibelles) {
  // Every label is put to all three tables, so one that a table recognises must also be left as
  // the user's by the other two. Spaces and a tab around the text are dropped, but a final full
  // stop is not, and "Reorientation" without its accent is not matched although case is ignored.
  const struct {
    const char16_t* Libelle;
    TypeOrigineCreationNature Nature;
    TypeOrigineCreationSecteurDActivite Secteur;
    TypeOrigineCreationModeleOrientation Modele;
  } Cas[] = {
      {u"Vie active", OCNO_Pre_VieActive, OCSDA_Utilisateur, OCMO_Utilisateur},
      {u"  VIE ACTIVE\t", OCNO_Pre_VieActive, OCSDA_Utilisateur, OCMO_Utilisateur},
      {u"Vie active.", OCNO_Utilisateur, OCSDA_Utilisateur, OCMO_Utilisateur},
      {u"réorientation", OCNO_Pre_ReOrientation, OCSDA_Utilisateur, OCMO_Utilisateur},
      {u"Reorientation", OCNO_Utilisateur, OCSDA_Utilisateur, OCMO_Utilisateur},
      {u"ens. Techn. Hôtelier", OCNO_Utilisateur, OCSDA_Expl_EnsTechHotelier, OCMO_Utilisateur},
      {u"csp", OCNO_Utilisateur, OCSDA_Utilisateur, OCMO_Pre_CSP},
      {u" Secteur ", OCNO_Utilisateur, OCSDA_Utilisateur, OCMO_Pre_Secteur},
  };
  for (const auto& C : Cas) {
    // The trace shows the label's length, for example 3 for "csp", to help place a failure among
    // the cases.
    SCOPED_TRACE(String(C.Libelle).size());
    EXPECT_EQ(TXiNature::OrigineDeLibelle(C.Libelle), C.Nature);
    EXPECT_EQ(TXiSecteurDActivite::OrigineDeLibelle(C.Libelle), C.Secteur);
    EXPECT_EQ(TXiModeleOrientation::OrigineDeLibelle(C.Libelle), C.Modele);
  }
}

// A built-in nature can be neither changed nor deleted, a user one can; one nature per built-in
// origin. A built-in sector is not protected; the user's origin finds no sector.
TEST_F(Orientation, NaturesEtSecteurs) {
  const Cardinal Passage = Nature(u"Passage", OCNO_Pre_Passage);
  // Two natures with the user's origin live side by side; only the built-in origins are limited to
  // one row.
  const Cardinal Une = Nature(u"Stage", OCNO_Utilisateur), Autre = Nature(u"Service civique", OCNO_Utilisateur);
  EXPECT_NE(Une, Autre);
  // The label is new, so this refusal can only come from the origin, already held by the first
  // nature.
  EXPECT_THROW(Nature(u"Passage en seconde", OCNO_Pre_Passage), EExceptionCreationImpossible);
  EXPECT_THROW(Nature(u"STAGE", OCNO_Utilisateur), EExceptionCreationImpossible);  // labels ignore case
  EXPECT_FALSE(FNatures.EstModifiable(Passage));
  EXPECT_FALSE(FNatures.EstSupprimable(Passage));
  EXPECT_TRUE(FNatures.EstModifiable(Une));
  EXPECT_TRUE(FNatures.EstSupprimable(Une));
  // A missing row answers false, just as a protected one does, so false alone does not prove that
  // the nature exists.
  EXPECT_FALSE(FNatures.EstModifiable(999));
  EXPECT_EQ(FNatures.GetNumeroParLibelle(u"Stage"), Une);

  const Cardinal Agricole = Creer(FSecteurs, [](TypeSecteurDActivite& S) {
    S.Libelle = u"Ens. agricole";
    S.OrigineCreation = OCSDA_Expl_EnsAgricole;
  });
  // Sets no origin and so keeps the initial one. It gives the table a second sector, which the
  // searches by origin below must not return.
  Creer(FSecteurs, [](TypeSecteurDActivite& S) { S.Libelle = u"Artisanat"; });
  EXPECT_EQ(FSecteurs.GetNumeroParOrigine(OCSDA_Expl_EnsAgricole), Agricole);
  EXPECT_EQ(FSecteurs.GetNumeroParOrigine(OCSDA_Utilisateur), 0u);
  // The same questions get the opposite answer from a built-in nature: for sectors the origin
  // identifies the row without locking it.
  EXPECT_TRUE(FSecteurs.EstModifiable(Agricole));
  EXPECT_TRUE(FSecteurs.EstSupprimable(Agricole));
}

// A speciality's label once per orientation; an orientation linked once to a level (a nature or
// none) and once to an establishment.
TEST_F(Orientation, ClesDesLiens) {
  const Cardinal Bac = UneOrientation(u"Bac pro"), Cap = UneOrientation(u"CAP");
  TXiSpecialite& Specialites = *FBase->Table<TXiSpecialite>();
  const auto Specialite = [&](Cardinal AOrientation, const char16_t* ALibelle) {
    return Creer(Specialites, [&](TypeSpecialite& S) {
      S.NumeroOrientation = AOrientation;
      S.Libelle = ALibelle;
    });
  };
  const Cardinal Vente = Specialite(Bac, u"Vente");
  // The same label passes under another orientation, then is refused under the first: the key is
  // the pair, and the search below needs both parts as well.
  EXPECT_NE(Specialite(Cap, u"Vente"), 0u);
  EXPECT_THROW(Specialite(Bac, u"Vente"), EExceptionCreationImpossible);
  EXPECT_EQ(Specialites.GetNumeroParOrientationEtLibelle(Bac, u"Vente"), Vente);

  // The level and, further down, the establishment are given number 1 directly. The links refer to
  // them, so they must exist before the first link is created.
  const Cardinal Troisieme = SansControle(*FBase->Table<TXiNiveau>(), 1, [](TypeNiveau& N) { N.Libelle = u"3e"; });
  TXiRelationOrientationNiveau& Niveaux = *FBase->Table<TXiRelationOrientationNiveau>();
  // The level is the same in every link made here, which leaves the orientation and the nature as
  // the only differences.
  const auto Ouvrir = [&](Cardinal AOrientation, Cardinal ANature) {
    return Creer(Niveaux, [&](TypeRelationOrientationNiveau& R) {
      R.NumeroNiveau = Troisieme;
      R.NumeroOrientation = AOrientation;
      R.NumeroNature = ANature;
    });
  };
  const Cardinal SansNature = Ouvrir(Cap, 0);
  // The nature is created while the arguments are evaluated, so it exists by the time the link
  // refers to it.
  const Cardinal AvecNature = Ouvrir(Bac, Nature(u"Apprentissage", OCNO_Pre_Apprentissage));
  // Having no nature does not exempt a link from the unique key: 0 is compared like any other
  // value, and the repeat is refused.
  EXPECT_THROW(Ouvrir(Cap, 0), EExceptionCreationImpossible);
  // The link with a nature was created second but comes first, so the list does not follow
  // creation order. Its orientation is the one created first.
  EXPECT_EQ(Niveaux.GetListeNumerosParNiveau(Troisieme), (TCardinalDynArray{AvecNature, SansNature}));
  // 0 can be searched for as well, and gives the links without a nature.
  EXPECT_EQ(Niveaux.GetListeNumerosParNature(0), (TCardinalDynArray{SansNature}));

  const Cardinal Lycee = SansControle(*FBase->Table<TXiEtablissement>(), 1, [](TypeEtablissement& E) { E.Nom = u"Lycée"; });
  TXiRelationOrientationEtablissement& Etablissements = *FBase->Table<TXiRelationOrientationEtablissement>();
  // Takes no argument, so the second call submits exactly the same pair and must be refused.
  const auto Offrir = [&] {
    return Creer(Etablissements, [&](TypeRelationOrientationEtablissement& R) {
      R.NumeroOrientation = Bac;
      R.NumeroEtablissement = Lycee;
    });
  };
  EXPECT_NE(Offrir(), 0u);
  EXPECT_THROW(Offrir(), EExceptionCreationImpossible);
}

// A new layout: the columns in their order, all shown, at the default widths (the cycle wider at
// the three smallest sizes). One layout per name and per built-in origin; the built-in ones kept.
TEST_F(Orientation, ModelesDeListe) {
  // The record is only initialised, never stored, so this part checks the starting values apart
  // from any rule applied at creation.
  TypeModeleOrientation L{};
  FModeles.InitialiserContenu(L);
  EXPECT_EQ(L.OrigineCreation, OCMO_Utilisateur);
  // Columns count from 0 and ranks from 1: column 0 has rank 1 and column 14 has rank 15. A column
  // added to the enumeration needs this bound raised to be covered.
  for (Integer C = 0; C < 15; ++C) {
    EXPECT_EQ(L.TabRangCol[static_cast<TypeColonneStatOrientationClasse>(C)], Cardinal(C + 1));
    EXPECT_TRUE(L.TabVisibleCol[static_cast<TypeColonneStatOrientationClasse>(C)]);
  }
  // The four sizes show where the width drops: still 85 at 1024x768, then 50 from 1152x864 on and
  // in print.
  const auto& Cycle = L.TabLargeurCol[ColStatOrientationClasseCycle];
  EXPECT_EQ((std::vector<Integer>{Cycle[TailleCol640X480], Cycle[TailleCol1024X768], Cycle[TailleCol1152X864],
                                  Cycle[TailleColImp]}),
            (std::vector<Integer>{85, 85, 50, 50}));
  // Another column is already at 50 for a size where the cycle has 85, so the wider value is the
  // cycle's and not the size's.
  EXPECT_EQ(L.TabLargeurCol[ColStatOrientationClasseOrigine][TailleCol1024X768], 50);
  // The titles are indexed by the same enumeration as the layout's arrays, so reordering one
  // without the other would put titles over the wrong columns. Wrapping in String compares the
  // text.
  EXPECT_EQ(String(cTitresColonnesStatOrientationClasse[ColStatOrientationClasseEtablissementOrigine]),
            u"Dernier étab fréq");

  const auto Modele = [&](const char16_t* ALibelle, TypeOrigineCreationModeleOrientation AOrigine) {
    return Creer(FModeles, [&](TypeModeleOrientation& M) {
      M.Libelle = ALibelle;
      M.OrigineCreation = AOrigine;
    });
  };
  const Cardinal Standard = Modele(u"Standard", OCMO_Pre_Standard);
  Modele(u"CSP", OCMO_Pre_CSP);
  // "CSP bis" is a free name, so the origin causes this refusal. The next line is the reverse: the
  // user's origin may repeat, but "standard" equals "Standard" once case is ignored.
  EXPECT_THROW(Modele(u"CSP bis", OCMO_Pre_CSP), EExceptionCreationImpossible);
  EXPECT_THROW(Modele(u"standard", OCMO_Utilisateur), EExceptionCreationImpossible);
  const Cardinal Mien = Modele(u"Le mien", OCMO_Utilisateur);
  EXPECT_NE(Modele(u"Le sien", OCMO_Utilisateur), 0u);
  EXPECT_FALSE(FModeles.EstModifiable(Standard));
  EXPECT_FALSE(FModeles.EstSupprimable(Standard));
  EXPECT_TRUE(FModeles.EstModifiable(Mien));
  EXPECT_TRUE(FModeles.EstSupprimable(Mien));
}

// One entry per student, kind and rank; a student's entries by kind then rank; an entry needs its
// student and nothing else.
TEST_F(Orientation, VoeuxDesEleves) {
  TXiEleve_Base& Eleves = *test::TableEleves(*FBase);
  const Cardinal Paul = SansControle(Eleves, 1, [](TypeEleve& E) { E.Nom = u"PAUL"; });
  const Cardinal Anne = SansControle(Eleves, 2, [](TypeEleve& E) { E.Nom = u"ANNE"; });
  // Created as T3, T2 rank 2, T2 rank 1, then the council's opinion. The list expected below
  // starts with the two T2 entries in rank order, so both levels of sorting are put to the test.
  const Cardinal T3 = Entree(Paul, CO_DemandeFamilleT3, 1);
  const Cardinal T2b = Entree(Paul, CO_DemandeFamilleT2, 2);
  const Cardinal T2a = Entree(Paul, CO_DemandeFamilleT2, 1);
  const Cardinal Avis = Entree(Paul, CO_AvisConseil, 1);
  EXPECT_THROW(Entree(Paul, CO_DemandeFamilleT2, 2), EExceptionCreationImpossible);
  // The kind and rank just refused for one student are free for another, since the student is part
  // of the key.
  EXPECT_NE(Entree(Anne, CO_DemandeFamilleT2, 2), 0u);
  // Rank 3 is unused, so no duplicate is involved: the missing student alone causes the refusal,
  // whatever the exception's type.
  EXPECT_ANY_THROW(Entree(0, CO_DemandeFamilleT2, 3));
  EXPECT_EQ(FEntrees.OrientationsDEleve(Paul), (TCardinalDynArray{T2a, T2b, T3, Avis}));
  EXPECT_EQ(FEntrees.GetNumeroParEleveGenreEtOrdre(Paul, CO_DemandeFamilleT2, 2), T2b);
  // This student has an opinion from the council but no decision, and the search tells the two
  // kinds apart by giving 0.
  EXPECT_EQ(FEntrees.GetNumeroParEleveGenreEtOrdre(Paul, CO_DecisionConseil, 1), 0u);
  // The helper set only the student, kind and rank. The other fields read back as "none", and
  // orientation 0 was accepted at creation, unlike student 0.
  const TypeOrientationEleve E = FEntrees.Lire(T3);
  EXPECT_EQ(E.AvisConseil, AVO_Aucun);
  EXPECT_EQ(E.OrigineSaisie, OSO_Aucune);
  EXPECT_EQ(E.NumeroOrientation, 0u);
}

}  // namespace
}  // namespace qv
