/*
 * Defines the course mode element, keyed by its code.
 */
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTModCours.h"


namespace qv {

// IndexCle has to repeat the name given in Index, here CodeModCours, which does not follow the
// ParCode pattern of the neighbouring classes.
QV_DEFINIR_ARTICLE_DBXML(TArticleDbStsWebSTSEDTModCours, TArticleDbXMLStsWeb,
                         {.ChampCle = 1,
                          .IndexCle = u"CodeModCours",
                          .Index = {{u"CodeModCours", {1}, ruiCleUnique}},
                          .Noeuds = {{u"MODS_COURS", TN_NoeudArticle}, {u"MOD_COURS", TN_NoeudTableArticle, &ClasseArticleDbXMLDe<TArticleDbStsWebSTSEDTModCours>}},
                          .TexteChampInconnu = u"TArticleDbStsWebSTSEDTModCours.Convertir : Champ inconnu !"})

}  // namespace qv
