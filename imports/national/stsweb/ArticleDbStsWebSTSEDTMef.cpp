/*
 * Defines the MEF element, keyed by its code through a unique index.
 */
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTMef.h"

#include "imports/national/stsweb/ArticleDbStsWebSTSEDTMefStat4.h"

namespace qv {

// The only node is MEF itself: this definition opens no child table.
QV_DEFINIR_ARTICLE_DBXML(TArticleDbStsWebSTSEDTMef, TArticleDbXMLStsWeb,
                         {.ChampCle = 1,
                          .IndexCle = u"MEFParCode",
                          .Index = {{u"MEFParCode", {1}, ruiCleUnique}},
                          .Noeuds = {{u"MEF", TN_NoeudArticle}},
                          .TexteChampInconnu = u"TArticleDbStsWebSTSEDTMef.Convertir : Champ inconnu !"})

}  // namespace qv
