// The STSWEB element class of the establishment's academy ("ACADEMIE" inside "UAJ").
#pragma once

#include "imports/national/stsweb/ArticleDbXMLStsWeb.h"

namespace qv {

#define QV_CHAMPS_TArticleDbStsWebSTSEDTUajAcademie(C) \
  C(1, Code, Texte, void, u"CODE")                     \
  C(2, Libelle, Texte, void, u"LIBELLE")               \
  C(3, NumeroEtablissement, LienCardinal, void, u"")
class TArticleDbStsWebSTSEDTUajAcademie : public TArticleDbXMLStsWeb {
  QV_ARTICLE_DBXML(TArticleDbStsWebSTSEDTUajAcademie, TArticleDbXMLStsWeb)
  QV_CHAMPS_TArticleDbStsWebSTSEDTUajAcademie(QV_DBXML_ACCES_)
};

}  // namespace qv
