// The STSWEB element class of a kind of additional hours ("TYPE_AHE").
#pragma once

#include "imports/national/stsweb/ArticleDbXMLStsWeb.h"

namespace qv {

#define QV_CHAMPS_TArticleDbStsWebSTSEDTTypeAHE(C)  \
  C(1, Code, Texte, void, u"CODE")                  \
  C(2, LibelleCourt, Texte, void, u"LIBELLE_COURT") \
  C(3, LibelleLong, Texte, void, u"LIBELLE_LONG")
class TArticleDbStsWebSTSEDTTypeAHE : public TArticleDbXMLStsWeb {
  QV_ARTICLE_DBXML(TArticleDbStsWebSTSEDTTypeAHE, TArticleDbXMLStsWeb)
  QV_CHAMPS_TArticleDbStsWebSTSEDTTypeAHE(QV_DBXML_ACCES_)
};

}  // namespace qv
