// The competence framework: levels, their pillars, elements, competences, sub-items and acquisition
// levels; the external identifiers, codes and built-in origins unique only when given, the lists
// and places of an empty framework, the labels and codes proposed for new articles.
#include "school/tables/core/BaseXiVlt.h"

#include "school/tables/assessment/TableDor_Competence.h"
#include "school/tables/assessment/TableDor_ElementPilierDeCompetence.h"
#include "school/tables/assessment/TableDor_NiveauDAcquisition.h"
#include "school/tables/assessment/TableDor_Palier.h"
#include "school/tables/assessment/TableDor_RelationPalierPilierDeCompetence.h"
#include "school/tables/assessment/TableDor_SousItem.h"
#include "school/tables/assessment/TableDor_PilierDeCompetence.h"
#include "core/base/Chaines.h"
#include "tables/XiCS.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// Exercises the competence framework as a chain: a relation ties a pillar to a level, an element
// belongs to such a pair, a competence to an element and a sub-item to a competence. The helpers
// create one article each and return its number, which the next helper takes as its parent, so
// articles are built from the top down. Refusals reach the tests as exceptions from Creer.
// Acquisition levels stand apart from the chain. All the tables come from one base, rebuilt for
// each test.
class ReferentielCompetences : public testing::Test {
 protected:
  // The label is derived from the code, P3 giving "Palier P3", so two levels with different codes
  // also differ in label. AIdLPC stays empty unless a test is about that identifier.
  Cardinal Palier(const char16_t* ACode, Integer AOrdre, const char16_t* AIdLPC = u"") {
    TypePalier L{};
    L.Code = ACode;
    L.Libelle = String(u"Palier ") + ACode;
    L.Ordre = AOrdre;
    L.IdLPC = AIdLPC;
    return FPaliers.Creer(L);
  }
  Cardinal Pilier(const char16_t* ACode, Integer AOrdre) {
    TypePilierDeCompetence L{};
    L.Code = ACode;
    L.Libelle = ACode;
    L.Ordre = AOrdre;
    return FPiliers.Creer(L);
  }
  // The two flags default to false, so a relation counts as read-only or imported only where a
  // test says so.
  Cardinal Relation(Cardinal APalier, Cardinal APilier, Integer AOrdre, const char16_t* AIdLPC = u"",
                    bool ALectureSeule = false, bool ADepuisXML = false) {
    TypeRelationPalierPilierDeCompetence L{};
    L.NumeroPalier = APalier;
    L.NumeroPilierDeCompetence = APilier;
    L.OrdreDansPalier = AOrdre;
    L.IdLPC = AIdLPC;
    L.LectureSeule = ALectureSeule;
    L.DepuisXML = ADepuisXML;
    return FRelations.Creer(L);
  }
  // Sets no reference code; the test that needs one writes it afterwards.
  Cardinal Element(Cardinal APilier, Cardinal APalier, Integer AOrdre) {
    TypeElementPilierDeCompetence L{};
    L.NumeroPilierDeCompetence = APilier;
    L.NumeroPalier = APalier;
    L.Ordre = AOrdre;
    return FElements.Creer(L);
  }
  // Takes a fresh IdCompetence on each call, so repeated calls differ there and a refusal can be
  // put down to AIdLPC.
  Cardinal Competence(Cardinal AElement, Integer AOrdre, const char16_t* AIdLPC = u"") {
    TypeCompetence L{};
    L.NumeroElementPilierDeCompetence = AElement;
    L.Ordre = AOrdre;
    L.IdCompetence = TXiCompetence::GetIdCompetenceParDefaut();
    L.IdLPC = AIdLPC;
    return FCompetences.Creer(L);
  }
  // Label and IdSousItem are made to differ between calls, which leaves ACode as the value under
  // test.
  Cardinal SousItem(Cardinal ACompetence, Integer AOrdre, const char16_t* ACode) {
    TypeSousItem L{};
    L.NumeroCompetence = ACompetence;
    L.Ordre = AOrdre;
    L.Code = ACode;
    L.Libelle = u"Item " + IntToStr(AOrdre);
    L.IdSousItem = u"SI" + IntToStr(++FIdentSousItem);
    return FSousItems.Creer(L);
  }
  // InitialiserContenu comes first because it fills the whole record, including the origin; the
  // three values assigned after it would otherwise be overwritten.
  Cardinal Niveau(TypeOrigineCreationNiveauDAcquisition AOrigine, Integer AOrdre) {
    TypeNiveauDAcquisition L{};
    FNiveaux.InitialiserContenu(L);
    L.OrigineCreation = AOrigine;
    L.Ordre = AOrdre;
    L.Libelle = u"Niveau " + IntToStr(AOrdre);
    return FNiveaux.Creer(L);
  }

