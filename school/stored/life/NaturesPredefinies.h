// The built-in natures of punishments and sanctions, in the order in which every load finds or
// makes them (translatable labels), the lookup of a nature by exactly its label, the conversion of
// the older natures and the managers' common form.
#pragma once

#include "core/base/ResourceString.h"
#include "school/stored/core/ChampsStockesDor.h"
#include "school/stored/core/GestionnaireArticlesInitiauxDorvan.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/OrigineCreation.h"
#include "school/tables/life/TableDor_NaturePunition.enregistrement.h"
#include "school/tables/life/TableDor_NatureSanction.enregistrement.h"
#include "tables/Xi.h"

namespace qv {

QV_RESOURCESTRING(SNaturePunitionExclusionCours, u"Exclusion de cours")
QV_RESOURCESTRING(SNaturePunitionRetenue, u"Retenue")
QV_RESOURCESTRING(SNaturePunitionTIG, u"TIG")
QV_RESOURCESTRING(SNaturePunitionDevoirsSupp, u"Devoirs supplémentaires")

struct TypeNaturePunitionPredefinie {
  TypeOrigineCreationNaturePunition Origine;
  const TResourceString& Libelle;
  TypeGenrePunition Genre;
};
inline constexpr TypeNaturePunitionPredefinie cNaturesPunitionPredefinies[] = {
    {OCNP_Pre_ExclusionCours, SNaturePunitionExclusionCours, GP_ExclusionCours},
    {OCNP_Pre_Retenue, SNaturePunitionRetenue, GP_Retenues},
    {OCNP_Pre_TIG, SNaturePunitionTIG, GP_TIG},
    {OCNP_Pre_DevoirsSupp, SNaturePunitionDevoirsSupp, GP_Devoir}};

QV_RESOURCESTRING(SNatureSanctionAvertissement, u"Avertissement")
QV_RESOURCESTRING(SNatureSanctionBlame, u"Blâme")
QV_RESOURCESTRING(SNatureSanctionExclusionTemporaire, u"Exclusion temporaire")
QV_RESOURCESTRING(SNatureSanctionExclusionDefinitive, u"Exclusion définitive")
QV_RESOURCESTRING(SNatureSanctionExclusionInternat, u"Exclusion Internat")
QV_RESOURCESTRING(SNatureSanctionExclusionDP, u"Exclusion DP")

struct TypeNatureSanctionPredefinie {
  TypeOrigineCreationNatureSanction Origine;
  const TResourceString& Libelle;
  TypeGenreSanction Genre;
};
inline constexpr TypeNatureSanctionPredefinie cNaturesSanctionPredefinies[] = {
    {OCNS_Pre_Avertissement, SNatureSanctionAvertissement, GS_Avertissement},
    {OCNS_Pre_Blame, SNatureSanctionBlame, GS_Blame},
    {OCNS_Pre_ExclusionTemporaire, SNatureSanctionExclusionTemporaire, GS_ExclusionTemporaire},
    {OCNS_Pre_ExclusionDefinitive, SNatureSanctionExclusionDefinitive, GS_ExclusionDefinitive},
    {OCNS_Pre_ExclusionInternat, SNatureSanctionExclusionInternat, GS_ExclusionInternat},
    {OCNS_Pre_ExclusionDP, SNatureSanctionExclusionDP, GS_ExclusionDP}};

// The article of exactly that label in the index on the label (whatever the index's comparison);
// 0 when none.
template <class TTable>
Cardinal NumeroDeLibelleExact(const TTable& ATable, TIndexComparaison_* AIndex, const String& ALibelle) {
  for (const Cardinal N : ATable.ListeNumerosDeChamp(AIndex, &TTable::TEnregistrement::Libelle, ALibelle))
    if (ATable.Lire(N).Libelle == ALibelle) return N;
  return 0;
}

// This product's older natures of the table TTable: the fields of the same name copied, the label
// checked, the origin from the label.
template <class TTable, class TLayout, class TNet, class TRec>
void ConvertirNatureAncienne(TLayout& T, const TNet& N, TRec& X, TRef<IErreur>& E, Integer AFlag) {
  if (AFlag == cGenreSuppression) {
    X.Ident = N.Ident;
    return;
  }
  CopierChampsNetEnXi(T, N, X, E);
  X.Libelle = TexteCourtControle(N.Libelle, E);
  X.OrigineCreation = TTable::OrigineDeLibelle(X.Libelle);
}

// The built-in natures of the table TTable, the rows ALignes, at every load: the nature of the row's
// origin, else (not on a read-only base) the nature of exactly its label, else one that ACreer
// (services, base, record of the row's label and kind) makes; one found by its label or created
// takes the origin. A failure is journalled under ALieu and the next load tries again.
template <class TTable>
class TGestionnaireNaturesPredefinies : public TGestionnaireArticlesInitiauxDorvan {
 public:
  using TGestionnaireArticlesInitiauxDorvan::TGestionnaireArticlesInitiauxDorvan;

 protected:
  template <class TLignes, class FGenre, class FCreer>
  void AssurerNatures(const TLignes& ALignes, bool ALectureSeule, FGenre AFixerGenre, FCreer ACreer,
                      const char16_t* ALieu) {
    TTable* Table = BaseXiDor().template Table<TTable>();
    if (!Table) return;
    for (const auto& Ligne : ALignes) {
      const String Libelle = Texte(Ligne.Libelle);
      TrouverOuCreer(
          *Table, Ligne.Origine, [&] { return ArticleDOrigine(*Table, Table->FIndexOrigine, Ligne.Origine); },
          [&] { return NumeroDeLibelleExact(*Table, Table->FIndexLibelle, Libelle); },
          [&](IServicesConversionNet& S, TBaseXi* B) {
            typename TTable::TEnregistrement N;
            Table->InitialiserContenu(N);
            N.Libelle = Libelle;
            AFixerGenre(N, Ligne.Genre);
            return ACreer(S, B, N);
          },
          true, ALectureSeule, ALieu);
    }
  }
};

}  // namespace qv
