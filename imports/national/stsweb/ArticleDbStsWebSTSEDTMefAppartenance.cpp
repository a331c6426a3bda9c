/*
 * Defines the link from a division or group to a MEF, with neither key nor index, so no uniqueness
 * rule applies.
 */
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTMefAppartenance.h"

#include "imports/national/stsweb/ArticleDbStsWebSTSEDTMef.h"

namespace qv {

QV_DEFINIR_ARTICLE_DBXML(TArticleDbStsWebSTSEDTMefAppartenance, TArticleDbXMLStsWeb,
                         {.Noeuds = {{u"MEF_APPARTENANCE", TN_NoeudArticle}},
                          .TexteChampInconnu = u"TArticleDbStsWebSTSEDTMefAppartenance.Convertir : Champ inconnu !"})

}  // namespace qv
