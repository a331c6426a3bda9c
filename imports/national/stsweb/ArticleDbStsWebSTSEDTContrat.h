// The STSWEB element class of a contract ("CONTRAT").
#pragma once

#include "imports/national/stsweb/ArticleDbXMLStsWeb.h"

namespace qv {

// Code is the key; CodeGestion is a separate text and has no index.
#define QV_CHAMPS_TArticleDbStsWebSTSEDTContrat(C)  \
  C(1, Code, Texte, void, u"CODE")                  \
  C(2, CodeGestion, Texte, void, u"CODE_GESTION")   \
  C(3, LibelleCourt, Texte, void, u"LIBELLE_COURT") \
  C(4, LibelleLong, Texte, void, u"LIBELLE_LONG")
// Division field 5 and group field 6 are references whose target is this class.
class TArticleDbStsWebSTSEDTContrat : public TArticleDbXMLStsWeb {
  QV_ARTICLE_DBXML(TArticleDbStsWebSTSEDTContrat, TArticleDbXMLStsWeb)
  QV_CHAMPS_TArticleDbStsWebSTSEDTContrat(QV_DBXML_ACCES_)
};

}  // namespace qv
