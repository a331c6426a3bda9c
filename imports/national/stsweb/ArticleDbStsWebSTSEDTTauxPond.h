// The STSWEB element class of a weighting rate ("TAUX_POND").
#pragma once

#include "imports/national/stsweb/ArticleDbXMLStsWeb.h"

namespace qv {

#define QV_CHAMPS_TArticleDbStsWebSTSEDTTauxPond(C) \
  C(1, Taux, Reel, void, u"TAUX")                   \
  C(2, CpgeBts, Texte, void, u"CPGE_BTS")
class TArticleDbStsWebSTSEDTTauxPond : public TArticleDbXMLStsWeb {
  QV_ARTICLE_DBXML(TArticleDbStsWebSTSEDTTauxPond, TArticleDbXMLStsWeb)
  QV_CHAMPS_TArticleDbStsWebSTSEDTTauxPond(QV_DBXML_ACCES_)
};

}  // namespace qv
