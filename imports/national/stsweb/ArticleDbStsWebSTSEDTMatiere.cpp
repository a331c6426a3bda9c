/*
 * Defines the subject element, found by its code through a unique index.
 */
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTMatiere.h"


namespace qv {

// MATIERE is both a table and an article node, and names this class itself as the article class.
QV_DEFINIR_ARTICLE_DBXML(TArticleDbStsWebSTSEDTMatiere, TArticleDbXMLStsWeb,
                         {.ChampCle = 1,
                          .IndexCle = u"MatiereParCode",
                          .Index = {{u"MatiereParCode", {1}, ruiCleUnique}},
                          .Noeuds = {{u"MATIERES", TN_NoeudArticle}, {u"MATIERE", TN_NoeudTableArticle, &ClasseArticleDbXMLDe<TArticleDbStsWebSTSEDTMatiere>}},
                          .TexteChampInconnu = u"TArticleDbStsWebSTSEDTMatiere.Convertir : Champ inconnu !"})

}  // namespace qv
