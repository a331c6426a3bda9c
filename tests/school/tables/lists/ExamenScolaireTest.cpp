// The national diploma's tests by series, and the exams table's built-in exams.
#include "school/tables/lists/TableDor_ExamenScolaire.h"
#include "school/tables/parameters/UtilitaireDor_DefinitionBrevet.h"

#include "core/base/Exception.h"
#include "core/base/Unicode.h"

#include "tests/school/tables/core/AideOriginesPredefinies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace qv {
namespace {

using M = TypeEnumereMetaMatiereBrevet;
// Meta-subjects are numbered 0 to 28, so 29 bounds the scan in Ordres and is also the first value
// the label lookup must refuse.
constexpr Integer cNombreMetaMatieres = 29;

// Each test gets its own freshly filled table, because gtest builds a new fixture object for every
// TEST_F. The tests read FEpreuves through Cellule, by meta-subject first and series second.
class DefinitionBrevet : public testing::Test {
 protected:
  // The initialiser fills the caller's array in place. The history-of-arts series are left as they
  // came in, which CellulesRemarquables checks.
  DefinitionBrevet() { TUtilitaireDefinitionBrevet::InitialiserEpreuvesBrevets(FEpreuves); }

  const TypeDonneesEpreuve& Cellule(M AMetaMatiere, TypeBrevet ABrevet) const {
    return FEpreuves[AMetaMatiere][ABrevet];
  }
  // The orders of the series' tests (cells with a code), by meta-subject order.
  std::vector<Cardinal> Ordres(TypeBrevet ABrevet) const {
    // The code, not the coefficient, tells whether a series has a test. The regional-language
    // option of BrevetSCDPRO_LANGUE has coefficient 256 but no code, so it adds no order here.
    std::vector<Cardinal> R;
    for (Integer I = 0; I < cNombreMetaMatieres; ++I)
      if (!Cellule(static_cast<M>(I), ABrevet).Code.empty()) R.push_back(Cellule(static_cast<M>(I), ABrevet).Ordre);
    return R;
  }

