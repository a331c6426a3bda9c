/*
 * Maps the weighting rates: TAUX_PONDS encloses them and each TAUX_POND becomes one article, with
 * no key or index declared.
 */
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTTauxPond.h"


namespace qv {

QV_DEFINIR_ARTICLE_DBXML(TArticleDbStsWebSTSEDTTauxPond, TArticleDbXMLStsWeb,
                         {.Noeuds = {{u"TAUX_PONDS", TN_NoeudArticle}, {u"TAUX_POND", TN_NoeudTableArticle, &ClasseArticleDbXMLDe<TArticleDbStsWebSTSEDTTauxPond>}},
                          .TexteChampInconnu = u"TArticleDbStsWebSTSEDTTauxPond.Convertir : Champ inconnu !"})

}  // namespace qv
