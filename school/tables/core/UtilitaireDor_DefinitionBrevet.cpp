/*
 * Builds the table of tests for the series of the brevet and looks up the labels of subjects and
 * series. One function for each family of series lists its tests in order, and AjouterFin closes
 * the list. EpreuvesDeBrevet picks the family and the option of a series;
 * InitialiserEpreuvesBrevets resets the caller's table, then copies each list into its (subject,
 * series) cells. The label lookups read constant arrays by enumeration value, so the rows must
 * follow the order of the enumerations.
 */
#include "school/tables/parameters/UtilitaireDor_DefinitionBrevet.h"

#include <iterator>
#include <vector>

#include "core/base/Exception.h"
#include "school/tables/teaching/TableDor_Cours.h"

namespace qv {

namespace {

using M = TypeEnumereMetaMatiereBrevet;

constexpr TypeLibellesMetaMatiereBrevet cLibellesMetaMatieres[] = {
    {u"FRANCAIS", u"FRANCAIS", u"LANGFRANC"},
    {u"MATHEMATIQUES", u"MATHEMATIQUES", u"MATH"},
    {u"LV1", u"PREMIERE LANGUE VIVANTE", u"LVE-A2"},
    {u"SVT", u"SCIENCES DE LA VIE ET DE LA TERRE", u"MATH"},
    {u"PHYSIQUE-CHIMIE", u"PHYSIQUE-CHIMIE", u"MATH"},
    {u"EPS", u"EDUCATION PHYSIQUE ET SPORTIVE", u"AUTOINI"},
    {u"ARTS PLASTIQUES", u"ARTS PLASTIQUES", u"HUMAN"},
    {u"EDUCATION MUSICALE", u"EDUCATION MUSICALE", u"HUMAN"},
    {u"TECHNOLOGIE", u"TECHNOLOGIE", u"INFCOM"},
    {u"LV2", u"DEUXIEME LANGUE VIVANTE", u"LVE-A2"},
    {u"LATIN", u"OPTION FACULTATIVE", u"AUTOINI"},
    {u"GREC", u"OPTION FACULTATIVE", u"AUTOINI"},
    {u"LANGUE REGIONALE", u"OPTION FACULTATIVE", u"AUTOINI"},
    {u"HISTOIRE-GEOGRAPHIE", u"HISTOIRE-GEOGRAPHIE", u"HUMAN"},
    {u"EDUCATION CIVIQUE", u"EDUCATION CIVIQUE", u"CIVIQ"},
    {u"SCIENCES PHYSIQUES", u"SCIENCES PHYSIQUES", u"MATH"},
    {u"PREVENTION SANTE ENVIRONNEMENT", u"PREVENTION SANTE ENVIRONNEMENT", u"CIVIQ"},
    {u"EDUCATION ARTISTIQUE", u"EDUCATION ARTISTIQUE", u"HUMAN"},
    {u"HIST-GEO-ED.CIVIQUE", u"HISTOIRE GEOGRAPHIE - EDUCATION CIVIQUE", u"HUMAN"},
    {u"ECONOMIE FAMILIALE ET SOCIALE", u"ECONOMIE FAMILIALE ET SOCIALE", u"CIVIQ"},
    {u"EDUCATION SOCIO-CULTURELLE", u"EDUCATION SOCIO-CULTURELLE", u"CIVIQ"},
    {u"TECHNO. SC. BIOLOGIQUES SC. PHYSIQUES", u"TECHNO. SC. BIOLOGIQUES ET SC. PHYSIQUES", u"MATH"},
    {u"SECT.TECHN.AGRIC.TERT.", u"TECHNO. SC. BIOLOGIQUES, TECHN. AGRICOLES ET AGROALI. ACT. TERTIAIRES", u"INFCOM"},
    {u"DECOUV. PROFESSION. 6H", u"DECOUVERTE PROFESSIONNELLE 6H", u"AUTOINI"},
    {u"DECOUV. PROFESSION. 3H", u"OPTION FACULTATIVE", u"AUTOINI"},
    {u"VIE SCOLAIRE", u"VIE SCOLAIRE", u"CIVIQ"},
    {u"B2I", u"B2I", u"INFCOM"},
    {u"NIVEAU A2 EN LANGUE ETRANGERE", u"NIVEAU A2 EN LANGUE", u"LVE-A2"},
    {u"NIVEAU A2 EN LANGUE REGIONALE", u"NIVEAU A2 EN LANGUE REGIONALE", u"LVE-A2"},
};
// Checks the number of rows only: two swapped rows would still compile, and each subject would get
// the other's labels.
static_assert(std::size(cLibellesMetaMatieres) == 29);

// Each of these texts serves at least two places in the series table below, so a change of wording
// reaches all of them.
constexpr const char16_t* cCollegeLV2 = u"collège option LV2";
constexpr const char16_t* cCollegeDP = u"collège option découverte professionnelle";
constexpr const char16_t* cProSansOption = u"professionnelle sans option";
constexpr const char16_t* cProDP = u"professionnelle, option découverte professionnelle";
constexpr const char16_t* cTechnoDP = u"technologique, option découverte professionnelle";
constexpr const char16_t* cLatin = u"Option facultative Latin";
constexpr const char16_t* cGrec = u"Option facultative Grec";
constexpr const char16_t* cLangue = u"Option facultative Langue régionale";
constexpr const char16_t* cSansOption = u"Sans option facultative";
constexpr const char16_t* cHistoireArts = u"Option facultative Histoire des Arts";
constexpr const char16_t* cInscritLV1 = u"Candidat inscrit en LV1";
constexpr const char16_t* cInscritSCP = u"Candidat inscrit en Sc. Physiques";

// Indexed by the series' enumeration value, as the subjects are. Rows of one family share the
// first two texts and the third tells them apart; the fourth names the option or the candidate's
// choice, and is empty where the family has a single row (SPA, ST, STA, ST DP6).
constexpr TypeLibellesBrevet cLibellesBrevets[] = {
    {u"SC-LV2", cCollegeLV2, u"collège, option LV2, option facultative Latin", cLatin},
    {u"SC-LV2", cCollegeLV2, u"collège, option LV2, option facultative Grec", cGrec},
    {u"SC-LV2", cCollegeLV2, u"collège, option LV2, option facultative Langue régionale", cLangue},
    {u"SC DP6", cCollegeDP, u"collège, option découverte professionnelle, option facultative LV2",
     u"Option facultative LV2"},
    {u"SC DP6", cCollegeDP, u"collège, option découverte professionnelle, option facultative Langue régionale",
     cLangue},
    {u"SP", cProSansOption, u"professionnelle LV1 sans option ", cInscritLV1},
    {u"SP", cProSansOption, u"professionnelle Sciences Physiques sans option", cInscritSCP},
    {u"SPA", u"professionnelle, option agricole", u"professionnelle, option agricole", u""},
    {u"ST", u"technologique, sans option", u"technologique, sans option", u""},
    {u"STA", u"technologique, option agricole", u"technologique, option agricole", u""},
    {u"SC-LV2", cCollegeLV2, u"collège, option LV2, sans option facultative", cSansOption},
    {u"SC DP6", cCollegeDP, u"collège, option découverte professionnelle, sans option facultative", cSansOption},
    {u"SC-LV2", cCollegeLV2, u"collège, option LV2, option facultative découverte professionnelle",
     u"Option facultative découverte professionnelle 3h"},
    {u"SC DP6", cCollegeDP, u"collège, option découverte professionnelle, option facultative Latin", cLatin},
    {u"SC DP6", cCollegeDP, u"collège, option découverte professionnelle, option facultative Grec", cGrec},
    {u"SP DP6", cProDP, u"professionnelle LV1 option découverte professionnelle", cInscritLV1},
    {u"SP DP6", cProDP, u"professionnelle Sciences Physiques option découverte professionnelle", cInscritSCP},
    {u"ST DP6", cTechnoDP, cTechnoDP, u""},
    {u"SC-LV2", cCollegeLV2, u"collège, option LV2, option facultative Histoire des Arts", cHistoireArts},
    {u"SC DP6", cCollegeDP, u"collège, option découverte professionnelle, option facultative Histoire des Arts",
     cHistoireArts},
};
// Twenty rows: the eighteen series that have a list of tests and the two Histoire des Arts ones,
// for which EpreuvesDeBrevet returns an empty list.
static_assert(std::size(cLibellesBrevets) == 20);

// One test of a series, its order being its position in the series' list.
struct TEpreuve {
  // The lists below fill these fields by position, so a new field belongs at the end, with a
  // default value.
  M FMetaMatiere;
  const char16_t* FCode;
  // The default of an ordinary test, which can then be written as just a subject and a code. The
  // other values used are its double, 512, and its triple, 768.
  Word FCoefficient = 256;
  bool FFacultatif = false;
  bool FNonCalculee = false;
  bool FDansSocle = false;
};

// The tests that end every series: school life, the optional test 113 when the series has one,
// the history-geography tests (not counted), then the regional-language A2 level of the core
// skills.
void AjouterFin(std::vector<TEpreuve>& AEpreuves, bool ACollege, const M* AOption) {
  AEpreuves.push_back({M::Vie_Scolaire, u"112"});
  // A null AOption means a series without an optional test: 113 is skipped and the next tests move
  // up one place. The subject is copied at once, so the pointer need only be valid during the
  // call.
  if (AOption) AEpreuves.push_back({*AOption, u"113", 256, true});
  // A general series has history-geography and civic education as two tests, 121 and 122; the
  // others have one joint test, 121.
  if (ACollege) {
    AEpreuves.push_back({M::Histoire_Geographie, u"121", 256, false, true});
    AEpreuves.push_back({M::Education_civique, u"122", 256, false, true});
  } else {
    AEpreuves.push_back({M::Hist_Geo_Ed_civique, u"121", 256, false, true});
  }
  // The only test marked as part of the core skills; it is also left out of the calculation.
  AEpreuves.push_back({M::Socle_Niveau_A2_Langue_Regionale, u"130", 256, false, true, true});
}

// The general series: with the vocational discovery option (6 hours) as test 110 in place of
// the second language, and the optional test 113 when the series has one.
std::vector<TEpreuve> EpreuvesCollege(bool ADecouverte, const M* AOption) {
  // Nine tests common to all general series, then 110 and the ending. With an option that makes 15
  // tests, 112 being the 11th, 113 the 12th and 130 the last; without one, 14.
  std::vector<TEpreuve> L = {{M::Francais, u"101"},          {M::Mathematiques, u"102"},
                             {M::LV1, u"103"},               {M::SVT, u"104"},
                             {M::Physique_Chimie, u"105"},   {M::EPS, u"106"},
                             {M::Arts_plastiques, u"107"},   {M::Education_musicale, u"108"},
                             {M::Technologie, u"109"}};
  // Both choices take code 110 and the tenth place, but discovery has coefficient 512 where the
  // second language keeps 256.
  L.push_back(ADecouverte ? TEpreuve{M::Decouverte_Professionnelle_6h, u"110", 512} : TEpreuve{M::LV2, u"110"});
  AjouterFin(L, true, AOption);
  return L;
}

// The vocational series: first language or physical sciences as test 3, technology, and the
// vocational discovery option (6 hours) as test 111 when the series has it.
std::vector<TEpreuve> EpreuvesProfessionnelles(bool ASciencesPhysiques, bool ADecouverte) {
  std::vector<TEpreuve> L = {{M::Francais, u"101"}, {M::Mathematiques, u"102"}};
  // The third place goes to one subject or the other, each with its own code: the codes 103 and
  // 104 never appear together in this family.
  L.push_back(ASciencesPhysiques ? TEpreuve{M::Sciences_physiques, u"104"} : TEpreuve{M::LV1, u"103"});
  L.push_back({M::Prevention_Sante_Environnement, u"105"});
  L.push_back({M::EPS, u"106"});
  L.push_back({M::Education_artistique, u"107"});
  // The conditional gives an int known only at run time, which braces refuse to narrow implicitly,
  // hence the cast to Word. Technology drops from 768 to 512 when the discovery test, itself at
  // 768, is added after it.
  L.push_back({M::Technologie, u"108", Word(ADecouverte ? 512 : 768)});
  if (ADecouverte) L.push_back({M::Decouverte_Professionnelle_6h, u"111", 768});
  AjouterFin(L, false, nullptr);
  return L;
}

// The agricultural vocational series.
std::vector<TEpreuve> EpreuvesSPA() {
  // Seven tests of its own and three from the ending make ten. The codes are not continuous (no
  // 104 or 108), so the rank of a test cannot be worked out from its code.
  std::vector<TEpreuve> L = {{M::Francais, u"101"},
                             {M::Mathematiques, u"102"},
                             {M::LV1, u"103"},
                             {M::Economie_familiale_et_sociale, u"105"},
                             {M::EPS, u"106"},
                             {M::Education_socioculturelle, u"107"},
                             {M::SPA_Techno_SciencesBio_SciencesPhys, u"109", 768}};
  AjouterFin(L, false, nullptr);
  return L;
}

// The technological series, agricultural or not, and with the vocational discovery option
// (6 hours) as test 110.
std::vector<TEpreuve> EpreuvesTechnologiques(bool AAgricole, bool ADecouverte) {
  std::vector<TEpreuve> L = {{M::Francais, u"101"},
                             {M::Mathematiques, u"102"},
                             {M::LV1, u"103"},
                             {M::Sciences_physiques, u"104"},
                             {M::Economie_familiale_et_sociale, u"105"},
                             {M::EPS, u"106"}};
  L.push_back({AAgricole ? M::Education_socioculturelle : M::Education_artistique, u"107"});
  // Discovery halves the coefficient of the technology test, from 512 to 256, and brings its own
  // test at 512.
  const Word LCoefficient = ADecouverte ? 256 : 512;
  // The agricultural series has a different subject and code, 109 instead of 108, but the same
  // place in the list and the same coefficient rule.
  L.push_back(AAgricole ? TEpreuve{M::STA_Sect_techn_agricoles_tert, u"109", LCoefficient}
                        : TEpreuve{M::Technologie, u"108", LCoefficient});
  if (ADecouverte) L.push_back({M::Decouverte_Professionnelle_6h, u"110", 512});
  AjouterFin(L, false, nullptr);
  return L;
}

std::vector<TEpreuve> EpreuvesDeBrevet(TypeBrevet ABrevet) {
  // Inside this function these names hide the label texts declared above: here they are subjects,
  // kept as named constants because the option is passed by address.
  static constexpr M cLatin = M::Option_facultative_Latin, cGrec = M::Option_facultative_Grec,
                     cLangue = M::Option_facultative_LangueRegionale, cDP3 = M::Decouverte_Professionnelle_3h,
                     cLV2 = M::LV2;
  switch (ABrevet) {
    case BrevetSCLV2_LATIN: return EpreuvesCollege(false, &cLatin);
    case BrevetSCLV2_GREC: return EpreuvesCollege(false, &cGrec);
    case BrevetSCLV2_LANGUE: return EpreuvesCollege(false, &cLangue);
    case BrevetSCLV2_DECOUVERTE_PROFESSIONNELLE: return EpreuvesCollege(false, &cDP3);
    case BrevetSCLV2_SANSOPTION: return EpreuvesCollege(false, nullptr);
    // The regional-language series takes its option on the second language too.
    case BrevetSCDPRO_LV2:
    // The second language can be the optional test here because discovery holds test 110. In a
    // series where it is already test 110, it would appear twice and both entries would land in
    // the same cell.
    case BrevetSCDPRO_LANGUE: return EpreuvesCollege(true, &cLV2);
    case BrevetSCDPRO_LATIN: return EpreuvesCollege(true, &cLatin);
    case BrevetSCDPRO_GREC: return EpreuvesCollege(true, &cGrec);
    case BrevetSCDPRO_SANSOPTION: return EpreuvesCollege(true, nullptr);
    case BrevetSP_LV1: return EpreuvesProfessionnelles(false, false);
    case BrevetSP_SCP: return EpreuvesProfessionnelles(true, false);
    case BrevetSPDPRO_LV1: return EpreuvesProfessionnelles(false, true);
    case BrevetSPDPRO_SCP: return EpreuvesProfessionnelles(true, true);
    case BrevetSPA: return EpreuvesSPA();
    case BrevetST: return EpreuvesTechnologiques(false, false);
    case BrevetSTA: return EpreuvesTechnologiques(true, false);
    case BrevetSTDPRO: return EpreuvesTechnologiques(false, true);
    case BrevetSCLV2_HISTOIRE_DES_ARTS:
    // These two series have no list of tests and fall to the empty result, as would a series added
    // to the enumeration without a case here.
    case BrevetSCDPRO_HISTOIRE_DES_ARTS: break;
  }
  return {};
}

}  // namespace

void TUtilitaireDefinitionBrevet::InitialiserEpreuvesBrevets(TypeTableauEpreuveBrevet& ATableau) {
  // First pass: every subject's cell is reset for the series in the range, so that nothing from an
  // earlier filling survives for a subject that is not a test of the series.
  for (auto& LParBrevet : ATableau.FElements)
    for (Integer S = BrevetSCLV2_LATIN; S <= BrevetSTDPRO; ++S) {
      TypeDonneesEpreuve& LCellule = LParBrevet[static_cast<TypeBrevet>(S)];
      LCellule = TypeDonneesEpreuve{};
      // Set for every subject, tests or not, so a coefficient of 256 does not show that the
      // subject belongs to the series.
      LCellule.Coefficient = 256;
    }
  // Second pass, over the same range with both bounds included. Which series it covers depends on
  // their order in the enumeration.
  for (Integer S = BrevetSCLV2_LATIN; S <= BrevetSTDPRO; ++S) {
    const auto LBrevet = static_cast<TypeBrevet>(S);
    Cardinal LOrdre = 0;
    // The returned vector is a temporary that the range loop keeps alive until its end, so E
    // remains valid throughout the body.
    for (const TEpreuve& E : EpreuvesDeBrevet(LBrevet)) {
      // There is one cell for a subject in a series, so a list must not name a subject twice: the
      // later entry would replace the earlier one.
      TypeDonneesEpreuve& LCellule = ATableau[E.FMetaMatiere][LBrevet];
      // Incremented before use, so the first test gets 1. In the general series with Latin, French
      // gets 1, school life 11 and Latin 12.
      LCellule.Ordre = ++LOrdre;
      LCellule.Code = E.FCode;
      LCellule.Coefficient = E.FCoefficient;
      LCellule.Facultatif = E.FFacultatif;
      LCellule.NonCalculee = E.FNonCalculee;
      LCellule.DansSocle = E.FDansSocle;
    }
  }
}

// The reference returned is to a constant array that lives as long as the program, so the caller
// may keep it.
const TypeLibellesMetaMatiereBrevet& TUtilitaireDefinitionBrevet::LibellesMetaMatiere(
    TypeEnumereMetaMatiereBrevet AMetaMatiere) {
  const auto I = static_cast<size_t>(AMetaMatiere);
  if (I >= std::size(cLibellesMetaMatieres)) LeverErreurEtendue();
  return cLibellesMetaMatieres[I];
}

const TypeLibellesBrevet& TUtilitaireDefinitionBrevet::LibellesBrevet(TypeBrevet ABrevet) {
  const auto I = static_cast<size_t>(ABrevet);
  // Same check as for the subjects, with 0 to 19 as the valid indexes; 17, for example, gives the
  // ST DP6 row.
  if (I >= std::size(cLibellesBrevets)) LeverErreurEtendue();
  return cLibellesBrevets[I];
}

}  // namespace qv
