/*
 * Supplies the definition of the school-year element, which sets only an unknown-field message: no
 * key, index or node.
 */
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTAnneeScolaire.h"


namespace qv {

QV_DEFINIR_ARTICLE_DBXML(TArticleDbStsWebSTSEDTAnneeScolaire, TArticleDbXMLStsWeb,
                         {.TexteChampInconnu = u"TArticleDbStsWebSTSEDTAnneeScolaire.Convertir : Champ inconnu !"})

}  // namespace qv
