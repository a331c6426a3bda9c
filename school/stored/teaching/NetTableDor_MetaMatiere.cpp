#include "school/stored/teaching/NetTableDor_MetaMatiere.h"

#include <type_traits>

#include "core/base/Collation.h"
#include "school/stored/core/ChampsStockesDor.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/core/TableDor_MetaMatiere.h"
#include "school/tables/core/TableDor_PilierDeCompetence.h"

namespace qv {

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

TypeOrigineCreationMetaMatiere OrigineMetaMatiereAncienne(StringView ALibelle, bool ASupprimable) {
  if (!ASupprimable) return OCMM_Utilisateur;
  for (const TMetaMatierePredefinie& P : cMetaMatieresPredefinies)
    if (TextesEgaux(ALibelle, P.Libelle, STX_SansCasse)) return P.Origine;
  return OCMM_Utilisateur;
}

namespace {

// This product's layouts before 12: the labels, the colour, the teacher edition's order and
// display; the origin from the label.
template <class TNet>
void ConvertirMetaMatiereVlt(const TNetXiDor&, const TNet& ANet, TypeMetaMatiere& AXi, TRef<IErreur>&, Integer) {
  AXi.Ident = ANet.Ident;
  ChampNetEnXi(ANet.Libelle, AXi.Libelle);
  ChampNetEnXi(ANet.LibelleLong, AXi.LibelleLong);
  AXi.CouleurMeta = ANet.CouleurMeta;
  if constexpr (std::is_same_v<TNet, TypeNetMetaMatiereDastrelVLTAvant11_0_0>) {
    AXi.Ordre = ANet.Ordre;
    AXi.EstAffichee = ANet.EstAffichee;
  }
  AXi.OrigineCreation = OrigineMetaMatiereAncienne(AXi.Libelle, ANet.Supprimable);
}

}  // namespace

QV_CONVERSIONS_MetaMatiere

void TNetMetaMatiereVltAvant2000::ConvertirNetEnXi(const TypeNetMetaMatiereVltAvant2000& ANet, TypeMetaMatiere& AXi,
                                                   TRef<IErreur>& AErreur, Integer) {
  AXi.Ident = ANet.Ident;
  ChampNetEnXi(ANet.OrigineCreation, AXi.OrigineCreation, AErreur);
  ChampNetEnXi(ANet.Libelle, AXi.Libelle);
  ChampNetEnXi(ANet.LibelleLong, AXi.LibelleLong);
  AXi.CouleurMeta = ANet.CouleurMeta;
  AXi.NumeroPilierDeCompetence = IdentVersNumero<TXiPilierDeCompetence>(ANet.IdentPilierDeCompetence, false, AErreur);
}

void TNetMetaMatiereKRTAvant20_0_0::ConvertirNetEnXi(const TypeNetMetaMatiereKRTAvant20_0_0& ANet, TypeMetaMatiere& AXi,
                                                     TRef<IErreur>& AErreur, Integer) {
  AXi.Ident = ANet.Ident;
  ChampNetEnXi(ANet.OrigineCreation, AXi.OrigineCreation, AErreur);
  ChampNetEnXi(ANet.Libelle, AXi.Libelle);
  ChampNetEnXi(ANet.LibelleLong, AXi.LibelleLong);
  AXi.CouleurMeta = ANet.CouleurMeta;
}

// The 29 built-in meta-subjects, in order: each is the meta-subject of its origin, else the one
// of exactly its label, else (not on a read-only base) one created through the conversion
// services in the pillar of its code (none when no pillar has it). One found by its label or
// created takes the row's origin, in memory too on a read-only base. A failure is journalled and
// the row skipped.
void TGestionnaireArticlesInitiauxMetaMatiere::InitialiserArticlesPredefinis(bool ALectureSeule) {
  TXiMetaMatiere* Table = BaseXiDor().Table<TXiMetaMatiere>();
  if (!Table) return;
  const TXiPilierDeCompetence* Piliers = BaseXiDor().Table<TXiPilierDeCompetence>();
  for (const TMetaMatierePredefinie& P : cMetaMatieresPredefinies) {
    const Cardinal Numero = TrouverOuCreer(
        *Table, P.Origine, [&] { return Table->ChercherParOrigineCreation(P.Origine); },
        [&] { return Table->ChercherParLibelle(P.Libelle, false); },
        [&](IServicesConversionNet& S, TBaseXi* B) {
          const Cardinal Pilier = Piliers ? Piliers->ChercherParCode(P.CodePilier, false) : 0;
          return S.CreerMetaMatiere(B, P.Libelle, P.LibelleLong, Pilier);
        },
        true, ALectureSeule, u"TGestionnaireArticlesInitiauxMetaMatiere");
    if (ALectureSeule && Numero != 0 && Table->Lire(Numero).OrigineCreation != P.Origine) {
      TypeMetaMatiere Adoptee = Table->Lire(Numero);
      Adoptee.OrigineCreation = P.Origine;
      Table->ModifierArticleSansControle(Numero, Adoptee);
    }
  }
}

QV_INSTANCIATEUR_NET_DOR(METAMATIERE, &TInstanciateurMetaMatiere::Instancier)

}  // namespace qv
