// The printing settings (block "IMP"): the general average, the page-count alarm and which
// marks the services of transcripts and report cards print. Declared in
// ParametresDor_Impression.parametres.
#pragma once

#include "core/base/Classe.h"
#include "core/objets/InfoType.h"
#include "school/tables/parameters/AideParametresVlt.h"
#include "school/tables/parameters/ParametresDor_Impression.parametres.h"

namespace qv {

QV_ENUMERATION(TypeOptionImpressionServiceReleve, OISR_Absent, OISR_NonNote, OISR_Dispense, OISR_Inapte,
               OISR_NonRendu, OISR_AucuneNotation, OISR_SansDevoir, OISR_CoeffNul)
using TypeOptionsImpressionServiceReleve = TEnsemble<TypeOptionImpressionServiceReleve>;
using TMethodesOptionsImpressionServiceReleve = TMethodesEnsemble<TypeOptionImpressionServiceReleve>;

QV_ENUMERATION(TypeOptionImpressionServiceBulletin, OISB_Absent, OISB_NonNote, OISB_Dispense, OISB_Inapte,
               OISB_NonRendu, OISB_AucuneNotation, OISB_SansDevoir, OISB_CoeffNul, OISB_SansAppreciation)
using TypeOptionsImpressionServiceBulletin = TEnsemble<TypeOptionImpressionServiceBulletin>;
using TMethodesOptionsImpressionServiceBulletin = TMethodesEnsemble<TypeOptionImpressionServiceBulletin>;

template <class TOptions>
struct TypeParamImpService {
  TOptions OptionsService;
  TOptions OptionsSousService;
  Boolean ImprimerAnnotation = false;
  bool operator==(const TypeParamImpService&) const = default;
};
using TypeParamImpServicesReleve = TypeParamImpService<TypeOptionsImpressionServiceReleve>;
using TypeParamImpBulletin = TypeParamImpService<TypeOptionsImpressionServiceBulletin>;

class TParametresImpression : public TParametresBase {
  QV_PARAMETRES(TParametresImpression)

  // Every option, annotation printed, written directly.
  void InitialiserParamImpServicesReleve();

  QV_PARAMETRES_DECLARES_TParametresImpression
};

}  // namespace qv