  TypeTableauEpreuveBrevet FEpreuves;
};

TEST_F(DefinitionBrevet, ChaqueSerieNumeroteSesEpreuvesDeUnAN) {
  // The count of each series' tests; its orders are exactly 1..count, each test holding one.
  const Integer cNombres[20] = {15, 15, 15, 15, 15, 10, 10, 10, 11, 11, 14, 14, 15, 15, 15, 11, 11, 12, 0, 0};
  for (Integer S = 0; S < 20; ++S) {
    std::vector<Cardinal> LOrdres = Ordres(static_cast<TypeBrevet>(S));
    // Ordres walks the meta-subjects, whose sequence need not be that of the test numbers, so the
    // orders are sorted before they are compared.
    std::sort(LOrdres.begin(), LOrdres.end());
    // Comparing with the full list 1..count catches a gap, a duplicate and a wrong count at once:
    // for a count of 3, both {1, 2, 2} and {1, 2, 4} differ from {1, 2, 3}. Series 18 and 19 have
    // a count of 0, so their lists must be empty.
    std::vector<Cardinal> LAttendus(static_cast<size_t>(cNombres[S]));
    for (size_t I = 0; I < LAttendus.size(); ++I) LAttendus[I] = static_cast<Cardinal>(I + 1);
    EXPECT_EQ(LOrdres, LAttendus) << "series " << S;
  }
  // The two core-skills groups nobody examines.
  for (Integer S = 0; S < 20; ++S)
    for (M LMeta : {M::Socle_B2I, M::Socle_Niveau_A2})
      EXPECT_TRUE(Cellule(LMeta, static_cast<TypeBrevet>(S)).Code.empty()) << "series " << S;
}

TEST_F(DefinitionBrevet, CellulesRemarquables) {
  // FAttendu is a whole cell, so a case also pins the flags and the coefficient, and not just the
  // order and the code. A new field in TypeDonneesEpreuve has to be thought of in each row below.
  struct TCas {
    M FMeta;
    TypeBrevet FBrevet;
    TypeDonneesEpreuve FAttendu;  // Ordre, Code, Coefficient, Facultatif, NonCalculee, DansSocle
  };
  // The rows favour cells where series differ. Technologie, for example, is test 9 with
  // coefficient 256 in BrevetSCDPRO_LV2, but test 7 with coefficient 768 in BrevetSP_LV1 and 512
  // in BrevetSPDPRO_LV1.
  const TCas LCas[] = {
      {M::Decouverte_Professionnelle_6h, BrevetSCDPRO_LV2, {10, u"110", 512, false, false, false}},
      {M::Technologie, BrevetSCDPRO_LV2, {9, u"109", 256, false, false, false}},
      {M::LV2, BrevetSCDPRO_LV2, {12, u"113", 256, true, false, false}},
      // The regional-language series takes its option on the second language.
      {M::LV2, BrevetSCDPRO_LANGUE, {12, u"113", 256, true, false, false}},
      {M::Option_facultative_LangueRegionale, BrevetSCDPRO_LANGUE, {0, u"", 256, false, false, false}},
      {M::Option_facultative_LangueRegionale, BrevetSCLV2_LANGUE, {12, u"113", 256, true, false, false}},
      {M::Education_civique, BrevetSCLV2_SANSOPTION, {13, u"122", 256, false, true, false}},
      {M::Socle_Niveau_A2_Langue_Regionale, BrevetSCLV2_LATIN, {15, u"130", 256, false, true, true}},
      {M::Technologie, BrevetSP_LV1, {7, u"108", 768, false, false, false}},
      {M::Sciences_physiques, BrevetSP_SCP, {3, u"104", 256, false, false, false}},
      {M::Technologie, BrevetSPDPRO_LV1, {7, u"108", 512, false, false, false}},
      {M::Decouverte_Professionnelle_6h, BrevetSPDPRO_SCP, {8, u"111", 768, false, false, false}},
      {M::SPA_Techno_SciencesBio_SciencesPhys, BrevetSPA, {7, u"109", 768, false, false, false}},
      {M::STA_Sect_techn_agricoles_tert, BrevetSTA, {8, u"109", 512, false, false, false}},
      {M::Education_socioculturelle, BrevetSTA, {7, u"107", 256, false, false, false}},
      {M::Technologie, BrevetSTDPRO, {8, u"108", 256, false, false, false}},
      {M::Hist_Geo_Ed_civique, BrevetSTDPRO, {11, u"121", 256, false, true, false}},
      // The history-of-arts series keep what the caller gave: empty cells.
      {M::Francais, BrevetSCDPRO_HISTOIRE_DES_ARTS, {0, u"", 0, false, false, false}},
  };
  // The message adds the cell's actual order and code. The code goes through StringVersUtf8
  // because gtest messages are narrow text while String holds UTF-16.
  for (const TCas& C : LCas)
    EXPECT_EQ(Cellule(C.FMeta, C.FBrevet), C.FAttendu)
        << "meta " << static_cast<int>(C.FMeta) << " series " << static_cast<int>(C.FBrevet) << " order "
        << Cellule(C.FMeta, C.FBrevet).Ordre << " code " << StringVersUtf8(Cellule(C.FMeta, C.FBrevet).Code);
}

TEST(LibellesBrevet, ConstantesEtBornes) {
  // The space at the end of the expected label belongs to the stored text, so trimming the
  // constant would break this comparison.
  EXPECT_EQ(String(TUtilitaireDefinitionBrevet::LibellesBrevet(BrevetSP_LV1).LibelleLong),
            u"professionnelle LV1 sans option ");
  EXPECT_EQ(String(TUtilitaireDefinitionBrevet::LibellesBrevet(BrevetSCDPRO_HISTOIRE_DES_ARTS).Abreviation), u"SC DP6");
  EXPECT_EQ(String(TUtilitaireDefinitionBrevet::LibellesMetaMatiere(M::Socle_Niveau_A2_Langue_Regionale).Pilier),
            u"LVE-A2");
  // Series run from 0 to 19 and meta-subjects from 0 to 28. The casts build the first value past
  // each range, which must raise ERangeError instead of reading beyond the table.
  EXPECT_THROW(TUtilitaireDefinitionBrevet::LibellesBrevet(static_cast<TypeBrevet>(20)), ERangeError);
  EXPECT_THROW(TUtilitaireDefinitionBrevet::LibellesMetaMatiere(static_cast<M>(29)), ERangeError);
}

// Starts each test with an empty exams table. Exams made through Examen are not protected until
// the test hands their numbers to AjouterExamenPredefini.
class ExamensScolaires : public testing::Test {
 protected:
  Cardinal Examen(TypeOrigineCreationExamenScolaire AOrigine, const char16_t* ALibelle) {
    // The member pointer names the field that takes the label, which lets the same helper serve
    // tables whose label fields differ.
    return CreerArticleDOrigine(FExamens, &TypeExamenScolaire::LibelleLong, ALibelle, AOrigine);
  }
  TXiExamenScolaire FExamens;
};

TEST_F(ExamensScolaires, ExamensPredefinisProtegesEtParOrigine) {
  // The origin is derived from the series here and named directly for LLatin, so both ways of
  // reaching a built-in origin are used.
  const Cardinal LHistoire = Examen(OrigineExamenDeBrevet(BrevetSCDPRO_HISTOIRE_DES_ARTS), u"histoire des arts");
  const Cardinal LLatin = Examen(OCES_Pre_BrevetSCLV2_LATIN, u"latin");
  const Cardinal LUtilisateur = Examen(OCES_Utilisateur, u"blanc");
  Examen(OCES_Utilisateur, u"blanc 2");  // user exams are left out of the origin index
  // Creating an exam with a built-in origin is a separate step from protecting it: this call puts
  // its number in the list of built-in exams.
  FExamens.AjouterExamenPredefini(LHistoire);
  FExamens.AjouterExamenPredefini(LLatin);

  EXPECT_FALSE(FExamens.EstModifiable(LHistoire));
  EXPECT_FALSE(FExamens.EstSupprimable(LLatin));
  EXPECT_TRUE(FExamens.EstModifiable(LUtilisateur));
  EXPECT_TRUE(FExamens.EstSupprimable(LUtilisateur));

  // The origin lookup gives back the exam's number, and the history-of-arts accessor must agree
  // with the number created for that series.
  EXPECT_EQ(FExamens.ExamenDOrigine(OCES_Pre_BrevetSCLV2_LATIN), LLatin);
  EXPECT_EQ(FExamens.ExamenSCDPROHistoireDesArts(), LHistoire);
  // Origins that cannot name a built-in exam, including negative ones, give 0 and do not throw.
  for (Integer LOrigine : {0, 21, -1, 255}) EXPECT_EQ(FExamens.ExamenDOrigine(LOrigine), 0u) << LOrigine;
  // A valid built-in origin for which no exam was created also gives 0, so callers have to handle
  // 0 in both cases.
  EXPECT_EQ(FExamens.ExamenDOrigine(OCES_Pre_BrevetST), 0u);
  EXPECT_TRUE(FExamens.EstExamenHistoireDesArts(LHistoire));
  EXPECT_FALSE(FExamens.EstExamenHistoireDesArts(LLatin));
  // A number that belongs to no exam gets a plain false, with no exception.
  EXPECT_FALSE(FExamens.EstExamenHistoireDesArts(999));

  // A second exam of a built-in origin, or with the same abbreviation and long label.
  EXPECT_ANY_THROW(Examen(OCES_Pre_BrevetSCLV2_LATIN, u"latin bis"));
  // User exams may share their origin, as "blanc" and "blanc 2" do above, so it is the repeated
  // label that causes this refusal.
  EXPECT_ANY_THROW(Examen(OCES_Utilisateur, u"blanc"));

  // Vider also empties the list of built-in numbers. The number in LHistoire then counts as
  // deletable, which shows that protection depends on that list.
  FExamens.Vider();
  EXPECT_EQ(FExamens.NumerosExamensPredefinis().Count(), 0);
  EXPECT_TRUE(FExamens.EstSupprimable(LHistoire));
}

}  // namespace
}  // namespace qv