  // Declared ahead of the table references, which are initialised through it in declaration order.
  std::unique_ptr<TBaseXiVlt> FBase = TBaseXi::Creer<TBaseXiVlt>(0);
  TXiPalier& FPaliers = *FBase->Table<TXiPalier>();
  TXiPilierDeCompetence& FPiliers = *FBase->Table<TXiPilierDeCompetence>();
  TXiRelationPalierPilierDeCompetence& FRelations = *FBase->Table<TXiRelationPalierPilierDeCompetence>();
  TXiElementPilierDeCompetence& FElements = *FBase->Table<TXiElementPilierDeCompetence>();
  TXiCompetence& FCompetences = *FBase->Table<TXiCompetence>();
  TXiSousItem& FSousItems = *FBase->Table<TXiSousItem>();
  TXiNiveauDAcquisition& FNiveaux = *FBase->Table<TXiNiveauDAcquisition>();
  // Incremented before use, so the first sub-item gets "SI1". It also advances when Creer refuses
  // the article, so an identifier is not reused.
  Integer FIdentSousItem = 0;
};

// An external identifier, a sub-item's code or an acquisition level's built-in origin is unique
// when given; any number of articles leave it empty (or of the school's origin).
TEST_F(ReferentielCompetences, LesClesFacultativesUniquesSeulementRenseignees) {
  const Cardinal P3 = Palier(u"P3", 3);
  EXPECT_NE(Palier(u"P4", 4), 0u);  // a second level without external identifier
  EXPECT_NE(Palier(u"P5", 5, u"LPC-5"), 0u);
  // The code and place are new; only the external identifier repeats that of P5.
  EXPECT_THROW(Palier(u"P6", 6, u"LPC-5"), EExceptionCreationImpossible);
  const Cardinal Maths = Pilier(u"MATH", 1), Francais = Pilier(u"LANGFRANC", 2), Civique = Pilier(u"CIVIQ", 3);
  EXPECT_NE(Relation(P3, Maths, 1), 0u);
  EXPECT_NE(Relation(P3, Francais, 2), 0u);
  // Two relations without identifier were accepted just above; this one has its own, and its level
  // and pillar pair is the one repeated next.
  EXPECT_NE(Relation(P3, Civique, 3, u"R-1"), 0u);
  EXPECT_THROW(Relation(P3, Civique, 4), EExceptionCreationImpossible);  // the pair again
  const Cardinal E = Element(Maths, P3, 1);
  EXPECT_NE(Competence(E, 1), 0u);
  EXPECT_NE(Competence(E, 2), 0u);
  const Cardinal C = Competence(E, 3, u"C-1");
  EXPECT_THROW(Competence(E, 4, u"C-1"), EExceptionCreationImpossible);
  EXPECT_EQ(FCompetences.GetNumeroCompetenceDIdLPC(u"C-1"), C);
  // Competences with an empty identifier do exist here, yet an empty key is not searched for and
  // gives 0. The same holds below for the sub-items' codes.
  EXPECT_EQ(FCompetences.GetNumeroCompetenceDIdLPC(u""), 0u);
  EXPECT_NE(SousItem(C, 1, u""), 0u);
  EXPECT_NE(SousItem(C, 2, u""), 0u);
  const Cardinal S = SousItem(C, 3, u"SI-A");
  EXPECT_THROW(SousItem(C, 4, u"SI-A"), EExceptionCreationImpossible);
  EXPECT_EQ(FSousItems.GetNumeroSousItemDeCode(u"SI-A"), S);
  EXPECT_EQ(FSousItems.GetNumeroSousItemDeCode(u""), 0u);

  EXPECT_NE(Niveau(OCNDA_Utilisateur, 1), 0u);
  EXPECT_NE(Niveau(OCNDA_Utilisateur, 2), 0u);
  const Cardinal Acquis = Niveau(OCNDA_Acquis, 3);
  // The place and label differ from the previous level's, so the refusal comes from the built-in
  // origin.
  EXPECT_THROW(Niveau(OCNDA_Acquis, 4), EExceptionCreationImpossible);
  EXPECT_EQ(FNiveaux.GetNumeroNiveauAcquis(), Acquis);
  EXPECT_EQ(FNiveaux.GetNumeroNiveauDOrigine(OCNDA_Utilisateur), 0u);  // school levels exist
  EXPECT_EQ(FNiveaux.GetNumeroNiveauDOrigine(OCNDA_Expert), 0u);
  EXPECT_TRUE(FNiveaux.EstNiveauAcquis(Acquis));
  // An unknown number is answered with false, not with an exception.
  EXPECT_FALSE(FNiveaux.EstNiveauAcquis(999));
}

