/*
 * Maps the UAJ element to the establishment's article and the ACADEMIE element to an article of
 * its own class, each node being table and article at once.
 */
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTUaj.h"

#include "imports/national/stsweb/ArticleDbStsWebSTSEDTUajAcademie.h"

namespace qv {

QV_DEFINIR_ARTICLE_DBXML(TArticleDbStsWebSTSEDTUaj, TArticleDbXMLStsWeb,
                         {.Noeuds = {{u"UAJ", TN_NoeudTableArticle, &ClasseArticleDbXMLDe<TArticleDbStsWebSTSEDTUaj>}, {u"ACADEMIE", TN_NoeudTableArticle, &ClasseArticleDbXMLDe<TArticleDbStsWebSTSEDTUajAcademie>}},
                          .TexteChampInconnu = u"TArticleDbStsWebSTSEDTUaj.Convertir : Champ inconnu !"})

}  // namespace qv
