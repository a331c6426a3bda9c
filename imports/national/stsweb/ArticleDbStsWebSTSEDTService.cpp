/*
 * Describes the SERVICE element to the XML reader and ties each service to the structure that
 * contains it. The ENSEIGNANTS node opens the table of its teachers, while LierAuParent fills
 * Structure and EstGroupe from the parent article.
 */
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTService.h"

#include "imports/national/stsweb/ArticleDbStsWebSTSEDTEnseignant.h"
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTMatiere.h"
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTModCours.h"
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTDivision.h"
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTGroupe.h"

namespace qv {

QV_DEFINIR_ARTICLE_DBXML(TArticleDbStsWebSTSEDTService, TArticleDbXMLStsWeb,
                         {.Noeuds = {{u"SERVICE", TN_NoeudArticle}, {u"ENSEIGNANTS", TN_NoeudTable, &ClasseArticleDbXMLDe<TArticleDbStsWebSTSEDTEnseignant>}},
                          .TexteChampInconnu = u"TArticleDbStsWebSTSEDTService.Convertir : Champ inconnu !"})

void TArticleDbStsWebSTSEDTService::LierAuParent(TRef<IErreurStatut>& AErreur) {
  AErreur = nullptr;
  // A null parent fails both casts, so a service without a parent ends in the same error as one
  // under another element.
  const Boolean EstGroupe = dynamic_cast<TArticleDbStsWebSTSEDTGroupe*>(FArticleParent) != nullptr;
  if (!EstGroupe && !dynamic_cast<TArticleDbStsWebSTSEDTDivision*>(FArticleParent)) {
    AErreur = TOperationsModeleDbXML::ErreurLienParent(ClasseObjet().NomClasse());
    return;
  }
  // Numbers 3 and 4 are the rows Structure and EstGroupe of the header, so renumbering there means
  // changing them here.
  SetArticleReference(3, FArticleParent);
  SetBooleen(4, EstGroupe);
}

}  // namespace qv
