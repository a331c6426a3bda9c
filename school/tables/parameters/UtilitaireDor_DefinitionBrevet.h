// The national lower-secondary diploma (the brevet): its 20 series, the 29 subject groups it
// examines, and for each series the list of its tests (which group, under which national code,
// in which order, with which coefficient and flags). The built-in exams and their links to the
// built-in meta-subjects are made from these constants when a base's built-in articles are
// prepared; series s is the exam of origin s + 1, group m the meta-subject of origin m + 1.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Enregistrement.h"
#include "core/objets/InfoType.h"

namespace qv {

QV_ENUMERATION(TypeBrevet, BrevetSCLV2_LATIN, BrevetSCLV2_GREC, BrevetSCLV2_LANGUE, BrevetSCDPRO_LV2,
               BrevetSCDPRO_LANGUE, BrevetSP_LV1, BrevetSP_SCP, BrevetSPA, BrevetST, BrevetSTA,
               BrevetSCLV2_SANSOPTION, BrevetSCDPRO_SANSOPTION, BrevetSCLV2_DECOUVERTE_PROFESSIONNELLE,
               BrevetSCDPRO_LATIN, BrevetSCDPRO_GREC, BrevetSPDPRO_LV1, BrevetSPDPRO_SCP, BrevetSTDPRO,
               BrevetSCLV2_HISTOIRE_DES_ARTS, BrevetSCDPRO_HISTOIRE_DES_ARTS)

// The subject groups of the diploma. Scoped: their names are the subjects' own, which other
// enumerations of the base use too.
enum class TypeEnumereMetaMatiereBrevet : Byte {
  Francais, Mathematiques, LV1, SVT, Physique_Chimie, EPS, Arts_plastiques, Education_musicale, Technologie, LV2,
  Option_facultative_Latin, Option_facultative_Grec, Option_facultative_LangueRegionale, Histoire_Geographie,
  Education_civique, Sciences_physiques, Prevention_Sante_Environnement, Education_artistique, Hist_Geo_Ed_civique,
  Economie_familiale_et_sociale, Education_socioculturelle, SPA_Techno_SciencesBio_SciencesPhys,
  STA_Sect_techn_agricoles_tert, Decouverte_Professionnelle_6h, Decouverte_Professionnelle_3h, Vie_Scolaire,
  Socle_B2I, Socle_Niveau_A2, Socle_Niveau_A2_Langue_Regionale
};
QV_BORNES_ENUMERATION(TypeEnumereMetaMatiereBrevet, 0, 28)

// One test of a series. A cell whose Code is empty is no test.
struct TypeDonneesEpreuve {
  Cardinal Ordre = 0;  // position in the series, from 1 (0: no test)
  String Code;         // the national test code
  Word Coefficient = 0;  // whole part in the high byte: 256 = 1, 512 = 2, 768 = 3
  Boolean Facultatif = false;
  Boolean NonCalculee = false;  // not counted in the total
  Boolean DansSocle = false;    // part of the core-skills assessment
  friend bool operator==(const TypeDonneesEpreuve&, const TypeDonneesEpreuve&) = default;
};

using TypeEpreuvesParBrevet = TTableauIndexe<TypeBrevet, TypeDonneesEpreuve>;
// [meta-subject][series].
using TypeTableauEpreuveBrevet = TTableauIndexe<TypeEnumereMetaMatiereBrevet, TypeEpreuvesParBrevet>;

// The labels of a subject group and the code of its core-skills pillar.
struct TypeLibellesMetaMatiereBrevet {
  const char16_t* LibelleCourt;
  const char16_t* LibelleLong;
  const char16_t* Pilier;
};
// The labels of a series, which its built-in exam takes.
struct TypeLibellesBrevet {
  const char16_t* Abreviation;
  const char16_t* LibelleCourt;
  const char16_t* LibelleLong;
  const char16_t* LibelleOption;
};

class TUtilitaireDefinitionBrevet {
 public:
  TUtilitaireDefinitionBrevet() = delete;

  // Fills a table the caller has initialised to empty cells: every cell of the first 18 series
  // (through BrevetSTDPRO) becomes an empty test of coefficient 256, then each series gets its
  // tests. The two history-of-arts series are left as they were: they have no test.
  static void InitialiserEpreuvesBrevets(TypeTableauEpreuveBrevet& ATableau);

  static const TypeLibellesMetaMatiereBrevet& LibellesMetaMatiere(TypeEnumereMetaMatiereBrevet AMetaMatiere);
  static const TypeLibellesBrevet& LibellesBrevet(TypeBrevet ABrevet);
};

}  // namespace qv
