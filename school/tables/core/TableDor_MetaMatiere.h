// The meta-subjects: families of subjects (30 built-in ones, known by their origin), each
// possibly in a competence pillar. Only the users' meta-subjects may be changed or deleted.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Enregistrement.h"
#include "tables/Xi.h"

namespace qv {

class TXiPilierDeCompetence;

QV_ENUMERATION(TypeOrigineCreationMetaMatiere, OCMM_Utilisateur, OCMM_Pre_Francais, OCMM_Pre_Mathematiques, OCMM_Pre_LV1,
               OCMM_Pre_SVT, OCMM_Pre_PhysiqueChimie, OCMM_Pre_EPS, OCMM_Pre_ArtsPlastiques,
               OCMM_Pre_EducationMusicale, OCMM_Pre_Technologie, OCMM_Pre_LV2, OCMM_Pre_Latin, OCMM_Pre_Grec,
               OCMM_Pre_LangueRegionale, OCMM_Pre_HistoireGeographie, OCMM_Pre_EducationCivique,
               OCMM_Pre_SciencesPhysiques, OCMM_Pre_VieSocialeEtPprofessionnelle, OCMM_Pre_EducationArtistique,
               OCMM_Pre_HistGeoEdCivique, OCMM_Pre_EconomieFamillialeEtSociale, OCMM_Pre_EducationSocioCulturelle,
               OCMM_Pre_SciencesBiologiques, OCMM_Pre_SectTechnAgricTert, OCMM_Pre_DecouvProfession6H,
               OCMM_Pre_DecouvProfession3H, OCMM_Pre_VieScolaire, OCMM_Pre_B2I, OCMM_Pre_NiveauA2EnLangueEtrangere,
               OCMM_Pre_NiveauA2EnLangueRegionale, OCMM_Pre_HistoireDesArts)

// Colours are 32-bit blue-green-red values.
#define QV_CHAMPS_TypeMetaMatiere(C)                 \
  C(Cardinal, Ident)                                 \
  C(TypeOrigineCreationMetaMatiere, OrigineCreation) \
  C(String, Libelle)                                 \
  C(String, LibelleLong)                             \
  C(Integer, CouleurMeta)                            \
  C(Cardinal, Ordre)                                 \
  C(Boolean, EstAffichee)                            \
  C(Cardinal, NumeroPilierDeCompetence)
QV_ENREGISTREMENT(TypeMetaMatiere)

class TXiMetaMatiere_Base : public TXiClientServeur<TypeMetaMatiere> {
  QV_CLASSE(TXiMetaMatiere_Base)
 public:
  explicit TXiMetaMatiere_Base(TXiPilierDeCompetence* APiliers);

  // NumeroPilierDeCompetence towards the pillars, 0 allowed.
  void DeclarerReferences() override;
  // modeUnique for a built-in origin (1 to 30), modeNonIndexe otherwise.
  virtual TypeModeIndexation FiltreIndex1(const TypeMetaMatiere& AEnregistrement) const = 0;

  // The built-in meta-subject of that origin; 0 at once for OCMM_Utilisateur, 0 when none.
  Cardinal ChercherParOrigineCreation(TypeOrigineCreationMetaMatiere AOrigine) const;
  // Exactly that label; with ASansCasseNiAccents, as the pillars' codes. 0 when none.
  Cardinal ChercherParLibelle(StringView ALibelle, bool ASansCasseNiAccents) const;
  // The meta-subjects of a pillar, in index order.
  TCardinalDynArray NumerosMetaMatieresDePilier(Cardinal ANumeroPilier) const;

  TIndexComparaison<TypeMetaMatiere>* FIndexLibelle;       // unique
  TIndexComparaison<TypeMetaMatiere>* FIndexOrdreLibelle;
  TIndexComparaison<TypeMetaMatiere>* FIndexOrigine;       // unique among the built-in ones
  TIndexComparaison<TypeMetaMatiere>* FIndexPilier;

 protected:
  TXiPilierDeCompetence* FPiliers;
};

class TXiMetaMatiere : public TXiMetaMatiere_Base {
  QV_CLASSE(TXiMetaMatiere)
 public:
  using TXiMetaMatiere_Base::TXiMetaMatiere_Base;

  TypeModeIndexation FiltreIndex1(const TypeMetaMatiere& AEnregistrement) const override;
  // A user's meta-subject, yellow, last in order, shown.
  void InitialiserContenu(TypeMetaMatiere& AEnregistrement) override;
  // True only for an existing meta-subject of a user.
  bool EstModifiable(Cardinal ANumero) override;
  bool EstSupprimable(Cardinal ANumero) override;

  // The number is not 0 and is the meta-subject labelled exactly "LV1" ("LV2", "LV3").
  bool EstLV1(Cardinal ANumero) const;
  bool EstLV2(Cardinal ANumero) const;
  bool EstLV3(Cardinal ANumero) const;
  bool EstLangueVivante(Cardinal ANumero) const;
};

}  // namespace qv
