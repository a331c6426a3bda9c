// The STSWEB element class of a MEF of a division or group ("MEF_APPARTENANCE").
#pragma once

#include "imports/national/stsweb/ArticleDbXMLStsWeb.h"

namespace qv {

#define QV_CHAMPS_TArticleDbStsWebSTSEDTMefAppartenance(C)      \
  C(1, MEF, ReferenceCreee, TArticleDbStsWebSTSEDTMef, u"CODE") \
  C(2, NumeroStructure, LienCardinal, void, u"")                \
  C(3, EstGroupe, LienBooleen, void, u"")                       \
  C(4, EffectifPrevu, Cardinal, void, u"EFFECTIF_PREVU")        \
  C(5, EffectifCalcule, Cardinal, void, u"EFFECTIF_CALCULE")
class TArticleDbStsWebSTSEDTMefAppartenance : public TArticleDbXMLStsWeb {
  QV_ARTICLE_DBXML(TArticleDbStsWebSTSEDTMefAppartenance, TArticleDbXMLStsWeb)
  QV_CHAMPS_TArticleDbStsWebSTSEDTMefAppartenance(QV_DBXML_ACCES_)
};

}  // namespace qv