// An empty framework: no element, place 0, the first place 1; then the lists by place and the
// places that follow the last ones, the sub-items of a pillar in the order of its competences.
TEST_F(ReferentielCompetences, ListesEtPlaces) {
  const Cardinal P3 = Palier(u"P3", 3), Maths = Pilier(u"MATH", 1), Francais = Pilier(u"LANGFRANC", 2);
  EXPECT_TRUE(FElements.GetListeElementsDePilier(Maths, P3).empty());
  // The last place is 0 when there is nothing, and the next place is the last plus one, hence 1
  // for the relations below. Parent number 0 is accepted and also gives 0.
  EXPECT_EQ(FElements.GetDernierOrdreElement(Maths, P3), 0);
  EXPECT_EQ(FRelations.GetProchainOrdreDansPalier(P3), 1);
  EXPECT_EQ(FCompetences.GetDernierOrdreCompetence(0), 0);
  EXPECT_EQ(FSousItems.GetDernierOrdreSousItem(0), 0);

  // Places 4 and 2, created in that order: the next place is 5, from the highest place. Counting
  // the articles would give 3, and following the latest one created would also give 3.
  Relation(P3, Francais, 4);
  Relation(P3, Maths, 2);
  EXPECT_EQ(FRelations.GetProchainOrdreDansPalier(P3), 5);
  // The element at place 2 is created before the one at place 1, so a list in creation order would
  // fail the check below.
  const Cardinal E2 = Element(Maths, P3, 2), E1 = Element(Maths, P3, 1), Autre = Element(Francais, P3, 7);
  Element(Maths, P3, -1);  // before place 0: not listed
  EXPECT_EQ(FElements.GetListeElementsDePilier(Maths, P3), (TCardinalDynArray{E1, E2}));
  EXPECT_EQ(FElements.GetDernierOrdreElement(Francais, P3), 7);
  const Cardinal C2 = Competence(E1, 2), C1 = Competence(E1, 1), C3 = Competence(E2, 1);
  Competence(Autre, 1);
  // Sorted by the element's place, then by the competence's: E1 gives C1 and C2, then E2 gives C3,
  // although C3 is also at place 1. The competence of the French pillar's element is left out.
  EXPECT_EQ(FCompetences.GetListeCompetencesDePilier(Maths, P3), (TCardinalDynArray{C1, C2, C3}));
  EXPECT_EQ(FCompetences.GetDernierOrdreCompetence(E1), 2);
  // The pillar is reached through the competence's element; number 0 gives 0.
  EXPECT_EQ(FCompetences.GetNumeroPilierDeCompetence(C3), Maths);
  EXPECT_EQ(FCompetences.GetNumeroPilierDeCompetence(0), 0u);
  // The sub-item of the later competence is created first, so the expected S2, S1 does not follow
  // creation order.
  const Cardinal S1 = SousItem(C3, 5, u""), S2 = SousItem(C1, 1, u"");
  EXPECT_EQ(FSousItems.GetListeSousItemsDePilier(Maths, P3), (TCardinalDynArray{S2, S1}));
  EXPECT_EQ(FSousItems.GetDernierOrdreSousItem(C3), 5);
}

// The proposed label and codes follow the ident counter, not the number of articles.
TEST_F(ReferentielCompetences, LibellesEtCodesProposes) {
  EXPECT_EQ(FPaliers.GetLibelleParDefaut(), u"Palier1");
  TCardinalDynArray Paliers;
  // The temporary string lives until the end of the full expression, so the pointer from c_str()
  // stays valid throughout the call to Palier.
  for (Integer I = 1; I <= 10; ++I) Paliers.push_back(Palier((u"N" + IntToStr(I)).c_str(), I));
  // Removes the tenth, third and fifth levels. Seven remain, so a label based on their count would
  // be "Palier8"; the counter has passed 10 and gives "Palier11", even though the last article
  // itself is gone.
  for (const Cardinal N : {Paliers[9], Paliers[2], Paliers[4]}) ASSERT_TRUE(FPaliers.Supprimer(N));
  EXPECT_EQ(FPaliers.GetLibelleParDefaut(), u"Palier11");
  EXPECT_EQ(FPaliers.GetListePaliersParOrdre().size(), 7u);
  EXPECT_EQ(FPaliers.GetNumeroPalierDOrdre(2), Paliers[1]);
  EXPECT_TRUE(FPaliers.EstModifiable(Paliers[0]));
  // A deleted level's number is reported as not modifiable.
  EXPECT_FALSE(FPaliers.EstModifiable(Paliers[9]));

  const Cardinal Maths = Pilier(u"MATH", 1);
  const Cardinal E = Element(Maths, Paliers[0], 1);
  // The pillar's code, a dot and the next element number: one element exists, hence "MATH.2".
  // Without the pillar there is no prefix to build on, and the call throws.
  EXPECT_EQ(FElements.GetCodeReferenceParDefaut(Maths), u"MATH.2");
  EXPECT_THROW(FElements.GetCodeReferenceParDefaut(999), EExceptionArticleInexistant);
  TypeElementPilierDeCompetence L = FElements.Lire(E);
  // The proposed competence code is prefixed with its element's reference, so this has to be
  // written before the request: "MATH.1" then yields "MATH.1.1".
  L.CodeReference = u"MATH.1";
  FElements.ModifierArticleSansControle(E, L);
  EXPECT_EQ(FCompetences.GetCodeReferenceCompetenceParDefaut(E), u"MATH.1.1");
  const String Id = TXiCompetence::GetIdCompetenceParDefaut();
  // A GUID in text form has 36 characters, and the two braces make 38. Each call returns a new
  // one.
  EXPECT_EQ(Id.size(), 38u);
  EXPECT_EQ(Id.front(), u'{');
  EXPECT_NE(Id, TXiCompetence::GetIdCompetenceParDefaut());
}

