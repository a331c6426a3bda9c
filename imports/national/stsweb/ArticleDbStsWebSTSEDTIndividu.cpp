/*
 * Defines the staff member element, keyed by its identifier, and opens the tables of its
 * main-teacher structures and disciplines.
 */
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTIndividu.h"

#include "imports/national/stsweb/ArticleDbStsWebSTSEDTCivilite.h"
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTDisciplineProfesseur.h"
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTProfesseurPrincipal.h"

namespace qv {

// The key is field 2, Id, and not field 1, which is TypeRessource. The articles of both child
// tables link back to this one through their LierAuParent.
QV_DEFINIR_ARTICLE_DBXML(TArticleDbStsWebSTSEDTIndividu, TArticleDbXMLStsWeb,
                         {.ChampCle = 2,
                          .IndexCle = u"IndividuParId",
                          .Index = {{u"IndividuParId", {2}, ruiCleUnique}},
                          .Noeuds = {{u"INDIVIDU", TN_NoeudArticle}, {u"PROFS_PRINC", TN_NoeudTable, &ClasseArticleDbXMLDe<TArticleDbStsWebSTSEDTProfesseurPrincipal>}, {u"DISCIPLINES", TN_NoeudTable, &ClasseArticleDbXMLDe<TArticleDbStsWebSTSEDTDisciplineProfesseur>}},
                          .TexteChampInconnu = u"TArticleDbStsWebSTSEDTIndividu.Convertir : Champ inconnu !"})

}  // namespace qv
