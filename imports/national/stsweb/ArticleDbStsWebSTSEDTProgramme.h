// The STSWEB element class of a subject's hours in a MEF ("PROGRAMME").
#pragma once

#include "imports/national/stsweb/ArticleDbXMLStsWeb.h"

namespace qv {

#define QV_CHAMPS_TArticleDbStsWebSTSEDTProgramme(C)                            \
  C(1, MEF, ReferenceCreee, TArticleDbStsWebSTSEDTMef, u"CODE_MEF")             \
  C(2, Matiere, ReferenceCreee, TArticleDbStsWebSTSEDTMatiere, u"CODE_MATIERE") \
  C(3, Horaire, Reel, void, u"HORAIRE")
class TArticleDbStsWebSTSEDTProgramme : public TArticleDbXMLStsWeb {
  QV_ARTICLE_DBXML(TArticleDbStsWebSTSEDTProgramme, TArticleDbXMLStsWeb)
  QV_CHAMPS_TArticleDbStsWebSTSEDTProgramme(QV_DBXML_ACCES_)
};

}  // namespace qv
