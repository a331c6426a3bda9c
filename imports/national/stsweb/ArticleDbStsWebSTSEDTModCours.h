// The STSWEB element class of a course mode ("MOD_COURS").
#pragma once

#include "imports/national/stsweb/ArticleDbXMLStsWeb.h"

namespace qv {

// CoEnseignement is a Booleen read under the short XML name CO_ENS; the other fields are texts.
#define QV_CHAMPS_TArticleDbStsWebSTSEDTModCours(C) \
  C(1, Code, Texte, void, u"CODE")                  \
  C(2, LibelleCourt, Texte, void, u"LIBELLE_COURT") \
  C(3, LibelleLong, Texte, void, u"LIBELLE_LONG")   \
  C(4, CoEnseignement, Booleen, void, u"CO_ENS")
class TArticleDbStsWebSTSEDTModCours : public TArticleDbXMLStsWeb {
  QV_ARTICLE_DBXML(TArticleDbStsWebSTSEDTModCours, TArticleDbXMLStsWeb)
  QV_CHAMPS_TArticleDbStsWebSTSEDTModCours(QV_DBXML_ACCES_)
};

}  // namespace qv