// A new acquisition level is the school's, modifiable and active for no kind of validation.
TEST_F(ReferentielCompetences, NouveauNiveauDAcquisition) {
  TypeNiveauDAcquisition L{};
  FNiveaux.InitialiserContenu(L);
  EXPECT_EQ(L.OrigineCreation, OCNDA_Utilisateur);
  EXPECT_TRUE(L.Modifiable);
  // An empty set, which is why the three EstActifPour questions below all answer false for a level
  // created with the defaults.
  EXPECT_EQ(L.ActifPour, TypeChoixValidationCompetence{});
  const Cardinal N = Niveau(OCNDA_Utilisateur, 1);
  EXPECT_TRUE(FNiveaux.EstModifiable(N));
  EXPECT_FALSE(FNiveaux.EstModifiable(999));
  EXPECT_FALSE(FNiveaux.EstActifPourEvaluation(N) || FNiveaux.EstActifPourItem(N) || FNiveaux.EstActifPourCompetence(N));
  L = FNiveaux.Lire(N);
  // Only the item kind is put in the set, so evaluation must stay inactive: each question tests
  // its own member.
  L.ActifPour = TypeChoixValidationCompetence{tGVC_Item};
  L.Modifiable = false;
  // Writes the record back with Modifiable cleared; EstModifiable then follows that stored flag.
  FNiveaux.ModifierArticleSansControle(N, L);
  EXPECT_TRUE(FNiveaux.EstActifPourItem(N));
  EXPECT_FALSE(FNiveaux.EstActifPourEvaluation(N));
  EXPECT_FALSE(FNiveaux.EstModifiable(N));
  EXPECT_EQ(FNiveaux.GetLibelleNiveau(N), u"Niveau 1");
  EXPECT_EQ(FNiveaux.GetLibelleNiveau(999), u"");
}

// Without a level "P5" the set of the "P4" and "P5" relations holds at most the two "P4" ones; the
// read-only relations from the reference's import are found whatever their level.
TEST_F(ReferentielCompetences, EnsemblesDeRelations) {
  const Cardinal P4 = Palier(u"P4", 4), P2 = Palier(u"P2", 2);
  const Cardinal Info = Pilier(u"INFCOM", 1), Langue = Pilier(u"LVE-A2", 2);
  const Cardinal R1 = Relation(P4, Info, 1), R2 = Relation(P4, Langue, 2, u"", true, true);
  // Read-only but not imported: both flags are required, so this relation is missing from the
  // second set.
  Relation(P2, Langue, 1, u"", true, false);
  // Imported and read-only on level P2, so it appears in the second set but not in that of P4 and
  // P5.
  const Cardinal R4 = Relation(P2, Info, 2, u"", true, true);
  EXPECT_EQ(FRelations.GetEnsembleRelationsP4P5(), (TCardinalDynArray{R1, R2}));
  EXPECT_EQ(FRelations.GetEnsembleRelationsLectureSeuleDepuisXML(), (TCardinalDynArray{R2, R4}));
  EXPECT_EQ(FPaliers.GetNumeroPalierP2(), P2);
  // A level that has not been created is reported as 0, the value the set of relations above had
  // to cope with for P5.
  EXPECT_EQ(FPaliers.GetNumeroPalierP5(), 0u);
  EXPECT_EQ(FPaliers.GetNumeroPalierPP(), 0u);
}

}  // namespace
}  // namespace qv
