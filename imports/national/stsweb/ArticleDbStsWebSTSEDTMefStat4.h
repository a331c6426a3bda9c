// The STSWEB element class of a MEF statistics code ("MEFSTAT4").
#pragma once

#include "imports/national/stsweb/ArticleDbXMLStsWeb.h"

namespace qv {

// IndemnitePP is the one Booleen among texts; its XML name is the longer INDEMNITE_PP_AUTORISEE.
#define QV_CHAMPS_TArticleDbStsWebSTSEDTMefStat4(C)           \
  C(1, Code, Texte, void, u"CODE")                            \
  C(2, LibelleCourt, Texte, void, u"LIBELLE_COURT")           \
  C(3, LibelleLong, Texte, void, u"LIBELLE_LONG")             \
  C(4, IndemnitePP, Booleen, void, u"INDEMNITE_PP_AUTORISEE")
class TArticleDbStsWebSTSEDTMefStat4 : public TArticleDbXMLStsWeb {
  // The class and its base must be the same pair as in the .cpp definition.
  QV_ARTICLE_DBXML(TArticleDbStsWebSTSEDTMefStat4, TArticleDbXMLStsWeb)
  QV_CHAMPS_TArticleDbStsWebSTSEDTMefStat4(QV_DBXML_ACCES_)
};

}  // namespace qv
