/*
 * Defines a teacher's part in a service, attached to the enclosing service and pointing to a staff
 * member.
 */
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTEnseignant.h"

#include "imports/national/stsweb/ArticleDbStsWebSTSEDTIndividu.h"
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTService.h"

namespace qv {

// The unique pair is field 1, Service, then field 3, Individu: one person may teach several
// services.
QV_DEFINIR_ARTICLE_DBXML(TArticleDbStsWebSTSEDTEnseignant, TArticleDbXMLStsWeb,
                         {.Index = {{u"EnseignantParNumeroServiceEtNumeroIndividu", {1, 3}, ruiCleUnique}},
                          .Noeuds = {{u"ENSEIGNANT", TN_NoeudArticle}},
                          .TexteChampInconnu = u"TArticleDbStsWebSTSEDTEnseignant.Convertir : Champ inconnu !"})

void TArticleDbStsWebSTSEDTEnseignant::LierAuParent(TRef<IErreurStatut>& AErreur) {
  // The service class is named here because the header declares field 1 with the base class.
  TOperationsModeleDbXML::LierAuParentDe<TArticleDbStsWebSTSEDTService>(*this, 1, AErreur);
}

}  // namespace qv
