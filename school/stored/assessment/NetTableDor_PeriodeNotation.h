// The grading periods' stored layouts (stored name "PERIODENOTATION", table TXiPeriodeNotation, in
// a file ".PER" of its own in this product's older bases), written by the build from
// school/tables/assessment/TableDor_PeriodeNotation.schema (its generated
// NetTableDor_PeriodeNotation.schema.h lists the layouts with their sizes and offsets); their
// instantiator, which registers the manager of the built-in periods. The table appears at 20.0.0.0
// in PQV_DORVAN bases, in every version otherwise.
//
// TNetPeriodeVLTAvant11_0_0: ANSI label. TNetPeriodeNotationKRTAvantDorvan: the label alone.
//
// TypeNetPeriodeNotation: InfosPeriodeNotation (rhythm, trimester, semester). The older layouts'
// origin comes from their label, in this product's French texts (OrigineDePeriodeVlt) or the
// timetabling product's of the country edition (OrigineDePeriodeKrt).
#pragma once

#include "school/stored/core/GestionnaireArticlesInitiauxDorvan.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.enregistrement.h"

namespace qv {
// The timetabling product's bases: their report cards' built-in templates, before the periods.
void PreparerBulletinsKRT(TBaseXi* ABase);
}  // namespace qv

#include "school/stored/assessment/NetTableDor_PeriodeNotation.schema.h"

namespace qv {

// The origin an older label of this product gives ("Trimestre 1" … "Hors période", case ignored);
// the user's for any other.
TypeOrigineCreationPeriodeNotation OrigineDePeriodeVlt(const String& ALibelle);
// The same for the timetabling product, whose six labels depend on the country edition APays
// (1 Italian, 6 English, otherwise French).
TypeOrigineCreationPeriodeNotation OrigineDePeriodeKrt(const String& ALibelle, Byte APays);

// The six official periods, in every base: each found by its origin, else by its label (then
// taking the origin), else, unless read only, created through the conversion services; each then
// locked, built-in and registered under its kind. In a base older than 20 (ABaseAvantDorvan), not
// read only, a user's period holding an official label is renamed "<label> old <n>" (the first n
// of 0 to 99 free; none free: the refusal journalled, nothing renamed), and the official period
// takes its label and abbreviation again. The three examples (mock exams, outside any period) go
// to an empty table only, modifiable. A failure is journalled, its period left missing.
class TGestionnaireArticlesInitiauxPeriodeNotation : public TGestionnaireArticlesInitiauxDorvan {
 public:
  TGestionnaireArticlesInitiauxPeriodeNotation(TBaseXi* ABase, bool ABaseAvantDorvan)
      : TGestionnaireArticlesInitiauxDorvan(ABase), FBaseAvantDorvan(ABaseAvantDorvan) {}
  void InitialiserArticlesSysteme(bool ALectureSeule) override;
  void CompleterArticlesInitiaux(Integer ANombreAvant) override;

  // The built-in label, abbreviation and rhythm of an origin (translated texts).
  static String LibellePredefini(TypeOrigineCreationPeriodeNotation AOrigine);
  static String AbreviationPredefinie(TypeOrigineCreationPeriodeNotation AOrigine);
  static TypePeriodeDeNotation InfosPredefinies(TypeOrigineCreationPeriodeNotation AOrigine);

 private:
  Cardinal AssurerPeriode(TypeOrigineCreationPeriodeNotation AOrigine, bool ALectureSeule) const;
  void RenommerHomonyme(Cardinal ANumero, const String& ALibelle) const;
  bool FBaseAvantDorvan;
};

class TInstanciateurPeriodeNotation : public TInstanciateurPeriodeNotation_Base {
 public:
  // Registers "PERIODENOTATION" in the layout of the base's product and version, and the
  // built-in periods' manager with the school base (told whether the base is older than 20).
  static TNetXi* Instancier(TNetBaseDor* ANetBase);
};

}  // namespace qv
