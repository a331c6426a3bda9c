/*
 * Manages the meta-subjects and holds the definitions of the built-in ones. The origin separates
 * the two kinds: it decides what may be changed or deleted, and it is the key for finding a
 * built-in one. The language tests work differently, going by label, so they depend on the exact
 * spelling used in the table at the end.
 */
#include "school/tables/teaching/TableDor_MetaMatiere.h"

#include "school/tables/parameters/OutilsTablesVlt.h"
#include "school/tables/assessment/TableDor_PilierDeCompetence.h"

namespace qv {

Cardinal TXiMetaMatiere::ChercherParOrigineCreation(TypeOrigineCreationMetaMatiere AOrigine) const {
  // User meta-subjects can share this origin, so it identifies no single one and the search is
  // skipped.
  if (AOrigine == OCMM_Utilisateur) return 0;
  TypeMetaMatiere LCle{};
  // The rest of the key stays zeroed; the origin alone selects the article.
  LCle.OrigineCreation = AOrigine;
  return NumeroDeCleFiltree(FIndexOrigine, LCle);
}

Cardinal TXiMetaMatiere::ChercherParLibelle(StringView ALibelle, bool ASansCasseNiAccents) const {
  return ChercherParTexte(*this, FIndexLibelle, &TypeMetaMatiere::Libelle, ALibelle, ASansCasseNiAccents);
}

TCardinalDynArray TXiMetaMatiere::NumerosMetaMatieresDePilier(Cardinal ANumeroPilier) const {
  return ListeNumerosDeChamp(FIndexPilier, &TypeMetaMatiere::NumeroPilierDeCompetence, ANumeroPilier);
}

void TXiMetaMatiere::InitialiserContenu(TypeMetaMatiere& AEnregistrement) {
  TXiMetaMatiere_Base::InitialiserContenu(AEnregistrement);
  AEnregistrement.CouleurMeta = 65535;  // red 255, green 255, blue 0: yellow
  // The largest 32-bit unsigned value, so no other order value can come after a new meta-subject.
  AEnregistrement.Ordre = 0xFFFFFFFFu;
  AEnregistrement.EstAffichee = true;
}

// The article is read in place through a pointer, without copying the record. L is used only if
// the search succeeded, so a missing number gives false.
bool TXiMetaMatiere::EstModifiable(Cardinal ANumero) {
  const TArticle<TypeMetaMatiere>* L = nullptr;
  return ChercherArticle(ANumero, L) && L->FContenu.OrigineCreation == OCMM_Utilisateur;
}

bool TXiMetaMatiere::EstSupprimable(Cardinal ANumero) { return EstModifiable(ANumero); }

namespace {
bool EstMetaMatiereLibellee(const TXiMetaMatiere& ATable, Cardinal ANumero, StringView ALibelle) {
  // The label is searched on each call and the number found is compared with ANumero. The test
  // against 0 matters because the search returns 0 when no such label exists, and number 0 would
  // then match. If "LV1" is article 3, EstLV1 is true for 3 and false for 10.
  return ANumero != 0 && ANumero == ATable.ChercherParLibelle(ALibelle, false);
}
}  // namespace

bool TXiMetaMatiere::EstLV1(Cardinal ANumero) const { return EstMetaMatiereLibellee(*this, ANumero, u"LV1"); }
bool TXiMetaMatiere::EstLV2(Cardinal ANumero) const { return EstMetaMatiereLibellee(*this, ANumero, u"LV2"); }
bool TXiMetaMatiere::EstLV3(Cardinal ANumero) const { return EstMetaMatiereLibellee(*this, ANumero, u"LV3"); }
bool TXiMetaMatiere::EstLangueVivante(Cardinal ANumero) const {
  // The searches run one after the other and stop at the first match, so a number that is no
  // language costs three of them.
  return EstLV1(ANumero) || EstLV2(ANumero) || EstLV3(ANumero);
}

// The size is repeated in the header's declaration and both must change together: an extra row
// does not compile, while a lacking one leaves null labels at the end. Libelle differs on every
// row, but LibelleLong does not ("OPTION FACULTATIVE" appears four times), so it cannot serve as a
// key. The labels "LV1" and "LV2" must keep their spelling for EstLV1 and EstLV2 to recognise
// these rows; no row is labelled "LV3", so EstLV3 needs a meta-subject that got that label
// elsewhere.
const TMetaMatierePredefinie cMetaMatieresPredefinies[29] = {
    {OCMM_Pre_Francais, u"FRANCAIS", u"FRANCAIS", u"LANGFRANC"},
    {OCMM_Pre_Mathematiques, u"MATHEMATIQUES", u"MATHEMATIQUES", u"MATH"},
    {OCMM_Pre_LV1, u"LV1", u"PREMIERE LANGUE VIVANTE", u"LVE-A2"},
    {OCMM_Pre_SVT, u"SVT", u"SCIENCES DE LA VIE ET DE LA TERRE", u"MATH"},
    {OCMM_Pre_PhysiqueChimie, u"PHYSIQUE-CHIMIE", u"PHYSIQUE-CHIMIE", u"MATH"},
    {OCMM_Pre_EPS, u"EPS", u"EDUCATION PHYSIQUE ET SPORTIVE", u"AUTOINI"},
    {OCMM_Pre_ArtsPlastiques, u"ARTS PLASTIQUES", u"ARTS PLASTIQUES", u"HUMAN"},
    {OCMM_Pre_EducationMusicale, u"EDUCATION MUSICALE", u"EDUCATION MUSICALE", u"HUMAN"},
    {OCMM_Pre_Technologie, u"TECHNOLOGIE", u"TECHNOLOGIE", u"INFCOM"},
    {OCMM_Pre_LV2, u"LV2", u"DEUXIEME LANGUE VIVANTE", u"LVE-A2"},
    {OCMM_Pre_Latin, u"LATIN", u"OPTION FACULTATIVE", u"AUTOINI"},
    {OCMM_Pre_Grec, u"GREC", u"OPTION FACULTATIVE", u"AUTOINI"},
    {OCMM_Pre_LangueRegionale, u"LANGUE REGIONALE", u"OPTION FACULTATIVE", u"AUTOINI"},
    {OCMM_Pre_HistoireGeographie, u"HISTOIRE-GEOGRAPHIE", u"HISTOIRE-GEOGRAPHIE", u"HUMAN"},
    {OCMM_Pre_EducationCivique, u"EDUCATION CIVIQUE", u"EDUCATION CIVIQUE", u"CIVIQ"},
    {OCMM_Pre_SciencesPhysiques, u"SCIENCES PHYSIQUES", u"SCIENCES PHYSIQUES", u"MATH"},
    {OCMM_Pre_VieSocialeEtPprofessionnelle, u"PREVENTION SANTE ENVIRONNEMENT", u"PREVENTION SANTE ENVIRONNEMENT",
     u"CIVIQ"},
    {OCMM_Pre_EducationArtistique, u"EDUCATION ARTISTIQUE", u"EDUCATION ARTISTIQUE", u"HUMAN"},
    {OCMM_Pre_HistGeoEdCivique, u"HIST-GEO-ED.CIVIQUE", u"HISTOIRE GEOGRAPHIE - EDUCATION CIVIQUE", u"HUMAN"},
    {OCMM_Pre_EconomieFamillialeEtSociale, u"ECONOMIE FAMILIALE ET SOCIALE", u"ECONOMIE FAMILIALE ET SOCIALE",
     u"CIVIQ"},
    {OCMM_Pre_EducationSocioCulturelle, u"EDUCATION SOCIO-CULTURELLE", u"EDUCATION SOCIO-CULTURELLE", u"CIVIQ"},
    {OCMM_Pre_SciencesBiologiques, u"TECHNO. SC. BIOLOGIQUES SC. PHYSIQUES",
     u"TECHNO. SC. BIOLOGIQUES ET SC. PHYSIQUES", u"MATH"},
    {OCMM_Pre_SectTechnAgricTert, u"SECT.TECHN.AGRIC.TERT.",
     u"TECHNO. SC. BIOLOGIQUES, TECHN. AGRICOLES ET AGROALI. ACT. TERTIAIRES", u"INFCOM"},
    {OCMM_Pre_DecouvProfession6H, u"DECOUV. PROFESSION. 6H", u"DECOUVERTE PROFESSIONNELLE 6H", u"AUTOINI"},
    {OCMM_Pre_DecouvProfession3H, u"DECOUV. PROFESSION. 3H", u"OPTION FACULTATIVE", u"AUTOINI"},
    {OCMM_Pre_VieScolaire, u"VIE SCOLAIRE", u"VIE SCOLAIRE", u"CIVIQ"},
    {OCMM_Pre_B2I, u"B2I", u"B2I", u"INFCOM"},
    {OCMM_Pre_NiveauA2EnLangueEtrangere, u"NIVEAU A2 EN LANGUE ETRANGERE", u"NIVEAU A2 EN LANGUE", u"LVE-A2"},
    {OCMM_Pre_NiveauA2EnLangueRegionale, u"NIVEAU A2 EN LANGUE REGIONALE", u"NIVEAU A2 EN LANGUE REGIONALE",
     u"LVE-A2"},
};

}  // namespace qv
