/*
 * Defines the MEF statistics element, the table that a MEF's MEFSTAT4 value refers to.
 */
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTMefStat4.h"


namespace qv {

// Field 1, Code, is the key under a unique index, which that reference needs.
QV_DEFINIR_ARTICLE_DBXML(TArticleDbStsWebSTSEDTMefStat4, TArticleDbXMLStsWeb,
                         {.ChampCle = 1,
                          .IndexCle = u"MEFSTAT4ParCode",
                          .Index = {{u"MEFSTAT4ParCode", {1}, ruiCleUnique}},
                          .Noeuds = {{u"MEFSTATS4", TN_NoeudArticle}, {u"MEFSTAT4", TN_NoeudTableArticle, &ClasseArticleDbXMLDe<TArticleDbStsWebSTSEDTMefStat4>}},
                          .TexteChampInconnu = u"TArticleDbStsWebSTSEDTMefStat4.Convertir : Champ inconnu !"})

}  // namespace qv
